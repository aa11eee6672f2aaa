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
    const auto p = uruchom(teksty_startowe());
    const TWlasnosci& w = p.s.wlasnosci;
    // Worked by hand to 30 digits: k = theta/|M| x Ecm Ic / L x 10^6 with
    // Ecm = 22 x 5,8^0,3, then (5.15), (5.2), (5.14) and (5.13N).
    const auto blisko = [](double x, double oczekiwane) {
        EXPECT_NEAR(x, oczekiwane, oczekiwane * 1e-9);
    };
    EXPECT_NEAR(w.Ecm, 22 * std::pow(5.8, 0.3), 1e-12);
    blisko(w.k1, 536.801314919251102144);
    blisko(w.k2, 178.933771639750367381);
    blisko(w.l0, 4.99581683214935705004);
    blisko(w.ei, 0.0124895420803733926251);
    blisko(w.lambda, 28.8433619286349472716);
    blisko(w.lambda_lim, 120.746125822693110436);
    EXPECT_FALSE(jest_smukly(w));
}

TEST(Dlugosc, EffectiveLengthByBracingAndTypedFlexibilities)
{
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
        {"braced, theta = 0: k become 0,1", true, false, "0",
         0.5 * 5 * (1 + 0.1 / 0.55)},
        {"braced, negative theta: k become 0,1", true, false, "-0,2",
         0.5 * 5 * (1 + 0.1 / 0.55)},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.opis);
        TTekstyDanych t = teksty_startowe();
        t.k1k2_podane = c.k_podane;
        t.Teta1_K1 = t.Teta2_K2 = c.k;
        const auto p = uruchom(t, c.usztywniony);
        EXPECT_NEAR(p.s.wlasnosci.l0, c.l0, 1e-12);
    }

    const auto nieusztywniony = uruchom(teksty_startowe(), false);
    // (5.16): 5 x sqrt(1 + 10 k1 k2 / (k1 + k2)), worked by hand.
    EXPECT_NEAR(nieusztywniony.s.wlasnosci.l0, 183.235046272412620,
                183.2 * 1e-9);
    EXPECT_GT(nieusztywniony.s.wlasnosci.lambda, 1000);
    EXPECT_TRUE(jest_smukly(nieusztywniony.s.wlasnosci));

    TTekstyDanych male_k = teksty_startowe();
    male_k.k1k2_podane = true;
    male_k.Teta1_K1 = "0,05";
    EXPECT_EQ(uruchom(male_k).s.wlasnosci.k1, 0.05);  // no lower bound
}

TEST(Smuklosc, MomentRatioAndEquivalentMoment)
{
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
    EXPECT_DOUBLE_EQ(uruchom(ujemny).s.wlasnosci.lambda_lim /
                         uruchom(teksty_startowe()).s.wlasnosci.lambda_lim,
                     (1.7 + 1.0 / 3) / (1.7 - 1.0 / 3));

    // With transverse load the typed M0e is used as it stands.
    TTekstyDanych poprzeczne = teksty_startowe();
    poprzeczne.bez_obc_poprz = false;
    poprzeczne.M0e = "15";
    EXPECT_EQ(uruchom(poprzeczne).s.wlasnosci.M0e_obl, 15.0);
}

TEST(Smuklosc, ZeroLengthIsNotSlenderWithFirstOrderMoments)
{
    TTekstyDanych t = teksty_startowe();
    t.L = "0";
    t.k1k2_podane = true;
    const auto p = uruchom(t);
    EXPECT_EQ(p.s.wlasnosci.l0, 0.0);
    EXPECT_EQ(p.s.wlasnosci.lambda, 0.0);
    EXPECT_EQ(p.wyniki.rodzaj, TRodzajWyniku::niesmukly);
    EXPECT_EQ(p.wyniki.MEd1_I, 10.0);
    EXPECT_EQ(p.wyniki.MEd2_I, 30.0);
}

TEST(Smuklosc, EqualSlendernessIsNotSlender)
{
    TWlasnosci w;
    w.lambda = w.lambda_lim = 35.07;
    EXPECT_FALSE(jest_smukly(w));
    w.lambda = std::nextafter(w.lambda_lim, 100.0);
    EXPECT_TRUE(jest_smukly(w));
}

