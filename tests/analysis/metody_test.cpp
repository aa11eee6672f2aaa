#include "analysis/metody.h"

#include <gtest/gtest.h>

#include <cmath>

#include "analysis/bledy.h"
#include "przyklady.h"

namespace kolvan {
namespace {

using test::komunikat_bledu;
using test::przyklad_roboczy;
using test::uruchom;
using test::znaczace;

// The worked example, braced and unbraced, to its printed digits (three
// significant digits).
TEST(PrzykladRoboczy, BothMethodsReproduceThePrintedDigits)
{
    for (const bool usztywniony : {true, false}) {
        SCOPED_TRACE(usztywniony ? "braced" : "unbraced");
        const auto p = uruchom(przyklad_roboczy(usztywniony), usztywniony);
        ASSERT_EQ(p.wyniki.rodzaj, TRodzajWyniku::smukly) << p.wyniki.komunikat;

        const TWlasnosci& w = p.s.wlasnosci;
        EXPECT_NEAR(w.l0, 10.5, 1e-12);
        EXPECT_NEAR(w.n, 7.0 / 12, 1e-15);
        EXPECT_EQ(znaczace(w.Ecm, 3), 32.8);
        EXPECT_EQ(znaczace(w.lambda, 3), 60.6);
        EXPECT_DOUBLE_EQ(w.fi_ef, 1.05);
        EXPECT_EQ(w.M0e_obl, 22.0);

        const TPosrednieMNS& s = p.s.mns;
        EXPECT_NEAR(s.ro, 0.01, 1e-15);
        EXPECT_DOUBLE_EQ(s.k1_MNS, std::sqrt(1.5));
        EXPECT_EQ(s.k2_MNS, 0.20);
        EXPECT_EQ(s.Ks, 1.0);
        EXPECT_DOUBLE_EQ(s.Kc, std::sqrt(1.5) * 0.20 / 2.05);
        EXPECT_EQ(znaczace(s.Ecd, 3), 27.4);
        EXPECT_EQ(znaczace(s.EI, 3), 53.5);
        EXPECT_EQ(znaczace(s.NB, 3), 4790);
        EXPECT_EQ(znaczace(s.mnoznik, 3), 3.06);

        const TPosrednieMNK& k = p.s.mnk;
        EXPECT_DOUBLE_EQ(k.i_s, 0.25);
        EXPECT_DOUBLE_EQ(k.d, 0.55);
        EXPECT_EQ(znaczace(k.nu, 3), 1.20);
        EXPECT_EQ(k.n_bal, 0.4);
        EXPECT_EQ(znaczace(k.Kr, 2), 0.77);
        // (5.37): 0,35 + 30/200 - lambda/150, worked by hand.
        EXPECT_NEAR(k.beta, 0.0958548115672619648436, 0.0959 * 1e-9);
        EXPECT_EQ(znaczace(k.Kfi, 3), 1.10);
        EXPECT_EQ(znaczace(k.krzywizna0, 3), 8.79e-3);
        EXPECT_EQ(znaczace(k.krzywizna, 3), 7.46e-3);
        EXPECT_EQ(znaczace(k.e2, 3), 8.23e-2);
        EXPECT_EQ(znaczace(3000 * k.e2, 3), 247);

        const TWyniki& r = p.wyniki;
        if (usztywniony) {
            EXPECT_EQ(znaczace(r.MEd1_MNS, 3), 88.8);
            EXPECT_EQ(znaczace(r.MEd2_MNS, 3), 109);
            EXPECT_EQ(znaczace(r.MEde_MNS, 3), 309);
            EXPECT_EQ(r.MEd1_MNK, r.MEd1_MNS);
            EXPECT_EQ(r.MEd2_MNK, r.MEd2_MNS);
            EXPECT_EQ(znaczace(r.MEde_MNK, 3), 348);
        } else {
            EXPECT_EQ(znaczace(r.MEd1_MNS, 3), 272);
            EXPECT_EQ(znaczace(r.MEd2_MNS, 3), 333);
            EXPECT_EQ(r.MEde_MNS, 0.0);
            EXPECT_EQ(znaczace(r.MEd1_MNK, 3), 336);
            EXPECT_EQ(znaczace(r.MEd2_MNK, 3), 356);
            EXPECT_EQ(r.MEde_MNK, 0.0);
        }
    }
}

// A fixture of method inputs set directly, so that each test moves one
// value of the worked example to a boundary.
class Metody : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto p = uruchom(przyklad_roboczy(true), true);
        s = p.s;
    }
    std::string komunikat_MNS()
    {
        return komunikat_bledu([&] { metoda_MNS(s.dane, s.wlasnosci, s.mns); });
    }
    TStruktury s;
};

