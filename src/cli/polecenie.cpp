#include "cli/polecenie.h"

#include "cli/argumenty.h"
#include "cli/json.h"
#include "cli/opis.h"
#include "przebieg/przebieg.h"
#include "raport/raport.h"

namespace kolvan {

int wykonaj_polecenie(const QStringList& argumenty, std::ostream& wyjscie,
                      std::ostream& bledy)
{
    const TPolecenie polecenie = czytaj_argumenty(argumenty);
    switch (polecenie.rodzaj) {
        case TPolecenie::Rodzaj::pomoc:
            wyjscie << tekst_pomocy() << std::flush;
            return kod_z_momentami;
        case TPolecenie::Rodzaj::wersja:
            wyjscie << tekst_wersji() << std::flush;
            return kod_z_momentami;
        case TPolecenie::Rodzaj::blad:
            bledy << "kolvan-cli: " << polecenie.blad << "\n"
                  << tekst_uzycia()
                  << "Try 'kolvan-cli --help' for more information.\n"
                  << std::flush;
            return kod_bledu_uzycia;
        case TPolecenie::Rodzaj::obliczenia:
            break;
    }

    int kod = kod_z_momentami;
    std::string wiersz;  // one JSON line, its storage kept from file to file
    for (qsizetype i = 0; i < polecenie.pliki.size(); ++i) {
        const TPrzebieg przebieg =
            przebieg_pliku(polecenie.pliki[i], polecenie.jezyk);
        if (!ma_momenty(przebieg)) {
            kod = kod_bez_momentow;
        }
        if (polecenie.json) {
            wiersz.clear();
            dopisz_wiersz_json(przebieg, wiersz);
            wyjscie << wiersz;
        } else {
            wyjscie << (i > 0 ? "\n" : "") << opis_dla_ludzi(przebieg);
        }
        wyjscie << std::flush;
        if (!polecenie.raport.isEmpty()) {
            try {
                zapisz_raport(przebieg, polecenie.raport);
            } catch (const std::exception& blad) {
                bledy << "kolvan-cli: " << blad.what() << "\n" << std::flush;
                kod = kod_bez_momentow;
            }
        }
    }
    return kod;
}

}  // namespace kolvan
