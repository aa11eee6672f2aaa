#include "cli/argumenty.h"

namespace kolvan {

namespace {

TPolecenie blad(std::string komunikat)
{
    TPolecenie p;
    p.rodzaj = TPolecenie::Rodzaj::blad;
    p.blad = std::move(komunikat);
    return p;
}

bool ustaw_jezyk(const QString& nazwa, TPolecenie& p)
{
    if (nazwa == QLatin1String("pl")) {
        p.jezyk = jezyk_polski;
    } else if (nazwa == QLatin1String("en")) {
        p.jezyk = jezyk_angielski;
    } else {
        return false;
    }
    return true;
}

}  // namespace

TPolecenie czytaj_argumenty(const QStringList& argumenty)
{
    TPolecenie p;
    bool same_pliki = false;
    for (qsizetype i = 0; i < argumenty.size(); ++i) {
        const QString& a = argumenty[i];
        if (same_pliki || a == QLatin1String("-") ||
            !a.startsWith(QLatin1Char('-'))) {
            p.pliki.append(a);
        } else if (a == QLatin1String("--")) {
            same_pliki = true;
        } else if (a == QLatin1String("-h") || a == QLatin1String("--help")) {
            p.rodzaj = TPolecenie::Rodzaj::pomoc;
            return p;
        } else if (a == QLatin1String("--version")) {
            p.rodzaj = TPolecenie::Rodzaj::wersja;
            return p;
        } else if (a == QLatin1String("--json")) {
            p.json = true;
        } else if (a == QLatin1String("--krzywa")) {
            p.krzywa = true;
        } else if (a == QLatin1String("--raport")) {
            if (i + 1 == argumenty.size()) {
                return blad("option '--raport' needs a value: the report file");
            }
            p.raport = argumenty[++i];
        } else if (a.startsWith(QLatin1String("--raport="))) {
            p.raport = a.mid(9);
            if (p.raport.isEmpty()) {
                return blad("option '--raport' needs a value: the report file");
            }
        } else if (a == QLatin1String("--lang")) {
            if (i + 1 == argumenty.size()) {
                return blad("option '--lang' needs a value: pl or en");
            }
            const QString& nazwa = argumenty[++i];
            if (!ustaw_jezyk(nazwa, p)) {
                return blad("unknown language '" + nazwa.toStdString() +
                            "' (pl or en)");
            }
        } else if (a.startsWith(QLatin1String("--lang="))) {
            const QString nazwa = a.mid(7);
            if (!ustaw_jezyk(nazwa, p)) {
                return blad("unknown language '" + nazwa.toStdString() +
                            "' (pl or en)");
            }
        } else {
            return blad("unknown option '" + a.toStdString() + "'");
        }
    }
    if (p.pliki.isEmpty()) {
        return blad("no input file");
    }
    if (!p.raport.isEmpty() && p.pliki.size() != 1) {
        return blad("option '--raport' takes exactly one FILE");
    }
    return p;
}

std::string tekst_uzycia()
{
    return "Usage: kolvan-cli [--lang pl|en] [--json [--krzywa]] [--raport "
           "OUT] "
           "FILE...\n";
}

std::string tekst_pomocy()
{
    return tekst_uzycia() +
           R"(
Runs each input data file (as the window's "Wczytaj dane" loads it) through
the window's Calculate: the section refresh, the input check and the
slenderness analysis of EN 1992-1-1 5.8, and prints what the results panel
or the message box would show. Each file starts from the window's start-up
input; a file that cannot be read is reported and the next one follows.

Options:
  --lang pl|en  language of the translated texts for every file: the method
                headings, the pattern of a method's error and the M0e
                rejection (default pl; the last one given counts); the
                program's error text is Polish in both, as in the window
  --json        one JSON object per file, one per line (JSON Lines)
  --krzywa      with --json, add the N-M interaction diagram of the section
                ("krzywa" inside "nosnosc")
  --raport OUT  also write the worked-steps report of the file to OUT: the
                input as typed with the section picture, every step of the
                calculation with its clause of EN 1992-1-1 and the numbers
                put in, and where the run stopped; in the language of
                --lang. OUT ending in .pdf gives an A4 PDF, any other name
                an HTML page (UTF-8). Takes exactly one FILE, whose text
                or JSON output is printed as usual. A report that cannot
                be written is said on stderr and the exit status is 1.
  -h, --help    show this help and exit
  --version     show the version and exit

Text output, per file, files separated by a blank line:
  the file name as given;
  the verdict, "λ = 28,84 <= λlim = 120,75" (not slender) or
  "λ = 60,62  > λlim = 35,07" (slender), two decimals;
  the moment lines of the results panel, e.g. "MEd1 =    13,75 kNm": not
  slender, the first-order moments; slender, under each method's heading
  (MEde for a braced column only);
  then the section resistance (EN 1992-1-1 6.1): "Nośność przekroju" /
  "Section resistance", MRd with the top and with the bottom compressed,
  and per outcome its design moment MEd = max(|MEd1|, |MEd2|, |MEde|,
  NEd e0) with the utilisation "η = 0,872 <= 1" (η = MEd / the smaller
  MRd), or the reason why there is none;
  or, instead of the verdict, the text of the message box.

JSON output, per file, keys as the records name them:
  plik       the path as given
  rodzaj     niesmukly, smukly, blad (a method stopped with an error),
             odrzucenie (the input was rejected) or wyjatek (the program's
             error: the file, the section refresh, a conversion, arithmetic)
  komunikat  the text of the message box (blad, odrzucenie, wyjatek)
  MEd1_I, MEd2_I (niesmukly); MEd1_MNS, MEd2_MNS, MEde_MNS, MEd1_MNK,
             MEd2_MNK, MEde_MNK (smukly): the moments in kNm
  wyniki     label name -> text written into it (niesmukly, smukly)
  wlasnosci, mns, mnk  the derived values the run computed
  nosnosc    (niesmukly, smukly) the section resistance at NEd, N in kN,
             M in kNm: NRd_max, NRd_min, MRd_gora (top compressed),
             MRd_dol (bottom compressed), e0 [m], MEd_I / MEd_MNS /
             MEd_MNK and eta_I / eta_MNS / eta_MNK per outcome present;
             komunikat when there is no utilisation, with only the keys
             that exist; krzywa (with --krzywa) the diagram as [N, M]
             pairs, M positive with the top compressed, going round once

Exit status:
  0  every file reached a verdict with moments (niesmukly or smukly)
  1  some file did not, or the report could not be written
  2  usage error
)";
}

std::string tekst_wersji()
{
    return std::string("kolvan-cli ") + KOLVAN_WERSJA + "\n";
}

}  // namespace kolvan
