#include "metoda_ogolna/slup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "metoda_ogolna/przekroje_testowe.h"

namespace kolvan {
namespace {

constexpr double pi = std::numbers::pi;

// Linear-elastic column, EI constant: v'' = -(M0 + N v) / EI gives
// v(z) = (M0/N) [cos(k (z - l/2)) / cos(k l/2) - 1], k = sqrt(N / EI), so
// at mid-length M = M0 sec((π/2) sqrt(N / Ncr)), Ncr = π² EI / l0².
TEST(SlupSprezysty, MomentIUgiecieJakRozwiazanieZamkniete)
{
    const double EI = 5e4, l0 = 8, M0 = 120;
    const double Ncr = pi * pi * EI / (l0 * l0);
    const test::TPrzekrojSprezysty p(1e7, EI, 1.0);
    for (double n : {0.05, 0.3, 0.6, 0.9}) {
        for (int zwrot : {1, -1}) {
            SCOPED_TRACE("N/Ncr = " + std::to_string(n) +
                         ", zwrot = " + std::to_string(zwrot));
            const double N = n * Ncr;
            const TRownowagaSlupa r = TSlupMO(p, l0, N, M0, zwrot).rownowaga(1);
            const double sec = 1 / std::cos(pi / 2 * std::sqrt(n));
            ASSERT_TRUE(r.istnieje);
            EXPECT_NEAR(r.M_srodek, M0 * sec, 1e-6 * M0 * sec);
            EXPECT_NEAR(r.v, M0 / N * (sec - 1), 1e-6 * M0 / N * (sec - 1));
            EXPECT_NEAR(r.kappa, M0 * sec / EI, 1e-6 * M0 * sec / EI);
        }
    }
}

// With the curvature bounded the elastic column fails where its mid-length
// moment reaches EI κmax: γu solves γ M0 sec((π/2) sqrt(γ N / Ncr)) =
// EI κmax, found here by bisection.
TEST(SlupSprezysty, GammaUNaKoncuKrzywej)
{
    const double EI = 5e4, l0 = 8, M0 = 120, kappa_max = 0.01;
    const double Ncr = pi * pi * EI / (l0 * l0);
    const test::TPrzekrojSprezysty p(1e7, EI, kappa_max);
    for (double n : {0.2, 0.5}) {
        SCOPED_TRACE(n);
        const double N = n * Ncr;
        double a = 0, b = 1 / n;
        for (int i = 0; i < 200; ++i) {
            const double g = (a + b) / 2;
            const double M = g * M0 / std::cos(pi / 2 * std::sqrt(g * n));
            (M < EI * kappa_max ? a : b) = g;
        }
        const TWynikSlupa w = TSlupMO(p, l0, N, M0, 1).rozwiaz();
        EXPECT_NEAR(w.gamma_u, a, 1e-6 * a);
        EXPECT_EQ(w.granica, TGranicaSlupa::beton);
        EXPECT_EQ(w.przy_1.istnieje, a >= 1);
    }
}

// A softening section: the load factor peaks before the section's curve
// ends (a limit point), and the tracer's refinement converges at the
// order of the cubic Hermite curve, 4.
TEST(SlupGladki, PunktGranicznyIZbieznoscCzwartegoRzedu)
{
    const double l0 = 8;
    const test::TPrzekrojGladki p(1e7, 5e4, 400, 0.05);
    const double NEd = 2000, M0 = 100;
    const auto licz = [&](int kroki) {
        TUstawieniaSlupa u;
        u.krzywa.kroki = kroki;
        u.krzywa.rosnacy_krok = false;
        return TSlupMO(p, l0, NEd, M0, 1, u).rozwiaz();
    };
    const TWynikSlupa wzor = licz(512);
    ASSERT_EQ(wzor.granica, TGranicaSlupa::punkt_graniczny);
    ASSERT_TRUE(wzor.przy_1.istnieje);
    const double M_wzor = wzor.przy_1.M_srodek;
    double blad_M_pop = 0, blad_g_pop = 0;
    for (int kroki : {8, 16, 32}) {
        SCOPED_TRACE(kroki);
        const TWynikSlupa w = licz(kroki);
        const double blad_M = std::fabs(w.przy_1.M_srodek - M_wzor);
        const double blad_g = std::fabs(w.gamma_u - wzor.gamma_u);
        if (blad_M_pop > 0) {
            EXPECT_GT(std::log2(blad_M_pop / blad_M), 3.5);
            EXPECT_GT(std::log2(blad_g_pop / blad_g), 3.5);
        }
        blad_M_pop = blad_M, blad_g_pop = blad_g;
    }
    // the default tracer is well within 1e-3
    const TWynikSlupa d = TSlupMO(p, l0, NEd, M0, 1).rozwiaz();
    EXPECT_NEAR(d.gamma_u, wzor.gamma_u, 1e-5 * wzor.gamma_u);
    EXPECT_NEAR(d.przy_1.M_srodek, M_wzor, 1e-5 * M_wzor);
}

// The path at load factors below γu stays in equilibrium, its mid-length
// moment rising; above γu there is none.
TEST(SlupGladki, SciezkaDoGammaU)
{
    const test::TPrzekrojGladki p(1e7, 5e4, 400, 0.05);
    const TSlupMO slup(p, 8, 2000, 100, 1);
    const TWynikSlupa w = slup.rozwiaz();
    const auto s = slup.sciezka(w.gamma_u * (1 - 1e-9), 11);
    ASSERT_EQ(s.size(), 11u);
    for (std::size_t i = 1; i < s.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(s[i].istnieje);
        EXPECT_GT(s[i].M_srodek, s[i - 1].M_srodek);
    }
    EXPECT_FALSE(slup.rownowaga(w.gamma_u * 1.001).istnieje);
}

}  // namespace
}  // namespace kolvan
