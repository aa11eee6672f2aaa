/*
 * Tests czytaj_dane, which turns a data file's bytes into a TPlikDanych, together with zastosuj,
 * which puts that result onto a TStanWejscia, and zapisz_dane, which writes a state back. Files
 * are built from the fresh window's 28 lines, either edited in place or followed by further lines.
 * Each line's place is therefore known, and the expected messages can name it. The cases cover
 * golden files that load and save back byte for byte, and the whole-number, flag and text lines.
 * They also cover the bar count and the block [kierunek y], plus the refusal that each malformed
 * line must raise, in Polish by default and in English when jezyk_angielski is passed.
 */
#include "datafile/czytaj_dane.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "datafile/bledy_pliku.h"
#include "datafile/zapisz_dane.h"
#include "datafile/zastosuj.h"
#include "pomoc.h"

namespace kolvan {
namespace {

using test::komunikat_bledu;
using test::plik_z;
using test::startowe_z;
using test::wiersze_startowe;

// Parses bajty and applies the result to stan, a copy taken by value. A caller can pass a state
// that differs in every value and then see which values loading overwrote.
TStanWejscia wczytany(const QByteArray& bajty, TStanWejscia stan = {})
{
    zastosuj(czytaj_dane(bajty), stan);
    return stan;
}

// The lines of the fresh window from line `od` (1-based) on.
std::string startowe_od(int od)
{
    const auto w = wiersze_startowe();
    return plik_z({w.begin() + (od - 1), w.end()}).toStdString();
}

// The lines of the fresh window from line `od` to line `do_` (1-based).
std::vector<std::string> startowe_od_do(int od, int do_)
{
    const auto w = wiersze_startowe();
    return {w.begin() + (od - 1), w.begin() + do_};
}

// The first n lines of the fresh window.
std::vector<std::string> startowe_do(std::size_t n)
{
    // resize cuts the 28 lines to n, giving a file that ends early; a larger n would add empty
    // lines.
    auto w = wiersze_startowe();
    w.resize(n);
    return w;
}

// The block about y as the lines of a file: its header, then the nine
// lines in the order they are saved, each value unlike its initial one.
std::vector<std::string> blok()
{
    return {"[kierunek y]",
            "M01=1",
            "M02=2",
            "Teta1_K1=3",
            "Teta2_K2=4",
            "k1k2_podane=FALSE",
            "usztywniony=FALSE",
            "bez_obc_poprz=FALSE",
            "M0e=5",
            "Md_Mc=6"};
}

// The lines of the fresh window (28, one bar) followed by `dalej`.
std::vector<std::string> startowe_i(const std::vector<std::string>& dalej)
{
    auto w = wiersze_startowe();
    w.insert(w.end(), dalej.begin(), dalej.end());
    return w;
}

// blok() followed by `dalej`.
std::vector<std::string> blok_i(const std::vector<std::string>& dalej)
{
    auto w = blok();
    w.insert(w.end(), dalej.begin(), dalej.end());
    return w;
}

// blok() with its line i (0 the header) replaced, or removed for nullptr.
std::vector<std::string> blok_z(std::size_t i, const char* wiersz)
{
    // Removing a line moves every later line up by one, so the block is one line shorter and the
    // lines after the removed one are numbered one lower.
    auto w = blok();
    if (wiersz == nullptr) {
        w.erase(w.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
        w.at(i) = wiersz;
    }
    return w;
}

TEST(CzytajDane, GoldenFilesLoadTheirInput)
{
    // Each stored file, loaded over a default state, must give the state that the matching helper
    // builds. The LF copy must load to the same state as its CR LF twin.
    const struct {
        const char* plik;
        TStanWejscia stan;
    } przypadki[] = {
        {"okno_startowe.txt", TStanWejscia{}},
        {"kolo_nieusztywniony.txt", test::stan_kola()},
        {"kolo_dwukierunkowe.txt", test::stan_kola_dwukierunkowa()},
        {"kolo_dwukierunkowe_lf.txt", test::stan_kola_dwukierunkowa()},
        {"kolo_kombinacje.txt", test::stan_kola_z_kombinacjami()},
        {"kolo_dwukierunkowe_kombinacje.txt",
         test::stan_kola_dwukierunkowa_z_kombinacjami()},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.plik);
        test::oczekuj_rownych(wczytany(test::wzorzec(p.plik)), p.stan);
    }
}

// Loaded over the fresh window and saved, a file gives its own bytes back;
// one with LF line ends gives those of its copy with CR LF.
TEST(CzytajDane, GoldenFilesSaveBackByteForByte)
{
    // The LF file is expected to save as the CR LF file, since saving writes CR LF line ends
    // whatever the file had.
    const struct {
        const char* plik;
        const char* zapisany;
    } przypadki[] = {
        {"okno_startowe.txt", "okno_startowe.txt"},
        {"kolo_nieusztywniony.txt", "kolo_nieusztywniony.txt"},
        {"kolo_dwukierunkowe.txt", "kolo_dwukierunkowe.txt"},
        {"kolo_dwukierunkowe_lf.txt", "kolo_dwukierunkowe.txt"},
        {"kolo_kombinacje.txt", "kolo_kombinacje.txt"},
        {"kolo_dwukierunkowe_kombinacje.txt",
         "kolo_dwukierunkowe_kombinacje.txt"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.plik);
        EXPECT_EQ(zapisz_dane(wczytany(test::wzorzec(p.plik))).toStdString(),
                  test::wzorzec(p.zapisany).toStdString());
    }
}

TEST(CzytajDane, EverythingWrittenLoadsBackExactly)
{
    for (std::uint8_t ksztalt = 0; ksztalt <= 3; ++ksztalt) {
        for (const bool usztywniony : {true, false}) {
            for (const bool bez_obc_poprz : {true, false}) {
                for (const bool k1k2_podane : {true, false}) {
                    SCOPED_TRACE(testing::Message()
                                 << "shape " << int(ksztalt) << " braced "
                                 << usztywniony << " no load " << bez_obc_poprz
                                 << " k given " << k1k2_podane);
                    TStanWejscia s;
                    s.ksztalt = ksztalt;
                    s.usztywniony = usztywniony;
                    TTekstyDanych& t = s.teksty;
                    t.bez_obc_poprz = bez_obc_poprz;
                    t.k1k2_podane = k1k2_podane;
                    int i = 0;
                    // Each line field gets its own text with Polish letters and its index. A field
                    // read into the wrong member, or damaged by the encoding, then shows in the
                    // comparison.
                    for (const TPoleWejscia& pole : pola_linii) {
                        t.*pole.tekst = "ąęłńóśźż " + std::to_string(++i);
                    }
                    // fck is not a number and still round-trips as text. licz_pret is 50, the top
                    // of the count's domain, and each entry of t.prety gets texts built from its
                    // number, e.g. bar 2 gets 2,5, -2 and Ź2.
                    t.fck = "abc";
                    t.licz_pret = "50";
                    for (std::size_t j = 0; j < t.prety.size(); ++j) {
                        const std::string nr = std::to_string(j + 1);
                        t.prety[j] = {nr + ",5", "-" + nr, "Ź" + nr};
                    }

                    // Loaded over an input that differs in every value.
                    TStanWejscia cel;
                    // cel differs from s in each value the file carries, so a value that loading
                    // fails to set would show up as cel's own.
                    cel.ksztalt = static_cast<std::uint8_t>((ksztalt + 1) % 4);
                    cel.usztywniony = !usztywniony;
                    cel.teksty.bez_obc_poprz = !bez_obc_poprz;
                    cel.teksty.k1k2_podane = !k1k2_podane;
                    cel.teksty.jezyk = jezyk_angielski;
                    s.teksty.jezyk = jezyk_angielski;  // not in the file
                    test::oczekuj_rownych(wczytany(zapisz_dane(s), cel), s);
                }
            }
        }
    }
}

TEST(CzytajDane, BlockAboutYLoadsBackExactly)
{
    for (const bool k1k2_podane : {true, false}) {
        for (const bool usztywniony : {true, false}) {
            for (const bool bez_obc_poprz : {true, false}) {
                SCOPED_TRACE(testing::Message()
                             << "k given " << k1k2_podane << " braced "
                             << usztywniony << " no load " << bez_obc_poprz);
                TStanWejscia s;
                TTekstyKierunkuY& y = s.teksty.kierunek_y;
                // dwukierunkowe is set because without it the block about y is not saved at all.
                s.teksty.dwukierunkowe = true;
                int i = 0;
                for (const TPoleKierunkuY& pole : pola_kierunku_y) {
                    // Each text holds '=' and a blank, so only a reader that takes everything
                    // after the first '=' gets it back whole.
                    y.*pole.tekst = "źą= " + std::to_string(++i);
                }
                y.k1k2_podane = k1k2_podane;
                y.usztywniony = usztywniony;
                y.bez_obc_poprz = bez_obc_poprz;

                // Loaded over inputs about y that differ in every value.
                TStanWejscia cel;
                // cel's texts about y are all 'stary' and its flags are the opposite of s's, so
                // each value must come from the file.
                for (const TPoleKierunkuY& pole : pola_kierunku_y) {
                    cel.teksty.kierunek_y.*pole.tekst = "stary";
                }
                cel.teksty.kierunek_y.k1k2_podane = !k1k2_podane;
                cel.teksty.kierunek_y.usztywniony = !usztywniony;
                cel.teksty.kierunek_y.bez_obc_poprz = !bez_obc_poprz;
                test::oczekuj_rownych(wczytany(zapisz_dane(s), cel), s);
            }
        }
    }
}

// What may follow the last bar: nothing, empty lines, or the block, its
// lines in any order with empty lines among and after them.
TEST(CzytajDane, BlockAboutYIsReadWhereverItsLinesStand)
{
    // Reverses the nine name=value lines and keeps the header at index 0.
    const auto odwrotny = [] {
        auto w = blok();
        std::reverse(w.begin() + 1, w.end());
        return w;
    }();
    // Blank lines go after Teta2_K2 (before index 5), two before the header and two after the
    // block.
    const auto z_pustymi = [] {
        auto w = blok();
        w.insert(w.begin() + 5, {"", "  ", "\t"});
        w.insert(w.begin(), {"", " "});
        w.insert(w.end(), {"", " \t "});
        return w;
    }();
    // Each case is the whole file's bytes. 'text before the block' joins two plik_z results, so
    // the block's header follows the notes on the next line. The lines before a header are passed
    // over, so only a header turns on dwukierunkowe.
    const struct {
        const char* opis;
        QByteArray plik;
        bool dwukierunkowe;
    } przypadki[] = {
        {"nothing after the bars", plik_z(wiersze_startowe()), false},
        {"empty and blank lines after the bars",
         plik_z(startowe_i({"", "   ", "\t", ""})), false},
        // Lines before a block's header are not read, as they never were,
        // notes with a '=' or a bracket among them.
        {"text after the bars",
         plik_z(startowe_i({"abc", "uwagi: M01 = 10 kNm", "\r", "a\rb",
                            "x [kombinacje]", std::string(1, '\0')})),
         false},
        {"text before the block",
         plik_z(startowe_i({"uwagi", "M0e 5"})) + plik_z(blok()), true},
        {"blank line without a line end", plik_z(wiersze_startowe()) + "\r\n  ",
         false},
        {"the block as it is saved", plik_z(startowe_i(blok())), true},
        {"the block with LF line ends", plik_z(startowe_i(blok()), "\n"), true},
        {"the block in reverse order", plik_z(startowe_i(odwrotny)), true},
        {"empty lines before, among and after its lines",
         plik_z(startowe_i(z_pustymi)), true},
        {"the last line without a line end",
         plik_z(startowe_i(blok())).chopped(2), true},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        const TPlikDanych plik = czytaj_dane(p.plik);
        EXPECT_EQ(plik.dwukierunkowe, p.dwukierunkowe);
        // Wherever the block stands and whatever blanks surround it, it must read to blok()'s
        // values: texts 1 to 6 and all three flags FALSE.
        if (p.dwukierunkowe) {
            const TTekstyKierunkuY& y = plik.kierunek_y;
            EXPECT_EQ(y.M01, "1");
            EXPECT_EQ(y.M02, "2");
            EXPECT_EQ(y.Teta1_K1, "3");
            EXPECT_EQ(y.Teta2_K2, "4");
            EXPECT_EQ(y.M0e, "5");
            EXPECT_EQ(y.Md_Mc, "6");
            EXPECT_FALSE(y.k1k2_podane);
            EXPECT_FALSE(y.usztywniony);
            EXPECT_FALSE(y.bez_obc_poprz);
        }
    }
}

// A text about y is everything after the first '=', as it stands.
TEST(CzytajDane, BlockTextsAreTakenWhole)
{
    // The text is everything after the first '=': 'M01==1' gives '=1' and 'M01=' gives an empty
    // text. Blanks and an inner CR are kept.
    const struct {
        const char* wiersz;
        const char* tekst;
    } przypadki[] = {
        {"M01=", ""},
        {"M01= 1,5 ", " 1,5 "},
        {"M01==1", "=1"},
        {"M01=a=b=c", "a=b=c"},
        {"M01=\xB9\xEA\xB3", "ąęł"},
        {"M01=a\rb", "a\rb"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.wiersz);
        const TPlikDanych plik =
            czytaj_dane(plik_z(startowe_i(blok_z(1, p.wiersz))));
        EXPECT_EQ(plik.kierunek_y.M01, p.tekst);
    }

    // The limit is the text's, not the line's: 1000 characters after the
    // name load and save back.
    const std::string najdluzszy(najdluzszy_tekst, '7');
    // blok_z(9, ...) replaces Md_Mc, the block's last line. The line is 6 + najdluzszy_tekst
    // characters long yet loads, because only the text after '=' is held to the limit.
    const QByteArray bajty =
        plik_z(startowe_i(blok_z(9, ("Md_Mc=" + najdluzszy).c_str())));
    const TStanWejscia s = wczytany(bajty);
    EXPECT_EQ(s.teksty.kierunek_y.Md_Mc, najdluzszy);
    EXPECT_EQ(zapisz_dane(s), bajty);
}

TEST(CzytajDane, BlockFlagsAreReadAsLinesThreeAndFour)
{
    const struct {
        const char* tekst;
        bool wartosc;
    } przypadki[] = {
        {"TRUE", true}, {"FALSE", false}, {"true", true}, {"fAlSe", false},
        {"1", true},    {"0", false},     {"0,5", true},  {" 1 ", true},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.tekst);
        auto w = blok();
        w[5] = std::string("k1k2_podane=") + p.tekst;
        w[6] = std::string("usztywniony=") + p.tekst;
        w[7] = std::string("bez_obc_poprz=") + p.tekst;
        const TPlikDanych plik = czytaj_dane(plik_z(startowe_i(w)));
        EXPECT_EQ(plik.kierunek_y.k1k2_podane, p.wartosc);
        EXPECT_EQ(plik.kierunek_y.usztywniony, p.wartosc);
        EXPECT_EQ(plik.kierunek_y.bez_obc_poprz, p.wartosc);
    }
}

// From a block's header on nothing is passed over in silence: each wrong
// line is refused naming its line (the header is line 29, its nine lines
// 30 to 38).
TEST(CzytajDane, RefusesWrongLinesAfterTheBars)
{
    // Each suffix starts at the closing quote after the quoted text, so a case gives only the line
    // number and the text.
    const std::string nieznany =
        "' (bloki pliku danych to [kierunek y] i [kombinacje])";
    const std::string nazwy =
        "' (dozwolone nazwy: M01, M02, Teta1_K1, Teta2_K2, k1k2_podane, "
        "usztywniony, bez_obc_poprz, M0e, Md_Mc)";
    const std::string flaga = "' (dozwolone wartości: TRUE, FALSE)";
    const struct {
        const char* opis;
        std::vector<std::string> dalej;  // the lines after the last bar
        std::string komunikat;
    } przypadki[] = {
        {"unknown block after text",
         {"abc", "[kierunek z]"},
         "Nieznany blok w wierszu 30: '[kierunek z]" + nieznany},
        {"header with a CR of its own",
         {"[kierunek y]\r"},
         "Wiersz 29 kończy się znakiem CR przed końcem wiersza CR LF (koniec "
         "wiersza CR CR LF)"},
        {"unknown block",
         {"[kierunek z]"},
         "Nieznany blok w wierszu 29: '[kierunek z]" + nieznany},
        {"header in other letter case",
         {"[Kierunek Y]"},
         "Nieznany blok w wierszu 29: '[Kierunek Y]" + nieznany},
        {"unknown block after the block", blok_i({"[inne]"}),
         "Nieznany blok w wierszu 39: '[inne]" + nieznany},
        {"second block", blok_i(blok()),
         "Powtórzony blok w wierszu 39: '[kierunek y]' (plik danych zawiera "
         "go tylko raz)"},
        {"line of the block without '='", blok_z(1, "M01 1"),
         "Brak znaku '=' w wierszu 30: 'M01 1' (wiersz bloku [kierunek y] "
         "ma postać nazwa=wartość)"},
        {"text after the block", blok_i({"koniec"}),
         "Brak znaku '=' w wierszu 39: 'koniec' (wiersz bloku [kierunek y] "
         "ma postać nazwa=wartość)"},
        {"unknown name", blok_z(2, "M03=2"),
         "Nieznana nazwa w wierszu 31: 'M03" + nazwy},
        {"name with a blank", blok_z(2, "M02 =2"),
         "Nieznana nazwa w wierszu 31: 'M02 " + nazwy},
        {"name in other letter case", blok_z(2, "m02=2"),
         "Nieznana nazwa w wierszu 31: 'm02" + nazwy},
        {"name in place of a value", blok_z(2, "=M02"),
         "Nieznana nazwa w wierszu 31: '" + nazwy},
        {"name twice", blok_z(9, "M02=7"),
         "Powtórzona nazwa w wierszu 38: 'M02' (już w wierszu 31)"},
        {"missing name", blok_z(8, nullptr),
         "Niepełny blok w wierszu 29: '[kierunek y]' (brak wierszy: M0e)"},
        {"header alone",
         {"[kierunek y]", ""},
         "Niepełny blok w wierszu 29: '[kierunek y]' (brak wierszy: M01, "
         "M02, Teta1_K1, Teta2_K2, k1k2_podane, usztywniony, bez_obc_poprz, "
         "M0e, Md_Mc)"},
        {"flag 'tak'", blok_z(6, "usztywniony=tak"),
         "Nieprawidłowa wartość w wierszu 35: 'usztywniony=tak" + flaga},
        {"empty flag", blok_z(7, "bez_obc_poprz="),
         "Nieprawidłowa wartość w wierszu 36: 'bez_obc_poprz=" + flaga},
        {"CR CR LF in the block", blok_z(2, "M02=2\r"),
         "Wiersz 31 kończy się znakiem CR przed końcem wiersza CR LF (koniec "
         "wiersza CR CR LF)"},
        {"text of the block over the limit",
         blok_z(8, ("M0e=" + std::string(najdluzszy_tekst + 1, '5')).c_str()),
         "Tekst w wierszu 37 jest dłuższy niż 1000 znaków"},
        {"header over the limit",
         {"[" + std::string(najdluzszy_tekst, 'x') + "]"},
         "Tekst w wierszu 29 jest dłuższy niż 1000 znaków"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        EXPECT_EQ(
            komunikat_bledu([&] { czytaj_dane(plik_z(startowe_i(p.dalej))); }),
            p.komunikat);
    }
}

// A line whose text, blanks, tabs and NULs aside, begins with '[' is a
// header spelled exactly, wherever it stands, or the file is refused
// naming the line; so is a line shaped like a block's before any header.
// Each case below once dropped a block, or a line of one, without a word.
// The file's lines 1 to 28 are those of the fresh window.
TEST(CzytajDane, RefusesMalformedHeadersAndBlockLinesNamingThem)
{
    // Each helper takes 'line: 'quoted text' and closes the quote. In the quoted text a tab, NUL
    // or CR appears escaped as \t, \x00 or \r. With CR-only line ends, the quote stops at the
    // first lone CR and adds '…' when more follows, but not when the CR ends the file.
    const auto naglowek = [](const std::string& tekst, const char* n) {
        return "Nagłówek bloku z innymi znakami w wierszu " + tekst +
               "' (wiersz nagłówka zawiera tylko " + n + ")";
    };
    const auto nieznany = [](const std::string& tekst) {
        return "Nieznany blok w wierszu " + tekst +
               "' (bloki pliku danych to [kierunek y] i [kombinacje])";
    };
    const auto cr = [](const std::string& tekst) {
        return "Znak CR bez LF w wierszu " + tekst +
               "' (wiersze pliku danych kończą się znakami CR LF lub LF)";
    };
    const auto poza = [](const std::string& tekst) {
        return "Wiersz bloku poza blokiem w wierszu " + tekst +
               "' (przed nim nie ma nagłówka [kierunek y] ani [kombinacje])";
    };
    const struct {
        const char* opis;
        QByteArray dalej;  // the bytes after the last bar
        std::string komunikat;
    } przypadki[] = {
        {"a blank after the header", "[kombinacje] \r\n",
         naglowek("29: '[kombinacje] ", "[kombinacje]")},
        {"a tab after the header", "[kombinacje]\t\r\n",
         naglowek("29: '[kombinacje]\\t", "[kombinacje]")},
        {"a blank before the header", " [kombinacje]\r\n",
         naglowek("29: ' [kombinacje]", "[kombinacje]")},
        {"a NUL after the header", QByteArray("[kombinacje]\0\r\n", 15),
         naglowek("29: '[kombinacje]\\x00", "[kombinacje]")},
        {"a blank after the header about y", "[kierunek y] \r\n",
         naglowek("29: '[kierunek y] ", "[kierunek y]")},
        {"after notes", "uwagi\r\n\t[kierunek y]\r\n",
         naglowek("30: '\\t[kierunek y]", "[kierunek y]")},
        {"in the block about y", plik_z(blok_i({"[kombinacje] "})),
         naglowek("39: '[kombinacje] ", "[kombinacje]")},
        {"the file cut inside the header", "[kombin", nieznany("29: '[kombin")},
        {"a header without its bracket", "[kombinacje\r\n",
         nieznany("29: '[kombinacje")},
        {"an unknown word", "[kombinacja]\r\n", nieznany("29: '[kombinacja]")},
        {"CR-only line ends of the block part",
         "[kombinacje]\rnazwa|NEd|M01|M02\rA|1|2|3\r",
         cr("29: '[kombinacje]\\r…")},
        {"CR-only line ends after a note", "uwagi\r[kierunek y]\rM01=1\r\n",
         cr("29: 'uwagi\\r…")},
        {"the file's last line ended by a CR alone", "[kombinacje]\r",
         cr("29: '[kombinacje]\\r")},
        {"a combination before any header", "A|100|1|2\r\n",
         poza("29: 'A|100|1|2")},
        {"column names after a note", "uwagi\r\nnazwa|NEd|M01|M02\r\n",
         poza("30: 'nazwa|NEd|M01|M02")},
        {"a line of the block about y before its header", "M02=30\r\n",
         poza("29: 'M02=30")},
        {"... spelled loosely", "  md_mc\t= 0,5\r\n",
         poza("29: '  md_mc\\t= 0,5")},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        EXPECT_EQ(komunikat_bledu([&] {
                      czytaj_dane(plik_z(wiersze_startowe()) + p.dalej);
                  }),
                  p.komunikat);
    }
}

// The same refusals in English.
TEST(CzytajDane, MalformedHeadersAndBlockLinesAreRefusedInTheLanguage)
{
    // The English forms of four of the refusals above, with the same lines and quoted texts.
    const struct {
        const char* opis;
        QByteArray dalej;
        std::string komunikat;
    } przypadki[] = {
        {"a blank after the header", "[kombinacje] \r\n",
         "Block header with other characters in line 29: '[kombinacje] ' (a "
         "header's line holds [kombinacje] alone)"},
        {"the file cut inside the header", "[kombin",
         "Unknown block in line 29: '[kombin' (the blocks of a data file are "
         "[kierunek y] and [kombinacje])"},
        {"CR-only line ends", "[kierunek y]\rM01=1\r",
         "CR without LF in line 29: '[kierunek y]\\r…' (the lines of a data "
         "file end with CR LF or LF)"},
        {"a combination before any header", "A|100|1|2\r\n",
         "Block line outside a block in line 29: 'A|100|1|2' (no header "
         "[kierunek y] or [kombinacje] before it)"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        EXPECT_EQ(komunikat_bledu([&] {
                      czytaj_dane(plik_z(wiersze_startowe()) + p.dalej,
                                  jezyk_angielski);
                  }),
                  p.komunikat);
    }
}

TEST(CzytajDane, RefusesMalformedFiles)
{
    const std::string ksztalt = "Nieprawidłowy rodzaj przekroju w wierszu ";
    const std::string dozwolone = "' (dozwolone wartości: 0, 1, 2, 3)";
    const auto flaga = [](const std::string& tekst) {
        return "Nieprawidłowa wartość w wierszu " + tekst +
               "' (dozwolone wartości: TRUE, FALSE)";
    };
    const struct {
        const char* opis;
        QByteArray plik;
        std::string komunikat;
    } przypadki[] = {
        {"shape not a number", plik_z(startowe_z(1, "x")),
         "Invalid numeric input"},
        {"shape with a decimal point", plik_z(startowe_z(1, "1.0")),
         "Invalid numeric input"},
        {"shape run into text", plik_z(startowe_z(1, "2x rest")),
         "Invalid numeric input"},
        {"shape beyond a 32-bit integer", plik_z(startowe_z(1, "4294967296")),
         "Invalid numeric input"},
        {"braced flag not a number", plik_z(startowe_z(2, "abc")),
         "Invalid numeric input"},
        {"braced flag with a comma", plik_z(startowe_z(2, "1,0")),
         "Invalid numeric input"},
        {"flag 'tak'", plik_z(startowe_z(3, "tak")), flaga("3: 'tak")},
        {"flag with a blank before it", plik_z(startowe_z(4, " true")),
         flaga("4: ' true")},
        {"flag with a blank after it", plik_z(startowe_z(3, "TRUE ")),
         flaga("3: 'TRUE ")},
        {"flag with a tab after it", plik_z(startowe_z(4, "FALSE\t")),
         flaga("4: 'FALSE\\t")},
        {"flag with a decimal point", plik_z(startowe_z(3, "0.5")),
         flaga("3: '0.5")},
        {"flag in Polish letters", plik_z(startowe_z(4, "fa\xB3sz")),
         flaga("4: 'fałsz")},
        {"empty flag line", plik_z(startowe_z(4, "")), flaga("4: '")},
        {"flag after blank lines",
         QByteArray::fromStdString("\r\n0\r\n1\r\nnie\r\n" + startowe_od(4)),
         flaga("4: 'nie")},
        {"CR-only line ends", plik_z(wiersze_startowe(), "\r"),
         "Znak CR bez LF w wierszu 1: '0\\r…' (wiersze pliku danych kończą "
         "się znakami CR LF lub LF)"},
        {"CR-only line ends from line 3 on",
         "0\r\n1\r\n" + plik_z(startowe_od_do(3, 28), "\r"),
         "Znak CR bez LF w wierszu 3: 'TRUE\\r…' (wiersze pliku danych "
         "kończą się znakami CR LF lub LF)"},
        {"empty file", QByteArray(),
         "Plik kończy się przed wierszem 1, w którym oczekiwano tekstu"},
        {"file of blank lines", "\r\n \r\n\r\n",
         "Plik kończy się przed wierszem 4, w którym oczekiwano tekstu"},
        {"file ending after line 2", plik_z({"1", "0"}),
         "Plik kończy się przed wierszem 3, w którym oczekiwano tekstu"},
        {"file ending after line 3", plik_z({"1", "0", "TRUE"}),
         "Plik kończy się przed wierszem 4, w którym oczekiwano tekstu"},
        {"file ending after line 24", plik_z(startowe_do(24)),
         "Plik kończy się przed wierszem 25, w którym oczekiwano tekstu"},
        {"shape 4", plik_z(startowe_z(1, "4")), ksztalt + "1: '4" + dozwolone},
        {"shape -1", plik_z(startowe_z(1, "-1")),
         ksztalt + "1: '-1" + dozwolone},
        {"shape after blank lines",
         QByteArray::fromStdString("\r\n  \r\n\t+7 x\r\n" + startowe_od(2)),
         ksztalt + "3: '+7" + dozwolone},
        {"field text over the limit",
         plik_z(startowe_z(5, "30" + std::string(najdluzszy_tekst, ' ') + "X")),
         "Tekst w wierszu 5 jest dłuższy niż 1000 znaków"},
        {"bar text over the limit",
         plik_z(startowe_z(28, std::string(najdluzszy_tekst + 1, '1'))),
         "Tekst w wierszu 28 jest dłuższy niż 1000 znaków"},
        {"CR CR LF line ends", plik_z(wiersze_startowe(), "\r\r\n"),
         "Wiersz 3 kończy się znakiem CR przed końcem wiersza CR LF (koniec "
         "wiersza CR CR LF)"},
        {"CR CR LF after a text", plik_z(startowe_z(14, "10\r")),
         "Wiersz 14 kończy się znakiem CR przed końcem wiersza CR LF (koniec "
         "wiersza CR CR LF)"},
        {"UTF-8 byte order mark", "\xEF\xBB\xBF" + plik_z(wiersze_startowe()),
         "Plik zaczyna się znacznikiem BOM kodowania UTF-8, a plik danych "
         "jest zapisany w kodowaniu Windows-1250"},
        {"file cut inside the bars", plik_z(startowe_do(26)),
         "Plik kończy się przed wierszem 27, w którym oczekiwano tekstu"},
        {"file cut inside a bar line", plik_z(startowe_do(27)).chopped(2),
         "Plik kończy się przed wierszem 28, w którym oczekiwano tekstu"},
    };
    // Called without a language, so every refusal not from the number conversion is in Polish.
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        EXPECT_EQ(komunikat_bledu([&] { czytaj_dane(p.plik); }), p.komunikat);
    }
}

// In English the program's own refusals are English; the conversion
// messages are the same fixed texts in both languages.
TEST(CzytajDane, RefusalsAreInTheLanguage)
{
    // Same checks with jezyk_angielski. 'Invalid numeric input' is identical to the Polish case,
    // while the bar count's field message is translated like the other refusals.
    const struct {
        const char* opis;
        QByteArray plik;
        std::string komunikat;
    } przypadki[] = {
        {"shape 4", plik_z(startowe_z(1, "4")),
         "Invalid section shape in line 1: '4' (allowed values: 0, 1, 2, 3)"},
        {"count 51", plik_z(startowe_z(25, "51")),
         "Field \"number of bars\" in line 25: \"51\" is outside [1; 50]. Type "
         "a number in that range."},
        {"field text over the limit",
         plik_z(startowe_z(5, std::string(najdluzszy_tekst + 1, '1'))),
         "The text in line 5 is longer than 1000 characters"},
        {"CR CR LF after a text", plik_z(startowe_z(14, "10\r")),
         "Line 14 ends with a CR before its CR LF line end (a CR CR LF line "
         "end)"},
        {"UTF-8 byte order mark", "\xEF\xBB\xBF" + plik_z(wiersze_startowe()),
         "The file starts with the byte order mark of UTF-8, while a data "
         "file is written in the Windows-1250 encoding"},
        {"file cut inside the bars", plik_z(startowe_do(26)),
         "The file ends before line 27, where a text was expected"},
        {"shape not a number", plik_z(startowe_z(1, "x")),
         "Invalid numeric input"},
        {"flag 'tak'", plik_z(startowe_z(3, "tak")),
         "Invalid value in line 3: 'tak' (allowed values: TRUE, FALSE)"},
        {"count not a number", plik_z(startowe_z(25, "x")),
         "Field \"number of bars\" in line 25: \"x\" is not a whole number. "
         "Type a whole number in [1; 50]."},
        {"file ending after line 24", plik_z(startowe_do(24)),
         "The file ends before line 25, where a text was expected"},
        {"unknown block", plik_z(startowe_i({"[kierunek z]"})),
         "Unknown block in line 29: '[kierunek z]' (the blocks of a data file "
         "are [kierunek y] and [kombinacje])"},
        {"second block", plik_z(startowe_i(blok_i(blok()))),
         "Repeated block in line 39: '[kierunek y]' (a data file holds it "
         "only once)"},
        {"line of the block without '='", plik_z(startowe_i(blok_z(1, "M01"))),
         "No '=' in line 30: 'M01' (a line of the block [kierunek y] reads "
         "name=value)"},
        {"unknown name", plik_z(startowe_i(blok_z(2, "M03=2"))),
         "Unknown name in line 31: 'M03' (allowed names: M01, M02, Teta1_K1, "
         "Teta2_K2, k1k2_podane, usztywniony, bez_obc_poprz, M0e, Md_Mc)"},
        {"name twice", plik_z(startowe_i(blok_i({"M01=7"}))),
         "Repeated name in line 39: 'M01' (already in line 30)"},
        {"missing names", plik_z(startowe_i(blok_z(5, nullptr))),
         "Incomplete block in line 29: '[kierunek y]' (missing lines: "
         "k1k2_podane)"},
        {"flag 'tak'", plik_z(startowe_i(blok_z(6, "usztywniony=tak"))),
         "Invalid value in line 35: 'usztywniony=tak' (allowed values: TRUE, "
         "FALSE)"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        EXPECT_EQ(
            komunikat_bledu([&] { czytaj_dane(p.plik, jezyk_angielski); }),
            p.komunikat);
    }
}

TEST(CzytajDane, TextsUpToTheLimitLoadAndSaveBack)
{
    const std::string najdluzszy(najdluzszy_tekst, '7');
    const TStanWejscia s =
        wczytany(plik_z(startowe_z(28, najdluzszy)));  // the area of bar 1
    EXPECT_EQ(s.teksty.prety[0].pole, najdluzszy);
    EXPECT_EQ(zapisz_dane(s), plik_z(startowe_z(28, najdluzszy)));

    TStanWejscia za_dlugi;
    za_dlugi.teksty.fck = najdluzszy + "7";
    EXPECT_EQ(komunikat_bledu([&] { zapisz_dane(za_dlugi); }),
              "Tekst w wierszu 5 jest dłuższy niż 1000 znaków");
}

TEST(CzytajDane, FlagIsANumberOrTrueOrFalseInAnyCase)
{
    const struct {
        const char* tekst;
        bool wartosc;
    } przypadki[] = {
        {"TRUE", true},   {"true", true},   {"True", true},   {"tRuE", true},
        {"FALSE", false}, {"false", false}, {"fAlSe", false}, {"1", true},
        {"0", false},     {"0,5", true},    {"-1", true},     {"0,0", false},
        {" 1 ", true},    {"1e3", true},    {"1e999", true},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.tekst);
        auto w = wiersze_startowe();
        w[2] = w[3] = p.tekst;
        const TPlikDanych plik = czytaj_dane(plik_z(w));
        EXPECT_EQ(plik.bez_obc_poprz, p.wartosc);
        EXPECT_EQ(plik.k1k2_podane, p.wartosc);
    }
}

TEST(CzytajDane, WholeNumbersOfLinesOneAndTwoSkipBlanksAndTheRestOfTheLine)
{
    const struct {
        const char* opis;
        std::string poczatek;  // lines 1 and 2
        int ksztalt;
        int usztywnienie;
    } przypadki[] = {
        {"plain", "2\r\n0\r\n", 2, 0},
        {"text after the number", "  2 rest\r\n1 and more\r\n", 2, 1},
        {"empty lines before both", "\r\n\r\n3\r\n \r\n\r\n0\r\n", 3, 0},
        {"tabs", "\t1\t\r\n\t7\r\n", 1, 7},
        {"signs", "+3\r\n-0\r\n", 3, 0},
        {"a second number on line 1 is not line 2", "1 0\r\n5\r\n", 1, 5},
        {"at most 32 characters",
         "00000000000000000000000000000000"
         "9\r\n1\r\n",
         0, 1},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        const TPlikDanych plik =
            czytaj_dane(QByteArray::fromStdString(p.poczatek + startowe_od(3)));
        EXPECT_EQ(plik.ksztalt, p.ksztalt);
        EXPECT_EQ(plik.usztywnienie, p.usztywnienie);
        EXPECT_EQ(plik.pola[0], "50");  // the lines after them follow
    }
}

TEST(CzytajDane, BareLineFeedsEndLinesToo)
{
    // Every CR LF of a saved file turned into a bare LF must load to the same state.
    QByteArray bajty = zapisz_dane(test::stan_kola());
    bajty.replace("\r\n", "\n");
    test::oczekuj_rownych(wczytany(bajty), test::stan_kola());
}

TEST(CzytajDane, TextLinesAreTakenWhole)
{
    auto w = wiersze_startowe();
    w[4] = "  50 ";
    w[5] = "a\rb";
    w[6] = "";
    w[7] = "\t0,6";
    const TPlikDanych plik = czytaj_dane(plik_z(w));
    EXPECT_EQ(plik.pola[0], "  50 ");
    EXPECT_EQ(plik.pola[1], "a\rb");
    EXPECT_EQ(plik.pola[2], "");
    EXPECT_EQ(plik.pola[3], "\t0,6");
}

// A bar line that the count promises and the file lacks: the file was cut
// short, and the message names the line instead of loading empty texts
// that would fail later with no line to look at.
TEST(CzytajDane, MissingBarLinesRefuseTheFileNamingTheLine)
{
    auto w = startowe_z(25, "2");
    w.resize(26);  // only the X of bar 1
    EXPECT_EQ(komunikat_bledu([&] { czytaj_dane(plik_z(w)); }),
              "Plik kończy się przed wierszem 27, w którym oczekiwano tekstu");
    w = startowe_z(25, "2");  // bar 1 whole, bar 2 missing
    EXPECT_EQ(komunikat_bledu([&] { czytaj_dane(plik_z(w)); }),
              "Plik kończy się przed wierszem 29, w którym oczekiwano tekstu");
}

// With no bars, line 26 on is what follows the bars: a bar's text there
// is refused, not read.
TEST(CzytajDane, LinesAfterTheLastBarAreNotRead)
{
    auto w = wiersze_startowe();
    w.push_back("anything");
    w.push_back("ąęł");
    const QByteArray bajty = plik_z(w) + "no line end";
    const TPlikDanych plik = czytaj_dane(bajty);
    ASSERT_EQ(plik.prety.size(), 1u);
    EXPECT_EQ(plik.prety[0].pole, "0");
    EXPECT_FALSE(plik.dwukierunkowe);
}

// The bar count is the field "liczba prętów" with its domain, a whole
// number from 1 to 50: anything else is refused as that field is at
// Calculate, naming the line besides, and the refusal names the field for
// the focus and for scripts. No count is replaced by another.
TEST(CzytajDane, BarCountIsAFieldWithItsDomain)
{
    const std::string poza_pl =
        "” leży poza przedziałem [1; 50]. Wpisz liczbę z tego przedziału.";
    const std::string poza_en =
        "\" is outside [1; 50]. Type a number in that range.";
    const std::string nie_pl =
        "” nie jest liczbą całkowitą. Wpisz liczbę całkowitą z przedziału "
        "[1; 50].";
    const std::string nie_en =
        "\" is not a whole number. Type a whole number in [1; 50].";
    const struct {
        const char* tekst;
        TPowodOdrzucenia powod;
        std::string pl, en;  // after the field's and the line's names
    } przypadki[] = {
        {"0", TPowodOdrzucenia::poza_dziedzina, ": „0" + poza_pl,
         ": \"0" + poza_en},
        {"-1", TPowodOdrzucenia::poza_dziedzina, ": „-1" + poza_pl,
         ": \"-1" + poza_en},
        {"-0", TPowodOdrzucenia::poza_dziedzina, ": „-0" + poza_pl,
         ": \"-0" + poza_en},
        {"51", TPowodOdrzucenia::poza_dziedzina, ": „51" + poza_pl,
         ": \"51" + poza_en},
        {"+0100", TPowodOdrzucenia::poza_dziedzina, ": „+0100" + poza_pl,
         ": \"+0100" + poza_en},
        {"1,5", TPowodOdrzucenia::nie_liczba, ": „1,5" + nie_pl,
         ": \"1,5" + nie_en},
        {"abc", TPowodOdrzucenia::nie_liczba, ": „abc" + nie_pl,
         ": \"abc" + nie_en},
        {" 4", TPowodOdrzucenia::nie_liczba, ": „ 4" + nie_pl,
         ": \" 4" + nie_en},
        {"4 ", TPowodOdrzucenia::nie_liczba, ": „4 " + nie_pl,
         ": \"4 " + nie_en},
        {"2147483648", TPowodOdrzucenia::nie_liczba, ": „2147483648" + nie_pl,
         ": \"2147483648" + nie_en},
        {"", TPowodOdrzucenia::nie_liczba,
         " jest puste. Wpisz liczbę całkowitą z przedziału [1; 50].",
         " is empty. Type a whole number in [1; 50]."},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::string("'") + p.tekst + "'");
        const QByteArray bajty = plik_z(startowe_z(25, p.tekst));
        for (const TJezyk jezyk : {jezyk_polski, jezyk_angielski}) {
            try {
                czytaj_dane(bajty, jezyk);
                ADD_FAILURE() << "not refused";
            } catch (const BladPolaPliku& b) {
                EXPECT_EQ(b.what(),
                          jezyk == jezyk_polski
                              ? "Pole „liczba prętów” w wierszu 25" + p.pl
                              : "Field \"number of bars\" in line 25" + p.en);
                EXPECT_EQ(b.odrzucenie().pole, &TTekstyDanych::licz_pret);
                EXPECT_EQ(b.odrzucenie().powod, p.powod);
                EXPECT_EQ(b.odrzucenie().tekst, p.tekst);
                EXPECT_FALSE(b.odrzucenie().kierunek_y);
            }
        }
    }
    // The line as it stands in the file, after blank lines before line 1.
    EXPECT_TRUE(komunikat_bledu([] {
                    czytaj_dane("\r\n\r\n" + plik_z(startowe_z(25, "0")));
                }).starts_with("Pole „liczba prętów” w wierszu 27: „0”"));
    // Within the domain, every count reads that many bars.
    for (const char* licz_pret : {"1", "+2", "07", "50"}) {
        SCOPED_TRACE(licz_pret);
        // Each count is followed by exactly that many bars, the i-th with area i, after resize(25)
        // drops the fresh window's bar. '+2' and '07' read as 2 and 7 for both the parser and
        // std::stoi, so the last bar's area is n − 1.
        auto w = startowe_z(25, licz_pret);
        w.resize(25);
        const int n = std::stoi(licz_pret);
        for (int i = 0; i < n; ++i) {
            w.insert(w.end(), {"0", "0", std::to_string(i)});
        }
        const TPlikDanych plik = czytaj_dane(plik_z(w));
        EXPECT_EQ(plik.licz_pret, n);
        ASSERT_EQ(plik.prety.size(), static_cast<std::size_t>(n));
        EXPECT_EQ(plik.prety.back().pole, std::to_string(n - 1));
    }
}

}  // namespace
}  // namespace kolvan
