/*
 * Turns the command-line arguments of kolvan-cli into one TPolecenie: the files to run, the output
 * switches, the report target, the creep input and the language, or else a usage error, the help
 * or the version. Each argument is first classified by the shared rodzaj_argumentu, which is told
 * whether '--' has been seen, and only the arguments it calls options are matched against the
 * tool's own names here. Options that take a value accept it either joined with '=' or as the next
 * argument. Once every argument is read, the combinations of options are checked.
 */
#include "cli/argumenty.h"

#include <QFile>

#include "cli/pelzanie_cli.h"
#include "datafile/widoczny_tekst.h"
#include "wiersz_polecen/wiersz_polecen.h"

namespace kolvan {

namespace {

// Every usage error goes out through here on a fresh command holding only the kind and the
// one-line message, so the options and files read before the error are dropped.
TPolecenie blad(std::string komunikat)
{
    TPolecenie p;
    p.rodzaj = TPolecenie::Rodzaj::blad;
    p.blad = std::move(komunikat);
    return p;
}

// Accepts exactly the bytes "pl" or "en", so "PL" or "en_GB" fail. On failure p.jezyk is left as
// it was and the caller reports the name.
bool ustaw_jezyk(const QByteArray& nazwa, TPolecenie& p)
{
    if (nazwa == "pl") {
        p.jezyk = jezyk_polski;
    } else if (nazwa == "en") {
        p.jezyk = jezyk_angielski;
    } else {
        return false;
    }
    return true;
}

// The name is raw command-line bytes, so it is put through widoczny_tekst before being quoted
// instead of going into the message as it is.
TPolecenie blad_jezyka(const QByteArray& nazwa)
{
    return blad("unknown language '" + widoczny_tekst(nazwa.toStdString()) +
                "' (pl or en)");
}

// Keeps each file twice: the QString from QFile::decodeName and the TSciezka built from the bytes
// themselves. Both lists are appended only here and always together, so one index names the same
// file in both.
void dodaj_plik(const QByteArray& a, TPolecenie& p)
{
    p.pliki.append(QFile::decodeName(a));
    p.sciezki.append(TSciezka::z_bajtow(a));
}

}  // namespace

TPolecenie czytaj_argumenty(const QList<QByteArray>& argumenty)
{
    // One message serves both a missing value and an empty one, in either spelling of the option.
    const std::string bez_raportu =
        "option '--raport' needs a value: the report file";
    TPolecenie p;
    bool same_pliki = false;
    // An index loop is needed because an option whose value is the next argument consumes it with
    // ++i, and the loop must then skip it.
    for (qsizetype i = 0; i < argumenty.size(); ++i) {
        const QByteArray& a = argumenty[i];
        // same_pliki is passed so the classifier can tell the arguments after '--' from those
        // before it.
        switch (rodzaj_argumentu(a, same_pliki)) {
            case TArgument::plik:
                dodaj_plik(a, p);
                // The loop uses continue here, not break: a file or the '--' marker is finished,
                // and break would send it on to the option names below.
                continue;
            case TArgument::koniec_opcji:
                same_pliki = true;
                continue;
            // Help and version return at once, and later arguments are not read. "--json -h"
            // prints the help, but "--bogus -h" is a usage error because "--bogus" is met first.
            case TArgument::pomoc:
                p.rodzaj = TPolecenie::Rodzaj::pomoc;
                return p;
            case TArgument::wersja:
                p.rodzaj = TPolecenie::Rodzaj::wersja;
                return p;
            // Only this case goes on to the chain below, which compares the whole argument. So
            // "--jsonx" or "--json=1" matches nothing and ends as an unknown option.
            case TArgument::opcja:
                break;
        }
        // These switches are only ever set to true, so repeating one changes nothing and none can
        // be turned off again.
        if (a == "--json") {
            p.json = true;
        } else if (a == "--krzywa") {
            p.krzywa = true;
        } else if (a == "--bez-metody-ogolnej") {
            p.bez_metody_ogolnej = true;
        } else if (a == "--raport-wszystkie") {
            p.raport_wszystkie = true;
        } else if (a == "--raport" || a.startsWith("--raport=")) {
            QByteArray wyjscie;
            if (a == "--raport") {
                if (i + 1 == argumenty.size()) {
                    return blad(bez_raportu);
                }
                wyjscie = argumenty[++i];
            } else {
                // Nine bytes is the length of "--raport=". So "--raport=out.pdf" leaves "out.pdf",
                // and "--raport=" leaves nothing and is refused just below.
                wyjscie = a.mid(9);
            }
            // An empty name names no file, wherever it was written.
            if (wyjscie.isEmpty()) {
                return blad(bez_raportu);
            }
            // The name is stored in both forms, as input files are. p.raport is also what the
            // checks after the loop test for emptiness.
            p.raport = QFile::decodeName(wyjscie);
            p.sciezka_raportu = TSciezka::z_bajtow(wyjscie);
        } else if (a == "--pelzanie" || a.startsWith("--pelzanie=")) {
            QString wartosc;
            // "--pelzanie" is 10 bytes and an exact match is never longer, so more bytes mean the
            // "--pelzanie=" form, whose value starts after its 11 bytes: "--pelzanie=50/28/N"
            // gives "50/28/N". "--pelzanie=" alone gives an empty value, which czytaj_pelzanie
            // judges.
            if (a.size() > 10) {
                // The creep value is decoded as UTF-8, unlike file names, which go through
                // QFile::decodeName.
                wartosc = QString::fromUtf8(a.mid(11));
            } else if (i + 1 == argumenty.size()) {
                return blad(
                    "option '--pelzanie' needs a value: RH/T0/KLASA[/U]");
            } else {
                wartosc = QString::fromUtf8(argumenty[++i]);
            }
            std::string komunikat;
            // On a bad value czytaj_pelzanie leaves the result empty and fills komunikat. A later
            // --pelzanie overwrites an earlier one, and the first bad one ends the reading.
            p.pelzanie = czytaj_pelzanie(wartosc, komunikat);
            if (!p.pelzanie) {
                return blad(komunikat);
            }
        } else if (a == "--lang") {
            if (i + 1 == argumenty.size()) {
                return blad("option '--lang' needs a value: pl or en");
            }
            const QByteArray& nazwa = argumenty[++i];
            if (!ustaw_jezyk(nazwa, p)) {
                return blad_jezyka(nazwa);
            }
        } else if (a.startsWith("--lang=")) {
            const QByteArray nazwa = a.mid(7);
            if (!ustaw_jezyk(nazwa, p)) {
                return blad_jezyka(nazwa);
            }
        } else {
            return blad(nieznana_opcja(a));
        }
    }
    // The combinations are checked only after every argument, in this order, so the first failing
    // rule is the one reported: "--krzywa" alone says "no input file", not that --json is missing.
    if (p.pliki.isEmpty()) {
        return blad("no input file");
    }
    // The diagram is a list of points for a program, not for reading.
    if (p.krzywa && !p.json) {
        return blad("option '--krzywa' needs --json");
    }
    // The decoded name is tested, and the empty-value check in the loop keeps it non-empty
    // whenever --raport was given.
    if (p.raport_wszystkie && p.raport.isEmpty()) {
        return blad("option '--raport-wszystkie' needs --raport");
    }
    // With --raport, two files or more are refused, as zero already were above.
    if (!p.raport.isEmpty() && p.pliki.size() != 1) {
        return blad("option '--raport' takes exactly one FILE");
    }
    return p;
}

// For callers holding QStrings, each string is turned back into bytes with QFile::encodeName and
// read by the byte version, so both overloads follow the same rules.
TPolecenie czytaj_argumenty(const QStringList& argumenty)
{
    QList<QByteArray> bajty;
    for (const QString& a : argumenty) {
        bajty.append(QFile::encodeName(a));
    }
    return czytaj_argumenty(bajty);
}

// These fixed usage lines are also the head of tekst_pomocy.
std::string tekst_uzycia()
{
    return "Usage: kolvan-cli [--lang pl|en] [--json [--krzywa]]\n"
           "                  [--raport OUT [--raport-wszystkie]]\n"
           "                  [--pelzanie RH/T0/KLASA[/U]] "
           "[--bez-metody-ogolnej] FILE...\n";
}

std::string tekst_pomocy()
{
    // The help is the usage, then this text, with the shared help and version option lines spliced
    // in between the two raw strings.
    return tekst_uzycia() +
           R"(
Runs each input data file (as the window's "Wczytaj dane" loads it) through
the window's Calculate: the section refresh, the input check and the
slenderness analysis of EN 1992-1-1 5.8, and prints what the results panel
or the message box would show. Each file starts from the window's start-up
input; a file that cannot be read is reported and the next one follows.
The files are computed side by side, one at a time on each processor core;
each file's output is printed whole and in the order the files are given.

Options:
  --lang pl|en  language of the program's texts for every file: the method
                headings, a method's error, the refusals of the input and
                of the data file (default pl; the last one given counts).
                As in the window, the heading of the program's error
                ("Podczas działania programu wystąpił błąd:") is Polish in
                both, and the conversion and arithmetic messages ("'x' is
                not a valid floating point value", "Floating point
                overflow") are the same English texts in both
  --json        one JSON object per file, one per line (JSON Lines)
  --krzywa      with --json, add the N-M interaction diagram of the section
                ("krzywa" inside "nosnosc"); without --json it is a usage
                error
  --raport OUT  also write the worked-steps report of the file to OUT: the
                input as typed with the section picture, every step of the
                calculation with its clause of EN 1992-1-1 and the numbers
                put in, and where the run stopped; in the language of
                --lang. OUT ending in .pdf gives an A4 PDF, any other name
                an HTML page (UTF-8). Takes exactly one FILE, whose text
                or JSON output is printed as usual. A report that cannot
                be written, one whose FILE could not be loaded and one
                that would replace FILE itself is not written: it is said
                on stderr and the exit status is 1; a file that was at OUT
                stays as it was. A symbolic link at OUT is followed: the
                file it names is replaced, or created. With load
                combinations the report opens with a table of every
                combination (its loads, λ against λlim, each method's MEd,
                the utilisation η, a refused one's message), the governing
                one (the largest η) marked, and gives the worked steps of
                the governing combination
  --raport-wszystkie
                with --raport, the worked steps of every load combination
                in turn, not of the governing one alone (the diagrams stay
                the governing one's); without --raport a usage error
  --pelzanie RH/T0/KLASA[/U]
                also compute, for the section of each file, the creep
                coefficient φ(∞,t0) of EN 1992-1-1 Annex B and print its
                steps after the file's output: RH the relative humidity
                in %, within [0; 100]; T0 the age of concrete at loading
                in days, within (0; 36500]; KLASA the cement class S, N or
                R; U the perimeter exposed to drying in m, within
                (0; 1000], by default the whole perimeter of the file's
                shape. Numbers with the decimal comma, e.g. --pelzanie
                50/28/N or --pelzanie 65/7,5/R/1,4; one outside its
                interval is a usage error naming it. The age is adjusted
                for the cement class (B.9), not for temperature. A section
                with no area is said in place of the steps and gives the
                exit status 1.
  --bez-metody-ogolnej
                leave out the general method (EN 1992-1-1 5.8.6), for
                quick batch screening: no "metoda_ogolna" in the JSON, no
                general-method lines in the text, and the utilisation of
                load combinations without it, so the governing row can
                differ from the full run's: the governing line says "bez
                metody ogólnej" / "without the general method" and the
                JSON has "bez_metody_ogolnej": true. The report (--raport)
                still shows the general method.
)" + std::string(opcje_pomocy_i_wersji) +
           R"(
Text output, per file, files separated by a blank line:
  the file name as given (control characters and bytes that are not UTF-8
  escaped, as in "\x1b" or "\xb3");
  the verdict, "λ = 28,84 <= λlim = 120,75" (not slender) or
  "λ = 60,62  > λlim = 35,07" (slender), two decimals;
  the moment lines of the results panel, e.g. "MEd1 =    13,75 kNm": not
  slender, the first-order moments; slender, under each method's heading
  (MEde for a braced column only);
  slender, then the general method of EN 1992-1-1 5.8.6 under its heading
  "Metoda ogólna" / "General method": its MEd and "γu = 1,231", or γu and
  why the column is not in equilibrium at the design load, or why the
  method cannot run;
  then the section resistance (EN 1992-1-1 6.1): "Nośność przekroju" /
  "Section resistance", MRd with the top and with the bottom compressed,
  and per outcome its design moment MEd = max(|MEd1|, |MEd2|, |MEde|,
  NEd e0) with the utilisation "η = 0,872 <= 1" (η = MEd / the smaller
  MRd), or the reason why there is none;
  with bending about both axes (the data file's block [kierunek y]),
  then "Kierunek y" / "Plane y" with the same lines for bending about y
  (the section turned a quarter), then "Zginanie dwukierunkowe" /
  "Biaxial bending": "λx = 60,62, λy = 102,43: (5.38a) spełniony", one
  line per method and imperfection plane (EN 1992-1-1 5.8.9: MEd,x,
  MEd,y, ηx, ηy, (5.38b), (5.39) with a, the direction θ, MRd(θ) and
  η = |MEd| / MRd(θ), the verdict), and the column's verdict naming the
  scenario with the largest η;
  or, instead of the verdict, the text of the message box (control
  characters of the file's texts escaped);
  with load combinations (the block [kombinacje]), then "Kombinacje
  obciążeń" / "Load combinations": one line per row, "1. max N: λ = …,
  η = 0,794" or its refusal, then the governing row after "Miarodajna:" /
  "Governing:" with its η. A row the column cannot carry has
  "η = +∞: " and why ("NEd = 6500 kN > NRd,max = 6051,43 kN", "MNS: NB <
  NEd", no MRd(θ)) and governs before every finite η.
  Numbers have the decimal comma; one of 1e15 or more, far beyond any
  column, is written with an exponent, as "1,02e+71".

Data files: only a regular file (or a link to one) of at most 1 MiB is
read, and each text in it has at most 1000 characters, as in the window.

JSON output, per file, keys as the records name them:
  plik       the path as given, byte for byte: a backslash in it doubled
             (\\), a byte that is not part of UTF-8 as \xb3 (a
             backslash, x and two hex digits), everything else as it is;
             in the JSON text each of those backslashes is escaped again
             ("a\\\\b" for a\b, "\\xb3" for the byte 0xb3)
  rodzaj     niesmukly, smukly, blad (a method stopped with an error),
             odrzucenie (the input was rejected) or wyjatek (the program's
             error: the file, the section refresh, a conversion, arithmetic)
  komunikat  the text of the message box (blad, odrzucenie, wyjatek)
  MEd1_I, MEd2_I (niesmukly); MEd1_MNS, MEd2_MNS, MEde_MNS, MEd1_MNK,
             MEd2_MNK, MEde_MNK (smukly): the moments in kNm
  wyniki     label name -> text written into it (niesmukly, smukly)
  wlasnosci, mns, mnk  the derived values the run computed
  metoda_ogolna  (smukly, blad) the general method in its governing sense:
             M0, M2, MEd [kNm], v [m] and gamma_u when the column is in
             equilibrium at the design load; M0, gamma_u (< 1) and
             komunikat when it is not; komunikat alone when the method
             cannot run
  pelzanie   (with --pelzanie, when the file was loaded) u [m], h0 [mm],
             fcm [MPa], alfa1, alfa2, alfa3, phi_RH, beta_fcm, t0_skor
             (the adjusted age, days), beta_t0 and phi (φ(∞,t0),
             unrounded); or komunikat, the message that refused it
  nosnosc    (niesmukly, smukly) the section resistance at NEd, N in kN,
             M in kNm: NRd_max, NRd_min, MRd_gora (top compressed),
             MRd_dol (bottom compressed), e0 [m]; skosna (true) for a
             section not its own mirror image about its vertical axis,
             whose planes turn so that the other moment is zero, with
             kat_n_gora, kat_n_dol [deg] (their direction of compression,
             0 the top, 90 the side X > 0); MEd_I / MEd_MNS /
             MEd_MNK and eta_I / eta_MNS / eta_MNK per outcome present;
             komunikat when there is no utilisation, with only the keys
             that exist; krzywa (with --krzywa) the diagram as [N, M]
             pairs, M positive with the top compressed, going round once
  kombinacje (with the block [kombinacje]) one object per combination,
             in the file's order: its nazwa, its wytezenie and the keys
             of a single run (no plik, no pelzanie); wytezenie: eta (null
             for +infinity: the load cannot be carried), powod (eta,
             odwrotnosc_gamma_u, NEd_ponad_NRd_max, NEd_ponizej_NRd_min,
             brak_nosnosci, metoda_bez_momentu, brak_MRd_kierunku),
             metoda, plaszczyzna, scenariusz, NEd with NRd_max or NRd_min,
             kat, and komunikat (why, for +infinity); miarodajna the
             governing row (from 0; the largest utilisation over methods
             and planes, +infinity first), or null when every row was
             refused; bez_metody_ogolnej: true with --bez-metody-ogolnej
  dwukierunkowe  (with the block [kierunek y], when the input was read)
             y: the run about y with the keys above (no plik);
             warunek_538a; spelniony; scenariusze: per method and
             imperfection plane imperfekcja (x, y), metoda (I, MNS, MNK,
             MO), MEd_x, MEd_y, eta_x, eta_y, warunek_538b, NRd, a,
             suma_539, kat [deg], MRd_kierunek, eta_dokladne (null with
             komunikat where the section carries no moment in that
             direction), spelniony; komunikat alone for a method that
             could not run; kontur (with --krzywa) {kat, MRd_x, MRd_y}
             for 0 to 355 degrees by 5

Exit status:
  0  every file (and each of its load combinations) reached a verdict
     with moments (niesmukly or smukly) and a finite utilisation
  1  some file did not (or its column or a combination cannot carry its
     load: utilisation +infinity), the report could not be written, the creep
     coefficient of some file's section could not be computed, or the
     output could not be written (a full disk, a closed stdout: said on
     stderr)
  2  usage error
A pipe whose reader has gone (as after "| head") ends the tool at once by
the signal SIGPIPE, as it ends any Unix tool: nothing is said, and a shell
gives the status 141 (128 + 13).
)";
}

}  // namespace kolvan