// Arithmetic faults of the effective length and slenderness, each reached
// from typed input; the first faulting step decides the message.
TEST(Smuklosc, ArithmeticFaultsReachTheUserWithTheirMessage)
{
    struct Przypadek {
        const char* opis;
        void (*zmiana)(TTekstyDanych&);
        bool usztywniony;
        const char* komunikat;
    };
    const Przypadek przypadki[] = {
        {"M01 = 0 with k computed", [](TTekstyDanych& t) { t.M01 = "0"; }, true,
         "Floating point division by zero"},
        {"M01 = 0 and theta1 = 0",
         [](TTekstyDanych& t) {
             t.M01 = "0";
             t.Teta1_K1 = "0";
         },
         true, "Invalid floating point operation"},
        {"L = 0 with k computed", [](TTekstyDanych& t) { t.L = "0"; }, true,
         "Floating point division by zero"},
        {"typed k1 = -0,45, braced",
         [](TTekstyDanych& t) {
             t.k1k2_podane = true;
             t.Teta1_K1 = "-0,45";
         },
         true, "Floating point division by zero"},
        {"typed k1 = -1, unbraced",
         [](TTekstyDanych& t) {
             t.k1k2_podane = true;
             t.Teta1_K1 = "-1";
         },
         false, "Floating point division by zero"},
        {"typed k1 + k2 = 0, unbraced",
         [](TTekstyDanych& t) {
             t.k1k2_podane = true;
             t.Teta1_K1 = "0,5";
             t.Teta2_K2 = "-0,5";
         },
         false, "Floating point division by zero"},
        {"typed k1 = k2 = 0, unbraced",
         [](TTekstyDanych& t) {
             t.k1k2_podane = true;
             t.Teta1_K1 = t.Teta2_K2 = "0";
         },
         false, "Invalid floating point operation"},
        {"negative product under the root of (5.15)",
         [](TTekstyDanych& t) {
             t.k1k2_podane = true;
             t.Teta1_K1 = "-0,3";
         },
         true, "Invalid floating point operation"},
        {"fi_ef = -5",
         [](TTekstyDanych& t) {
             t.pelz = "-5";
             t.Md_Mc = "1";
         },
         true, "Floating point division by zero"},
        {"M01 = M02 = 0 with k typed",
         [](TTekstyDanych& t) {
             t.M01 = t.M02 = "0";
             t.k1k2_podane = true;
         },
         true, "Invalid floating point operation"},
        {"NEd = 0", [](TTekstyDanych& t) { t.NEd = "0"; }, true,
         "Floating point division by zero"},
        {"NEd = -300", [](TTekstyDanych& t) { t.NEd = "-300"; }, true,
         "Invalid floating point operation"},
        {"fck < -8", [](TTekstyDanych& t) { t.fck = "-9"; }, true,
         "Invalid floating point operation"},
        {"1 + 2 omega < 0",
         [](TTekstyDanych& t) { t.prety[0].pole = "-10000"; }, true,
         "Invalid floating point operation"},
        {"fyd huge: omega overflows",
         [](TTekstyDanych& t) {
             t.fyd = "1e308";
             t.prety[0].pole = "1e6";
         },
         true, "Floating point overflow"},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.opis);
        TTekstyDanych t = teksty_startowe();
        c.zmiana(t);
        EXPECT_EQ(komunikat_bledu([&] { uruchom(t, c.usztywniony); }),
                  c.komunikat);
    }
}

TEST(Smuklosc, ZeroWidthRectangle)
{
    TTekstyDanych t = teksty_startowe();
    t.bd1 = "0";
    // Ic = 0 gives computed k1 = k2 = 0.1 and no error in oblicz_dlugosc.
    TStruktury s;
    s.dane.usztywniony = true;
    ASSERT_TRUE(wczytaj_dane(t, reguly_wejscia, s.dane, s.wlasnosci).poprawne);
    EXPECT_EQ(
        komunikat_bledu([&] { analiza(s.dane, s.wlasnosci, s.mns, s.mnk); }),
        "Invalid floating point operation");  // no bar area: 0/0 in B
    EXPECT_EQ(s.wlasnosci.k1, 0.1);
    EXPECT_EQ(s.wlasnosci.k2, 0.1);

    t.prety[0].pole = "3,14";
    EXPECT_EQ(komunikat_bledu([&] { uruchom(t); }),
              "Floating point division by zero");
}

}  // namespace
}  // namespace kolvan
