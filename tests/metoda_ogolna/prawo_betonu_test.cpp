#include "metoda_ogolna/prawo_betonu.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace kolvan {
namespace {

// EN 1992-1-1 Table 3.1 as printed: εc1 and εcu1 [‰] per class, with
// fcm = fck + 8. The table rounds εc1 to 0.1 (to 0.05 for C35/45 and
// C50/60), εcu1 to 0.1.
TEST(Tablica31, OdksztalceniaJakWydrukowane)
{
    struct Klasa {
        double fck, eps_c1, tol_c1, eps_cu1;
    };
    const Klasa klasy[] = {
        {12, 1.8, 0.05, 3.5}, {16, 1.9, 0.05, 3.5}, {20, 2.0, 0.05, 3.5},
        {25, 2.1, 0.05, 3.5}, {30, 2.2, 0.05, 3.5}, {35, 2.25, 0.025, 3.5},
        {40, 2.3, 0.05, 3.5}, {45, 2.4, 0.05, 3.5}, {50, 2.45, 0.025, 3.5},
        {55, 2.5, 0.05, 3.2}, {60, 2.6, 0.05, 3.0}, {70, 2.7, 0.05, 2.8},
        {80, 2.8, 0.05, 2.8}, {90, 2.8, 0.05, 2.8},
    };
    for (const Klasa& k : klasy) {
        SCOPED_TRACE("fck = " + std::to_string(k.fck));
        EXPECT_NEAR(eps_c1(k.fck + 8), k.eps_c1, k.tol_c1);
        EXPECT_NEAR(eps_cu1(k.fck, k.fck + 8), k.eps_cu1, 0.05);
    }
}

TEST(Tablica31, C70NaGranicyZaokraglenia)
{
    // 0.7 · 78^0.31 = 2.699... and 2.8 + 27 · 0.2^4 = 2.8432
    EXPECT_NEAR(eps_c1(78), 2.7, 0.005);
    EXPECT_NEAR(eps_cu1(70, 78), 2.8432, 1e-12);
    // The cap of εc1 at 2.8 and the printed 3.5 up to C50/60, although the
    // formula gives 3.4912 there.
    EXPECT_EQ(eps_c1(98), 2.8);
    EXPECT_EQ(eps_cu1(50, 58), 3.5);
    EXPECT_NEAR(eps_cu1(50.5, 58.5), 2.8 + 27 * std::pow(0.395, 4), 1e-12);
}

// C30/37, γc = 1.5: fcd = 20, Ecm = 22 · 3.8^0.3, Ecd = Ecm / 1.2.
TPrawoBetonu c30(double fi_ef)
{
    return prawo_betonu(30, 20, 22 * std::pow(3.8, 0.3), fi_ef);
}

TEST(Prawo314, SzczytPoczatkowaSztywnoscIGranica)
{
    const TPrawoBetonu p = c30(0);
    const double Ecd = 22 * std::pow(3.8, 0.3) / 1.2;
    const double ec1 = 0.7 * std::pow(38, 0.31) / 1000;
    EXPECT_NEAR(p.Ecd, Ecd, 1e-12);
    EXPECT_NEAR(p.k, 1.05 * Ecd * 1000 * ec1 / 20, 1e-12);
    // (3.14): the peak fcd at εc1 with a horizontal tangent, the initial
    // tangent 1.05 Ecd, no tension.
    EXPECT_NEAR(p.naprezenie(ec1), 20, 1e-12);
    EXPECT_NEAR(p.sztywnosc(ec1), 0, 1e-9);
    EXPECT_NEAR(p.sztywnosc(1e-12), 1.05 * Ecd * 1000, 1e-3);
    EXPECT_LT(p.naprezenie(0.9 * ec1), 20);
    EXPECT_LT(p.naprezenie(1.1 * ec1), 20);
    EXPECT_EQ(p.naprezenie(-1e-3), 0);
    EXPECT_EQ(p.sztywnosc(-1e-3), 0);
    EXPECT_EQ(p.eps_graniczne(), 3.5e-3);
    EXPECT_TRUE(prawo_wazne(p));
    // the tangent is the derivative of the stress
    for (double eps : {0.3e-3, 1.7e-3, 3.1e-3}) {
        SCOPED_TRACE(eps);
        const double h = 1e-8;
        EXPECT_NEAR(p.sztywnosc(eps),
                    (p.naprezenie(eps + h) - p.naprezenie(eps - h)) / (2 * h),
                    1e-3);
    }
}

TEST(Prawo314, PelzanieRozciagaOsOdksztalcen)
{
    const TPrawoBetonu p0 = c30(0), p = c30(1.5);
    EXPECT_EQ(p.k, p0.k);  // k from the law before creep
    EXPECT_NEAR(p.eps_graniczne(), 2.5 * 3.5e-3, 1e-15);
    for (double eps : {0.2e-3, 1e-3, 2.2e-3, 3.5e-3}) {
        SCOPED_TRACE(eps);
        EXPECT_NEAR(p.naprezenie(2.5 * eps), p0.naprezenie(eps), 1e-12);
        EXPECT_NEAR(p.sztywnosc(2.5 * eps), p0.sztywnosc(eps) / 2.5, 1e-9);
    }
}

TEST(Prawo314, NiewaznePrawoJestOdrzucane)
{
    // fcd = fck / γc with γc = 0.4: k = 1.05 Ecd εc1 / fcd < 1
    const TPrawoBetonu male_k =
        prawo_betonu(30, 75, 22 * std::pow(3.8, 0.3), 0);
    EXPECT_LT(male_k.k, 1);
    EXPECT_FALSE(prawo_wazne(male_k));
    // 1 < k < 2 with εcu1 / εc1 beyond 1 / (2 - k): the denominator of
    // (3.14) reaches zero before εcu1
    TPrawoBetonu biegun = c30(0);
    biegun.k = 1.2;
    EXPECT_FALSE(prawo_wazne(biegun));
    TPrawoBetonu pelzanie = c30(-1);
    EXPECT_FALSE(prawo_wazne(pelzanie));
    EXPECT_TRUE(prawo_wazne(prawo_betonu(90, 60, 22 * std::pow(9.8, 0.3), 0)));
}

TEST(Stal, DwuliniowaZPoziomaGalezia)
{
    const TStal s{435, 200};
    EXPECT_EQ(s.eps_ud, 0.045);
    EXPECT_NEAR(s.naprezenie(1e-3), 200, 1e-12);
    EXPECT_EQ(s.naprezenie(3e-3), 435);
    EXPECT_EQ(s.naprezenie(-3e-3), -435);
    EXPECT_EQ(s.sztywnosc(1e-3), 200000);
    EXPECT_EQ(s.sztywnosc(-3e-3), 0);
}

}  // namespace
}  // namespace kolvan
