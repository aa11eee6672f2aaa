/*
 * Checks that zapisz_dane turns an input state into data-file bytes. Whole outputs are compared
 * with golden files from test::wzorzec. Other tests check how many CRLF-ended lines the bar count
 * gives and which byte each letter becomes. The rest check the refusals, read through
 * test::komunikat_bledu, for texts or counts the file cannot hold, in Polish and, with
 * jezyk_angielski, in English. Each case builds a fresh TStanWejscia, so the defaults stand for
 * every field the case does not set.
 */
#include "datafile/zapisz_dane.h"

#include <gtest/gtest.h>

#include <string>

#include "datafile/uklad_pliku.h"
#include "pomoc.h"

namespace kolvan {
namespace {

using test::komunikat_bledu;

// A default TStanWejscia must give the start-window file; the other states come from the same
// helpers the loading tests compare against.
TEST(ZapiszDane, WritesTheGoldenFiles)
{
    const struct {
        const char* plik;
        TStanWejscia stan;
    } przypadki[] = {
        {"okno_startowe.txt", TStanWejscia{}},
        {"kolo_nieusztywniony.txt", test::stan_kola()},
        {"kolo_dwukierunkowe.txt", test::stan_kola_dwukierunkowa()},
        {"kolo_kombinacje.txt", test::stan_kola_z_kombinacjami()},
        {"kolo_dwukierunkowe_kombinacje.txt",
         test::stan_kola_dwukierunkowa_z_kombinacjami()},
    };
    for (const auto& p : przypadki) {
        // One test runs all five files, so SCOPED_TRACE names the file in any failure.
        SCOPED_TRACE(p.plik);
        EXPECT_EQ(zapisz_dane(p.stan).toStdString(),
                  test::wzorzec(p.plik).toStdString());
    }
}

// Bending about x alone: the inputs about y, however they stand, are not
// written.
TEST(ZapiszDane, SwitchOffWritesNoBlock)
{
    // Starting from the two-way state keeps every y text filled, so equality with the
    // one-direction file shows those texts are dropped, not merely empty.
    TStanWejscia s = test::stan_kola_dwukierunkowa();
    s.teksty.dwukierunkowe = false;
    EXPECT_EQ(zapisz_dane(s).toStdString(),
              test::wzorzec("kolo_nieusztywniony.txt").toStdString());
}

// Saving refuses a count loading would refuse (see
// RefusesWhatTheFileCannotHold).
TEST(ZapiszDane, CountTextDecidesHowManyBarsFollow)
{
    // The counts trace to 25 lines before the bars and three per bar: "1" gives 25 + 3 = 28, "3"
    // gives 34 and "50" gives 25 + 150 = 175, while "+02" is read as 2 and gives 31.
    const struct {
        const char* licz_pret;
        int wierszy;
        const char* ostatni;
    } przypadki[] = {
        {"1", 28, "p1"},
        {"3", 34, "p3"},
        {"50", 175, "p50"},
        {"+02", 31, "p2"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.licz_pret);
        TStanWejscia s;
        s.teksty.licz_pret = p.licz_pret;
        for (std::size_t i = 0; i < s.teksty.prety.size(); ++i) {
            // Every row gets its own area text, so the last line names the last bar written, and
            // any row written past the count would change both checks.
            s.teksty.prety[i].pole = "p" + std::to_string(i + 1);
        }
        const std::string dane = zapisz_dane(s).toStdString();
        // The output must end with the last written bar's area and its CRLF, with no blank line
        // after it.
        EXPECT_TRUE(dane.ends_with("\r\n" + std::string(p.ostatni) + "\r\n"));
        int wierszy = 0;
        // Counting CRLF pairs counts lines because every line, the last included, ends with one;
        // searching from i + 2 steps past the pair just found.
        for (std::size_t i = dane.find("\r\n"); i != std::string::npos;
             i = dane.find("\r\n", i + 2)) {
            ++wierszy;
        }
        EXPECT_EQ(wierszy, p.wierszy);
    }
}

TEST(ZapiszDane, PolishLettersAreStoredAsWindows1250Bytes)
{
    const struct {
        const char* tekst;
        const char* bajty;
    } przypadki[] = {
        {"ąęłńóśźż", "\xB9\xEA\xB3\xF1\xF3\x9C\x9F\xBF"},
        {"ĄĘŁŃÓŚŹŻ", "\xA5\xCA\xA3\xD1\xD3\x8C\x8F\xAF"},
        {"€ßü", "\x80\xDF\xFC"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.tekst);
        TStanWejscia s;
        s.teksty.M0e = p.tekst;
        // Splitting on '\n' leaves each line's '\r', hence the suffix; index 21 is the 22nd line,
        // where M0e is written.
        const auto wiersze = zapisz_dane(s).split('\n');
        EXPECT_EQ(wiersze.at(21).toStdString(), std::string(p.bajty) + "\r");
    }
}

TEST(ZapiszDane, RefusesWhatTheFileCannotHold)
{
    // Builds the Polish refusal for a text with a character that has no Windows-1250 byte, naming
    // the text and its 1-based line.
    const auto kodowanie = [](const char* tekst, int wiersz) {
        return "Tekst '" + std::string(tekst) + "' w wierszu " +
               std::to_string(wiersz) +
               " zawiera znak, którego nie można zapisać w kodowaniu "
               "Windows-1250";
    };
    const struct {
        const char* opis;
        void (*zmien)(TTekstyDanych&);
        std::string komunikat;
    } przypadki[] = {
        {"CJK character in fck", [](TTekstyDanych& t) { t.fck = "中"; },
         kodowanie("中", 5)},
        {"o with stroke in Es", [](TTekstyDanych& t) { t.Es = "2ø0"; },
         kodowanie("2ø0", 24)},
        {"emoji in the area of bar 2",
         [](TTekstyDanych& t) {
             // Bar texts are only written up to the count, so the count is raised to 2 for row
             // index 1 to be checked.
             t.licz_pret = "2";
             t.prety[1].pole = "3,14 😀";
         },
         kodowanie("3,14 😀", wiersz_preta(1, 2))},
        {"a bar beyond the count is not written",
         [](TTekstyDanych& t) {
             // Row index 2 is the third bar, past a count of 2, so its text is never encoded and
             // no refusal is expected.
             t.licz_pret = "2";
             t.prety[2].x = "中";
         },
         ""},
        {"line feed in a text would shift every later line",
         [](TTekstyDanych& t) { t.L = "5\n6"; },
         "Tekst '5\n6' w wierszu 18 zawiera znak nowego wiersza, którego "
         "nie można zapisać w pliku danych"},
        {"carriage return in a text would end its line on load",
         [](TTekstyDanych& t) { t.L = "5\r"; },
         "Tekst '5\r' w wierszu 18 zawiera znak nowego wiersza, którego "
         "nie można zapisać w pliku danych"},
        {"count text not an integer",
         [](TTekstyDanych& t) { t.licz_pret = "abc"; },
         "Pole „liczba prętów” w wierszu 25: „abc” nie jest liczbą "
         "całkowitą. Wpisz liczbę całkowitą z przedziału [1; 50]."},
        {"count above the rows", [](TTekstyDanych& t) { t.licz_pret = "51"; },
         "Pole „liczba prętów” w wierszu 25: „51” leży poza przedziałem [1; "
         "50]. Wpisz liczbę z tego przedziału."},
        {"count 0", [](TTekstyDanych& t) { t.licz_pret = "0"; },
         "Pole „liczba prętów” w wierszu 25: „0” leży poza przedziałem [1; "
         "50]. Wpisz liczbę z tego przedziału."},
        // The block about y: header on line 29, M01 on 30, M0e on 37.
        {"CJK character in M0e about y",
         [](TTekstyDanych& t) {
             t.dwukierunkowe = true;
             t.kierunek_y.M0e = "中";
         },
         kodowanie("中", 37)},
        {"line feed in M01 about y",
         [](TTekstyDanych& t) {
             t.dwukierunkowe = true;
             t.kierunek_y.M01 = "1\n2";
         },
         "Tekst '1\n2' w wierszu 30 zawiera znak nowego wiersza, którego "
         "nie można zapisać w pliku danych"},
        {"text about y over the limit",
         [](TTekstyDanych& t) {
             t.dwukierunkowe = true;
             // One character over najdluzszy_tekst; the expected message puts that limit at 1000
             // characters, and the y texts are held to it like the others.
             t.kierunek_y.Md_Mc = std::string(najdluzszy_tekst + 1, '1');
         },
         "Tekst w wierszu 38 jest dłuższy niż 1000 znaków"},
        {"texts about y with the switch off are not written",
         [](TTekstyDanych& t) { t.kierunek_y.M0e = "中"; }, ""},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        TStanWejscia s;
        p.zmien(s.teksty);
        // komunikat_bledu yields the message of what the call throws and an empty string when it
        // returns, which the cases expecting "" rely on.
        EXPECT_EQ(komunikat_bledu([&] { zapisz_dane(s); }), p.komunikat);
    }
}

// The same refusals in English, the conversion message the same fixed text.
TEST(ZapiszDane, RefusalsAreInTheLanguage)
{
    const struct {
        const char* opis;
        void (*zmien)(TTekstyDanych&);
        std::string komunikat;
    } przypadki[] = {
        {"CJK character in fck", [](TTekstyDanych& t) { t.fck = "中"; },
         "The text '中' in line 5 holds a character that cannot be written "
         "in the Windows-1250 encoding"},
        {"line feed in a text", [](TTekstyDanych& t) { t.L = "5\n6"; },
         "The text '5\n6' in line 18 holds a line break, which cannot be "
         "written in a data file"},
        {"text over the limit",
         [](TTekstyDanych& t) {
             t.fck = std::string(najdluzszy_tekst + 1, '1');
         },
         "The text in line 5 is longer than 1000 characters"},
        {"count above the rows", [](TTekstyDanych& t) { t.licz_pret = "51"; },
         "Field \"number of bars\" in line 25: \"51\" is outside [1; 50]. "
         "Type a number in that range."},
        {"count text not an integer",
         [](TTekstyDanych& t) { t.licz_pret = "abc"; },
         "Field \"number of bars\" in line 25: \"abc\" is not a whole number. "
         "Type a whole number in [1; 50]."},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        TStanWejscia s;
        p.zmien(s.teksty);
        // The line numbers match the Polish cases; only the wording follows the language argument.
        EXPECT_EQ(komunikat_bledu([&] { zapisz_dane(s, jezyk_angielski); }),
                  p.komunikat);
    }
}

}  // namespace
}  // namespace kolvan
