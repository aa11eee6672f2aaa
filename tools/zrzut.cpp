// Screenshots of the main window for the documentation:
//     kolvan-zrzut OUT.png [pl|en] [scenario]
// Scenarios: start (default), prety, teownik, wyniki-smukly,
// wyniki-niesmukly; and `nosnosc FILE [min]`: the data file loaded,
// Calculate, the N–M diagram opened (with `min` at its smallest size) and
// kept on the screen for 5 s (for a screenshot of the whole display), then
// the diagram's own picture written to OUT.

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <cstdio>
#include <string>

#include "datafile/plik_danych.h"
#include "window/komunikaty.h"
#include "window/kontrolki.h"
#include "window/obsluga_bledu.h"
#include "window/unt_kolvan.h"

namespace {

// The line edit is looked up by object name. A name with no matching line edit is skipped
// silently, so the screenshot is simply taken without that value.
void wpisz(kolvan::Tfrm_Kolvan& okno, const char* nazwa, const char* tekst)
{
    auto* pole = okno.findChild<QLineEdit*>(QString::fromLatin1(nazwa));
    if (pole != nullptr) {
        pole->setText(QString::fromUtf8(tekst));
    }
}

// A left click on the named widget. A missing name is skipped, as in wpisz.
void kliknij(kolvan::Tfrm_Kolvan& okno, const char* nazwa)
{
    if (auto* w = okno.findChild<QWidget*>(QString::fromLatin1(nazwa))) {
        QTest::mouseClick(w, Qt::LeftButton);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    // Only the output path is required. Exit code 2 means wrong usage; 1 means a missing diagram
    // or an image that could not be written.
    if (argc < 2) {
        std::fprintf(stderr,
                     "usage: kolvan-zrzut OUT.png [pl|en] [scenario]\n");
        return 2;
    }
    kolvan::TAplikacja aplikacja(argc, argv);
    kolvan::TAplikacja::setStyle(QStringLiteral("Fusion"));
    kolvan::ustaw_tytul_aplikacji(QStringLiteral("Wpływ smukłości"));

    kolvan::Tfrm_Kolvan okno;
    okno.show();
    (void)QTest::qWaitForWindowExposed(&okno);
    // The language switch comes before the scenario's input, so every later label is in English.
    if (argc > 2 && std::string(argv[2]) == "en") {
        kliknij(okno, "img_English_");
    }
    const std::string scenariusz = argc > 3 ? argv[3] : "start";
    if (scenariusz == "prety") {
        kliknij(okno, "upd_licz_pret_gora");
        wpisz(okno, "edt_pret_1_1", "0,15");
        wpisz(okno, "edt_pret_1_2", "-0,25");
        wpisz(okno, "edt_pret_1_3", "3,14");
        wpisz(okno, "edt_pret_2_1", "-0,15");
        wpisz(okno, "edt_pret_2_2", "0,25");
        wpisz(okno, "edt_pret_2_3", "3,14");
        kliknij(okno, "btn_Pokaz_");
    } else if (scenariusz == "teownik") {
        // Switches to the second tab before the bars are added.
        okno.findChild<QTabWidget*>("pgc_Zakladki_")->setCurrentIndex(1);
        kliknij(okno, "upd_licz_pret_gora");
        wpisz(okno, "edt_pret_1_2", "0,25");
        wpisz(okno, "edt_pret_1_3", "3,14");
        wpisz(okno, "edt_pret_2_2", "-0,25");
        wpisz(okno, "edt_pret_2_3", "3,14");
        kliknij(okno, "btn_Pokaz_");
    } else if (scenariusz == "wyniki-smukly") {
        // A slender case: fck 30, NEd 3000, length 14, and factors 0,45 typed after ticking the
        // checkbox. Two bars at ±0,25 with 12 each are entered, then Calculate is pressed.
        wpisz(okno, "lbe_fck_", "30");
        wpisz(okno, "lbe_NEd_", "3000");
        QTest::mouseClick(okno.findChild<QWidget*>("chb_K1_K2_"),
                          Qt::LeftButton);
        wpisz(okno, "lbe_L_", "14");
        wpisz(okno, "lbe_Teta1_K1_", "0,45");
        wpisz(okno, "lbe_Teta2_K2_", "0,45");
        kliknij(okno, "upd_licz_pret_gora");
        wpisz(okno, "edt_pret_1_2", "0,25");
        wpisz(okno, "edt_pret_1_3", "12");
        wpisz(okno, "edt_pret_2_2", "-0,25");
        wpisz(okno, "edt_pret_2_3", "12");
        kliknij(okno, "btn_Obliczenia_");
    } else if (scenariusz == "wyniki-niesmukly") {
        // Calculates with the window's start values.
        kliknij(okno, "btn_Obliczenia_");
    } else if (scenariusz == "nosnosc" && argc > 4) {
        okno.zastosuj_plik(
            kolvan::czytaj_plik(QString::fromLocal8Bit(argv[4])));
        kliknij(okno, "btn_Obliczenia_");
        kliknij(okno, "btn_Nosnosc_");
        auto* dialog = okno.findChild<QWidget*>("dlg_Nosnosc_");
        if (dialog == nullptr) {
            std::fprintf(stderr, "kolvan-zrzut: no diagram\n");
            return 1;
        }
        // The dialog is placed at an offset from the main window.
        dialog->move(okno.x() + 120, okno.y() + 20);
        if (argc > 5 && std::string(argv[5]) == "min") {
            // With min, the dialog shrinks to its minimum size hint.
            dialog->resize(dialog->minimumSizeHint());
        }
        // Events keep being processed for 5 s while the dialog stays on the screen.
        QTest::qWait(5000);
        // Only the dialog is grabbed, not the main window.
        if (!dialog->grab().toImage().save(QString::fromLocal8Bit(argv[1]))) {
            std::fprintf(stderr, "kolvan-zrzut: cannot write %s\n", argv[1]);
            return 1;
        }
        return 0;
    }
    // Pending events are processed for 100 ms before the grab, so the last clicks and texts are
    // drawn.
    QTest::qWait(100);
    const QImage obraz = okno.grab().toImage();
    if (!obraz.save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "kolvan-zrzut: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
