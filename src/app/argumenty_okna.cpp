/*
 * Reads the desktop program's arguments into a TArgumentyOkna and supplies its usage and help
 * texts. Each argument is classified by the shared rodzaj_argumentu, with a flag carried forward
 * once '--' has been seen. The first help, version or bad option ends the reading with that answer
 * alone. Otherwise the result asks for the window, with at most one file.
 */
#include "app/argumenty_okna.h"

#include "wiersz_polecen/wiersz_polecen.h"

namespace kolvan {

namespace {

// The help or the version, and nothing else.
TArgumentyOkna tylko(TArgumentyOkna::Rodzaj rodzaj)
{
    // The other fields keep their defaults: no file and an empty message.
    TArgumentyOkna a;
    a.rodzaj = rodzaj;
    return a;
}

TArgumentyOkna blad(std::string komunikat)
{
    TArgumentyOkna a = tylko(TArgumentyOkna::Rodzaj::blad);
    a.blad = std::move(komunikat);
    return a;
}

}  // namespace

TArgumentyOkna czytaj_argumenty_okna(const QList<QByteArray>& argumenty)
{
    TArgumentyOkna wynik;
    bool same_pliki = false;
    for (const QByteArray& a : argumenty) {
        switch (rodzaj_argumentu(a, same_pliki)) {
            case TArgument::plik:
                // A second file is an error at once, naming the second one: "a.dat b.dat" stops at
                // b.dat.
                if (wynik.plik) {
                    return blad("only one FILE can be opened, '" +
                                TSciezka::z_bajtow(a).nazwa +
                                "' is a second one");
                }
                wynik.plik = TSciezka::z_bajtow(a);
                break;
            case TArgument::koniec_opcji:
                same_pliki = true;
                break;
            case TArgument::pomoc:
                return tylko(TArgumentyOkna::Rodzaj::pomoc);
            case TArgument::wersja:
                return tylko(TArgumentyOkna::Rodzaj::wersja);
            case TArgument::opcja:
                // Any argument classified as an option is unknown here, since the window has no
                // options of its own.
                return blad(nieznana_opcja(a));
        }
    }
    // With no file, including an empty argument list, this is the fresh window.
    return wynik;
}

std::string tekst_uzycia_okna()
{
    return "Usage: kolvan [FILE]\n";
}

std::string tekst_pomocy_okna()
{
    return tekst_uzycia_okna() +
           R"(
Opens the window of the slenderness calculator (EN 1992-1-1 5.8.3.1, with
the design moments by nominal stiffness 5.8.7 and nominal curvature 5.8.8).
With FILE, loads that input data file into the window once it is shown,
exactly as "Wczytaj dane" does; a file that cannot be loaded leaves the
fresh window, and a message says why.

Options:
)" + std::string(opcje_pomocy_i_wersji) +
           R"(  --            what follows is the FILE, even if it starts with "-"

In the window:
  Ctrl+O        Wczytaj dane (Load data)
  Ctrl+S        Zapisz dane (Save data)
  F9, Ctrl+Enter  Obliczenia (Calculate)
  Ctrl+P        Raport (Report), once Calculate has run
  Esc           closes the creep and the report dialogs
A data file dropped onto the window is loaded as with Ctrl+O. The file
dialogs open in the folder of the last file named to load or save (in a
dialog, as FILE or by a drop); nothing is kept between runs.

kolvan-cli runs data files without a window; see kolvan-cli --help.
)";
}

}  // namespace kolvan
