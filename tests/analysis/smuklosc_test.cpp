/*
 * Checks effective length, slenderness and the slenderness limit by running the whole Calculate
 * path through test::uruchom (wczytaj_dane, then analiza) on teksty_startowe with single fields
 * changed. Results are read from the TWlasnosci the run leaves behind: flexibilities k1 and k2, l0
 * by the braced or unbraced formula, the moment ratio rm, the equivalent moment, the factor C and
 * the rule that chose it. jest_smukly compares λ with its limit. Inputs that would fault that
 * arithmetic are refused by wczytaj_dane, which names the field through a member pointer. A TDane
 * changed after reading still makes analiza raise BladArytmetyczny.
 */
#include "analysis/smuklosc.h"

#include <gtest/gtest.h>

#include <cmath>

#include "przyklady.h"

namespace kolvan {
namespace {

using test::komunikat_bledu;
using test::uruchom;

TEST(Dlugosc, FreshWindowBracedComputesFlexibilitiesAndIsNotSlender)
{
    // Default texts, braced, rectangular section.
    const auto p = uruchom(teksty_startowe());
    const TWlasnosci& w = p.s.wlasnosci;
    // Worked by hand to 30 digits: k = theta/|M| x Ecm Ic / L x 10^6 with
    // Ecm = 22 x 5,8^0,3, then (5.15), (5.2), (5.14) and (5.13N).
    const auto blisko = [](double x, double oczekiwane) {
        // Relative tolerance of 1e-9 of the hand-worked value.
        EXPECT_NEAR(x, oczekiwane, oczekiwane * 1e-9);
    };
    // fcm is 58 from the default fck 50, divided by 10 before the power.
    EXPECT_NEAR(w.Ecm, 22 * std::pow(5.8, 0.3), 1e-12);
    blisko(w.k1, 536.801314919251102144);
    blisko(w.k2, 178.933771639750367381);
    blisko(w.l0, 4.99581683214935705004);
    blisko(w.ei, 0.0124895420803733926251);
    blisko(w.lambda, 28.8433619286349472716);
    blisko(w.lambda_lim, 120.746125822693110436);
    // λ of about 28,8 stays under a limit of about 120,7.
    EXPECT_FALSE(jest_smukly(w));
}

TEST(Dlugosc, EffectiveLengthByBracingAndTypedFlexibilities)
{
    // With typed k1 = k2 = 0,1 and L = 5, the braced formula gives 0,5·5·(1 + 0,1/0,55) ≈ 2,955.
    // Unbraced, √(1 + 10·0,01/0,2) = √1,5 ≈ 1,225 beats (1 + 0,1/1,1)² ≈ 1,190, so l0 = 5·√1,5. A
    // computed k from a θ near zero is raised to 0,1, which gives the braced value again.
    struct {
        const char* opis;
        bool usztywniony;
        bool k_podane;
        const char* k;
        double l0;
    } const przypadki[] = {
        {"braced, k = 0,1 typed", true, true, "0,1",
         0.5 * 5 * (1 + 0.1 / 0.55)},
        {"unbraced, k = 0,1 typed: sqrt(1,5) governs", false, true, "0,1",
         5 * std::sqrt(1.5)},
        {"braced, a tiny theta: k below 0,1 become 0,1", true, false, "1e-9",
         0.5 * 5 * (1 + 0.1 / 0.55)},
        {"unbraced, k1 = k2 = 0 typed: the limit of (5.16), l0 = L", false,
         true, "0", 5},
        {"braced, k1 = k2 = 0 typed: l0 = L/2", true, true, "0", 2.5},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.opis);
        TTekstyDanych t = teksty_startowe();
        t.k1k2_podane = c.k_podane;
        t.Teta1_K1 = t.Teta2_K2 = c.k;
        const auto p = uruchom(t, c.usztywniony);
        EXPECT_NEAR(p.s.wlasnosci.l0, c.l0, 1e-12);
    }

    // The default computed flexibilities, about 536,8 and 178,9, make the unbraced l0 about 183,2
    // m and λ above 1000.
    const auto nieusztywniony = uruchom(teksty_startowe(), false);
    // (5.16): 5 x sqrt(1 + 10 k1 k2 / (k1 + k2)), worked by hand.
    EXPECT_NEAR(nieusztywniony.s.wlasnosci.l0, 183.235046272412620,
                183.2 * 1e-9);
    EXPECT_GT(nieusztywniony.s.wlasnosci.lambda, 1000);
    EXPECT_TRUE(jest_smukly(nieusztywniony.s.wlasnosci));

