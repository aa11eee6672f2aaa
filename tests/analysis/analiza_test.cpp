/*
 * Runs the whole analysis through test::uruchom and checks the stored properties, the kind of
 * result and the moments. Inputs are the start-up texts and the worked example. The tests cover a
 * fresh window, fractional and negative end moments, and the unbraced start-up case that stops at
 * the reinforcement test. They also check that one TStruktury reused across runs gives the same
 * numbers.
 */
#include "analysis/analiza.h"

#include <gtest/gtest.h>

#include "przyklady.h"

namespace kolvan {
namespace {

using test::uruchom;

TEST(Analiza, FreshWindowIsNotSlenderWithFirstOrderMoments)
{
    const auto p = uruchom(teksty_startowe());
    const TWlasnosci& w = p.s.wlasnosci;
    EXPECT_EQ(w.e_c, 0.0);
    EXPECT_DOUBLE_EQ(w.Ac, 0.24);
    EXPECT_EQ(w.As, 0.0);
    EXPECT_EQ(w.Is, 0.0);
    EXPECT_EQ(w.B, 1.0);
    EXPECT_DOUBLE_EQ(w.fi_ef, 1.05);
    EXPECT_DOUBLE_EQ(w.rm, 1.0 / 3);
    EXPECT_EQ(w.M0e_obl, 22.0);

    EXPECT_EQ(p.wyniki.rodzaj, TRodzajWyniku::niesmukly);
    EXPECT_NEAR(p.wyniki.MEd1_I, 13.7, 0.05);
    EXPECT_NEAR(p.wyniki.MEd2_I, 33.7, 0.05);
    // Exact equality, not near: the end moment 10 plus 300·ei, about 3,7 of the 13,7.
    EXPECT_EQ(p.wyniki.MEd1_I, 10 + 300 * w.ei);
    EXPECT_EQ(p.wyniki.MEd1_MNS, 0.0);
    EXPECT_EQ(p.wyniki.komunikat, "");
}

TEST(Analiza, FractionalAndNegativeEndMomentsEnterWhole)
{
    // Not slender: the first-order moments.
    TTekstyDanych t = teksty_startowe();
    t.M01 = "-10,75";
    t.M02 = "30,5";
    const auto p = uruchom(t);
    ASSERT_EQ(p.wyniki.rodzaj, TRodzajWyniku::niesmukly);
    // M01 of −10,75 enters as 10,75: its sign is dropped before NEd·ei is added.
    EXPECT_EQ(p.wyniki.MEd1_I, 10.75 + 300 * p.s.wlasnosci.ei);
    EXPECT_EQ(p.wyniki.MEd2_I, 30.5 + 300 * p.s.wlasnosci.ei);

    // Slender: both methods' first-order moments, braced.
    TTekstyDanych s = test::przyklad_roboczy(true);
    s.M01 = "10,5";
    s.M02 = "-30,25";
    const auto q = uruchom(s);
    ASSERT_EQ(q.wyniki.rodzaj, TRodzajWyniku::smukly) << q.wyniki.komunikat;
    // NEd is 3000 kN in the worked example, so this is the moment of the imperfection that every
    // end moment gains.
    const double NEd_ei = 3000 * q.s.wlasnosci.ei;
    EXPECT_EQ(q.wyniki.MEd1_MNS, 10.5 + NEd_ei);
    EXPECT_EQ(q.wyniki.MEd2_MNS, 30.25 + NEd_ei);
    EXPECT_EQ(q.wyniki.MEd1_MNK, 10.5 + NEd_ei);
    // The stiffness method's equivalent moment is (M0e + NEd·ei) times its magnifier mnoznik.
    EXPECT_EQ(q.wyniki.MEde_MNS,
              (q.s.wlasnosci.M0e_obl + NEd_ei) * q.s.mns.mnoznik);
}

TEST(Analiza, UnbracedFreshWindowStopsAtTheReinforcementRatio)
{
    // The false argument runs the case unbraced. The start-up inputs have no bars, so ro = 0 fails
    // the test against 0,002.
    const auto p = uruchom(teksty_startowe(), false);
    EXPECT_EQ(p.wyniki.rodzaj, TRodzajWyniku::blad);
    EXPECT_EQ(p.wyniki.komunikat, "ro < 0,002");
    EXPECT_EQ(p.wyniki.MEd1_MNS, 0.0);
    EXPECT_EQ(p.wyniki.MEd1_I, 0.0);
    EXPECT_EQ(p.s.mns.ro, 0.0);
    EXPECT_EQ(p.s.mns.Kc, 0.0);  // nothing computed after the test
}

TEST(Analiza, NothingOfAnEarlierRunInfluencesTheNext)
{
    TStruktury s;
    s.dane.usztywniony = true;
    TTekstyDanych t = test::przyklad_roboczy(true);
    ASSERT_TRUE(wczytaj_dane(t, reguly_wejscia, s.dane, s.wlasnosci).poprawne);
    // Three runs share one TStruktury: the worked example, the start-up inputs, then the example
    // again. Equal first and third results show that nothing from the middle run stays behind.
    const TWyniki pierwszy = analiza(s.dane, s.wlasnosci, s.mns, s.mnk);

    ASSERT_TRUE(
        wczytaj_dane(teksty_startowe(), reguly_wejscia, s.dane, s.wlasnosci)
            .poprawne);
    analiza(s.dane, s.wlasnosci, s.mns, s.mnk);

    ASSERT_TRUE(wczytaj_dane(t, reguly_wejscia, s.dane, s.wlasnosci).poprawne);
    const TWyniki trzeci = analiza(s.dane, s.wlasnosci, s.mns, s.mnk);
    EXPECT_EQ(trzeci.MEde_MNK, pierwszy.MEde_MNK);
    EXPECT_EQ(trzeci.MEd1_MNS, pierwszy.MEd1_MNS);
}

}  // namespace
}  // namespace kolvan
