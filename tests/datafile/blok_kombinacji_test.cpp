// The block [kombinacje] of the data file: read, refused, saved.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datafile/czytaj_dane.h"
#include "datafile/zapisz_dane.h"
#include "datafile/zastosuj.h"
#include "pomoc.h"

namespace kolvan {
namespace {

using enum TKolumna;
using test::kombinacja;
using test::komunikat_bledu;
using test::plik_z;
using test::wiersze_startowe;

// The lines of the fresh window (28, one bar) followed by `dalej`.
std::vector<std::string> startowe_i(const std::vector<std::string>& dalej)
{
    auto w = wiersze_startowe();
    w.insert(w.end(), dalej.begin(), dalej.end());
    return w;
}

// The block about y, complete.
const std::vector<std::string> blok_y = {"[kierunek y]",
                                         "M01=1",
                                         "M02=2",
                                         "Teta1_K1=3",
                                         "Teta2_K2=4",
                                         "k1k2_podane=TRUE",
                                         "usztywniony=TRUE",
                                         "bez_obc_poprz=TRUE",
                                         "M0e=0",
                                         "Md_Mc=0,7"};

// A block of two combinations as the program writes it (header on line 29
// after the fresh window's lines).
const std::vector<std::string> blok = {"[kombinacje]", "nazwa|NEd|M01|M02",
                                       "A|100|1|2", "B|200|3|4"};

// Returns `a` followed by `b`. Because `a` is taken by value, the copy is extended and the
// caller's vector stays as it was, so blok and blok_y can be joined in either order.
std::vector<std::string> polaczone(std::vector<std::string> a,
                                   const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// blok with line i (0 the header) replaced.
std::vector<std::string> blok_z(std::size_t i, const std::string& wiersz)
{
    // `at` throws std::out_of_range for an index past blok's four lines, so a mistyped index fails
    // the test instead of writing past the vector.
    auto w = blok;
    w.at(i) = wiersz;
    return w;
}

// The two combinations blok must read to. They are row A with NEd 100, M01 1, M02 2, and row B
// with 200, 3, 4. Every reading case below compares against these, including the one with the
// columns reordered, so the values follow the column names and not the field positions.
const std::vector<TKombinacja> dwie = {
    kombinacja({{nazwa, "A"}, {NEd, "100"}, {M01, "1"}, {M02, "2"}}),
    kombinacja({{nazwa, "B"}, {NEd, "200"}, {M01, "3"}, {M02, "4"}}),
};

// The block stands after the bars, before or after the block about y,
// its columns in any order, empty lines among its lines.
TEST(BlokKombinacji, IsReadWhereverItStands)
{
    // Each case holds the whole file's bytes and whether the block about y is expected. Only the
    // cases that include blok_y expect dwukierunkowe. chopped(2) removes the file's last two
    // bytes, leaving the row B|200|3|4 without a line end.
    const struct {
        const char* opis;
        QByteArray plik;
        bool dwukierunkowe;
    } przypadki[] = {
        {"alone", plik_z(startowe_i(blok)), false},
        {"after the block about y", plik_z(startowe_i(polaczone(blok_y, blok))),
         true},
        {"before the block about y",
         plik_z(startowe_i(polaczone(blok, blok_y))), true},
        {"after lines that are not read",
         plik_z(startowe_i(polaczone({"uwagi", "K1 = 100 kN"}, blok))), false},
        {"LF line ends", plik_z(startowe_i(blok), "\n"), false},
        {"the last line without a line end",
         plik_z(startowe_i(blok)).chopped(2), false},
        {"empty lines among and after its lines",
         plik_z(startowe_i({"[kombinacje]", "", "nazwa|NEd|M01|M02", " ",
                            "A|100|1|2", "\t", "B|200|3|4", ""})),
         false},
        {"columns in another order",
         plik_z(startowe_i(
             {"[kombinacje]", "M02|nazwa|M01|NEd", "2|A|1|100", "4|B|3|200"})),
         false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        // czytaj_dane only parses here: the combinations are checked on the TPlikDanych it
        // returns, without applying them to an input state.
        const TPlikDanych plik = czytaj_dane(p.plik);
        EXPECT_EQ(plik.dwukierunkowe, p.dwukierunkowe);
        test::oczekuj_rownych_kombinacji(plik.kombinacje, dwie);
    }
}

// Every text as it stands between the '|'; the columns not named are
// empty texts, those named may be empty.
TEST(BlokKombinacji, TextsAreTakenAsTheyStand)
{
    // blok_y comes first because M0e_y is a column about y, which is refused without that block.
    // The row '|||||' holds six empty fields for six columns, so it reads as a combination of
    // empty texts, the {} expected below. The blanks in ' abc ', the CR inside 'x\ry' and the
    // decimal comma in '0,5' all stay as written; a CR just before the line end is refused (see
    // the CR CR LF case).
    const TPlikDanych plik = czytaj_dane(plik_z(startowe_i(
        polaczone(blok_y, {"[kombinacje]", "nazwa|NEd|M01|M02|M0e_y|Md_Mc",
                           " [Zestaw] \xB9|1.5| abc ||x\ry|0,5", "|||||"}))));
    test::oczekuj_rownych_kombinacji(plik.kombinacje,
                                     {kombinacja({{nazwa, " [Zestaw] ą"},
                                                  {NEd, "1.5"},
                                                  {M01, " abc "},
                                                  {M02, ""},
                                                  {M0e_y, "x\ry"},
                                                  {Md_Mc, "0,5"}}),
                                      {}});
}

TEST(BlokKombinacji, RefusesWrongLinesNamingThem)
{
    // The tail of every unknown-column message, starting at the closing quote after the refused
    // name; it lists all ten columns that the block accepts.
    const std::string kolumny =
        "' (dozwolone kolumny: nazwa, NEd, M01, M02, M01y, M02y, M0e, M0e_y, "
        "Md_Mc, Md_Mc_y)";
    const std::string pusty =
        "Pusty blok w wierszu 29: '[kombinacje]' (nie zawiera żadnej "
        "kombinacji)";
    std::vector<std::string> tysiac_jeden = {"[kombinacje]",
                                             "nazwa|NEd|M01|M02"};
    for (std::size_t i = 0; i <= maks_kombinacji; ++i) {
        tysiac_jeden.push_back("K" + std::to_string(i + 1) + "|1|2|3");
    }
    const struct {
        const char* opis;
        std::vector<std::string> dalej;  // the lines after the last bar
        std::string komunikat;
    } przypadki[] = {
        {"header alone", {"[kombinacje]"}, pusty},
        {"column names without combinations",
         {"[kombinacje]", "nazwa|NEd|M01|M02", ""},
         pusty},
        {"header followed by the block about y",
         polaczone({"[kombinacje]"}, blok_y), pusty},
        {"second block", polaczone(blok, blok),
         "Powtórzony blok w wierszu 33: '[kombinacje]' (plik danych zawiera "
         "go tylko raz)"},
        {"unknown block after it", polaczone(blok, {"[inne]"}),
         "Nieznany blok w wierszu 33: '[inne]' (bloki pliku danych to "
         "[kierunek y] i [kombinacje])"},
        {"unknown column", blok_z(1, "nazwa|NEd|M01|M02|M03"),
         "Nieznana kolumna w wierszu 30: 'M03" + kolumny},
        {"column in other letter case", blok_z(1, "nazwa|ned|M01|M02"),
         "Nieznana kolumna w wierszu 30: 'ned" + kolumny},
        {"column with a blank", blok_z(1, "nazwa|NEd |M01|M02"),
         "Nieznana kolumna w wierszu 30: 'NEd " + kolumny},
        {"column named twice", blok_z(1, "nazwa|NEd|M01|M02|M01"),
         "Powtórzona kolumna w wierszu 30: 'M01' (wiersz nazw kolumn podaje "
         "każdą kolumnę raz)"},
        {"required columns missing", blok_z(1, "nazwa|M01|M0e"),
         "Niepełny wiersz nazw kolumn w wierszu 30: 'nazwa|M01|M0e' (brak "
         "kolumn: NEd, M02)"},
        {"too few fields", blok_z(3, "B|200|3"),
         "Zła liczba pól w wierszu 32: 'B|200|3' (kolumn: 4, pól: 3)"},
        {"too many fields", blok_z(2, "A|100|1|2|"),
         "Zła liczba pól w wierszu 31: 'A|100|1|2|' (kolumn: 4, pól: 5)"},
        {"a line of text", blok_z(3, "koniec"),
         "Zła liczba pól w wierszu 32: 'koniec' (kolumn: 4, pól: 1)"},
        {"a name in brackets without fields", blok_z(3, "[B]"),
         "Nieznany blok w wierszu 32: '[B]' (bloki pliku danych to "
         "[kierunek y] i [kombinacje])"},
        {"a header with a blank after the rows",
         polaczone(blok, {"[kierunek y] "}),
         "Nagłówek bloku z innymi znakami w wierszu 33: '[kierunek y] ' "
         "(wiersz nagłówka zawiera tylko [kierunek y])"},
        {"a header with a tab before the column names",
         {"\t[kombinacje]", "nazwa|NEd|M01|M02", "A|100|1|2"},
         "Nagłówek bloku z innymi znakami w wierszu 29: '\\t[kombinacje]' "
         "(wiersz nagłówka zawiera tylko [kombinacje])"},
        {"a combination before the header", polaczone({"A|1|2|3"}, blok),
         "Wiersz bloku poza blokiem w wierszu 29: 'A|1|2|3' (przed nim nie "
         "ma nagłówka [kierunek y] ani [kombinacje])"},
        {"CR CR LF", blok_z(2, "A|100|1|2\r"),
         "Wiersz 31 kończy się znakiem CR przed końcem wiersza CR LF (koniec "
         "wiersza CR CR LF)"},
        {"text over the limit",
         blok_z(2, "A|100|" + std::string(najdluzszy_tekst + 1, '1') + "|2"),
         "Tekst w wierszu 31 jest dłuższy niż 1000 znaków"},
        {"column name over the limit",
         blok_z(1,
                "nazwa|NEd|M01|M02|" + std::string(najdluzszy_tekst + 1, 'x')),
         "Tekst w wierszu 30 jest dłuższy niż 1000 znaków"},
        {"combination 1001", tysiac_jeden,
         "Zbyt wiele kombinacji w wierszu 1031: 'K1001|1|2|3' (najwięcej "
         "1000)"},
        {"block about y incomplete before it",
         polaczone({"[kierunek y]", "M01=1"}, blok),
         "Niepełny blok w wierszu 29: '[kierunek y]' (brak wierszy: M02, "
         "Teta1_K1, Teta2_K2, k1k2_podane, usztywniony, bez_obc_poprz, M0e, "
         "Md_Mc)"},
    };
    // komunikat_bledu yields the message of what the lambda throws. Called without a language,
    // czytaj_dane refuses in Polish, which is what every case here expects.
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        EXPECT_EQ(
            komunikat_bledu([&] { czytaj_dane(plik_z(startowe_i(p.dalej))); }),
            p.komunikat);
    }
}

TEST(BlokKombinacji, RefusalsAreInTheLanguage)
{
    // The same refusals with jezyk_angielski passed. The wording changes, but the file line
    // numbers and the quoted lines match the Polish cases. The last case is the English form of
    // the y-column refusal tested next.
    const struct {
        const char* opis;
        std::vector<std::string> dalej;
        std::string komunikat;
    } przypadki[] = {
        {"header alone",
         {"[kombinacje]"},
         "Empty block in line 29: '[kombinacje]' (it holds no combination)"},
        {"unknown column", blok_z(1, "nazwa|NEd|M01|M02|x"),
         "Unknown column in line 30: 'x' (allowed columns: nazwa, NEd, M01, "
         "M02, M01y, M02y, M0e, M0e_y, Md_Mc, Md_Mc_y)"},
        {"column named twice", blok_z(1, "nazwa|NEd|M01|M02|NEd"),
         "Repeated column in line 30: 'NEd' (the line of column names gives "
         "each column once)"},
        {"required columns missing", blok_z(1, "NEd|M01|M02"),
         "Incomplete column names in line 30: 'NEd|M01|M02' (missing "
         "columns: nazwa)"},
        {"too few fields", blok_z(3, "B"),
         "Wrong number of fields in line 32: 'B' (columns: 4, fields: 1)"},
        {"columns about y without the block about y",
         {"[kombinacje]", "nazwa|NEd|M01|M02|M01y|M02y", "A|100|1|2|3|4"},
         "Columns about y in line 30: 'nazwa|NEd|M01|M02|M01y|M02y' (the "
         "file has no block [kierunek y], which the columns M01y, M02y "
         "need)"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        EXPECT_EQ(komunikat_bledu([&] {
                      czytaj_dane(plik_z(startowe_i(p.dalej)), jezyk_angielski);
                  }),
                  p.komunikat);
    }
}

// Columns about y need the block about y, in either order of the blocks;
// without it they are refused at the line naming them, never passed over
// (the run would be bending about x alone, their loads unseen).
TEST(BlokKombinacji, ColumnsAboutYNeedTheBlockAboutY)
{
    const struct {
        const char* opis;
        std::vector<std::string> dalej;
        std::string komunikat;  // empty: read
    } przypadki[] = {
        {"M01y, M02y",
         {"[kombinacje]", "nazwa|NEd|M01|M02|M01y|M02y", "A|100|1|2|3|4"},
         "Kolumny kierunku y w wierszu 30: 'nazwa|NEd|M01|M02|M01y|M02y' "
         "(plik nie ma bloku [kierunek y], którego wymagają kolumny M01y, "
         "M02y)"},
        {"M02y alone",
         {"[kombinacje]", "nazwa|NEd|M01|M02|M02y", "A|100|1|2|3"},
         "Kolumny kierunku y w wierszu 30: 'nazwa|NEd|M01|M02|M02y' (plik "
         "nie ma bloku [kierunek y], którego wymagają kolumny M02y)"},
        {"M0e_y",
         {"[kombinacje]", "M0e_y|nazwa|NEd|M01|M02", "3|A|100|1|2"},
         "Kolumny kierunku y w wierszu 30: 'M0e_y|nazwa|NEd|M01|M02' (plik "
         "nie ma bloku [kierunek y], którego wymagają kolumny M0e_y)"},
        {"Md_Mc_y after empty lines",
         {"[kombinacje]", "", "nazwa|NEd|M01|M02|Md_Mc|Md_Mc_y",
          "A|100|1|2|3|4"},
         "Kolumny kierunku y w wierszu 31: 'nazwa|NEd|M01|M02|Md_Mc|Md_Mc_y' "
         "(plik nie ma bloku [kierunek y], którego wymagają kolumny "
         "Md_Mc_y)"},
        {"with the block about y after it",
         polaczone(
             {"[kombinacje]", "nazwa|NEd|M01|M02|M01y|M02y", "A|100|1|2|3|4"},
             blok_y),
         ""},
        {"with the block about y before it",
         polaczone(blok_y, {"[kombinacje]", "nazwa|NEd|M01|M02|M01y|M02y",
                            "A|100|1|2|3|4"}),
         ""},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        EXPECT_EQ(
            komunikat_bledu([&] { czytaj_dane(plik_z(startowe_i(p.dalej))); }),
            p.komunikat);
    }
}

// The file has the columns in use, so that it loads back to the same
// texts: nazwa, NEd, M01, M02, the end moments about y with bending about
// both axes, any other column a text is typed in. Without
// bending about both axes no column about y is written (the file has no
// block about y, and the inputs about y are not saved either): the rows'
// texts about y are left out.
TEST(BlokKombinacji, SavesTheColumnsInUse)
{
    // Each case saves row A (nazwa and NEd only) and the row druga, then checks the line after the
    // header and the round trip. M01y and M02y are written whenever dwukierunkowe is set, even
    // with every row's texts empty. M0e, M0e_y, Md_Mc and Md_Mc_y appear only when some row has
    // text in them, as 'M0e typed in one' shows.
    const struct {
        const char* opis;
        bool dwukierunkowe;
        TKombinacja druga;
        const char* kolumny;
    } przypadki[] = {
        {"loads about x", false, {}, "nazwa|NEd|M01|M02"},
        {"about both axes", true, {}, "nazwa|NEd|M01|M02|M01y|M02y"},
        {"M0e typed in one", false, kombinacja({{M0e, "5"}}),
         "nazwa|NEd|M01|M02|M0e"},
        {"texts about y with the switch off", false,
         kombinacja({{M02y, "7"}, {Md_Mc_y, "0,4"}, {Md_Mc, "0,3"}}),
         "nazwa|NEd|M01|M02|Md_Mc"},
        {"every column", true,
         kombinacja(
             {{M0e, "1"}, {M0e_y, "2"}, {Md_Mc, "0,3"}, {Md_Mc_y, "0,4"}}),
         "nazwa|NEd|M01|M02|M01y|M02y|M0e|M0e_y|Md_Mc|Md_Mc_y"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        TStanWejscia s;
        s.teksty.dwukierunkowe = p.dwukierunkowe;
        s.teksty.kombinacje = {kombinacja({{nazwa, "A"}, {NEd, "1"}}), p.druga};
        const QByteArray bajty = zapisz_dane(s);
        // zapisz_dane ends its lines with CR LF, so splitting on '\n' leaves each line with its
        // CR. That is why the header is sought as "[kombinacje]\r" and the expected names line
        // gets "\r" added.
        const auto wiersze = bajty.split('\n');
        const qsizetype naglowek = wiersze.indexOf("[kombinacje]\r");
        // ASSERT ends the case when the header is missing, so the line after it is never fetched
        // from an index of -1.
        ASSERT_GE(naglowek, 0);
        EXPECT_EQ(wiersze.at(naglowek + 1).toStdString(),
                  std::string(p.kolumny) + "\r");
        // The saved bytes are read and applied to a fresh state, which must then equal s.
        TStanWejscia wczytany;
        zastosuj(czytaj_dane(bajty), wczytany);
        // With the switch off the texts about y are not saved. The expected state s has them
        // cleared as well, through the member pointer of each kolumny_kombinacji entry marked
        // kierunku_y. Otherwise the check would fail on the M02y '7' of the fourth case.
        if (!p.dwukierunkowe) {
            for (TKombinacja& k : s.teksty.kombinacje) {
                for (const TKolumnaKombinacji& kolumna : kolumny_kombinacji) {
                    if (kolumna.kierunku_y) {
                        (k.*kolumna.tekst).clear();
                    }
                }
            }
        }
        test::oczekuj_rownych(wczytany, s);
        // Saving the loaded state again must give the same bytes, so nothing is added or lost on a
        // second round.
        EXPECT_EQ(zapisz_dane(wczytany), bajty);
    }
    // No combinations, no block.
    EXPECT_FALSE(zapisz_dane(TStanWejscia{}).contains("[kombinacje]"));
}

TEST(BlokKombinacji, ThousandCombinationsOfLongestTextsLoadAndSaveBack)
{
    TStanWejscia s;
    const std::string najdluzszy(najdluzszy_tekst, '7');
    // Every row sits at both limits at once: maks_kombinacji rows, with nazwa one ą plus
    // najdluzszy_tekst − 1 x's, that is najdluzszy_tekst characters, and NEd najdluzszy_tekst
    // sevens. Saving must accept this largest block, and reading it back must accept it too.
    s.teksty.kombinacje.assign(
        maks_kombinacji,
        kombinacja({{nazwa, "ą" + std::string(najdluzszy_tekst - 1, 'x')},
                    {NEd, najdluzszy}}));
    const QByteArray bajty = zapisz_dane(s);
    TStanWejscia wczytany;
    zastosuj(czytaj_dane(bajty), wczytany);
    test::oczekuj_rownych_kombinacji(wczytany.teksty.kombinacje,
                                     s.teksty.kombinacje);
    EXPECT_EQ(zapisz_dane(wczytany), bajty);
}

TEST(BlokKombinacji, SavingRefusesATextThatWouldNotReadBack)
{
    // z puts the text under test in the second combination after a plain one, so each message
    // names combination 2, counted from 1.
    const auto z = [](TKombinacja k) {
        return std::vector<TKombinacja>{kombinacja({{nazwa, "A"}}),
                                        std::move(k)};
    };
    // In these cases only nazwa, NEd, M01 and M02 are written, so M02 ends the line. A CR closing
    // M02 would read back as a CR CR LF line end and is refused when saving. A CR closing M01 is
    // followed by '|' and reads back, so that case expects no message.
    const struct {
        const char* opis;
        std::vector<TKombinacja> kombinacje;
        std::string komunikat;
    } przypadki[] = {
        {"'|' in the name", z(kombinacja({{nazwa, "G|Q"}})),
         "Tekst 'G|Q' kombinacji 2 w kolumnie nazwa zawiera znak '|', którego "
         "nie można zapisać w pliku danych (rozdziela on kolumny)"},
        {"'|' in a load", z(kombinacja({{M01, "1|2"}})),
         "Tekst '1|2' kombinacji 2 w kolumnie M01 zawiera znak '|', którego "
         "nie można zapisać w pliku danych (rozdziela on kolumny)"},
        {"line feed", z(kombinacja({{NEd, "1\n2"}})),
         "Tekst '1\n2' kombinacji 2 w kolumnie NEd zawiera znak nowego "
         "wiersza, którego nie można zapisać w pliku danych"},
        {"CR ending the line's last text", z(kombinacja({{M02, "2\r"}})),
         "Tekst '2\r' kombinacji 2 w kolumnie M02 zawiera znak nowego "
         "wiersza, którego nie można zapisać w pliku danych"},
        {"CR ending a text before the last is read back",
         z(kombinacja({{M01, "2\r"}})), ""},
        {"CJK character", z(kombinacja({{nazwa, "中"}})),
         "Tekst '中' kombinacji 2 w kolumnie nazwa zawiera znak, którego nie "
         "można zapisać w kodowaniu Windows-1250"},
        {"text over the limit",
         z(kombinacja({{Md_Mc, std::string(najdluzszy_tekst + 1, '1')}})),
         "Tekst kombinacji 2 w kolumnie Md_Mc jest dłuższy niż 1000 znaków"},
        {"combination 1001",
         std::vector<TKombinacja>(maks_kombinacji + 1,
                                  kombinacja({{nazwa, "A"}})),
         "Zbyt wiele kombinacji: 1001 (najwięcej 1000)"},
    };
    // Each case saves a state holding only these combinations; an empty komunikat means saving
    // succeeds.
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        TStanWejscia s;
        s.teksty.kombinacje = p.kombinacje;
        EXPECT_EQ(komunikat_bledu([&] { zapisz_dane(s); }), p.komunikat);
    }

    // The English wording of the '|' refusal; passing jezyk_angielski to zapisz_dane changes the
    // message and nothing else tested here.
    TStanWejscia s;
    s.teksty.kombinacje = z(kombinacja({{nazwa, "G|Q"}}));
    EXPECT_EQ(komunikat_bledu([&] { zapisz_dane(s, jezyk_angielski); }),
              "The text 'G|Q' of combination 2 in the column nazwa holds the "
              "character '|', which cannot be written in a data file (it "
              "separates the columns)");
}

// Loading puts the file's combinations in place of the input's: a file
// without the block is one load case; the fields stay the file's lines.
TEST(BlokKombinacji, LoadingReplacesTheCombinations)
{
    // s starts with one combination named stara. After zastosuj, the two from blok stand alone
    // instead of being added to it.
    TStanWejscia s;
    s.teksty.kombinacje = {kombinacja({{nazwa, "stara"}})};
    zastosuj(czytaj_dane(plik_z(startowe_i(blok))), s);
    test::oczekuj_rownych_kombinacji(s.teksty.kombinacje, dwie);
    // NEd still takes its text from the file's own field line, not from the combinations, whose
    // NEd are 100 and 200.
    EXPECT_EQ(s.teksty.NEd, "300");

    // A file without the block empties the list that the previous load filled, instead of keeping
    // it.
    zastosuj(czytaj_dane(plik_z(wiersze_startowe())), s);
    EXPECT_TRUE(s.teksty.kombinacje.empty());
}

}  // namespace
}  // namespace kolvan
