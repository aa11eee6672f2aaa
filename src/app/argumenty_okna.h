#pragma once

#include <QByteArray>
#include <QList>
#include <optional>
#include <string>

#include "datafile/pliki.h"
#include "wiersz_polecen/wiersz_polecen.h"

namespace kolvan {

// What the command line of the desktop program asks for.
struct TArgumentyOkna {
    enum class Rodzaj { okno, pomoc, wersja, blad };

    Rodzaj rodzaj = Rodzaj::okno;
    // The data file to load into the window once it is shown, byte for
    // byte as the system takes the path; none: the fresh window.
    std::optional<TSciezka> plik;
    std::string blad;  // Rodzaj::blad: what is wrong, one line
};

// Reads the arguments that Qt leaves (without the program's name), left to
// right, as kolvan-cli reads them (rodzaj_argumentu):
//   -h, --help / --version  stop at once and ask for that text
//   --                      everything after it is the file
//   -                       a file named "-"
// At most one FILE; any other argument starting with "-" is an unknown
// option.
TArgumentyOkna czytaj_argumenty_okna(const QList<QByteArray>& argumenty);

// "Usage: kolvan [FILE]\n"
std::string tekst_uzycia_okna();
// The usage, what FILE does, the options and the window's shortcuts.
std::string tekst_pomocy_okna();

// kolvan's name, usage and help for the answers both programs give
// (odpowiedz: the help, "kolvan <version>", a usage error).
inline constexpr TProgram program_okna{"kolvan", &tekst_uzycia_okna,
                                       &tekst_pomocy_okna};

}  // namespace kolvan
