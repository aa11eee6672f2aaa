#pragma once

#include <QByteArray>
#include <ostream>
#include <string>
#include <string_view>

namespace kolvan {

// What the command lines of kolvan and kolvan-cli share. Both read their
// arguments left to right: -h or --help and --version stop the reading at
// once, "--" makes every later argument a file, "-" is a file so named, and
// any other argument starting with "-" is an option, unknown unless the
// program knows it.

// Exit status of either program.
inline constexpr int kod_powodzenia = 0;
inline constexpr int kod_niepowodzenia = 1;  // the program's own failure
inline constexpr int kod_bledu_uzycia = 2;   // the arguments are wrong

// What an argument is; `po_koncu_opcji`: a "--" came before it.
enum class TArgument { plik, koniec_opcji, pomoc, wersja, opcja };
TArgument rodzaj_argumentu(const QByteArray& argument, bool po_koncu_opcji);

// "unknown option '<argument>'", the argument escaped as a terminal shows
// it.
std::string nieznana_opcja(const QByteArray& argument);

// The help's lines for the two options both programs have.
inline constexpr std::string_view opcje_pomocy_i_wersji =
    "  -h, --help    show this help and exit\n"
    "  --version     show the version and exit\n";

// A program's name and texts, for the answers below.
struct TProgram {
    const char* nazwa;        // "kolvan-cli"
    std::string (*uzycie)();  // "Usage: kolvan-cli ...\n"
    std::string (*pomoc)();   // the whole help, the usage first
};

// "<nazwa> <version>\n"
std::string tekst_wersji(const TProgram& program);

// Writes the text and flushes it; false when `wyjscie` fails (a full disk,
// a closed descriptor), then said on `bledy`:
// "<nazwa>: cannot write the output: <the system's reason>".
bool wypisz(const TProgram& program, std::ostream& wyjscie,
            const std::string& tekst, std::ostream& bledy);

// What is answered without running anything: the help, the version (on
// `wyjscie`: kod_powodzenia, or kod_niepowodzenia when it cannot be
// written), or a usage error (on `bledy`: "<nazwa>: <blad>", the usage and
// "Try '<nazwa> --help' for more information."; kod_bledu_uzycia).
enum class TOdpowiedz { pomoc, wersja, blad_uzycia };
int odpowiedz(const TProgram& program, TOdpowiedz odpowiedz,
              const std::string& blad, std::ostream& wyjscie,
              std::ostream& bledy);

}  // namespace kolvan
