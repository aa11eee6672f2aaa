/*
 * Sends every error to the installed TExcept, which shows it as a message, and uses a file-local
 * default handler until another is installed. TAplikacja runs each event delivery through
 * bezpiecznie, so an exception thrown by a handler reaches that same handler.
 */
#include "window/obsluga_bledu.h"

#include <stdexcept>

#include "analysis/bledy.h"
#include "window/komunikaty.h"

namespace kolvan {

namespace {

TExcept domyslna;
TExcept* zainstalowana = &domyslna;

}  // namespace

void TExcept::Obsluga_Bledu(QObject*, const std::exception& blad)
{
    // A refusal is no failure of the program: its own words only.
    if (dynamic_cast<const BladOdrzucenia*>(&blad) != nullptr) {
        pokaz_komunikat(QString::fromUtf8(blad.what()));
        return;
    }
    pokaz_komunikat(QString::fromUtf8(prefiks_bledu_aplikacji) +
                    QString::fromUtf8(blad.what()));
}

TExcept& obsluga_bledow()
{
    return *zainstalowana;
}

void zainstaluj_obsluge_bledow(TExcept* obsluga)
{
    // Passing null restores the default; only the pointer is stored, so the handler passed in must
    // outlive its installation.
    zainstalowana = obsluga ? obsluga : &domyslna;
}

TAplikacja::TAplikacja(int& argc, char** argv) : QApplication(argc, argv) {}

bool TAplikacja::notify(QObject* odbiorca, QEvent* zdarzenie)
{
    // Stays false when the delivery throws.
    bool wynik = false;
    bezpiecznie(odbiorca,
                [&] { wynik = QApplication::notify(odbiorca, zdarzenie); });
    return wynik;
}

}  // namespace kolvan
