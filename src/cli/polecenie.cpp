#include "cli/polecenie.h"

#include <QFile>
#include <cerrno>
#include <optional>

#include "cli/argumenty.h"
#include "cli/json.h"
#include "cli/opis.h"
#include "cli/pelzanie_cli.h"
#include "datafile/bledy_pliku.h"
#include "przebieg/przebieg.h"
#include "raport/raport.h"

namespace kolvan {

namespace {

// Writes and flushes; false when the stream has failed (a full disk, a
// closed descriptor), then said on `bledy` with the system's reason.
bool wypisz(std::ostream& wyjscie, const std::string& tekst,
            std::ostream& bledy)
{
    errno = 0;
    wyjscie << tekst << std::flush;
    if (wyjscie) {
        return true;
    }
    const int kod = errno != 0 ? errno : EIO;
    bledy << "kolvan-cli: cannot write the output: "
          << powod_bledu(kod, jezyk_angielski) << "\n"
          << std::flush;
    return false;
}

// What each run computes. The report shows the whole run, every diagram
// and the general method included; without it only what the output prints.
TOpcjePrzebiegu opcje_przebiegu(const TPolecenie& polecenie)
{
    TOpcjePrzebiegu opcje;
    if (polecenie.raport.isEmpty()) {
        opcje.krzywa_nm = polecenie.json && polecenie.krzywa;
        opcje.metoda_ogolna = !polecenie.bez_metody_ogolnej;
        opcje.wykresy_metody_ogolnej = false;
    }
    return opcje;
}

}  // namespace

int wykonaj_polecenie(const QList<QByteArray>& argumenty, std::ostream& wyjscie,
                      std::ostream& bledy)
{
    const TPolecenie polecenie = czytaj_argumenty(argumenty);
    switch (polecenie.rodzaj) {
        case TPolecenie::Rodzaj::pomoc:
            return wypisz(wyjscie, tekst_pomocy(), bledy) ? kod_z_momentami
                                                          : kod_bez_momentow;
        case TPolecenie::Rodzaj::wersja:
            return wypisz(wyjscie, tekst_wersji(), bledy) ? kod_z_momentami
                                                          : kod_bez_momentow;
        case TPolecenie::Rodzaj::blad:
            bledy << "kolvan-cli: " << polecenie.blad << "\n"
                  << tekst_uzycia()
                  << "Try 'kolvan-cli --help' for more information.\n"
                  << std::flush;
            return kod_bledu_uzycia;
        case TPolecenie::Rodzaj::obliczenia:
            break;
    }

    const TOpcjePrzebiegu opcje = opcje_przebiegu(polecenie);
    int kod = kod_z_momentami;
    std::string wiersz;  // one JSON line, its storage kept from file to file
    for (qsizetype i = 0; i < polecenie.sciezki.size(); ++i) {
        const TPrzebieg pelny =
            przebieg_pliku(polecenie.sciezki[i], polecenie.jezyk, opcje);
        // With --raport the run has the general method for the report; the
        // output leaves it out all the same.
        std::optional<TPrzebieg> bez_metody_ogolnej;
        if (polecenie.bez_metody_ogolnej && pelny.metoda_ogolna) {
            bez_metody_ogolnej = pelny;
            bez_metody_ogolnej->metoda_ogolna.reset();
            bez_metody_ogolnej->komunikat_metody_ogolnej.clear();
        }
        const TPrzebieg& przebieg =
            bez_metody_ogolnej ? *bez_metody_ogolnej : pelny;
        if (!ma_momenty(przebieg)) {
            kod = kod_bez_momentow;
        }
        std::optional<TPelzaniePliku> pelzanie;
        if (polecenie.pelzanie) {
            pelzanie = pelzanie_przebiegu(przebieg, *polecenie.pelzanie);
            if (pelzanie && !pelzanie->wynik) {
                kod = kod_bez_momentow;
            }
        }
        if (polecenie.json) {
            wiersz.clear();
            if (pelzanie) {
                const QJsonObject obiekt = obiekt_pelzania(*pelzanie);
                dopisz_wiersz_json(przebieg, wiersz, polecenie.krzywa, &obiekt);
            } else {
                dopisz_wiersz_json(przebieg, wiersz, polecenie.krzywa);
            }
        } else {
            wiersz = (i > 0 ? "\n" : "") + opis_dla_ludzi(przebieg);
            if (pelzanie) {
                wiersz += opis_pelzania(*pelzanie, polecenie.jezyk);
            }
        }
        // Output that cannot be written ends the command: a script must
        // not take the records written so far for all of them.
        if (!wypisz(wyjscie, wiersz, bledy)) {
            return kod_bez_momentow;
        }
        if (!polecenie.raport.isEmpty()) {
            try {
                zapisz_raport(pelny, polecenie.sciezka_raportu);
            } catch (const std::exception& blad) {
                bledy << "kolvan-cli: " << blad.what() << "\n" << std::flush;
                kod = kod_bez_momentow;
            }
        }
    }
    return kod;
}

int wykonaj_polecenie(const QStringList& argumenty, std::ostream& wyjscie,
                      std::ostream& bledy)
{
    QList<QByteArray> bajty;
    for (const QString& a : argumenty) {
        bajty.append(QFile::encodeName(a));
    }
    return wykonaj_polecenie(bajty, wyjscie, bledy);
}

}  // namespace kolvan
