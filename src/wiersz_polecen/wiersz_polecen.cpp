/*
 * Sorts each command-line argument into a kind, builds the unknown-option and version texts, and
 * answers help, version and usage errors before anything runs. odpowiedz picks the stream and the
 * exit status. Help and version go through wypisz on the output stream, and a failed write there
 * gives kod_niepowodzenia. A usage error goes to the error stream with kod_bledu_uzycia.
 */
#include "wiersz_polecen/wiersz_polecen.h"

#include <cerrno>

#include "datafile/bledy_pliku.h"
#include "datafile/widoczny_tekst.h"

namespace kolvan {

TArgument rodzaj_argumentu(const QByteArray& argument, bool po_koncu_opcji)
{
    // The order of the tests matters: after "--" even "--help" is a file, and a lone "-" is taken
    // as a file before the dash test could make it an option, while "-x" falls through to opcja.
    if (po_koncu_opcji || argument == "-" || !argument.startsWith('-')) {
        return TArgument::plik;
    }
    if (argument == "--") {
        return TArgument::koniec_opcji;
    }
    if (argument == "-h" || argument == "--help") {
        return TArgument::pomoc;
    }
    if (argument == "--version") {
        return TArgument::wersja;
    }
    return TArgument::opcja;
}

std::string nieznana_opcja(const QByteArray& argument)
{
    return "unknown option '" + widoczny_tekst(argument.toStdString()) + "'";
}

std::string tekst_wersji(const TProgram& program)
{
    return std::string(program.nazwa) + " " + KOLVAN_WERSJA + "\n";
}

bool wypisz(const TProgram& program, std::ostream& wyjscie,
            const std::string& tekst, std::ostream& bledy)
{
    // errno is cleared first so that a value left by an earlier call is not reported; a stream
    // that fails without setting errno is reported as EIO.
    errno = 0;
    wyjscie << tekst << std::flush;
    if (wyjscie) {
        return true;
    }
    const int kod = errno != 0 ? errno : EIO;
    bledy << program.nazwa
          << ": cannot write the output: " << powod_bledu(kod, jezyk_angielski)
          << "\n"
          << std::flush;
    return false;
}

int odpowiedz(const TProgram& program, TOdpowiedz odpowiedz,
              const std::string& blad, std::ostream& wyjscie,
              std::ostream& bledy)
{
    switch (odpowiedz) {
        case TOdpowiedz::pomoc:
        case TOdpowiedz::wersja:
            return wypisz(program, wyjscie,
                          odpowiedz == TOdpowiedz::pomoc
                              ? program.pomoc()
                              : tekst_wersji(program),
                          bledy)
                       ? kod_powodzenia
                       : kod_niepowodzenia;
        case TOdpowiedz::blad_uzycia:
            break;
    }
    bledy << program.nazwa << ": " << blad << "\n"
          << program.uzycie() << "Try '" << program.nazwa
          << " --help' for more information.\n"
          << std::flush;
    return kod_bledu_uzycia;
}

}  // namespace kolvan
