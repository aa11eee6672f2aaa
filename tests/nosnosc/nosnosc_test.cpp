// Section resistance: the families of ultimate strain planes, the
// strain-plane integration, NRd,min, NRd,max, MRd at NEd and the check,
// against values worked out independently of the code.

#include "nosnosc/nosnosc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "analysis/przekroj.h"
#include "nosnosc/pomoc.h"

namespace kolvan {
namespace {

constexpr double pi = std::numbers::pi;

using test::dane;
using test::dwuteownik;
using test::kolo;
using test::prostokat;
using test::teownik;

// Relative closeness with an absolute floor.
void blisko(double v, double oczekiwane, double wzgl, double bezwzgl)
{
    EXPECT_NEAR(v, oczekiwane, std::max(wzgl * std::fabs(oczekiwane), bezwzgl));
}

// EN 1992-1-1 Table 3.1, the printed values: εc2 and εcu2 to 0.1 ‰, n to
// 0.05 (C30/37, C50/60, C70/85, C90/105).
TEST(Tablica31, ParametersMatchThePrintedTable)
{
    struct Wiersz {
        double fck, eps_c2, eps_cu2, n;
    };
    const Wiersz tablica[] = {
        {30, 2.0, 3.5, 2.0},  {50, 2.0, 3.5, 2.0}, {55, 2.2, 3.1, 1.75},
        {70, 2.4, 2.7, 1.45}, {90, 2.6, 2.6, 1.4},
    };
    for (const Wiersz& w : tablica) {
        SCOPED_TRACE(w.fck);
        const TParametryBetonu p = parametry_betonu(w.fck, 1.5);
        EXPECT_NEAR(p.eps_c2, w.eps_c2, 0.05);
        EXPECT_NEAR(p.eps_cu2, w.eps_cu2, 0.05);
        EXPECT_NEAR(p.n, w.n, 0.025);
        EXPECT_DOUBLE_EQ(p.fcd, w.fck / 1.5);
    }
}

// At 90 MPa the expression gives εc2 = 2.6005 ‰ > εcu2 = 2.6 ‰; εc2 is
// taken as εcu2.
TEST(Tablica31, EpsC2NeverExceedsEpsCu2)
{
    const TParametryBetonu p = parametry_betonu(90, 1.5);
    EXPECT_NEAR(p.eps_c2_wzor, 2.6005, 0.00005);
    EXPECT_GT(p.eps_c2_wzor, p.eps_cu2);
    EXPECT_EQ(p.eps_c2, p.eps_cu2);
}

// A rectangle without bars in region B, εc2 = 2 ‰, εcu2 = 3.5 ‰, n = 2:
// the stress block is α = 1 − εc2/(3 εcu2) = 17/21 of b x fcd, acting at
// 99/238 x below the top (the classical 0.810 and 0.416, e.g. Eurocode 2
// commentary tables of the parabola-rectangle block).
TEST(Nosnosc, RectangleWithoutBarsMatchesTheClosedFormStressBlock)
{
    const TModelNosnosci m(dane(prostokat(0.4, 0.6), {}), 0);
    for (const double x : {0.06, 0.3, 0.6}) {
        SCOPED_TRACE(x);
        const double t = 1 + x / 0.6;
        const double N = 17.0 / 21 * 0.4 * x * 20 * 1000;
        const double M = N * (0.3 - 99.0 / 238 * x);
        const TSily g = m.sily(TKierunek::gora, t);
        blisko(g.N, N, 1e-12, 0);
        blisko(g.M, M, 1e-12, 0);
        const TSily d = m.sily(TKierunek::dol, t);
        blisko(d.N, N, 1e-12, 0);
        blisko(d.M, -M, 1e-12, 0);
        EXPECT_NEAR(m.stan(TKierunek::gora, t).x, x, 1e-15);
    }
}

// Uniform εc2 (the end of C): (Ac less the displaced bars) fcd +
// Σ As min(Es εc2, fyd); a bar outside the outline displaces nothing.
TEST(Nosnosc, UniformEpsC2GivesConcreteLessHolesPlusSteel)
{
    const std::vector<TPret> prety = {{-0.15, 0.25, 5e-4},
                                      {0.15, 0.25, 5e-4},
                                      {0, -0.25, 8e-4},
                                      {0.3, 0, 2e-4}};  // outside
    struct Przypadek {
        double fyd, sigma_s;
    };
    for (const Przypadek c : {Przypadek{435, 400}, Przypadek{300, 300}}) {
        SCOPED_TRACE(c.fyd);
        const TModelNosnosci m(dane(prostokat(0.4, 0.6), prety, 30, 1.5, c.fyd),
                               0);
        const double Ac_netto = 0.24 - 5e-4 - 5e-4 - 8e-4;
        const double N = (Ac_netto * 20 + 20e-4 * c.sigma_s) * 1000;
        const double M = (5e-4 * 2 * (c.sigma_s - 20) * 0.25 -
                          8e-4 * (c.sigma_s - 20) * 0.25) *
                         1000;
        for (const TKierunek k : {TKierunek::gora, TKierunek::dol}) {
            const TSily s = m.sily(k, 3);
            blisko(s.N, N, 1e-13, 0);
            blisko(s.M, M, 1e-12, 1e-12);
        }
    }
}

// Bars all above the C pivot and still elastic at εc2 (435 MPa > Es εc2 =
// 400 MPa): the top family's largest N lies inside C, above uniform εc2.
TEST(Nosnosc, LargestNOfAFamilyCanLieInsideC)
{
    const TModelNosnosci m(dane(prostokat(0.4, 0.6), {{0, 0.25, 20e-4}}), 0);
    const auto mg = m.maksimum(TKierunek::gora);
    const double N3 = m.sily(TKierunek::gora, 3).N;
    EXPECT_GT(mg.t, 2);
    EXPECT_LT(mg.t, 3);
    EXPECT_GT(mg.N, N3);
    // A maximum: no larger N on a fine sweep of C.
    for (int i = 0; i <= 1000; ++i) {
        EXPECT_LE(m.sily(TKierunek::gora, 2 + i / 1000.0).N,
                  mg.N * (1 + 1e-14));
    }
    // The bottom family (bars below its pivot) rises to the end of C.
    EXPECT_EQ(m.maksimum(TKierunek::dol).t, 3);
}

TEST(Nosnosc, PureTensionIsMinusFydTimesSteelArea)
{
    const TNosnosc n = oblicz_nosnosc(dane(kolo(0.3), {{0, 0.2, 3e-4},
                                                       {0.2, 0, 2.5e-4},
                                                       {-0.2, 0, 2.5e-4},
                                                       {0, -0.2, 7e-4}}),
                                      0, 0);
    ASSERT_TRUE(n.ma_zakres);
    blisko(n.NRd_min, -435 * 15e-4 * 1000, 1e-15, 0);
}

// Checks MRd at NEd by what defines it: the plane of the family whose N
// is NEd.
void sprawdz_plaszczyzne(const TNosnosc& n, double NEd)
{
    EXPECT_NEAR(n.przy_NEd_gora.N, NEd, 1e-11 * (std::fabs(NEd) + 1000));
    EXPECT_NEAR(n.przy_NEd_dol.N, NEd, 1e-11 * (std::fabs(NEd) + 1000));
}

TEST(Nosnosc, DoublySymmetricSectionHasEqualResistanceInBothSenses)
{
    const TDane d =
        dane(dwuteownik(0.5, 0.5, 0.2, 0.7, 0.12, 0.12), {{-0.2, 0.3, 6e-4},
                                                          {0.2, 0.3, 6e-4},
                                                          {-0.2, -0.3, 6e-4},
                                                          {0.2, -0.3, 6e-4},
                                                          {0, 0, 4e-4}});
    for (const double NEd : {-800.0, 0.0, 1000.0, 3000.0, 5000.0}) {
        SCOPED_TRACE(NEd);
        const TNosnosc n = oblicz_nosnosc(d, 0, NEd);
        ASSERT_TRUE(n.ma_MRd);
        sprawdz_plaszczyzne(n, NEd);
        blisko(n.MRd_gora, n.MRd_dol, 1e-9, 1e-9 * 20 * 0.2 * 0.7 * 1000);
        EXPECT_GT(n.MRd_gora, 0);
    }
}

// The T's flange gives more compression zone on top: compressing the top
// carries more moment near NEd = 0 than compressing the bottom.
TEST(Nosnosc, TSectionHasUnequalResistances)
{
    const TPrzekroj p = teownik(0.8, 0.25, 0.6, 0.12);
    const TDane d = dane(p, {{-0.08, 0.25, 4e-4},
                             {0.08, 0.25, 4e-4},
                             {-0.08, -0.25, 8e-4},
                             {0.08, -0.25, 8e-4}});
    const double e_c = oblicz_os_obojetna(p);
    for (const double NEd : {0.0, 500.0}) {
        SCOPED_TRACE(NEd);
        const TNosnosc n = oblicz_nosnosc(d, e_c, NEd);
        ASSERT_EQ(n.powod, TPowodNosnosci::brak);
        sprawdz_plaszczyzne(n, NEd);
        EXPECT_GT(n.MRd_gora, 1.05 * n.MRd_dol);
    }
}

// The concrete law written here on its own, for the independent
// integrations below.
double sigma_c(double e, double fcd, double ec2, double n)
{
    if (e <= 0) {
        return 0;
    }
    return e >= ec2 ? fcd : fcd * (1 - std::pow(1 - e / ec2, n));
}

double sigma_s(double e, double Es, double fyd)
{
    return std::max(-fyd, std::min(fyd, Es * e));
}

// A circle with eight bars on a ring, fck 30 (n = 2) and fck 70 (n non-
// integer): the resultant of every kind of plane against a composite
// Simpson rule over θ (y = r sin θ) with 2 000 000 intervals and the bars
// summed here.
TEST(Nosnosc, CircleMatchesAFineIndependentIntegration)
{
    const double r = 0.3, rp = 0.24, Ap = 3.14e-4;
    std::vector<TPret> prety;
    for (int i = 0; i < 8; ++i) {
        const double fi = 2 * pi * i / 8 + 0.1;
        prety.push_back({rp * std::cos(fi), rp * std::sin(fi), Ap});
    }
    for (const double fck : {30.0, 70.0}) {
        const TDane d = dane(kolo(r), prety, fck);
        const TModelNosnosci m(d, 0);
        const TParametryBetonu b = parametry_betonu(fck, 1.5);
        for (const TKierunek k : {TKierunek::gora, TKierunek::dol}) {
            for (const double t : {0.3, 0.8, 1.0, 1.4, 1.95, 2.3, 2.9}) {
                SCOPED_TRACE(testing::Message()
                             << "fck " << fck << " t " << t << " gora "
                             << (k == TKierunek::gora));
                const TPlaszczyzna pl = m.plaszczyzna(k, t);
                const int n = 2000000;
                const double h = pi / n;
                double N = 0, M = 0;
                for (int i = 0; i <= n; ++i) {
                    const double th = -pi / 2 + i * h;
                    const double w = (i == 0 || i == n) ? 1 : (i % 2 ? 4 : 2);
                    const double y = r * std::sin(th);
                    const double c = std::cos(th);
                    const double f =
                        sigma_c(pl.a + pl.k * y, b.fcd, b.eps_c2 / 1000, b.n) *
                        2 * r * r * c * c;
                    N += w * f;
                    M += w * f * y;
                }
                N *= h / 3 * 1000;
                M *= h / 3 * 1000;
                for (const TPret& p : prety) {
                    const double e = pl.a + pl.k * p.y;
                    const double s = sigma_s(e, 200000, 435) -
                                     sigma_c(e, b.fcd, b.eps_c2 / 1000, b.n);
                    N += p.pole * s * 1000;
                    M += p.pole * s * p.y * 1000;
                }
                const TSily s = m.sily(pl);
                const double skala = b.fcd * pi * r * r * 1000;
                blisko(s.N, N, 1e-9, 1e-10 * skala);
                blisko(s.M, M, 1e-9, 1e-10 * skala * 2 * r);
            }
        }
    }
}

// The same for an I-section with fck 70: the bands' closed forms against a
// composite Simpson rule over y.
TEST(Nosnosc, ISectionMatchesAFineIndependentIntegration)
{
    const TPrzekroj p = dwuteownik(0.6, 0.35, 0.2, 0.8, 0.15, 0.1);
    const double e_c = oblicz_os_obojetna(p);
    const TDane d = dane(p, {{0, 0.34, 10e-4}, {0, -0.35, 6e-4}}, 70);
    const TModelNosnosci m(d, e_c);
    const TParametryBetonu b = parametry_betonu(70, 1.5);
    const auto szerokosc = [&](double y) {
        if (y > 0.4 - 0.15) {
            return 0.6;
        }
        return y < -0.4 + 0.1 ? 0.35 : 0.2;
    };
    for (const TKierunek k : {TKierunek::gora, TKierunek::dol}) {
        for (const double t : {0.5, 1.2, 1.9, 2.4}) {
            SCOPED_TRACE(t);
            const TPlaszczyzna pl = m.plaszczyzna(k, t);
            double N = 0, M = 0;
            // Simpson per band, so that no interval straddles a width step.
            const double granice[] = {-0.4, -0.3, 0.25, 0.4};
            for (int j = 0; j < 3; ++j) {
                const int n = 1000000;
                const double h = (granice[j + 1] - granice[j]) / n;
                const double bb =
                    szerokosc(0.5 * (granice[j] + granice[j + 1]));
                for (int i = 0; i <= n; ++i) {
                    const double y = granice[j] + i * h;
                    const double w = (i == 0 || i == n) ? 1 : (i % 2 ? 4 : 2);
                    const double f =
                        sigma_c(pl.a + pl.k * y, b.fcd, b.eps_c2 / 1000, b.n) *
                        bb * h / 3 * w * 1000;
                    N += f;
                    M += f * (y - e_c);
                }
            }
            for (const TPret& pr : d.prety) {
                const double e = pl.a + pl.k * pr.y;
                const double s = sigma_s(e, 200000, 435) -
                                 sigma_c(e, b.fcd, b.eps_c2 / 1000, b.n);
                N += pr.pole * s * 1000;
                M += pr.pole * s * (pr.y - e_c) * 1000;
            }
            const TSily s = m.sily(pl);
            blisko(s.N, N, 1e-9, 1e-10 * b.fcd * 0.2 * 1000);
            blisko(s.M, M, 1e-9, 1e-10 * b.fcd * 0.2 * 0.8 * 1000);
        }
    }
}

// NEd outside [NRd,min, NRd,max], and a sense with no moment left.
TEST(Nosnosc, NoResistanceOutsideTheRangeOrWithANonPositiveMoment)
{
    const TDane d = dane(prostokat(0.4, 0.6), {{0, 0.25, 20e-4}});
    const TNosnosc zakres = oblicz_nosnosc(d, 0, 0);
    ASSERT_TRUE(zakres.ma_MRd);
    for (const double NEd : {zakres.NRd_min - 1, zakres.NRd_max + 1}) {
        const TNosnosc n = oblicz_nosnosc(d, 0, NEd);
        EXPECT_EQ(n.powod, TPowodNosnosci::NEd_poza_zakresem);
        EXPECT_TRUE(n.ma_zakres);
        EXPECT_FALSE(n.ma_MRd);
    }
    // One-sided steel near NRd,max: compressing the bottom leaves the top
    // bars' compression above the axis, a moment of the other sense.
    const TNosnosc n = oblicz_nosnosc(d, 0, zakres.NRd_max - 1);
    EXPECT_EQ(n.powod, TPowodNosnosci::opor_niedodatni);
    EXPECT_TRUE(n.ma_MRd);
    EXPECT_LE(n.MRd_dol, 0);
    EXPECT_GT(n.MRd_gora, 0);
}

// Input the model does not cover: the reason and the message in both
// languages.
TEST(Nosnosc, InputOutsideTheModelGivesItsReason)
{
    struct Przypadek {
        const char* opis;
        TDane d;
        TPowodNosnosci powod;
        const char* pl;
        const char* en;
    };
    const std::vector<TPret> prety = {{0, 0.25, 1e-3}, {0, -0.25, 1e-3}};
    TDane t_gruba = dane(teownik(0.4, 0.2, 0.6, 0.6), prety);
    TDane i_gruba = dane(dwuteownik(0.4, 0.4, 0.2, 0.6, 0.3, 0.3), prety);
    const Przypadek przypadki[] = {
        {"fck 0", dane(prostokat(0.4, 0.6), prety, 0),
         TPowodNosnosci::fck_poza_zakresem,
         "nośność przekroju liczona jest dla fck z przedziału (0; 90] MPa",
         "section resistance is computed for fck in (0; 90] MPa"},
        {"fck 90,5", dane(prostokat(0.4, 0.6), prety, 90.5),
         TPowodNosnosci::fck_poza_zakresem, nullptr, nullptr},
        {"b 0", dane(prostokat(0, 0.6), prety),
         TPowodNosnosci::wymiar_niedodatni,
         "wymiary przekroju muszą być dodatnie",
         "section dimensions must be positive"},
        {"r -0,3", dane(kolo(-0.3), prety), TPowodNosnosci::wymiar_niedodatni,
         nullptr, nullptr},
        {"T t1 = h", t_gruba, TPowodNosnosci::polka_za_gruba,
         "grubość półek musi być mniejsza od h",
         "flange thickness must be less than h"},
        {"I t1 + t2 = h", i_gruba, TPowodNosnosci::polka_za_gruba, nullptr,
         nullptr},
        {"wsp 0", dane(prostokat(0.4, 0.6), prety, 30, 0),
         TPowodNosnosci::wsp_niedodatni, "częściowy wsp. musi być dodatni",
         "partial factor must be positive"},
        {"fyd 0", dane(prostokat(0.4, 0.6), prety, 30, 1.5, 0),
         TPowodNosnosci::fyd_niedodatnie, "fyd musi być dodatnie",
         "fyd must be positive"},
        {"Es 0", dane(prostokat(0.4, 0.6), prety, 30, 1.5, 435, 0),
         TPowodNosnosci::Es_niedodatni, "Es musi być dodatni",
         "Es must be positive"},
        {"negative area", dane(prostokat(0.4, 0.6), {{0, 0.25, -1e-4}}),
         TPowodNosnosci::ujemne_pole, "pole pręta nie może być ujemne",
         "bar area must not be negative"},
        {"fyd > Es eud", dane(prostokat(0.4, 0.6), prety, 30, 1.5, 500, 10),
         TPowodNosnosci::fyd_ponad_Es_eud,
         "fyd > Es·εud: stal nie osiąga granicy plastyczności",
         "fyd > Es·εud: the steel does not yield"},
        {"bar above the top", dane(prostokat(0.4, 0.6), {{0, 0.35, 1e-3}}),
         TPowodNosnosci::brak_preta_ponizej,
         "brak pręta poniżej ściskanej krawędzi przekroju",
         "no bar below the compressed edge of the section"},
        {"bar on the top fibre", dane(prostokat(0.4, 0.6), {{0, 0.3, 1e-3}}),
         TPowodNosnosci::brak_preta_ponizej, nullptr, nullptr},
        {"bar far below",
         dane(prostokat(0.4, 0.6), {{0, 0.25, 1e-3}, {0, -9, 1e-3}}),
         TPowodNosnosci::granica_AB_poza,
         "pręt leży zbyt daleko poza przekrojem",
         "a bar lies too far outside the section"},
    };
    for (const Przypadek& c : przypadki) {
        SCOPED_TRACE(c.opis);
        EXPECT_EQ(blad_danych_nosnosci(c.d), c.powod);
        const TNosnosc n = oblicz_nosnosc(c.d, 0, 100);
        EXPECT_EQ(n.powod, c.powod);
        EXPECT_FALSE(n.ma_zakres);
        if (c.pl) {
            EXPECT_EQ(komunikat_nosnosci(c.powod, jezyk_polski), c.pl);
            EXPECT_EQ(komunikat_nosnosci(c.powod, jezyk_angielski), c.en);
        }
    }
    // Bars of zero area are no bars: a section without steel is covered.
    EXPECT_EQ(blad_danych_nosnosci(dane(prostokat(0.4, 0.6), {{0, 0, 0}})),
              TPowodNosnosci::brak);
}

// The diagram goes round once: the top family from uniform tension up,
// the bottom family back, each through its region boundaries, with at
// least 100 distinct points per sense.
TEST(Nosnosc, CurveGoesRoundOnceThroughTheRegionBoundaries)
{
    const TDane d =
        dane(prostokat(0.4, 0.6), {{0, 0.25, 12e-4}, {0, -0.25, 12e-4}});
    const TModelNosnosci m(d, 0);
    const auto k = krzywa_interakcji(m);
    EXPECT_EQ(k.front(), k.back());
    EXPECT_DOUBLE_EQ(k.front()[0], -435 * 24e-4 * 1000);
    const std::vector<double> ts = punkty_krzywej(m);
    for (const double t : {1.0, 2.0, 3.0}) {
        EXPECT_NE(std::find(ts.begin(), ts.end(), t), ts.end()) << t;
        for (const TKierunek kier : {TKierunek::gora, TKierunek::dol}) {
            const TSily s = m.sily(kier, t);
            const std::array<double, 2> p{s.N, s.M};
            EXPECT_NE(std::find(k.begin(), k.end(), p), k.end()) << t;
        }
    }
    // Top family on the side M ≥ 0, bottom family on M ≤ 0, no point
    // twice in a row.
    std::size_t gora = 0, dol = 0;
    for (std::size_t i = 0; i < k.size(); ++i) {
        if (i > 0) {
            EXPECT_NE(k[i], k[i - 1]) << i;
        }
        gora += k[i][1] > 0;
        dol += k[i][1] < 0;
    }
    EXPECT_GE(gora, 100u);
    EXPECT_GE(dol, 100u);
}

// The check: MEd = max(|MEd1|, |MEd2|, |MEde|, NEd e0) per outcome,
// η = MEd / min(MRd_gora, MRd_dol).
TEST(Sprawdzenie, UtilisationUsesTheWeakerSenseAndTheMinimumEccentricity)
{
    EXPECT_DOUBLE_EQ(e0_minimalne(prostokat(0.4, 0.6)), 0.02);
    EXPECT_DOUBLE_EQ(e0_minimalne(prostokat(0.4, 0.9)), 0.03);
    EXPECT_DOUBLE_EQ(e0_minimalne(kolo(0.6)), 0.04);

    TDane d = dane(teownik(0.8, 0.25, 0.6, 0.12),
                   {{0, 0.25, 8e-4}, {0, -0.25, 8e-4}});
    d.NEd = 500;
    TWlasnosci w;
    w.e_c = oblicz_os_obojetna(d.przekroj);
    TWyniki wy;
    wy.rodzaj = TRodzajWyniku::smukly;
    wy.MNS_gotowe = wy.MNK_gotowe = true;
    wy.MEd1_MNS = -5;  // NEd e0 = 10 governs
    wy.MEd2_MNS = 8;
    wy.MEd1_MNK = 50;
    wy.MEd2_MNK = -120;
    wy.MEde_MNK = 60;
    const TSprawdzenieNosnosci s = sprawdz_nosnosc(d, w, wy, jezyk_polski);
    ASSERT_EQ(s.komunikat, "");
    EXPECT_FALSE(s.I.obecne);
    EXPECT_DOUBLE_EQ(s.MNS.MEd, 10);
    EXPECT_DOUBLE_EQ(s.MNK.MEd, 120);
    const double MRd = std::min(s.nosnosc.MRd_gora, s.nosnosc.MRd_dol);
    EXPECT_NE(s.nosnosc.MRd_gora, s.nosnosc.MRd_dol);
    EXPECT_DOUBLE_EQ(s.MNK.eta, 120 / MRd);

    // A method that stopped has no utilisation; the other keeps its own.
    wy.rodzaj = TRodzajWyniku::blad;
    wy.MNS_gotowe = false;
    const TSprawdzenieNosnosci b = sprawdz_nosnosc(d, w, wy, jezyk_polski);
    EXPECT_FALSE(b.MNS.obecne);
    EXPECT_TRUE(b.MNK.obecne);
    EXPECT_DOUBLE_EQ(b.MNK.eta, 120 / MRd);
}

}  // namespace
}  // namespace kolvan