TEST_F(Metody, ReinforcementRatioTestIsStrict)
{
    s.wlasnosci.As = 0.002;
    s.wlasnosci.Ac = 1.0;
    EXPECT_EQ(komunikat_MNS(), "");
    s.wlasnosci.As = std::nextafter(0.002, 0.0);
    EXPECT_EQ(komunikat_MNS(), "ro < 0,002");
    s.wlasnosci.As = 0;
    EXPECT_EQ(komunikat_MNS(), "ro < 0,002");
}

TEST_F(Metody, K2IsCappedAtPointTwo)
{
    s.wlasnosci.n = 0.2;
    s.wlasnosci.lambda = 170;  // t = 0,2 exactly
    metoda_MNS(s.dane, s.wlasnosci, s.mns);
    EXPECT_EQ(s.mns.k2_MNS, 0.2);
    s.wlasnosci.lambda = 100;
    metoda_MNS(s.dane, s.wlasnosci, s.mns);
    EXPECT_DOUBLE_EQ(s.mns.k2_MNS, 0.2 * 100 / 170);
}

TEST_F(Metody, BucklingLoadEqualToNEdIsADivisionByZero)
{
    metoda_MNS(s.dane, s.wlasnosci, s.mns);
    s.dane.NEd = s.mns.NB;
    EXPECT_EQ(komunikat_MNS(), "Floating point division by zero");
    s.dane.NEd = std::nextafter(s.mns.NB, 1e9);
    EXPECT_EQ(komunikat_MNS(), "NB < NEd");
}

TEST_F(Metody, NegativeMomentsEnterWithTheirAbsoluteValues)
{
    const TMomenty dodatnie = metoda_MNS(s.dane, s.wlasnosci, s.mns);
    s.dane.M01 = -s.dane.M01;
    s.dane.M02 = -s.dane.M02;
    s.wlasnosci.M0e_obl = -s.wlasnosci.M0e_obl;
    const TMomenty ujemne = metoda_MNS(s.dane, s.wlasnosci, s.mns);
    EXPECT_EQ(ujemne.MEd1, dodatnie.MEd1);
    EXPECT_EQ(ujemne.MEd2, dodatnie.MEd2);
    EXPECT_EQ(ujemne.MEde, dodatnie.MEde);
    const TMomenty k = metoda_MNK(s.dane, s.wlasnosci, s.mnk);
    EXPECT_EQ(k.MEd1, dodatnie.MEd1);
}

TEST_F(Metody, CurvatureFactorsAtTheirBounds)
{
    // t = 1 in (5.36) gives Kr = 1; n = nu gives Kr = 0 and no e2.
    s.wlasnosci.n = 0.4;
    metoda_MNK(s.dane, s.wlasnosci, s.mnk);
    EXPECT_EQ(s.mnk.Kr, 1.0);
    s.wlasnosci.n = s.mnk.nu;
    metoda_MNK(s.dane, s.wlasnosci, s.mnk);
    EXPECT_EQ(s.mnk.Kr, 0.0);
    EXPECT_EQ(s.mnk.e2, 0.0);

    // beta * fi_ef <= 0 gives Kfi = 1.
    s.wlasnosci.n = 0.4;
    s.wlasnosci.fi_ef = 0;
    metoda_MNK(s.dane, s.wlasnosci, s.mnk);
    EXPECT_EQ(s.mnk.Kfi, 1.0);
}

// n > nu, NEd > Ac fcd + As fyd: the section does not carry NEd, and a
// negative Kr would lower the moment below the first-order one. Without
// bars i_s does not exist. Each refusal is the method's own message.
TEST_F(Metody, CurvatureMethodRefusesWhatItCannotDescribe)
{
    metoda_MNK(s.dane, s.wlasnosci, s.mnk);
    s.wlasnosci.n = std::nextafter(s.mnk.nu, 10.0);
    EXPECT_EQ(komunikat_bledu([&] { metoda_MNK(s.dane, s.wlasnosci, s.mnk); }),
              "NEd > Ac·fcd + As·fyd");
    s.wlasnosci.n = 0.5;
    s.wlasnosci.As = 0;
    EXPECT_EQ(komunikat_bledu([&] { metoda_MNK(s.dane, s.wlasnosci, s.mnk); }),
              "As = 0");
}

