/*
 * Checks the creep coefficient φ(∞,t0). pelzanie_z_h0 takes the notional size h0 in mm and fck
 * directly, while oblicz_pelzanie first derives Ac, u and h0 from a section and validates the
 * input. Results are compared with published values, with each branch evaluated by hand and with
 * the junction at fcm = 35 MPa. Refused input must throw BladDanychPelzania with its message in
 * the chosen language, and zero strength must throw BladArytmetyczny. The last tests cover the
 * cement class names and the step list that kroki_pelzania builds from a computed result.
 */
#include "pelzanie/pelzanie.h"

#include <gtest/gtest.h>

#include <cmath>

#include "pelzanie/kroki_pelzania.h"

namespace kolvan {
namespace {

// Sets only humidity, age at loading and cement class. u keeps its default, and the cases that
// need a given perimeter assign it afterwards.
TDanePelzania dane(double RH, double t0, TKlasaCementu klasa)
{
    TDanePelzania d;
    d.RH = RH;
    d.t0 = t0;
    d.klasa = klasa;
    return d;
}

// Published reference values of phi(inf, t0), from the creep tests of an
// open-source structural-codes library, recomputed at t = inf; to three
// decimals.
TEST(Pelzanie, PublishedReferenceValues)
{
    struct Przypadek {
        double h0, fcm, RH, t0;
        TKlasaCementu klasa;
        double phi;
    };
    const Przypadek przypadki[] = {
        {138.5, 43, 50, 7, TKlasaCementu::R, 2.585},
        {136.5, 38, 55, 7, TKlasaCementu::N, 3.105},
        {136.5, 28, 55, 7, TKlasaCementu::N, 3.776},
    };
    for (const Przypadek& c : przypadki) {
        SCOPED_TRACE(testing::Message() << "h0 = " << c.h0 << ", fcm = "
                                        << c.fcm << ", RH = " << c.RH);
        // The table stores fcm, so fck = fcm − 8 is passed. The tolerance 0,0005 is half a unit of
        // the third decimal.
        const TPelzanie w =
            pelzanie_z_h0(c.h0, c.fcm - 8, dane(c.RH, c.t0, c.klasa));
        EXPECT_NEAR(w.phi, c.phi, 0.0005);
    }
}

// Annex B evaluated by hand, one case per branch. Tolerance 5e-6 on
// values rounded to six decimals.
//   fcm = 30 (B.3a), h0 = 200, RH = 70: cbrt 200 = 5,848035,
//     phi_RH = 1 + 0,3/0,5848035 = 1,512993; beta(fcm) = 16,8/sqrt 30 =
//     3,067246; alpha_i = (35/30)^0,7, ^0,2, ^0,5.
//   N, t0 = 10: t0 stays 10; 10^0,2 = 1,584893, beta(t0) = 1/1,684893.
//   S, t0 = 20: 20^1,2 = 36,411; 20/(9/38,411 + 1) = 16,203435.
//   S, t0 = 1: 1/(9/3 + 1) = 0,25, raised to 0,5; beta = 1/(0,1 +
//     0,5^0,2) = 1,030343.
//   fcm = 48 (B.3b), h0 = 300, RH = 80, R, t0 = 1: 35/48 = 0,729167,
//     alpha1 = 0,801639, alpha2 = 0,938783, alpha3 = 0,853913; phi_RH =
//     (1 + 0,2/(0,1·6,694330)·alpha1)·alpha2 = 1,163620; beta(fcm) =
//     16,8/sqrt 48 = 2,424871; t0 = 1·(9/3 + 1) = 4, beta(t0) =
//     1/(0,1 + 4^0,2) = 0,704469.
TEST(Pelzanie, EachBranchByHand)
{
    struct Przypadek {
        const char* opis;
        double h0, fck, RH, t0;
        TKlasaCementu klasa;
        double alfa1, alfa2, alfa3, phi_RH, beta_fcm, t0_skor, beta_t0, phi;
    };
    const Przypadek przypadki[] = {
        {"fcm <= 35, cement N", 200, 22, 70, 10, TKlasaCementu::N, 1.113942,
         1.031310, 1.080123, 1.512993, 3.067246, 10.0, 0.593509, 2.754312},
        {"fcm <= 35, cement S", 200, 22, 70, 20, TKlasaCementu::S, 1.113942,
         1.031310, 1.080123, 1.512993, 3.067246, 16.203435, 0.541857, 2.514606},
        {"cement S, adjusted age below half a day", 200, 22, 70, 1,
         TKlasaCementu::S, 1.113942, 1.031310, 1.080123, 1.512993, 3.067246,
         0.5, 1.030343, 4.781535},
        {"fcm > 35, cement R", 300, 40, 80, 1, TKlasaCementu::R, 0.801639,
         0.938783, 0.853913, 1.163620, 2.424871, 4.0, 0.704469, 1.987751},
    };
    for (const Przypadek& c : przypadki) {
        SCOPED_TRACE(c.opis);
        const TPelzanie w =
            pelzanie_z_h0(c.h0, c.fck, dane(c.RH, c.t0, c.klasa));
        // fcm is always fck + 8. For example, fck 22 gives fcm 30 and branch (B.3a), while fck 40
        // gives fcm 48 and (B.3b).
        EXPECT_DOUBLE_EQ(w.fcm, c.fck + 8);
        EXPECT_NEAR(w.alfa1, c.alfa1, 5e-6);
        EXPECT_NEAR(w.alfa2, c.alfa2, 5e-6);
        EXPECT_NEAR(w.alfa3, c.alfa3, 5e-6);
        EXPECT_NEAR(w.phi_RH, c.phi_RH, 5e-6);
        EXPECT_NEAR(w.beta_fcm, c.beta_fcm, 5e-6);
        EXPECT_NEAR(w.t0_skor, c.t0_skor, 5e-6);
        EXPECT_NEAR(w.beta_t0, c.beta_t0, 5e-6);
        EXPECT_NEAR(w.phi0, c.phi, 5e-6);
        // At t = ∞ the result must equal the notional coefficient phi0 exactly, not just within
        // tolerance.
        EXPECT_DOUBLE_EQ(w.phi, w.phi0);
    }
}

// At fcm = 35 MPa (B.3a) applies, and (B.3b) gives the same there since
// alpha1 = alpha2 = 1: no jump between the branches.
TEST(Pelzanie, BothHumidityExpressionsMeetAtFcm35)
{
    // fck 27 gives fcm exactly 35, still (B.3a), where RH 60 gives 1 + (1 − 0,6)/(0,1·cbrt 200). A
    // millionth more selects (B.3b), whose alpha factors are then almost 1, so the two results
    // must agree within 1e-6.
    const TPelzanie na_granicy =
        pelzanie_z_h0(200, 27, dane(60, 28, TKlasaCementu::N));
    const TPelzanie powyzej =
        pelzanie_z_h0(200, 27.000001, dane(60, 28, TKlasaCementu::N));
    EXPECT_DOUBLE_EQ(na_granicy.phi_RH, 1 + 0.4 / (0.1 * std::cbrt(200.0)));
    EXPECT_NEAR(powyzej.phi_RH, na_granicy.phi_RH, 1e-6);
}

// The window's start-up rectangle 0,4 x 0,6, fck 50: Ac = 0,24 m²,
// u = 2 m, h0 = 240 mm; RH 50, t0 28, N: phi = 1,524 (by hand:
// alpha1 = (35/58)^0,7 = 0,702179, alpha2 = 0,903916, phi_RH = (1 +
// 0,5/(0,1·6,214465)·alpha1)·alpha2 = 1,414588, beta(fcm) = 2,205948,
// beta(t0) = 1/(0,1 + 28^0,2) = 0,488450).
TEST(Pelzanie, StartUpRectangleFromItsDimensions)
{
    // The fields are positional: shape 0 (the rectangle) takes its area 0,4·0,6 from bd1 and h.
    // TDanePelzania{} carries the defaults RH 50, t0 28 and class N that the hand values above
    // assume.
    const TPrzekroj p{0, 0.4, 0.4, 0.2, 0.6, 0.1, 0.1, 0.3};
    const TPelzanie w = oblicz_pelzanie(p, 50, TDanePelzania{}, jezyk_polski);
    EXPECT_NEAR(w.Ac, 0.24, 1e-15);
    EXPECT_NEAR(w.u, 2.0, 1e-15);
    // h0 = 2·Ac/u in mm: 2·0,24/2·1000 = 240.
    EXPECT_NEAR(w.h0, 240.0, 1e-12);
    EXPECT_NEAR(w.phi_RH, 1.414588, 5e-6);
    EXPECT_NEAR(w.phi, 1.524211, 5e-6);
    // liczba_pelzania rounds to the given number of decimals with a comma separator: 1,524211
    // becomes "1,52".
    EXPECT_EQ(liczba_pelzania(w.phi, 2), "1,52");

    // A column against a wall dries on three sides only.
    TDanePelzania przy_scianie;
    // A given u replaces the section's perimeter: h0 = 2·0,24/1,4·1000 ≈ 342,9 mm, and the larger
    // notional size must lower φ.
    przy_scianie.u = 1.4;
    const TPelzanie w2 = oblicz_pelzanie(p, 50, przy_scianie, jezyk_polski);
    EXPECT_NEAR(w2.h0, 2 * 0.24 / 1.4 * 1000, 1e-9);
    EXPECT_LT(w2.phi, w.phi);
}

// Each case must throw BladDanychPelzania. The accepted ranges, as the messages state them, are RH
// in [0; 100], t0 in (0; 36500] and u in (0; 1000]. A section without area is refused even when u
// is given, and the last case shows that RH is checked before the section.
TEST(Pelzanie, RefusedInputGivesItsMessageInBothLanguages)
{
    const TPrzekroj dobry{0, 0.4, 0.4, 0.2, 0.6, 0.1, 0.1, 0.3};
    TPrzekroj bez_pola = dobry;
    bez_pola.bd1 = 0;
    TPrzekroj kolo_bez_pola = dobry;
    kolo_bez_pola.ksztalt = ksztalt_kolo;
    kolo_bez_pola.r = -0.3;

    struct Przypadek {
        const char* opis;
        TPrzekroj p;
        double RH, t0;
        std::optional<double> u;
        const char* pl;
        const char* en;
    };
    const char* rh_pl =
        "wilgotność względna RH musi leżeć w przedziale [0; 100] %";
    const char* rh_en = "relative humidity RH must lie in [0; 100] %";
    const char* t0_pl =
        "wiek betonu w chwili obciążenia t0 musi leżeć w przedziale "
        "(0; 36500] dni";
    const char* t0_en =
        "age of concrete at loading t0 must lie in (0; 36500] days";
    const char* u_pl =
        "obwód wysychający u musi leżeć w przedziale (0; 1000] m";
    const char* u_en = "perimeter exposed to drying u must lie in (0; 1000] m";
    const char* a_pl = "przekrój nie ma pola, popraw jego wymiary";
    const char* a_en = "the section has no area, correct its dimensions";
    const Przypadek przypadki[] = {
        {"RH below 0", dobry, -0.1, 28, {}, rh_pl, rh_en},
        {"RH above 100", dobry, 100.5, 28, {}, rh_pl, rh_en},
        {"t0 = 0", dobry, 50, 0, {}, t0_pl, t0_en},
        {"t0 < 0", dobry, 50, -3, {}, t0_pl, t0_en},
        {"t0 above a hundred years", dobry, 50, 36500.5, {}, t0_pl, t0_en},
        {"u = 0", dobry, 50, 28, 0.0, u_pl, u_en},
        {"u < 0", dobry, 50, 28, -1.0, u_pl, u_en},
        {"u above 1000 m", dobry, 50, 28, 1e300, u_pl, u_en},
        {"rectangle of width 0", bez_pola, 50, 28, {}, a_pl, a_en},
        {"width 0 also with u given", bez_pola, 50, 28, 1.0, a_pl, a_en},
        {"circle of negative radius", kolo_bez_pola, 50, 28, {}, a_pl, a_en},
        {"RH is checked before the section",
         bez_pola,
         101,
         28,
         {},
         rh_pl,
         rh_en},
    };
    for (const Przypadek& c : przypadki) {
        SCOPED_TRACE(c.opis);
        // An empty u lets the perimeter come from the section. A set u is checked against its own
        // range.
        TDanePelzania d = dane(c.RH, c.t0, TKlasaCementu::N);
        d.u = c.u;
        // The same input runs once per language and only the message text may differ. Reaching
        // ADD_FAILURE means nothing was thrown.
        for (const TJezyk j : {jezyk_polski, jezyk_angielski}) {
            try {
                oblicz_pelzanie(c.p, 50, d, j);
                ADD_FAILURE() << "no error";
            } catch (const BladDanychPelzania& b) {
                EXPECT_STREQ(b.what(), j == jezyk_polski ? c.pl : c.en);
            }
        }
    }
}

TEST(Pelzanie, EdgesOfTheAcceptedRangePass)
{
    const TPrzekroj p{0, 0.4, 0.4, 0.2, 0.6, 0.1, 0.1, 0.3};
    // RH = 100: no drying creep, phi_RH = alpha2 for fcm > 35.
    const TPelzanie mokro =
        oblicz_pelzanie(p, 50, dane(100, 28, TKlasaCementu::N), jezyk_polski);
    // RH 100 removes the drying term, which leaves phi_RH = alpha2, since fck 50 gives fcm 58 >
    // 35.
    EXPECT_NEAR(mokro.phi_RH, mokro.alfa2, 1e-15);
    // The lower ends, RH 0 and a t0 of only 0,01 day with class R, must be accepted.
    EXPECT_NO_THROW(
        oblicz_pelzanie(p, 50, dane(0, 0.01, TKlasaCementu::R), jezyk_polski));
    // The upper ends: a hundred years, a kilometre of perimeter.
    TDanePelzania najwieksze = dane(50, 36500, TKlasaCementu::S);
    najwieksze.u = 1000;
    EXPECT_NO_THROW(oblicz_pelzanie(p, 50, najwieksze, jezyk_polski));
}

TEST(Pelzanie, ConcreteWithoutStrengthRaisesTheArithmeticError)
{
    const TPrzekroj p{0, 0.4, 0.4, 0.2, 0.6, 0.1, 0.1, 0.3};
    // fck −8 gives fcm 0. The input checks let it through, and the division-by-zero error of the
    // arithmetic is expected instead.
    try {
        oblicz_pelzanie(p, -8, TDanePelzania{}, jezyk_polski);
        ADD_FAILURE() << "no error";
    } catch (const BladArytmetyczny& b) {
        EXPECT_STREQ(b.what(), komunikat_dzielenie_przez_zero);
    }
}

TEST(Pelzanie, CementClassNames)
{
    // nazwa_klasy and klasa_z_nazwy must round-trip for all three classes.
    for (const TKlasaCementu k :
         {TKlasaCementu::S, TKlasaCementu::N, TKlasaCementu::R}) {
        EXPECT_EQ(klasa_z_nazwy(nazwa_klasy(k)), k);
    }
    // Matching is exact: lower case, a leading space, an empty name and a two-letter name all give
    // no class.
    for (const char* zla : {"", "n", "SN", "X", " N"}) {
        SCOPED_TRACE(zla);
        EXPECT_FALSE(klasa_z_nazwy(zla).has_value());
    }
}

// The steps name the branch taken and carry the values shown.
TEST(KrokiPelzania, StepsOfTheStartUpRectangle)
{
    const TPrzekroj p{0, 0.4, 0.4, 0.2, 0.6, 0.1, 0.1, 0.3};
    const TPelzanie w =
        oblicz_pelzanie(p, 50, TDanePelzania{}, jezyk_angielski);
    const auto kroki = kroki_pelzania(w, ksztalt_prostokat, jezyk_angielski);
    // Thirteen steps. wiersz_kroku joins a step's symbol, expression, value, note and clause as in
    // step 9 below, with comma decimals and a no-break space before the unit. Step 0 prints only
    // symbol, value and note.
    ASSERT_EQ(kroki.size(), 13u);
    EXPECT_EQ(kroki[0].uwaga, "Rectangle");
    EXPECT_EQ(kroki[0].wartosc, "0,2400\u00A0m²");
    EXPECT_EQ(kroki[1].uwaga, "whole perimeter of the section");
    EXPECT_EQ(kroki[2].symbol, "h_0");
    EXPECT_EQ(kroki[2].wartosc, "240,0\u00A0mm");
    // Step 7 names the humidity expression taken: fcm 58 takes (B.3b). Below, fck 20 gives fcm 28
    // and (B.3a).
    EXPECT_EQ(kroki[7].klauzula, "B.1 (1), (B.3b)");
    // For class N the exponent α is 0, so the adjusted age stays at 28,00 days.
    EXPECT_EQ(wiersz_kroku(kroki[9]),
              "t0 = t0,T·(9/(2 + t0,T^1,2) + 1)^α ≥ 0,5 = "
              "28,00·(9/(2 + 28,00^1,2) + 1)^0 = 28,00\u00A0days, cement N, "
              "α = 0  (B.1 (2), (B.9))");
    EXPECT_EQ(wiersz_kroku(kroki[0]), "Ac = 0,2400\u00A0m², Rectangle");
    EXPECT_EQ(kroki[12].symbol, "φ(∞,t_0)");
    EXPECT_EQ(kroki[12].wartosc, "1,524");

    const TPelzanie niska =
        oblicz_pelzanie(p, 20, TDanePelzania{}, jezyk_polski);
    const auto kroki_n = kroki_pelzania(niska, ksztalt_prostokat, jezyk_polski);
    EXPECT_EQ(kroki_n[7].klauzula, "B.1 (1), (B.3a)");
    EXPECT_EQ(kroki_n[4].uwaga, "nie wchodzi do φ_RH, f_cm ≤ 35 MPa");
    // Aggregate order: RH 50, t0 1, class S, no given u. For class S the exponent is shown as
    // (−1).
    const TPelzanie s =
        oblicz_pelzanie(p, 20, {50, 1, TKlasaCementu::S, {}}, jezyk_polski);
    EXPECT_EQ(kroki_pelzania(s, ksztalt_prostokat, jezyk_polski)[9].wyrazenie,
              "t_0,T·(9/(2 + t_0,T^1,2) + 1)^α ≥ 0,5 = "
              "1,00·(9/(2 + 1,00^1,2) + 1)^(−1)");
}

}  // namespace
}  // namespace kolvan
