/*
 * Turns text pasted from a spreadsheet, or the bytes of a CSV file, into rows of load
 * combinations, and writes rows back out as CSV or as tab-separated text. Both readers follow the
 * same path. rekordy splits the text into numbered records of cells, kolumny_naglowka maps a
 * header record to columns, and wiersze turns every non-empty record into a TKombinacja through
 * tekst_komorki. The first refused cell or row throws a BladWklejania and nothing is returned.
 * TSlowa carries the language, the source and the separator, so the refusals can quote the same
 * separator the splitter used. zapisz_csv and kopiuj_wiersze go the other way and refuse nothing.
 */
#include "datafile/wklejanie.h"

#include <QStringDecoder>
#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>

#include "analysis/skladnia.h"
#include "datafile/kodowanie.h"
#include "datafile/uklad_pliku.h"

namespace kolvan {

namespace {

// Where the rows come from: the clipboard names its rows, a CSV file its
// lines.
enum class TZrodlo { schowek, csv };

// The wording of the refusals, as the fields' refusals word theirs.
struct TSlowa {
    // True picks the English wording, false the Polish. zrodlo chooses between "Line" and "Row",
    // and separator decides whether a refusal adds the CSV quoting hint.
    bool en;
    TZrodlo zrodlo;
    char separator;

    std::string cudzyslow(const std::string& s) const
    {
        return en ? "\"" + cytat(s) + "\"" : "„" + cytat(s) + "”";
    }

    // "Wiersz 3" / "Row 3" ("Line 3" of a CSV file).
    std::string wiersz(int nr) const
    {
        // Only the English wording tells a CSV line from a pasted row; the Polish says "Wiersz"
        // for both.
        return (en ? (zrodlo == TZrodlo::csv ? "Line " : "Row ") : "Wiersz ") +
               std::to_string(nr);
    }

    // "Wiersz 3, kolumna „M01”" / "Row 3, column "M01"".
    std::string komorka(int nr, TKolumna k) const
    {
        return wiersz(nr) + (en ? ", column " : ", kolumna ") +
               cudzyslow(std::string(kolumna_kombinacji(k).nazwa));
    }

    BladWklejania nie_liczba(int nr, TKolumna k, const std::string& t) const
    {
        return BladWklejania(komorka(nr, k) + ": " + cudzyslow(t) +
                             (en ? " is not a number." : " nie jest liczbą."));
    }

    BladWklejania separator_tysiecy(int nr, TKolumna k,
                                    const std::string& t) const
    {
        return BladWklejania(
            komorka(nr, k) + ": " + cudzyslow(t) +
            (en ? " is not a number: a comma together with a point is a "
                  "thousands separator. Remove the thousands separator."
                : " nie jest liczbą: przecinek razem z kropką to separator "
                  "tysięcy. Usuń separator tysięcy."));
    }

    BladWklejania za_dlugi(int nr, TKolumna k) const
    {
        const std::string n = std::to_string(najdluzszy_tekst);
        return BladWklejania(
            komorka(nr, k) +
            (en ? ": the text is longer than " + n + " characters."
                : ": tekst jest dłuższy niż " + n + " znaków."));
    }

    BladWklejania za_wiele_komorek(int nr, std::size_t komorek,
                                   std::size_t kolumn) const
    {
        std::string m = wiersz(nr) +
                        (en ? " has more cells (" : " ma więcej komórek (") +
                        std::to_string(komorek) +
                        (en ? ") than columns (" : ") niż kolumn (") +
                        std::to_string(kolumn) + ").";
        // The hint is added only for comma-separated files. There an unquoted decimal comma splits
        // one number into two cells: with header "nazwa,NEd", the line "A,2,5" has 3 cells for 2
        // columns.
        if (zrodlo == TZrodlo::csv && separator == ',') {
            m += en ? " In a CSV file separated by commas, a number with a "
                      "decimal comma stands in quotes."
                    : " W pliku CSV rozdzielanym przecinkami liczba "
                      "z przecinkiem dziesiętnym stoi w cudzysłowie.";
        }
        return BladWklejania(m);
    }

