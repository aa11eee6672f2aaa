/*
 * Checks that zastosuj copies into a TStanWejscia what czytaj_dane read from a data file, and
 * which earlier values survive. The files are built line by line with test::startowe_z and
 * test::plik_z or taken from the golden files. The state is checked after each call.
 */
#include "datafile/zastosuj.h"

#include <gtest/gtest.h>

#include <string>

#include "pomoc.h"

namespace kolvan {
namespace {

using test::plik_z;
using test::startowe_z;

// Only "0" and "1" set usztywniony; any other text, such as "7" or "-1", leaves the value it had,
// which is why each is tried over both true and false.
TEST(Zastosuj, BracedChoiceFollowsOnlyZeroOrOne)
{
    const struct {
        const char* wiersz;
        bool przed;
        bool po;
    } przypadki[] = {
        {"0", true, false},   {"0", false, false}, {"1", false, true},
        {"1", true, true},    {"7", true, true},   {"7", false, false},
        {"-1", false, false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(testing::Message() << p.wiersz << " over " << p.przed);
        TStanWejscia s;
        s.usztywniony = p.przed;
        zastosuj(czytaj_dane(plik_z(startowe_z(2, p.wiersz))), s);
        EXPECT_EQ(s.usztywniony, p.po);
    }
}

// The count as the up-down shows it (reading refuses one outside 1..50).
TEST(Zastosuj, CountFollowsTheUpDownAndRowsBeyondItKeepTheirTexts)
{
    const struct {
        int licz_pret;
        const char* w_pliku;
        const char* tekst;
    } przypadki[] = {
        {1, "1", "1"},
        {7, "+07", "7"},
        {50, "50", "50"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.w_pliku);
        // resize(25) keeps just the lines up to the count line, so exactly licz_pret rows of x, y
        // and pole follow it.
        auto w = startowe_z(25, p.w_pliku);
        w.resize(25);
        for (int i = 0; i < p.licz_pret; ++i) {
            w.insert(w.end(), {"x", "y", "pole"});
        }
        TStanWejscia s;
        // Every row starts with old texts, so the rows past the count show that zastosuj leaves
        // them alone.
        for (auto& pret : s.teksty.prety) {
            pret = {"stary x", "stary y", "stare pole"};
        }
        zastosuj(czytaj_dane(plik_z(w)), s);
        // The count text comes back as the up-down shows it, so "+07" becomes "7".
        EXPECT_EQ(s.teksty.licz_pret, p.tekst);
        for (int i = 0; i < maks_pretow; ++i) {
            SCOPED_TRACE(i + 1);
            const bool z_pliku = i < p.licz_pret;
            const TTekstyPreta& pret =
                s.teksty.prety[static_cast<std::size_t>(i)];
            EXPECT_EQ(pret.x, z_pliku ? "x" : "stary x");
            EXPECT_EQ(pret.y, z_pliku ? "y" : "stary y");
            EXPECT_EQ(pret.pole, z_pliku ? "pole" : "stare pole");
        }
    }
}

TEST(Zastosuj, ThetaTextsAreTheFilesWhateverTheFlag)
{
    for (const bool w_pliku : {true, false}) {
        for (const bool przed : {true, false}) {
            SCOPED_TRACE(testing::Message() << w_pliku << " over " << przed);
            // The flag line holds TRUE or FALSE, while w[15] and w[16] carry the Teta1_K1 and
            // Teta2_K2 texts, which must arrive whichever the flag is.
            auto w = startowe_z(4, w_pliku ? "TRUE" : "FALSE");
            w[15] = "0,25";
            w[16] = "0,35";
            TStanWejscia s;
            s.teksty.k1k2_podane = przed;
            zastosuj(czytaj_dane(plik_z(w)), s);
            EXPECT_EQ(s.teksty.k1k2_podane, w_pliku);
            EXPECT_EQ(s.teksty.Teta1_K1, "0,25");
            EXPECT_EQ(s.teksty.Teta2_K2, "0,35");
        }
    }
}

// The block turns bending about both axes on and brings its nine values;
// a file without it turns it off and leaves the inputs about y as they
// were, whatever the switch was before.
TEST(Zastosuj, BlockAboutYTurnsTheSwitchOnAndBringsItsValues)
{
    for (const bool przed : {true, false}) {
        SCOPED_TRACE(testing::Message() << "on before: " << przed);
        TStanWejscia s;
        s.teksty.dwukierunkowe = przed;
        s.teksty.kierunek_y.M01 = "stary";
        // The second zastosuj reuses s from the first, so the y texts it must keep are the ones
        // the two-way file brought in place of "stary".
        zastosuj(czytaj_dane(test::wzorzec("kolo_dwukierunkowe.txt")), s);
        test::oczekuj_rownych(s, test::stan_kola_dwukierunkowa());

        s.teksty.dwukierunkowe = przed;
        zastosuj(czytaj_dane(test::wzorzec("kolo_nieusztywniony.txt")), s);
        EXPECT_FALSE(s.teksty.dwukierunkowe);
        TStanWejscia oczekiwany = test::stan_kola();
        oczekiwany.teksty.kierunek_y =
            test::stan_kola_dwukierunkowa().teksty.kierunek_y;
        test::oczekuj_rownych(s, oczekiwany);
    }
}

}  // namespace
}  // namespace kolvan
