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
    std::set<std::string> kontrolki;
    for (const TPoleWejscia& p : pola_wejscia) {
        SCOPED_TRACE(p.kontrolka);
        ASSERT_NE(p.tekst, nullptr);
        ASSERT_NE(p.poczatkowy, nullptr);
        for (const TPoleWejscia& inne : pola_wejscia) {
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
        if (p.tekst == &T::licz_pret) {
            EXPECT_EQ(odczytaj_calkowita(p.poczatkowy), 1);
            EXPECT_EQ(p.wymiar, nullptr);
            continue;
        }
        const std::optional<double> liczba = odczytaj_liczbe(p.poczatkowy);
        ASSERT_TRUE(liczba.has_value());
        if (p.wymiar != nullptr) {
            ++wymiarow;
            EXPECT_EQ(p.zastepcza, *liczba);
        }
    }
    EXPECT_EQ(wymiarow, 7);
    EXPECT_EQ(pole_wejscia(&T::wsp).zastepcza, 0);
    EXPECT_EQ(odczytaj_liczbe(pole_wejscia(&T::wsp).poczatkowy), 1.4);
}

// What the core reads through pola_wymiarow, in the order of TPrzekroj.
TEST(PolaWejscia, DimensionFieldsAreTheTablesInSectionOrder)
{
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

// A text that is not a number in every field: wczytaj_dane gives each
// field the number of its initial text, the dimensions through the table
// and the other fields through the core's own fallbacks, which must agree.
TEST(PolaWejscia, ReadingFallsBackToTheInitialTexts)
{
    TTekstyDanych t = teksty_startowe();
    for (const TPoleWejscia& p : pola_wejscia) {
        if (p.tekst != &T::licz_pret) {
            t.*p.tekst = "x";
        }
    }
    TDane d;
    TWlasnosci w;
    ASSERT_TRUE(wczytaj_dane(t, reguly_wejscia, d, w).poprawne);

    const auto poczatkowa = [](std::string T::*tekst) {
        return odczytaj_liczbe(pole_wejscia(tekst).poczatkowy).value();
    };
    const struct {
        std::string T::*tekst;
        double TDane::*wartosc;
    } pola[] = {
        {&T::fck, &TDane::fck},
        {&T::wsp, &TDane::wsp},
        {&T::fyd, &TDane::fyd},
        {&T::Es, &TDane::Es},
        {&T::M01, &TDane::M01},
        {&T::M02, &TDane::M02},
        {&T::Teta1_K1, &TDane::teta1_k1},
        {&T::Teta2_K2, &TDane::teta2_k2},
        {&T::L, &TDane::L},
        {&T::NEd, &TDane::NEd},
        {&T::pelz, &TDane::pelz},
        {&T::Md_Mc, &TDane::Md_Mc},
        {&T::M0e, &TDane::M0e},
    };
    for (const auto& p : pola) {
        SCOPED_TRACE(pole_wejscia(p.tekst).kontrolka);
        EXPECT_EQ(d.*p.wartosc, poczatkowa(p.tekst));
    }
    EXPECT_EQ(czytaj_fck(t), poczatkowa(&T::fck));
    for (const TPoleWymiaru& wymiar : pola_wymiarow) {
        SCOPED_TRACE(pole_wejscia(wymiar.tekst).kontrolka);
        EXPECT_EQ(d.przekroj.*wymiar.wymiar, poczatkowa(wymiar.tekst));
    }
}

}  // namespace
}  // namespace kolvan
