#include "pola/pola_wejscia.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "analysis/skladnia.h"
#include "analysis/wczytaj_dane.h"

namespace kolvan {
namespace {

using T = TTekstyDanych;

TEST(PolaWejscia, EveryRowIsItsOwnTextAndControl)
{
    // Collects control names; if two rows shared one, the set ends smaller than the table and the
    // size check after the loop fails.
    std::set<std::string> kontrolki;
    for (const TPoleWejscia& p : pola_wejscia) {
        SCOPED_TRACE(p.kontrolka);
        ASSERT_NE(p.tekst, nullptr);
        ASSERT_NE(p.poczatkowy, nullptr);
        for (const TPoleWejscia& inne : pola_wejscia) {
            // Compares every pair of rows, so a member pointer used by two rows fails for both of
            // them.
            EXPECT_TRUE(&inne == &p || inne.tekst != p.tekst);
        }
        kontrolki.insert(p.kontrolka);
        EXPECT_EQ(pole_kontrolki(p.kontrolka), &p);
        EXPECT_EQ(&pole_wejscia(p.tekst), &p);
    }
    EXPECT_EQ(kontrolki.size(), pola_wejscia.size());
    EXPECT_EQ(pole_kontrolki("lbl_MNS_Med1_"), nullptr);
}

// The data file's layout: saved files rely on it, so it is written out
// here once, line by line, independently of the table.
TEST(PolaWejscia, RowsFollowTheDataFileLines)
{
    // Pairs each data-file line with the member it fills and its control; lines run 5 to 25 in
    // table order, so row i of pola_wejscia is line i + 5.
    const struct {
        int wiersz;
        std::string T::*tekst;
        const char* kontrolka;
    } plik[] = {
        {5, &T::fck, "lbe_fck_"},
        {6, &T::wsp, "lbe_wsp_"},
        {7, &T::bd1, "lbe_bd1_"},
        {8, &T::h, "lbe_h_"},
        {9, &T::bs, "lbe_bs_"},
        {10, &T::t1, "lbe_t1_"},
        {11, &T::bd2, "lbe_bd2_"},
        {12, &T::t2, "lbe_t2_"},
        {13, &T::r, "lbe_r_"},
        {14, &T::M01, "lbe_M01_"},
        {15, &T::M02, "lbe_M02_"},
        {16, &T::Teta1_K1, "lbe_Teta1_K1_"},
        {17, &T::Teta2_K2, "lbe_Teta2_K2_"},
        {18, &T::L, "lbe_L_"},
        {19, &T::NEd, "lbe_NEd_"},
        {20, &T::Md_Mc, "lbe_Md_Mc_"},
        {21, &T::pelz, "lbe_pelz_"},
        {22, &T::M0e, "lbe_M0e_"},
        {23, &T::fyd, "lbe_fyd_"},
        {24, &T::Es, "lbe_Es_"},
        {25, &T::licz_pret, "lbe_licz_pret_"},
    };
    // A row added to the table without its line here fails on the count before any row is
    // compared.
    ASSERT_EQ(std::size(plik), pola_wejscia.size());
    for (std::size_t i = 0; i < std::size(plik); ++i) {
        SCOPED_TRACE("line " + std::to_string(plik[i].wiersz));
        EXPECT_EQ(pola_wejscia[i].tekst, plik[i].tekst);
        EXPECT_STREQ(pola_wejscia[i].kontrolka, plik[i].kontrolka);
    }
}

TEST(PolaWejscia, InitialTextsAreNumbersAndDimensionsFallBackToThem)
{
    int wymiarow = 0;
    for (const TPoleWejscia& p : pola_wejscia) {
        SCOPED_TRACE(p.kontrolka);
        // licz_pret is the one integer field: its initial text reads as 1 and it has no dimension
        // member.
        if (p.tekst == &T::licz_pret) {
            EXPECT_EQ(odczytaj_calkowita(p.poczatkowy), 1);
            EXPECT_EQ(p.wymiar, nullptr);
            continue;
        }
        const std::optional<double> liczba = odczytaj_liczbe(p.poczatkowy);
        ASSERT_TRUE(liczba.has_value());
        if (p.wymiar != nullptr) {
            ++wymiarow;
            // A dimension row's fallback equals its initial number, so a dimension left unread
            // takes the value a fresh window shows.
            EXPECT_EQ(p.zastepcza, *liczba);
        }
    }
    EXPECT_EQ(wymiarow, 7);
    // A row without a dimension may keep a fallback unrelated to its text: wsp falls back to 0 yet
    // opens at 1.4.
    EXPECT_EQ(pole_wejscia(&T::wsp).zastepcza, 0);
    EXPECT_EQ(odczytaj_liczbe(pole_wejscia(&T::wsp).poczatkowy), 1.4);
}

// What the core reads through pola_wymiarow, in the order of TPrzekroj.
TEST(PolaWejscia, DimensionFieldsAreTheTablesInSectionOrder)
{
    // The table's own order is bd1, h, bs, t1, bd2, t2, r, so pola_wymiarow is checked by its own
    // position, not by row index.
    const double TPrzekroj::*kolejnosc[] = {
        &TPrzekroj::bd1, &TPrzekroj::bd2, &TPrzekroj::bs, &TPrzekroj::h,
        &TPrzekroj::t1,  &TPrzekroj::t2,  &TPrzekroj::r};
    ASSERT_EQ(std::size(kolejnosc), pola_wymiarow.size());
    for (std::size_t i = 0; i < pola_wymiarow.size(); ++i) {
        const TPoleWymiaru& w = pola_wymiarow[i];
        const TPoleWejscia& p = pole_wejscia(w.tekst);
        SCOPED_TRACE(p.kontrolka);
        EXPECT_EQ(w.wymiar, kolejnosc[i]);
        EXPECT_EQ(w.wymiar, p.wymiar);
        EXPECT_EQ(w.zastepcza, p.zastepcza);
    }
}

// The fields the run does not use fall back to their initial texts: every
// shape's dimension in the other shapes' runs, and M0e without transverse
// load. What the run uses is refused instead (tests/analysis).
TEST(PolaWejscia, UnusedFieldsFallBackToTheInitialTexts)
{
    TTekstyDanych t = teksty_startowe();
    for (const TPoleWejscia& p : pola_wejscia) {
        // Every dimension text and M0e become unreadable, so reading succeeds only if the circle's
        // run uses none of them but r.
        if (p.wymiar != nullptr || p.tekst == &T::M0e) {
            t.*p.tekst = "x";
        }
    }
    // The loop below compares r too, so the test expects this 0,3 to equal r's initial number.
    t.r = "0,3";  // the circle's one dimension
    TDane d;
    d.przekroj.ksztalt = ksztalt_kolo;
    TWlasnosci w;
    // Reading must succeed with ksztalt_kolo although every other shape's dimension holds "x".
    ASSERT_TRUE(wczytaj_dane(t, reguly_wejscia, d, w).poprawne);
    const auto poczatkowa = [](std::string T::*tekst) {
        return odczytaj_liczbe(pole_wejscia(tekst).poczatkowy).value();
    };
    for (const TPoleWymiaru& wymiar : pola_wymiarow) {
        SCOPED_TRACE(pole_wejscia(wymiar.tekst).kontrolka);
        EXPECT_EQ(d.przekroj.*wymiar.wymiar, poczatkowa(wymiar.tekst));
    }
    EXPECT_EQ(d.M0e, poczatkowa(&T::M0e));
}

// Every initial text lies in its field's domain (the fresh window runs),
// and the rules the reading gets are the table's rows.
TEST(PolaWejscia, InitialTextsLieInTheirDomains)
{
    for (const TPoleWejscia& p : pola_wejscia) {
        SCOPED_TRACE(p.kontrolka);
        // The dereferences rely on every initial text parsing, which the earlier test checks field
        // by field.
        const double v = p.tekst == &T::licz_pret
                             ? *odczytaj_calkowita(p.poczatkowy)
                             : *odczytaj_liczbe(p.poczatkowy);
        // M0e opens at 0, accepted while there is no transverse load.
        EXPECT_EQ(p.dziedzina.zawiera(v), p.tekst != &T::M0e);
        if (p.tekst != &T::licz_pret) {
            EXPECT_EQ(reguly_wejscia.pole(p.tekst).dziedzina.od,
                      p.dziedzina.od);
        }
    }
}

// The same member reads b, bd or bd1 by shape, and the k flag turns Teta2_K2's caption into k2,
// while NEd keeps its caption.
TEST(PolaWejscia, CaptionsFollowTheShapeAndTheKBox)
{
    const struct {
        std::string T::*tekst;
        std::uint8_t ksztalt;
        bool k;
        const char* podpis;
    } przypadki[] = {
        {&T::bd1, ksztalt_prostokat, false, "b [m]"},
        {&T::bd1, ksztalt_teownik, false, "bd [m]"},
        {&T::bd1, ksztalt_dwuteownik, false, "bd1 [m]"},
        {&T::t1, ksztalt_teownik, false, "t [m]"},
        {&T::t1, ksztalt_dwuteownik, false, "t1 [m]"},
        {&T::Teta1_K1, ksztalt_prostokat, false, "teta1 [rad]"},
        {&T::Teta2_K2, ksztalt_prostokat, true, "k2 [-]"},
        {&T::NEd, ksztalt_kolo, true, "NEd [kN]"},
    };
    for (const auto& c : przypadki) {
        EXPECT_EQ(podpis_pola(c.tekst, c.ksztalt, c.k, jezyk_polski), c.podpis);
    }
    EXPECT_EQ(podpis_pola(&T::pelz, 0, false, jezyk_angielski), "creep ratio");
    EXPECT_EQ(podpowiedz_pola(&T::fck, jezyk_polski), "Zakres: [12; 90]");
    EXPECT_EQ(podpowiedz_pola(&T::NEd, jezyk_angielski),
              "Range: (0; 10000000]");
    EXPECT_EQ(podpowiedz_pola(&T::M0e, jezyk_polski),
              "Zakres: [0,00001; 10000000]");
}

}  // namespace
}  // namespace kolvan
