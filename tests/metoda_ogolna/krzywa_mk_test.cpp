#include "metoda_ogolna/krzywa_mk.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "metoda_ogolna/przekroj_zelbetowy.h"
#include "metoda_ogolna/przekroje_testowe.h"
#include "nosnosc/geometria.h"
#include "nosnosc/pomoc.h"
#include "nosnosc/prawo.h"

namespace kolvan {
namespace {

TPrawoBetonu c30(double fi_ef)
{
    return prawo_betonu(30, 20, 22 * std::pow(3.8, 0.3), fi_ef);
}

using test::prostokat;

// A fine midpoint sum over the outline, written here independently of the
// section's Gauss integration: N [kN], M [kNm] of the concrete alone.
template <typename Szerokosc>
std::pair<double, double> beton_pasami(const TPrawoBetonu& b, Szerokosc szer,
                                       double y_d, double y_g, double e_c,
                                       double eps0, double kappa)
{
    const int n = 300000;  // strip edges on the flange's edge
    const double dy = (y_g - y_d) / n;
    double N = 0, M = 0;
    for (int i = 0; i < n; ++i) {
        const double y = y_d + (i + 0.5) * dy;
        const double f = b.naprezenie(eps0 + kappa * (y - e_c)) * szer(y) * dy;
        N += f * 1000;
        M += f * 1000 * (y - e_c);
    }
    return {N, M};
}

TEST(PrzekrojZelbetowy, SilyPlaszczyznyJakSumaPasami)
{
    const TPrawoBetonu b = c30(0.5);
    const TStal s{435, 200};
    struct Przypadek {
        std::string nazwa;
        TPrzekroj p;
        double e_c;
    };
    TPrzekroj t = prostokat(0.4, 0.6);
    t.ksztalt = ksztalt_teownik;
    t.bs = 0.2;
    t.t1 = 0.1;
    TPrzekroj kolo;
    kolo.ksztalt = ksztalt_kolo;
    kolo.r = 0.3;
    const Przypadek przypadki[] = {
        {"prostokat", prostokat(0.4, 0.6), 0},
        {"teownik", t, 1.0 / 28},
        {"kolo", kolo, 0},
    };
    for (const Przypadek& c : przypadki) {
        SCOPED_TRACE(c.nazwa);
        const TPrzekrojZelbetowy przekroj(c.p, c.e_c, {}, b, s);
        const auto szer = [&](double y) {
            if (c.p.ksztalt == ksztalt_kolo) {
                return 2 * std::sqrt(std::max(0.0, 0.09 - y * y));
            }
            if (c.p.ksztalt == ksztalt_teownik && y < 0.2) {
                return 0.2;
            }
            return 0.4;
        };
        // a plane with its neutral axis inside and a fully compressed one
        for (const auto& [eps0, kappa] :
             {std::pair{0.5e-3, 0.012}, std::pair{2.0e-3, -0.004}}) {
            const auto [N, M] =
                beton_pasami(b, szer, -0.3, 0.3, c.e_c, eps0, kappa);
            const TStanPrzekroju st = przekroj.stan(eps0, kappa);
            EXPECT_NEAR(st.N, N, 1e-6 * std::fabs(N));
            EXPECT_NEAR(st.M, M, 1e-6 * std::fabs(N) * 0.6);
        }
    }
}

// The general method's laws as laws of the section resistance's own
// strain-plane integration (an independent integrator: closed-form band
// means, the circle in θ with 16-point pieces).
class TPrawo314 : public TPrawo {
public:
    explicit TPrawo314(const TPrawoBetonu& b) : b_(b) {}
    double sigma(double eps) const override { return b_.naprezenie(eps); }
    const std::vector<double>& zalamania() const override { return z_; }

private:
    TPrawoBetonu b_;
    std::vector<double> z_{0.0};
};

TEST(PrzekrojZelbetowy, SilyJakCalkowanieNosnosci)
{
    const TPrawoBetonu b = c30(1.2);
    const TStal s{435, 200};
    const TPrawo314 prawo(b);
    const TStalDwuliniowa stal(200000, 435);
    TPrzekroj kolo;
    kolo.ksztalt = ksztalt_kolo;
    kolo.r = 0.3;
    TPrzekroj dwuteownik = prostokat(0.5, 0.7);
    dwuteownik.ksztalt = ksztalt_dwuteownik;
    dwuteownik.bd2 = 0.3;
    dwuteownik.bs = 0.2;
    dwuteownik.t1 = 0.12;
    dwuteownik.t2 = 0.1;
    const std::vector<TPret> prety = {{0, 0.25, 8e-4},
                                      {0.1, 0.25, 8e-4},
                                      {0, -0.27, 8e-4},
                                      {0.3, -0.2, 4e-4}};
    for (const TPrzekroj& p : {kolo, dwuteownik}) {
        SCOPED_TRACE(int(p.ksztalt));
        const double e_c = 0.013;  // any axis will do
        const TPrzekrojZelbetowy przekroj(p, e_c, prety, b, s);
        const TGeometria g = geometria_przekroju(p);
        std::vector<TPretNosny> pn;
        for (const TPret& q : prety) {
            pn.push_back({q.y, q.pole, g.zawiera(q.x, q.y)});
        }
        for (const auto& [eps0, kappa] :
             {std::pair{0.5e-3, 0.012}, std::pair{2.0e-3, -0.004},
              std::pair{-1e-3, 0.03}}) {
            const TPlaszczyzna pl{eps0 - kappa * e_c, kappa};
            const TSily c = sily_betonu(g, prawo, pl, e_c);
            const TSily r = sily_pretow(pn, stal, prawo, pl, e_c);
            const TStanPrzekroju st = przekroj.stan(eps0, kappa);
            EXPECT_NEAR(st.N, c.N + r.N, 1e-9 * 5000);
            EXPECT_NEAR(st.M, c.M + r.M, 1e-9 * 5000);
        }
    }
}

TEST(PrzekrojZelbetowy, PretyWypierajaBetonTylkoWObrysie)
{
    // Uniform strain 1 ‰: N = (Ac - As inside) σc + Σ As σs.
    const TPrawoBetonu b = c30(0);
    const TStal s{435, 200};
    const std::vector<TPret> prety = {
        {0, 0.25, 12e-4}, {0, -0.25, 12e-4}, {0.5, 0, 5e-4}, {0, 0, 0}};
    const TPrzekrojZelbetowy przekroj(prostokat(0.4, 0.6), 0, prety, b, s);
    const double eps = 1e-3;
    const double oczekiwane =
        ((0.24 - 24e-4) * b.naprezenie(eps) + 29e-4 * s.naprezenie(eps)) * 1000;
    const TStanPrzekroju st = przekroj.stan(eps, 0);
    EXPECT_NEAR(st.N, oczekiwane, 1e-9 * oczekiwane);
    // the bar outside at y = 0 adds no moment; the two inside balance
    EXPECT_NEAR(st.M, 0, 1e-9 * oczekiwane);
}

TEST(PrzekrojZelbetowy, PochodneZgodneZRozniczkowaniem)
{
    const TPrawoBetonu b = c30(1);
    const TStal s{435, 200};
    TPrzekroj t = prostokat(0.4, 0.6);
    t.ksztalt = ksztalt_teownik;
    t.bs = 0.2;
    t.t1 = 0.1;
    const TPrzekrojZelbetowy przekroj(
        t, 1.0 / 28, {{0, 0.25, 12e-4}, {0, -0.25, 12e-4}}, b, s);
    const double e = 1.1e-3, k = 0.009, he = 1e-8, hk = 1e-7;
    const TStanPrzekroju st = przekroj.stan(e, k);
    const TStanPrzekroju pe = przekroj.stan(e + he, k);
    const TStanPrzekroju me = przekroj.stan(e - he, k);
    const TStanPrzekroju pk = przekroj.stan(e, k + hk);
    const TStanPrzekroju mk = przekroj.stan(e, k - hk);
    EXPECT_NEAR(st.N_eps, (pe.N - me.N) / (2 * he), 1e-5 * st.N_eps);
    EXPECT_NEAR(st.N_kappa, (pk.N - mk.N) / (2 * hk), 1e-5 * st.N_eps);
    EXPECT_NEAR(st.M_eps, (pe.M - me.M) / (2 * he), 1e-5 * st.N_eps);
    EXPECT_NEAR(st.M_kappa, (pk.M - mk.M) / (2 * hk), 1e-5 * st.N_eps);
}

TEST(KrzywaMK, SprezystaJestProsta)
{
    const test::TPrzekrojSprezysty p(1e6, 5e4, 0.02);
    TKrzywaMK c(p, 500, 1, plaszczyzna_bez_krzywizny(p, 500), {});
    while (c.dodaj_punkt()) {
    }
    EXPECT_EQ(c.koniec(), TKoniecKrzywej::beton);
    EXPECT_NEAR(c.punkty().back().kappa, 0.02, 1e-14);
    for (const TPunktMK& q : c.punkty()) {
        EXPECT_NEAR(q.eps0, 5e-4, 1e-15);
        EXPECT_NEAR(q.M, 5e4 * q.kappa, 1e-9);
        EXPECT_NEAR(q.P, 5e4 * q.kappa * q.kappa / 2, 1e-9);
    }
}

// At a high axial force N(ε0) at a fixed curvature rises and falls again:
// two planes carry N. The curve keeps to the first, the one reached from
// below, found here by a fine scan.
TEST(KrzywaMK, WysokaSilaNieSkaczeDoDrugiegoPierwiastka)
{
    const TPrawoBetonu b = c30(0);
    const TStal s{435, 200};
    const TPrzekrojZelbetowy p(prostokat(0.4, 0.6), 0,
                               {{0, 0.25, 12e-4}, {0, -0.25, 12e-4}}, b, s);
    const double N = 0.85 * (0.24 * 20 + 24e-4 * 435) * 1000;
    for (int kierunek : {1, -1}) {
        SCOPED_TRACE(kierunek);
        TKrzywaMK c(p, N, kierunek, plaszczyzna_bez_krzywizny(p, N), {});
        while (c.dodaj_punkt()) {
        }
        ASSERT_GT(c.punkty().size(), 5u);
        for (const TPunktMK& q : c.punkty()) {
            double e = 0;
            while (p.stan(e, kierunek * q.kappa).N < N) {
                e += 1e-7;
            }
            EXPECT_NEAR(q.eps0, e, 1e-7);
        }
    }
}

// Without bars the section is concrete alone, and creep only stretches
// its strains: the plane (ε0, κ)(1 + φef) under creep carries what (ε0, κ)
// carries without, so the curve stretches along κ by (1 + φef).
TEST(KrzywaMK, PelzanieRozciagaKrzywa)
{
    const TStal s{435, 200};
    const TPrzekrojZelbetowy p0(prostokat(0.4, 0.6), 0, {}, c30(0), s);
    const TPrzekrojZelbetowy p1(prostokat(0.4, 0.6), 0, {}, c30(1.5), s);
    const double N = 1500;
    TKrzywaMK c0(p0, N, 1, plaszczyzna_bez_krzywizny(p0, N), {});
    TKrzywaMK c1(p1, N, 1, plaszczyzna_bez_krzywizny(p1, N), {});
    while (c0.dodaj_punkt()) {
    }
    while (c1.dodaj_punkt()) {
    }
    EXPECT_EQ(c0.koniec(), c1.koniec());
    EXPECT_NEAR(c1.punkty().back().kappa, 2.5 * c0.punkty().back().kappa,
                1e-9 * c0.punkty().back().kappa);
    for (const TPunktMK& q : c0.punkty()) {
        const TStanPrzekroju st = p1.stan(2.5 * q.eps0, 2.5 * q.kappa);
        EXPECT_NEAR(st.N, N, 1e-8 * N);
        EXPECT_NEAR(st.M, q.M, 1e-8 * N);
    }
    // and the stretched curve's own points lie on the first one
    for (const TPunktMK& q : c1.punkty()) {
        std::size_t j = 0;
        while (j + 2 < c0.punkty().size() &&
               c0.punkty()[j + 1].kappa < q.kappa / 2.5) {
            ++j;
        }
        EXPECT_NEAR(c0.wartosc(j, q.kappa / 2.5).M, q.M, 2e-4 * q.M + 1e-9);
    }
}

TEST(KrzywaMK, BezPlaszczyznyPowyzejNosnosciOsiowej)
{
    const TStal s{435, 200};
    const TPrzekrojZelbetowy p(prostokat(0.4, 0.6), 0, {}, c30(0), s);
    EXPECT_TRUE(plaszczyzna_bez_krzywizny(p, 0.99 * 0.24 * 20 * 1000));
    EXPECT_FALSE(plaszczyzna_bez_krzywizny(p, 1.01 * 0.24 * 20 * 1000));
    TKrzywaMK c(p, 1.01 * 0.24 * 20 * 1000, 1, std::nullopt, {});
    EXPECT_TRUE(c.zakonczona());
    EXPECT_EQ(c.koniec(), TKoniecKrzywej::brak_plaszczyzny);
    EXPECT_TRUE(c.punkty().empty());
}

}  // namespace
}  // namespace kolvan