    // Only computed flexibilities are lifted to 0,1 (third case above); a typed 0,05 is kept.
    TTekstyDanych male_k = teksty_startowe();
    male_k.k1k2_podane = true;
    male_k.Teta1_K1 = "0,05";
    EXPECT_EQ(uruchom(male_k).s.wlasnosci.k1, 0.05);  // no lower bound
}

TEST(Smuklosc, MomentRatioAndEquivalentMoment)
{
    // M0e_obl is 0,6·M02 + 0,4·M01, floored at 0,4·M02. So 10/30 gives 22, −10/30 gives 14, and
    // −30/30 gives 6, raised to 12. Two negative moments −20/−30 yield 26, the magnitude.
    struct {
        const char* M01;
        const char* M02;
        double rm, M0e_obl;
    } const przypadki[] = {
        {"10", "30", 1.0 / 3, 22},
        {"-10", "30", -1.0 / 3, 14},
        {"-30", "30", -1, 12},  // the 0,4 M02 floor
        {"-20", "-30", 2.0 / 3, 26},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(std::string(c.M01) + " / " + c.M02);
        TTekstyDanych t = teksty_startowe();
        t.M01 = c.M01;
        t.M02 = c.M02;
        const TWlasnosci w = uruchom(t).s.wlasnosci;
        EXPECT_DOUBLE_EQ(w.rm, c.rm);
        EXPECT_DOUBLE_EQ(w.M0e_obl, c.M0e_obl);
    }

    // The limit rises with C: M01 = -10 against M01 = 10.
    TTekstyDanych ujemny = teksty_startowe();
    ujemny.M01 = "-10";
    // The limit scales with C = 1,7 − rm, so rm = −1/3 against +1/3 multiplies it by 2,033/1,367 ≈
    // 1,49.
    EXPECT_DOUBLE_EQ(uruchom(ujemny).s.wlasnosci.lambda_lim /
                         uruchom(teksty_startowe()).s.wlasnosci.lambda_lim,
                     (1.7 + 1.0 / 3) / (1.7 - 1.0 / 3));

    // With transverse load the typed M0e is used as it stands.
    TTekstyDanych poprzeczne = teksty_startowe();
    poprzeczne.bez_obc_poprz = false;
    poprzeczne.M0e = "15";
    EXPECT_EQ(uruchom(poprzeczne).s.wlasnosci.M0e_obl, 15.0);
}

TEST(Smuklosc, ShortColumnIsNotSlenderWithFirstOrderMoments)
{
    TTekstyDanych t = teksty_startowe();
    t.L = "0,01";
    t.k1k2_podane = true;
    const auto p = uruchom(t);
    // L = 0,01 gives l0 ≈ 0,0059 with typed k = 0,1. The imperfection eccentricity l0/400 times
    // NEd 300 is added to each end moment.
    const double l0 = 0.5 * 0.01 * (1 + 0.1 / 0.55);
    EXPECT_NEAR(p.s.wlasnosci.l0, l0, 1e-15);
    EXPECT_LT(p.s.wlasnosci.lambda, 1);
    EXPECT_EQ(p.wyniki.rodzaj, TRodzajWyniku::niesmukly);
    EXPECT_NEAR(p.wyniki.MEd1_I, 10 + 300 * l0 / 400, 1e-12);
    EXPECT_NEAR(p.wyniki.MEd2_I, 30 + 300 * l0 / 400, 1e-12);
}

// EN 1992-1-1 5.8.3.1 (1): rm = 1 (C = 0,7) for an unbraced member, for a
// braced one with transverse load and for first-order moments from
// imperfections only; otherwise C = 1,7 - rm.
TEST(Smuklosc, FactorCFollowsTheRuleThatApplies)
{
    // Each case applies zmiana to the default texts before the run. Where both the unbraced rule
    // and the zero-moment rule apply, the unbraced one is recorded.
    struct {
        const char* opis;
        bool usztywniony;
        void (*zmiana)(TTekstyDanych&);
        TRegulaC regula;
        double C;
    } const przypadki[] = {
        {"braced, M01/M02 = 1/3", true, [](TTekstyDanych&) {}, TRegulaC::rm,
         1.7 - 1.0 / 3},
        {"unbraced, M01/M02 = 1/3", false, [](TTekstyDanych&) {},
         TRegulaC::nieusztywniony, 0.7},
        {"braced with transverse load", true,
         [](TTekstyDanych& t) {
             t.bez_obc_poprz = false;
             t.M0e = "15";
         },
         TRegulaC::obciazenie_poprzeczne, 0.7},
        {"braced, M01 = M02 = 0 (k typed)", true,
         [](TTekstyDanych& t) {
             // k has to be typed here, because computed k at an end without moment is refused when
             // the input is read.
             t.M01 = t.M02 = "0";
             t.k1k2_podane = true;
         },
         TRegulaC::momenty_zerowe, 0.7},
        {"unbraced and M01 = M02 = 0: unbraced names it", false,
         [](TTekstyDanych& t) {
             t.M01 = t.M02 = "0";
             t.k1k2_podane = true;
         },
         TRegulaC::nieusztywniony, 0.7},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.opis);
        TTekstyDanych t = teksty_startowe();
        c.zmiana(t);
        const auto p = uruchom(t, c.usztywniony);
        EXPECT_EQ(p.s.wlasnosci.regula_C, c.regula);
        EXPECT_DOUBLE_EQ(p.s.wlasnosci.C, c.C);
    }
}

