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
    // t = 1 in (5.36) gives Kr = 1; n above nu gives a negative Kr and e2.
    s.wlasnosci.n = 0.4;
    metoda_MNK(s.dane, s.wlasnosci, s.mnk);
    EXPECT_EQ(s.mnk.Kr, 1.0);
    s.wlasnosci.n = 2.0;
    metoda_MNK(s.dane, s.wlasnosci, s.mnk);
    EXPECT_LT(s.mnk.Kr, 0.0);
    EXPECT_LT(s.mnk.e2, 0.0);

    // beta * fi_ef <= 0 gives Kfi = 1.
    s.wlasnosci.fi_ef = 0;
    metoda_MNK(s.dane, s.wlasnosci, s.mnk);
    EXPECT_EQ(s.mnk.Kfi, 1.0);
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

TEST(Analiza, ErrorInTheCurvatureMethodReportsNoMomentsOfEither)
{
    // A circle uses the hidden height in d = h/2 + i_s: with i_s = 0,25,
    // h = -0,5 gives d = 0 in the nominal curvature method only.
    TTekstyDanych t = przyklad_roboczy(true);
    t.h = "-0,5";
    const auto p = uruchom(t, true, ksztalt_kolo);
    EXPECT_EQ(p.wyniki.rodzaj, TRodzajWyniku::blad);
    EXPECT_EQ(p.wyniki.komunikat, "Floating point division by zero");
    EXPECT_EQ(p.wyniki.MEd1_MNS, 0.0);
    EXPECT_EQ(p.wyniki.MEde_MNS, 0.0);
    EXPECT_GT(p.s.mns.mnoznik, 1.0);  // the stiffness method did finish
}

TEST(Analiza, CircleHeightChangesOnlyTheCurvatureMoments)
{
    TTekstyDanych t = przyklad_roboczy(true);
    const auto a = uruchom(t, true, ksztalt_kolo);
    t.h = "0,8";
    const auto b = uruchom(t, true, ksztalt_kolo);
    ASSERT_EQ(a.wyniki.rodzaj, TRodzajWyniku::smukly);
    EXPECT_EQ(a.wyniki.MEde_MNS, b.wyniki.MEde_MNS);
    EXPECT_EQ(a.s.wlasnosci.lambda, b.s.wlasnosci.lambda);
    EXPECT_NE(a.wyniki.MEde_MNK, b.wyniki.MEde_MNK);
}

}  // namespace
}  // namespace kolvan