TEST_F(Metody, CurvatureFaults)
{
    // d = 0 needs h = 0 and Is = 0.
    s.dane.przekroj.h = 0;
    s.wlasnosci.Is = 0;
    EXPECT_EQ(komunikat_bledu([&] { metoda_MNK(s.dane, s.wlasnosci, s.mnk); }),
              "Floating point division by zero");
    s.wlasnosci.Is = -1e-4;
    EXPECT_EQ(komunikat_bledu([&] { metoda_MNK(s.dane, s.wlasnosci, s.mnk); }),
              "Invalid floating point operation");
}

// Each method runs whatever the other did: the run names the first that
// stopped and keeps the moments of the one that finished.
TEST(Analiza, OneMethodStoppingLeavesTheOther)
{
    // NEd 6500 kN above Ac fcd + As fyd = 6186,9 kN, l0 = 4,5 m: slender
    // (λ = 25,98 > λlim = 23,80) and NB = 26 076 kN > NEd.
    TTekstyDanych ponad_nu = przyklad_roboczy(true);
    ponad_nu.NEd = "6500";
    ponad_nu.L = "6";
    const auto a = uruchom(ponad_nu);
    ASSERT_EQ(a.wyniki.rodzaj, TRodzajWyniku::blad);
    EXPECT_EQ(a.wyniki.komunikat, "NEd > Ac·fcd + As·fyd");
    EXPECT_TRUE(a.wyniki.MNS_gotowe);
    EXPECT_FALSE(a.wyniki.MNK_gotowe);
    EXPECT_GT(a.wyniki.MEde_MNS, 0);
    EXPECT_EQ(a.wyniki.komunikat_MNK, a.wyniki.komunikat);

    // l0 = 22,5 m: NB = 1043 kN < NEd, the curvature method goes on.
    TTekstyDanych dlugi = przyklad_roboczy(true);
    dlugi.L = "30";
    const auto b = uruchom(dlugi);
    ASSERT_EQ(b.wyniki.rodzaj, TRodzajWyniku::blad);
    EXPECT_EQ(b.wyniki.komunikat, "NB < NEd");
    EXPECT_FALSE(b.wyniki.MNS_gotowe);
    EXPECT_TRUE(b.wyniki.MNK_gotowe);
    EXPECT_EQ(b.wyniki.MEde_MNS, 0.0);
    EXPECT_GT(b.wyniki.MEde_MNK, 0);
    EXPECT_EQ(b.wyniki.komunikat_MNS, "NB < NEd");

    // No bars: both stop, the stiffness method's message first.
    const auto c = uruchom(teksty_startowe(), false);
    ASSERT_EQ(c.wyniki.rodzaj, TRodzajWyniku::blad);
    EXPECT_EQ(c.wyniki.komunikat, "ro < 0,002");
    EXPECT_EQ(c.wyniki.komunikat_MNK, "As = 0");
}

// EN 1992-1-1 (5.35): d = h/2 + i_s with h the depth in the plane of
// bending, 2 r for the circle: the rectangle fields' h changes nothing.
// Circle r = 0,25, 2 x 12 cm² at y = ±0,2, the worked example's loads
// with NEd = 2000 kN: i_s = 0,2, d = 0,45, Kr = 0,91117, Kφ = 1, and by
// hand MEde = 290,2945 kNm (the height field 0,6 gave 268,72, 2,0 gave
// 155,42: up to 46 % below).
TEST(Analiza, CircleDepthIsItsDiameter)
{
    TTekstyDanych t = przyklad_roboczy(true);
    t.r = "0,25";
    t.prety[0].y = "0,2";
    t.prety[1].y = "-0,2";
    t.NEd = "2000";
    t.h = "0,6";
    const auto a = uruchom(t, true, ksztalt_kolo);
    t.h = "2,0";
    const auto b = uruchom(t, true, ksztalt_kolo);
    ASSERT_EQ(a.wyniki.rodzaj, TRodzajWyniku::smukly);
    EXPECT_DOUBLE_EQ(a.s.mnk.d, 0.45);
    EXPECT_NEAR(a.wyniki.MEde_MNK, 290.2944590324721, 1e-9);
    EXPECT_EQ(a.wyniki.MEde_MNK, b.wyniki.MEde_MNK);
    EXPECT_EQ(a.wyniki.MEde_MNS, b.wyniki.MEde_MNS);
}

}  // namespace
}  // namespace kolvan