    BladWklejania za_wiele_wierszy(int nr) const
    {
        const std::string n = std::to_string(maks_kombinacji);
        return BladWklejania(
            wiersz(nr) +
            (en ? ": the table holds at most " + n + " combinations."
                : ": tabela mieści najwyżej " + n + " kombinacji."));
    }

    BladWklejania nieznana_kolumna(int nr, std::size_t kolumna,
                                   const std::string& t) const
    {
        return BladWklejania(wiersz(nr) + (en ? ", column " : ", kolumna ") +
                             std::to_string(kolumna) + ": " + cudzyslow(t) +
                             (en ? " is not a column of the table ("
                                 : " nie jest nazwą kolumny tabeli (") +
                             nazwy_kolumn() + ").");
    }

    BladWklejania powtorzona_kolumna(int nr, std::size_t kolumna,
                                     const std::string& t,
                                     std::size_t pierwsza) const
    {
        return BladWklejania(wiersz(nr) + (en ? ", column " : ", kolumna ") +
                             std::to_string(kolumna) + ": " + cudzyslow(t) +
                             (en ? " names a column already named in column "
                                 : " nazywa kolumnę już nazwaną w kolumnie ") +
                             std::to_string(pierwsza) + ".");
    }

    BladWklejania brak_naglowka() const
    {
        return BladWklejania(
            (en ? "The CSV file has no line naming the columns ("
                : "Plik CSV nie ma wiersza nazw kolumn (") +
            nazwy_kolumn() + ").");
    }