// The worked example unbraced with L = 2 m: l0 = 2·√(1 + 5·0,6) = 4 m,
// λ = 4/0,17321 = 23,09. With C = 0,7 the limit is 17,96 (by hand:
// 20·0,826446·1,185749·0,7/√(7/12)): slender. The rule for braced
// members, C = 1,7 - 1/3, would have given 35,07: not slender.
TEST(Smuklosc, UnbracedColumnIsSlenderWhereOneSeventeenMinusRmWouldNotBe)
{
    TTekstyDanych t = test::przyklad_roboczy(false);
    t.L = "2";
    const auto p = uruchom(t, false);
    const TWlasnosci& w = p.s.wlasnosci;
    EXPECT_NEAR(w.l0, 4, 1e-12);
    EXPECT_NEAR(w.lambda, 23.094010767585030, 1e-9);
    EXPECT_NEAR(w.lambda_lim, 17.96291971060788, 1e-9);
    EXPECT_TRUE(jest_smukly(w));
    EXPECT_NEAR(w.lambda_lim * (1.7 - 1.0 / 3) / 0.7, 35.070462292139204, 1e-9);
}

TEST(Smuklosc, EqualSlendernessIsNotSlender)
{
    TWlasnosci w;
    w.lambda = w.lambda_lim = 35.07;
    EXPECT_FALSE(jest_smukly(w));
    // One step above the limit is slender; equality is not, so the comparison is strict.
    w.lambda = std::nextafter(w.lambda_lim, 100.0);
    EXPECT_TRUE(jest_smukly(w));
}

// Inputs that used to end in a bare arithmetic fault of the effective
// length and slenderness: each is refused, naming the field to mend.
TEST(Smuklosc, InputsThatFaultedTheArithmeticAreRefusedNamingTheField)
{
    using T = TTekstyDanych;
    struct Przypadek {
        const char* opis;
        void (*zmiana)(TTekstyDanych&);
        bool usztywniony;
        // Member pointer to the text field the refusal must name, compared with odrzucenie.pole.
        std::string T::*pole;
    };
    // M01 = 0 with computed k is refused on θ1. fi_ef is pelz times Md_Mc, so Md_Mc = 1 carries
    // pelz = −5 through. A typed k1 + k2 of 0 is pinned on the second flexibility.
    const Przypadek przypadki[] = {
        {"M01 = 0 with k computed", [](T& t) { t.M01 = "0"; }, true,
         &T::Teta1_K1},
        {"L = 0", [](T& t) { t.L = "0"; }, true, &T::L},
        {"typed k1 = -0,45, braced",
         [](T& t) {
             t.k1k2_podane = true;
             t.Teta1_K1 = "-0,45";
         },
         true, &T::Teta1_K1},
        {"typed k1 + k2 = 0, unbraced",
         [](T& t) {
             t.k1k2_podane = true;
             t.Teta1_K1 = "0,5";
             t.Teta2_K2 = "-0,5";
         },
         false, &T::Teta2_K2},
        {"fi_ef = -5",
         [](T& t) {
             t.pelz = "-5";
             t.Md_Mc = "1";
         },
         true, &T::pelz},
        {"NEd = 0", [](T& t) { t.NEd = "0"; }, true, &T::NEd},
        {"NEd = -300", [](T& t) { t.NEd = "-300"; }, true, &T::NEd},
        {"fck < -8", [](T& t) { t.fck = "-9"; }, true, &T::fck},
        {"fyd huge", [](T& t) { t.fyd = "1e308"; }, true, &T::fyd},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.opis);
        TTekstyDanych t = teksty_startowe();
        c.zmiana(t);
        const auto p = uruchom(t, c.usztywniony);
        // ASSERT stops the case when the input was wrongly accepted, since the named field is
        // meaningless then.
        ASSERT_FALSE(p.wczytanie.poprawne);
        EXPECT_EQ(p.wczytanie.odrzucenie.pole, c.pole);
    }
}

// The core keeps its own guard: given a section of no width, the
// arithmetic raises instead of carrying an infinity.
TEST(Smuklosc, ZeroWidthRectangleFaultsInTheCore)
{
    TStruktury s;
    s.dane.usztywniony = true;
    ASSERT_TRUE(
        wczytaj_dane(teksty_startowe(), reguly_wejscia, s.dane, s.wlasnosci)
            .poprawne);
    // Zeroing the width after a successful read bypasses the domain checks of wczytaj_dane and
    // reaches the core arithmetic directly.
    s.dane.przekroj.bd1 = 0;
    // Ic = 0 gives computed k1 = k2 = 0.1; no bar area: 0/0 in B.
    EXPECT_EQ(
        komunikat_bledu([&] { analiza(s.dane, s.wlasnosci, s.mns, s.mnk); }),
        "Invalid floating point operation");
    // The flexibilities are written before the fault, so they survive the raised error.
    EXPECT_EQ(s.wlasnosci.k1, 0.1);
    EXPECT_EQ(s.wlasnosci.k2, 0.1);
    // With a non-zero bar area the 0/0 becomes a non-zero value over zero, and the message changes
    // accordingly.
    s.dane.prety[0].pole = 3.14e-4;
    EXPECT_EQ(
        komunikat_bledu([&] { analiza(s.dane, s.wlasnosci, s.mns, s.mnk); }),
        "Floating point division by zero");
}

}  // namespace
}  // namespace kolvan
