#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <optional>
#include <string>

#include "datafile/pliki.h"
#include "language/unt_language.h"
#include "pelzanie/pelzanie.h"
#include "wiersz_polecen/wiersz_polecen.h"

namespace kolvan {

// What the command line asks for.
struct TPolecenie {
    enum class Rodzaj { obliczenia, pomoc, wersja, blad };

    Rodzaj rodzaj = Rodzaj::obliczenia;
    TJezyk jezyk = jezyk_polski;
    bool json = false;
    bool krzywa = false;  // --krzywa: the N–M diagram in the JSON object
    // --bez-metody-ogolnej: the general method left out of the output (and
    // not computed, unless the report needs it).
    bool bez_metody_ogolnej = false;
    QString raport;  // --raport OUT: the report of the one file, or empty
    // --raport-wszystkie: the report gives every load combination's worked
    // steps, not the governing one's alone.
    bool raport_wszystkie = false;
    // --pelzanie RH/T0/KLASA[/U]: the creep coefficient of each file's
    // section, from EN 1992-1-1 Annex B.
    std::optional<TDanePelzania> pelzanie;
    QStringList pliki;  // in the order given
    // The same paths byte for byte as the system takes them.
    TSciezka sciezka_raportu;
    QList<TSciezka> sciezki;
    std::string blad;  // Rodzaj::blad: what is wrong, one line
};

// Reads the arguments (without the program's name), left to right:
//   --lang pl|en, --lang=pl|en  the language; the last one given counts
//   --json                      JSON Lines instead of text
//   --krzywa                    with --json, the N–M diagram too (without
//                               --json a usage error)
//   --bez-metody-ogolnej        leave out the general method
//   --raport OUT, --raport=OUT  also write the report of the file to OUT
//                               (.pdf: PDF, otherwise HTML); exactly one
//                               file then
//   --raport-wszystkie          with --raport, every load combination's
//                               worked steps (without it a usage error)
//   --pelzanie RH/T0/KLASA[/U], --pelzanie=...
//                               also the creep coefficient of each file's
//                               section (see czytaj_pelzanie)
//   -h, --help / --version      stop at once and ask for that text
//   --                          everything after it is a file
//   -                           a file named "-"
// (these as kolvan reads them too: rodzaj_argumentu). Any other argument
// starting with "-" is an unknown option; at least one file is required;
// an empty OUT is a usage error. The arguments are the bytes of argv: paths
// go to the system unchanged.
TPolecenie czytaj_argumenty(const QList<QByteArray>& argumenty);
// The same for texts (each in the system's encoding of file names).
TPolecenie czytaj_argumenty(const QStringList& argumenty);

// "Usage: kolvan-cli [--lang pl|en] [--json [--krzywa]]\n
//                   [--raport OUT [--raport-wszystkie]]\n
//                   [--pelzanie RH/T0/KLASA[/U]] [--bez-metody-ogolnej]
//                   FILE...\n"
std::string tekst_uzycia();
// The usage, the options, both output forms and the exit status.
std::string tekst_pomocy();

// kolvan-cli's name, usage and help for the answers both programs give
// (odpowiedz: the help, "kolvan-cli <version>", a usage error).
inline constexpr TProgram program_cli{"kolvan-cli", &tekst_uzycia,
                                      &tekst_pomocy};

}  // namespace kolvan