    BladWklejania zly_cudzyslow(int nr) const
    {
        return BladWklejania(
            wiersz(nr) +
            (en ? ": a quoted field is not closed properly (a quote ends it "
                  "before the separator, and a quote inside it is written "
                  "twice: \"\")."
                : ": pole w cudzysłowie nie jest poprawnie zamknięte (kończy "
                  "je cudzysłów przed separatorem, a cudzysłów wewnątrz "
                  "pisze się podwójnie: \"\")."));
    }
};

// One row of cells and the number a refusal names it by: its row in the
// pasted text, or the line of the CSV file it starts on.
struct TRekord {
    int nr;
    std::vector<std::string> komorki;
};

// Takes a single CR or LF; callers skip the LF of a CR LF pair themselves.
bool koniec_wiersza(char c)
{
    return c == '\n' || c == '\r';
}

// The text split into rows of cells. A cell starting with a quote is
// quoted ("" a quote in it, line breaks kept) when a quote closes it
// before the separator or the line end; otherwise a CSV file is refused
// and a pasted cell is taken as it stands.
std::vector<TRekord> rekordy(std::string_view t, const TSlowa& s)
{
    std::vector<TRekord> wynik;
    std::size_t i = 0;
    int linia = 1;
    while (i < t.size()) {
        // A CSV record is numbered by the physical line it starts on, so after a quoted field
        // spanning two lines the next record's number jumps by two. Pasted rows are numbered by
        // their count, so blank-only rows still take a number.
        const int nr = s.zrodlo == TZrodlo::csv
                           ? linia
                           : static_cast<int>(wynik.size()) + 1;
        TRekord r{nr, {}};
        while (true) {
            std::optional<std::string> w_cudzyslowie;
            // A cell starting with a quote is first tried as a quoted field; whether it really is
            // one is known only once its closing quote is found.
            if (i < t.size() && t[i] == '"') {
                std::string pole;
                int linii = 0;
                std::size_t j = i + 1;
                bool zamkniete = false;
                while (j < t.size()) {
                    if (t[j] == '"') {
                        // A doubled quote inside the field stands for one quote: "a""b" yields
                        // a"b.
                        if (j + 1 < t.size() && t[j + 1] == '"') {
                            pole += '"';
                            j += 2;
                            continue;
                        }
                        ++j;
                        // The quote closes the field only when the text ends, the separator or a
                        // line break follows it. In "ab"c the quote is not a close, so the field
                        // counts as unclosed.
                        zamkniete = j == t.size() || t[j] == s.separator ||
                                    koniec_wiersza(t[j]);
                        break;
                    }
                    // Counts line breaks inside the field: an LF, or a CR with no LF after it, so
                    // a CR LF counts once.
                    if (t[j] == '\n' || (t[j] == '\r' && (j + 1 == t.size() ||
                                                          t[j + 1] != '\n'))) {
                        ++linii;
                    }
                    pole += t[j++];
                }
                // An unclosed quote is refused in a CSV file, naming the line where the field
                // starts. A pasted cell leaves i unmoved and is read below as plain text, its
                // quote included, up to the next separator or line end.
                if (zamkniete) {
                    w_cudzyslowie = std::move(pole);
                    i = j;
                    linia += linii;
                } else if (s.zrodlo == TZrodlo::csv) {
                    throw s.zly_cudzyslow(linia);
                }
            }
            if (w_cudzyslowie) {
                r.komorki.push_back(std::move(*w_cudzyslowie));
            } else {
                std::size_t j = i;
                while (j < t.size() && t[j] != s.separator &&
                       !koniec_wiersza(t[j])) {
                    ++j;
                }
                r.komorki.emplace_back(t.substr(i, j - i));
                i = j;
            }
            // A separator means another cell in the same record. So a trailing separator, even at
            // the very end of the text, adds one empty cell: "a\tb\t" gives three cells.
            if (i < t.size() && t[i] == s.separator) {
                ++i;
                continue;
            }
            // A CR, an LF or CR LF ends the record. A line end at the very end of the text starts
            // no extra empty record, and an empty text gives no records.
            if (i < t.size() && t[i] == '\r') {
                ++i;
            }
            if (i < t.size() && t[i] == '\n') {
                ++i;
            }
            ++linia;
            break;
        }
        wynik.push_back(std::move(r));
    }
    return wynik;
}

bool pusta(std::string_view komorka)
{
    // An empty string counts as empty too.
    return komorka.find_first_not_of(" \t") == std::string_view::npos;
}

// Characters of a UTF-8 text.
std::size_t znakow(std::string_view t)
{
    // Counts every byte except UTF-8 continuation bytes (10xxxxxx), so "ł", two bytes, counts as
    // one character.
    return static_cast<std::size_t>(std::count_if(
        t.begin(), t.end(),
        [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

bool liczba(const std::string& t)
{
    try {
        return odczytaj_liczbe(t).has_value();
    } catch (const BladArytmetyczny&) {
        return true;  // a number beyond a real's range: the run refuses it
    }
}

// A cell as the column takes it (see wklejanie.h).
std::string tekst_komorki(const std::string& komorka, TKolumna k, int nr,
                          const TSlowa& s)
{
    std::string t;
    // A name keeps its text but each line break becomes a blank, CR LF a single one: "a\r\nb"
    // becomes "a b".
    if (!kolumna_kombinacji(k).liczba) {
        for (std::size_t i = 0; i < komorka.size(); ++i) {
            if (komorka[i] == '\r' && i + 1 < komorka.size() &&
                komorka[i + 1] == '\n') {
                continue;  // CR LF: one blank, at the LF
            }
            t += koniec_wiersza(komorka[i]) ? ' ' : komorka[i];
        }
    } else if (!pusta(komorka)) {
        const bool przecinek = komorka.find(',') != std::string::npos;
        const bool kropka = komorka.find('.') != std::string::npos;
        // Both marks together are taken as a thousands separator and refused, as in "1,250.5".
        if (przecinek && kropka) {
            throw s.separator_tysiecy(nr, k, komorka);
        }
        t = komorka;
        // Points become commas before the check, "2500.5" becoming "2500,5". The refusal still
        // quotes the cell as it was typed.
        std::replace(t.begin(), t.end(), '.', ',');
        if (!liczba(t)) {
            throw s.nie_liczba(nr, k, komorka);
        }
    }
    // The limit applies to the text as converted, counted in characters and not in bytes, for
    // names and numbers alike.
    if (znakow(t) > static_cast<std::size_t>(najdluzszy_tekst)) {
        throw s.za_dlugi(nr, k);
    }
    return t;
}

// The columns a header row names, empty cells at its end passed over.
std::vector<TKolumna> kolumny_naglowka(const TRekord& r, const TSlowa& s)
{
    // Empty cells at the end are dropped first, so a spreadsheet's trailing tabs do no harm. Every
    // cell left, empty or not, goes to kolumna_naglowka.
    std::size_t n = r.komorki.size();
    while (n > 0 && pusta(r.komorki[n - 1])) {
        --n;
    }
    std::vector<TKolumna> kolumny;
    // The header's column (from 1) naming each; 0 not named.
    std::array<std::size_t, kolumny_kombinacji.size()> gdzie{};
    for (std::size_t j = 0; j < n; ++j) {
        const auto k = kolumna_naglowka(r.komorki[j]);
        if (!k) {
            throw s.nieznana_kolumna(r.nr, j + 1, r.komorki[j]);
        }
        // Relies on each TKolumna value being an index below kolumny_kombinacji.size().
        std::size_t& pierwsza = gdzie[static_cast<std::size_t>(*k)];
        if (pierwsza != 0) {
            // With NEd in header columns 2 and 4, column 4 is refused and the message names column
            // 2 as the first.
            throw s.powtorzona_kolumna(r.nr, j + 1, r.komorki[j], pierwsza);
        }
        pierwsza = j + 1;
        kolumny.push_back(*k);
    }
    return kolumny;
}

// The rows from `od` on, filling the columns in order.
TWklejone wiersze(const std::vector<TRekord>& r, std::size_t od,
                  std::vector<TKolumna> kolumny, const TSlowa& s)
{
    TWklejone w{std::move(kolumny), {}};
    for (std::size_t i = od; i < r.size(); ++i) {
        const std::vector<std::string>& komorki = r[i].komorki;
        // A record of empty cells is skipped and does not count towards maks_kombinacji.
        if (std::all_of(komorki.begin(), komorki.end(),
                        [](const std::string& k) { return pusta(k); })) {
            continue;
        }
        std::size_t n = komorki.size();
        // Trailing empty cells are trimmed only down to the column count. With 2 columns,
        // "a\tb\t\t" trims to 2 cells. A shorter row leaves the remaining columns at TKombinacja's
        // defaults.
        while (n > w.kolumny.size() && pusta(komorki[n - 1])) {
            --n;
        }
        if (n > w.kolumny.size()) {
            throw s.za_wiele_komorek(r[i].nr, n, w.kolumny.size());
        }
        // Checked before the row is added, so maks_kombinacji rows are accepted and the next
        // non-empty one is refused under its own number.
        if (w.wiersze.size() >= maks_kombinacji) {
            throw s.za_wiele_wierszy(r[i].nr);
        }
        TKombinacja k;
        for (std::size_t j = 0; j < n; ++j) {
            k.*kolumna_kombinacji(w.kolumny[j]).tekst =
                tekst_komorki(komorki[j], w.kolumny[j], r[i].nr, s);
        }
        w.wiersze.push_back(std::move(k));
    }
    return w;
}

// The separator of a CSV file: ';' when its first line has one outside
// quotes, ',' otherwise.
char separator_csv(std::string_view t)
{
    // Each quote toggles the state, so a ';' or a line break inside quotes is passed over. "a;b",c
    // gives ','. An empty text gives ','.
    bool w_cudzyslowie = false;
    for (const char c : t) {
        if (c == '"') {
            w_cudzyslowie = !w_cudzyslowie;
        } else if (!w_cudzyslowie && koniec_wiersza(c)) {
            break;
        } else if (!w_cudzyslowie && c == ';') {
            return ';';
        }
    }
    return ',';
}

constexpr std::string_view bom = "\xEF\xBB\xBF";

// The text of a CSV file's bytes: UTF-8 when they are, Windows-1250
// otherwise.
std::string tekst_csv(std::string_view bajty, TJezyk jezyk)
{
    // The byte order mark is dropped before the check, so it never reaches the returned text.
    if (bajty.starts_with(bom)) {
        bajty.remove_prefix(bom.size());
    }
    // The decoder only tests whether the bytes are valid UTF-8. When they are, the bytes
    // themselves are returned unchanged.
    QStringDecoder utf8(QStringConverter::Utf8,
                        QStringConverter::Flag::Stateless);
    const QString tekst = utf8.decode(
        QByteArrayView(bajty.data(), static_cast<qsizetype>(bajty.size())));
    if (!utf8.hasError()) {
        return std::string(bajty);
    }
    return z_windows1250(bajty, jezyk);
}

// A CSV field, in quotes when it holds the separator, a quote or a line
// break.
std::string pole_csv(const std::string& t)
{
    // Commas are not quoted, since zapisz_csv separates fields by ';'. a"b is written as "a""b".
    if (t.find_first_of(";\"\r\n") == std::string::npos) {
        return t;
    }
    std::string wynik = "\"";
    for (const char c : t) {
        wynik += c == '"' ? "\"\"" : std::string(1, c);
    }
    return wynik + "\"";
}

}  // namespace

TWklejone wklej_wiersze(std::string_view tekst,
                        std::span<const TKolumna> kolumny, TJezyk jezyk)
{
    // Pasted text is split on TAB, and its rows are numbered by record.
    const TSlowa s{jezyk == jezyk_angielski, TZrodlo::schowek, '\t'};
    const std::vector<TRekord> r = rekordy(tekst, s);
    // The first row counts as a header when any one of its cells names a column. Every other
    // non-empty cell of it must then name one as well, so a first row mixing names and numbers is
    // refused rather than read as data.
    if (!r.empty() && std::any_of(r[0].komorki.begin(), r[0].komorki.end(),
                                  [](const std::string& k) {
                                      return kolumna_naglowka(k).has_value();
                                  })) {
        return wiersze(r, 1, kolumny_naglowka(r[0], s), s);
    }
    // Without a header, every record, the first included, fills the given columns in order.
    return wiersze(r, 0, {kolumny.begin(), kolumny.end()}, s);
}

TWklejone czytaj_csv(const QByteArray& bajty, TJezyk jezyk)
{
    const std::string tekst =
        tekst_csv(std::string_view(bajty.constData(),
                                   static_cast<std::size_t>(bajty.size())),
                  jezyk);
    // The separator is detected on the decoded text, so a BOM cannot sit in front of the first
    // line.
    const TSlowa s{jezyk == jezyk_angielski, TZrodlo::csv,
                   separator_csv(tekst)};
    const std::vector<TRekord> r = rekordy(tekst, s);
    std::vector<TKolumna> kolumny;
    if (!r.empty()) {
        kolumny = kolumny_naglowka(r[0], s);
    }
    // Covers both an empty file and a first line whose cells are all empty.
    if (kolumny.empty()) {
        throw s.brak_naglowka();
    }
    return wiersze(r, 1, std::move(kolumny), s);
}

QByteArray zapisz_csv(std::span<const TKombinacja> wiersze,
                      std::span<const TKolumna> kolumny)
{
    // The byte order mark and ';' suit a spreadsheet in the Polish locale. The header names are
    // written without pole_csv's quoting.
    std::string csv(bom);
    const auto dopisz = [&](auto&& pole) {
        for (std::size_t j = 0; j < kolumny.size(); ++j) {
            // Every row writes every given column; the first field has no ';' before it.
            csv += (j == 0 ? "" : ";") + pole(kolumny[j]);
        }
        csv += "\r\n";
    };
    dopisz([](TKolumna k) { return std::string(kolumna_kombinacji(k).nazwa); });
    for (const TKombinacja& w : wiersze) {
        dopisz([&](TKolumna k) {
            return pole_csv(w.*kolumna_kombinacji(k).tekst);
        });
    }
    return QByteArray::fromStdString(csv);
}

std::string kopiuj_wiersze(const std::vector<std::vector<std::string>>& komorki)
{
    // Nothing is quoted. Instead, tabs and line breaks inside a cell become blanks, so each cell
    // stays one cell. Every row ends with LF, the last one too, and rows may differ in length.
    std::string tsv;
    for (const std::vector<std::string>& wiersz : komorki) {
        for (std::size_t j = 0; j < wiersz.size(); ++j) {
            if (j > 0) {
                tsv += '\t';
            }
            const std::string& k = wiersz[j];
            for (std::size_t i = 0; i < k.size(); ++i) {
                if (k[i] == '\r' && i + 1 < k.size() && k[i + 1] == '\n') {
                    continue;  // CR LF: one blank, at the LF
                }
                tsv += k[i] == '\t' || koniec_wiersza(k[i]) ? ' ' : k[i];
            }
        }
        tsv += '\n';
    }
    return tsv;
}

}  // namespace kolvan
