/*
 * Tests how combination rows are taken from pasted spreadsheet text and from CSV files, and how
 * they are written back. wklej_wiersze splits pasted text by tabs and line ends. Its cells fill
 * the visible columns in order, or the columns that a header row names (kolumna_naglowka maps each
 * header cell). A decimal point in a number cell becomes a comma, and each refusal names the row
 * and the column. czytaj_csv accepts either separator, with or without a BOM, in UTF-8 or
 * Windows-1250; zapisz_csv writes a file that reads back to the same rows, and kopiuj_wiersze
 * joins cells for the clipboard. Rows are compared column by column with
 * oczekuj_rownych_kombinacji.
 */
#include "datafile/wklejanie.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pomoc.h"

namespace kolvan {
namespace {

using enum TKolumna;
using test::kombinacja;
using test::komunikat_bledu;
using test::oczekuj_rownych_kombinacji;

// The columns the dialog shows. Without a header, cells fill these four in this order, and a fifth
// cell is refused.
const std::vector<TKolumna> widoczne = {nazwa, NEd, M01, M02};

// A number cell comes as the field takes it: a decimal point turned into
// the comma, a comma kept; the name is free text.
TEST(WklejWiersze, DecimalPointsBecomeCommas)
{
    // A cell of blanks alone becomes empty, while blanks around a number stay. 1e999 is kept as
    // typed, so no range check happens at this stage.
    const struct {
        const char* komorka;
        const char* tekst;
    } przypadki[] = {
        {"2500.5", "2500,5"}, {"-12.75", "-12,75"},
        {"1.5e3", "1,5e3"},   {"1.5E-3", "1,5E-3"},
        {".5", ",5"},         {"2500,5", "2500,5"},
        {"-7", "-7"},         {"", ""},
        {"  ", ""},           {" 3.5 ", " 3,5 "},
        {"1e999", "1e999"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.komorka);
        // Each row also puts 1.5 in M01, so the check covers more than the one cell under test.
        const TWklejone w = wklej_wiersze(
            "K.1\t" + std::string(p.komorka) + "\t1.5\t2\n", widoczne);
        oczekuj_rownych_kombinacji(
            w.wiersze,
            {kombinacja(
                {{nazwa, "K.1"}, {NEd, p.tekst}, {M01, "1,5"}, {M02, "2"}})});
    }
}

TEST(WklejWiersze, CellsFillTheVisibleColumnsInOrder)
{
    // Row B gives only two cells; its remaining columns stay empty.
    const std::vector<TKombinacja> dwie = {
        kombinacja({{nazwa, "A"}, {NEd, "100"}, {M01, "1,5"}, {M02, "2"}}),
        kombinacja({{nazwa, "B"}, {NEd, "200"}}),
    };
    // Trailing empty cells are dropped, so A's six cells still fit four columns. A row made only
    // of tabs counts as empty and is skipped.
    const struct {
        const char* opis;
        std::string tekst;
    } przypadki[] = {
        {"CR LF", "A\t100\t1.5\t2\r\nB\t200\r\n"},
        {"LF", "A\t100\t1.5\t2\nB\t200\n"},
        {"no line end after the last row", "A\t100\t1.5\t2\nB\t200"},
        {"empty cells after the row", "A\t100\t1.5\t2\t\t\nB\t200\t\t"},
        {"empty rows passed over", "\nA\t100\t1.5\t2\n\t\t\t\nB\t200\n\n"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        const TWklejone w = wklej_wiersze(p.tekst, widoczne);
        EXPECT_EQ(w.kolumny, widoczne);
        oczekuj_rownych_kombinacji(w.wiersze, dwie);
    }
    // Empty text gives no rows and no refusal.
    EXPECT_TRUE(wklej_wiersze("", widoczne).wiersze.empty());
}

// A first row naming columns is a header: the cells below follow it,
// whatever columns the dialog shows.
TEST(WklejWiersze, HeaderChoosesTheColumns)
{
    // Header cells come in any order and may carry units or differ in case. A caption names
    // Md_Mc_y, which is not among the visible columns, and the trailing empty header cell adds no
    // column. Row B's first cell is empty, so its M02 stays empty.
    const TWklejone w = wklej_wiersze(
        "M02 [kNm]\tNazwa\tned\tM0Eqp / M0Ed (y)\t\r\n"
        "4.5\tA\t100\t0.5\r\n"
        "\tB\t200,5\t\r\n",
        widoczne);
    EXPECT_EQ(w.kolumny, (std::vector<TKolumna>{M02, nazwa, NEd, Md_Mc_y}));
    oczekuj_rownych_kombinacji(
        w.wiersze,
        {kombinacja(
             {{nazwa, "A"}, {NEd, "100"}, {M02, "4,5"}, {Md_Mc_y, "0,5"}}),
         kombinacja({{nazwa, "B"}, {NEd, "200,5"}})});
}

TEST(WklejWiersze, HeaderCellsNameColumnsByNameOrCaption)
{
    // Matching ignores case, surrounding blanks and a trailing unit in brackets. Extra text after
    // the unit, a bare unit, an empty cell or a number names no column.
    const struct {
        const char* komorka;
        std::optional<TKolumna> kolumna;
    } przypadki[] = {
        {"nazwa", nazwa},        {"Name", nazwa},
        {"NEd [kN]", NEd},       {"NED", NEd},
        {"M01 [kNm]", M01},      {"m02", M02},
        {"M01y [kNm]", M01y},    {"M0e [kNm]", M0e},
        {"M0e,y [kNm]", M0e_y},  {"M0E_Y", M0e_y},
        {"M0Eqp / M0Ed", Md_Mc}, {"M0Eqp/M0Ed (y)", Md_Mc_y},
        {"Md_Mc_y", Md_Mc_y},    {" M01 ", M01},
        {"M03", std::nullopt},   {"NEd [kN] x", std::nullopt},
        {"[kN]", std::nullopt},  {"", std::nullopt},
        {"2500", std::nullopt},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.komorka);
        EXPECT_EQ(kolumna_naglowka(p.komorka), p.kolumna);
    }
}

// A cell that a spreadsheet quoted: a line break in a name becomes a
// blank, a doubled quote a quote; a quote that closes nothing is a
// character like any other.
TEST(WklejWiersze, QuotedCellsAreTakenAsTheSpreadsheetQuotedThem)
{
    // The CR LF inside the first quoted cell becomes a single blank.
    const TWklejone w = wklej_wiersze(
        "\"Zima\r\nśnieg\"\t1\n"
        "\"a \"\"b\"\"\"\t2\n"
        "\"c\t3\n"
        "d\"e\t4\n",
        widoczne);
    oczekuj_rownych_kombinacji(w.wiersze,
                               {kombinacja({{nazwa, "Zima śnieg"}, {NEd, "1"}}),
                                kombinacja({{nazwa, "a \"b\""}, {NEd, "2"}}),
                                kombinacja({{nazwa, "\"c"}, {NEd, "3"}}),
                                kombinacja({{nazwa, "d\"e"}, {NEd, "4"}})});
}

TEST(WklejWiersze, RefusalsNameTheRowAndTheColumn)
{
    // The loop runs maks_kombinacji + 1 times, one row more than the table holds.
    std::string tysiac_jeden;
    for (std::size_t i = 0; i <= maks_kombinacji; ++i) {
        tysiac_jeden += "K\t1\n";
    }
    // The row count includes empty rows and the header row. Trailing empty cells are dropped
    // before cells are counted, so "B" with a trailing tab counts 5 cells against 4 columns. The
    // thousands-separator hint is added only when a comma and a point are both present; two points
    // alone get the plain refusal.
    const struct {
        const char* opis;
        std::string tekst;
        std::string komunikat;
    } przypadki[] = {
        {"text in a number column", "A\t1\t2\t3\nB\t1\t2\t3\nC\t1\tabc\t3\n",
         "Wiersz 3, kolumna „M01”: „abc” nie jest liczbą."},
        {"thousands separator", "A\t1,234.5\n",
         "Wiersz 1, kolumna „NEd”: „1,234.5” nie jest liczbą: przecinek "
         "razem z kropką to separator tysięcy. Usuń separator tysięcy."},
        {"thousands point", "A\t1\t1.234,5\n",
         "Wiersz 1, kolumna „M01”: „1.234,5” nie jest liczbą: przecinek "
         "razem z kropką to separator tysięcy. Usuń separator tysięcy."},
        {"two points", "A\t1.234.567\n",
         "Wiersz 1, kolumna „NEd”: „1.234.567” nie jest liczbą."},
        {"unit in the cell", "A\t100 kN\n",
         "Wiersz 1, kolumna „NEd”: „100 kN” nie jest liczbą."},
        {"row numbered after an empty row", "A\t1\n\nB\tx\n",
         "Wiersz 3, kolumna „NEd”: „x” nie jest liczbą."},
        {"below a header", "M02\tnazwa\n1\tA\nx\tB\n",
         "Wiersz 3, kolumna „M02”: „x” nie jest liczbą."},
        {"too many cells", "A\t1\t2\t3\nB\t1\t2\t3\t4\t\n",
         "Wiersz 2 ma więcej komórek (5) niż kolumn (4)."},
        {"too many cells below a header", "nazwa\tNEd\nA\t1\t2\n",
         "Wiersz 2 ma więcej komórek (3) niż kolumn (2)."},
        {"unknown column in a header", "nazwa\tNEd\tUwagi\n",
         "Wiersz 1, kolumna 3: „Uwagi” nie jest nazwą kolumny tabeli (nazwa, "
         "NEd, M01, M02, M01y, M02y, M0e, M0e_y, Md_Mc, Md_Mc_y)."},
        {"empty cell inside a header", "nazwa\t\tNEd\n",
         "Wiersz 1, kolumna 2: „” nie jest nazwą kolumny tabeli (nazwa, NEd, "
         "M01, M02, M01y, M02y, M0e, M0e_y, Md_Mc, Md_Mc_y)."},
        {"column named twice", "nazwa\tNEd [kN]\tned\n",
         "Wiersz 1, kolumna 3: „ned” nazywa kolumnę już nazwaną w kolumnie "
         "2."},
        {"name over the limit",
         "A\t1\n" + std::string(najdluzszy_tekst + 1, 'x') + "\t1\n",
         "Wiersz 2, kolumna „nazwa”: tekst jest dłuższy niż 1000 znaków."},
        {"more rows than combinations", tysiac_jeden,
         "Wiersz 1001: tabela mieści najwyżej 1000 kombinacji."},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        EXPECT_EQ(komunikat_bledu([&] { wklej_wiersze(p.tekst, widoczne); }),
                  p.komunikat);
    }

    // Letters beyond ASCII are one character each: the longest name passes.
    std::string najdluzsza;
    // Each "ż" takes two bytes in UTF-8, so this name has twice najdluzszy_tekst bytes yet is
    // accepted.
    for (int i = 0; i < najdluzszy_tekst; ++i) {
        najdluzsza += "ż";
    }
    EXPECT_EQ(wklej_wiersze(najdluzsza + "\t1\n", widoczne).wiersze.size(), 1u);
}

TEST(WklejWiersze, RefusalsAreInTheLanguage)
{
    const struct {
        std::string tekst;
        std::string komunikat;
    } przypadki[] = {
        {"A\t1\nB\t1\nC\t1\tabc\n",
         "Row 3, column \"M01\": \"abc\" is not a number."},
        {"A\t1,234.5\n",
         "Row 1, column \"NEd\": \"1,234.5\" is not a number: a comma together "
         "with a point is a thousands separator. Remove the thousands "
         "separator."},
        {"A\t1\t2\t3\t4\n", "Row 1 has more cells (5) than columns (4)."},
        {"nazwa\tUwagi\n",
         "Row 1, column 2: \"Uwagi\" is not a column of the table (nazwa, NEd, "
         "M01, M02, M01y, M02y, M0e, M0e_y, Md_Mc, Md_Mc_y)."},
        {"nazwa\tNEd\tNEd\n",
         "Row 1, column 3: \"NEd\" names a column already named in column 2."},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.tekst);
        EXPECT_EQ(komunikat_bledu([&] {
                      // The third argument picks English; without it the messages are Polish, as
                      // the other tests show.
                      wklej_wiersze(p.tekst, widoczne, jezyk_angielski);
                  }),
                  p.komunikat);
    }
}

// The rows that every CSV case below must give: decimal points in the files appear as commas, and
// the first row's M0e is empty.
const std::vector<TKombinacja> z_pliku_csv = {
    kombinacja({{nazwa, "Zima; śnieg"}, {NEd, "2500,5"}, {M01, "-12,75"}}),
    kombinacja({{nazwa, "Lato"}, {NEd, "1,5e3"}, {M01, "3"}, {M0e, "1"}}),
};

// Both separators, a BOM or none, UTF-8 or Windows-1250: the same rows.
TEST(CzytajCsv, ReadsEitherSeparatorAndEncoding)
{
    // The name is quoted because it holds the separator ';'. The empty last cell leaves M0e empty.
    const std::string srednikami =
        "nazwa;NEd [kN];M01 [kNm];M0e\r\n"
        "\"Zima; śnieg\";2500,5;-12.75;\r\n"
        "Lato;1.5e3;3;1\r\n";
    // Here ';' is not the separator, so the name needs no quotes, but the decimal comma does. The
    // last line has no line end.
    const std::string przecinkami =
        "nazwa,NEd,M01,M0e\n"
        "Zima; śnieg,\"2500,5\",-12.75,\n"
        "\"Lato\",1.5e3,\"3\",1";
    const struct {
        const char* opis;
        QByteArray bajty;
    } przypadki[] = {
        {"';', UTF-8 with BOM",
         QByteArray("\xEF\xBB\xBF") + QByteArray::fromStdString(srednikami)},
        {"';', UTF-8", QByteArray::fromStdString(srednikami)},
        {"',' with quoted decimal commas, UTF-8",
         QByteArray::fromStdString(przecinkami)},
        {"';', Windows-1250",
         "nazwa;NEd;M01;M0e\r\n\"Zima; \x9Cnieg\";2500,5;-12,75;\r\n"
         "Lato;1,5e3;3;1\r\n"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        const TWklejone w = czytaj_csv(p.bajty);
        EXPECT_EQ(w.kolumny, (std::vector<TKolumna>{nazwa, NEd, M01, M0e}));
        oczekuj_rownych_kombinacji(w.wiersze, z_pliku_csv);
    }
}

TEST(CzytajCsv, RefusalsNameTheLine)
{
    const struct {
        const char* opis;
        QByteArray bajty;
        std::string komunikat;
    } przypadki[] = {
        {"decimal comma not quoted in a file separated by ','",
         "nazwa,NEd,M01\nA,2500,5,1\n",
         "Wiersz 2 ma więcej komórek (4) niż kolumn (3). W pliku CSV "
         "rozdzielanym przecinkami liczba z przecinkiem dziesiętnym stoi "
         "w cudzysłowie."},
        {"line counted after a quoted line break",
         "nazwa;NEd\n\"A\nB\";1\nC;x\n",
         "Wiersz 4, kolumna „NEd”: „x” nie jest liczbą."},
        {"quote not closed", "nazwa;NEd\nA;1\n\"B;2\n",
         "Wiersz 3: pole w cudzysłowie nie jest poprawnie zamknięte (kończy "
         "je cudzysłów przed separatorem, a cudzysłów wewnątrz pisze się "
         "podwójnie: \"\")."},
        {"text after a closing quote", "nazwa;NEd\n\"A\"x;1\n",
         "Wiersz 2: pole w cudzysłowie nie jest poprawnie zamknięte (kończy "
         "je cudzysłów przed separatorem, a cudzysłów wewnątrz pisze się "
         "podwójnie: \"\")."},
        {"no header", "A;1;2\n",
         "Wiersz 1, kolumna 1: „A” nie jest nazwą kolumny tabeli (nazwa, NEd, "
         "M01, M02, M01y, M02y, M0e, M0e_y, Md_Mc, Md_Mc_y)."},
        {"empty file", "",
         "Plik CSV nie ma wiersza nazw kolumn (nazwa, NEd, M01, M02, M01y, "
         "M02y, M0e, M0e_y, Md_Mc, Md_Mc_y)."},
        {"BOM alone", "\xEF\xBB\xBF",
         "Plik CSV nie ma wiersza nazw kolumn (nazwa, NEd, M01, M02, M01y, "
         "M02y, M0e, M0e_y, Md_Mc, Md_Mc_y)."},
        {"thousands separator", "nazwa;NEd\nA;\"1,234.5\"\n",
         "Wiersz 2, kolumna „NEd”: „1,234.5” nie jest liczbą: przecinek "
         "razem z kropką to separator tysięcy. Usuń separator tysięcy."},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        EXPECT_EQ(komunikat_bledu([&] { czytaj_csv(p.bajty); }), p.komunikat);
    }
    // In English the CSV refusal says "Line", where the paste refusals say "Row".
    EXPECT_EQ(komunikat_bledu(
                  [] { czytaj_csv("nazwa,NEd\nA,2500,5\n", jezyk_angielski); }),
              "Line 2 has more cells (3) than columns (2). In a CSV file "
              "separated by commas, a number with a decimal comma stands in "
              "quotes.");
}

TEST(ZapiszCsv, WritesForASpreadsheetInPolishLocaleAndReadsBack)
{
    const std::vector<TKolumna> kolumny = {nazwa, NEd, M01, M02, M0e_y};
    // The second row leaves M01 and M0e_y empty, so the output has to keep their empty cells in
    // place.
    const std::vector<TKombinacja> wiersze = {
        kombinacja({{nazwa, "Zima; \"śnieg\""},
                    {NEd, "2500,5"},
                    {M01, "-12,75"},
                    {M02, "1,5e3"},
                    {M0e_y, "0,5"}}),
        kombinacja({{nazwa, "Lato"}, {NEd, "100"}, {M02, "3"}}),
    };
    // The output starts with a BOM, uses ';' and CR LF, and quotes only the cell that holds ';' or
    // a quote, with inner quotes doubled. Empty cells stay empty.
    const QByteArray csv = zapisz_csv(wiersze, kolumny);
    EXPECT_EQ(csv.toStdString(),
              "\xEF\xBB\xBFnazwa;NEd;M01;M02;M0e_y\r\n"
              "\"Zima; \"\"śnieg\"\"\";2500,5;-12,75;1,5e3;0,5\r\n"
              "Lato;100;;3;\r\n");
    // Reading the written bytes back gives the same columns and rows.
    const TWklejone w = czytaj_csv(csv);
    EXPECT_EQ(w.kolumny, kolumny);
    oczekuj_rownych_kombinacji(w.wiersze, wiersze);
}

TEST(KopiujWiersze, CellsBySpreadsheetTabsAndLines)
{
    // A tab, CR LF, LF or CR inside a cell becomes one blank, so a cell never breaks the grid.
    // Each row ends with LF, and an empty row gives an empty line.
    EXPECT_EQ(kopiuj_wiersze(
                  {{"A", "2500,5", ""}, {"B\tC", "x\r\ny", "1\n2\r3"}, {}}),
              "A\t2500,5\t\nB C\tx y\t1 2 3\n\n");
    // No rows give empty text.
    EXPECT_EQ(kopiuj_wiersze({}), "");
}

}  // namespace
}  // namespace kolvan
