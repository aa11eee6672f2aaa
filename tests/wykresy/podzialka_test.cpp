#include "wykresy/podzialka.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kolvan {
namespace {

// The ranges of the charts of the worked example and of the edges: the
// ends, the step and the decimals that write the ticks.
TEST(Podzialka, RoundStepsCoverTheRange)
{
    const struct {
        const char* nazwa;
        double a, b;
        int najwiecej;
        double poczatek, koniec, krok;
        int miejsca;
    } przypadki[] = {
        // N–M diagram: M ± 1,05 · 626 kNm, N from NRd,min to NRd,max ± 3 %.
        {"M of the worked example", -657.9, 657.9, 9, -800, 800, 200, 0},
        {"N of the worked example", -1257.0, 6264.0, 11, -2000, 7000, 1000, 0},
        // The ticks the diagram had: 6406, 4455, 2504, 552, -1399 kN.
        {"N of the old diagram", -1399.0, 6406.0, 9, -2000, 8000, 2000, 0},
        // Moment–curvature: κ in 1/m.
        {"κ", 0, 0.01716, 7, 0, 0.02, 0.005, 3},
        {"a step of 2,5", 0, 0.0098, 5, 0, 0.01, 0.0025, 4},
        {"a step of 25", 0, 98, 5, 0, 100, 25, 0},
        {"a step of 2,5 in units", 0, 9.8, 5, 0, 10, 2.5, 1},
        {"ends on ticks stay", 0, 600, 7, 0, 600, 100, 0},
        {"negative only", -3.3, -0.2, 6, -4, 0, 1, 0},
        {"reversed ends", 600, 0, 7, 0, 600, 100, 0},
        {"one value: a tenth either side", 50, 50, 5, 45, 55, 2.5, 1},
        {"zero alone", 0, 0, 5, -1, 1, 0.5, 1},
        {"too few ticks asked: three", -1, 1, 2, -1, 1, 1, 0},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        const TPodzialka o = podzialka(p.a, p.b, p.najwiecej);
        EXPECT_NEAR(o.poczatek(), p.poczatek, 1e-12);
        EXPECT_NEAR(o.koniec(), p.koniec, 1e-12);
        EXPECT_NEAR(o.krok, p.krok, 1e-15);
        EXPECT_EQ(o.miejsca, p.miejsca);
        EXPECT_LE(o.kreski, std::max(p.najwiecej, 3));
        EXPECT_LE(o.poczatek(), std::min(p.a, p.b));
        EXPECT_GE(o.koniec(), std::max(p.a, p.b));
    }
}

// Whatever the range, each step is 1, 2, 2,5 or 5 times a power of ten,
// zero is a tick whenever the axis crosses it, and the decimals write
// every tick exactly.
TEST(Podzialka, EveryStepIsRoundAndZeroIsATick)
{
    for (const double a : {-7345.2, -3.0, -0.0123, 0.0, 0.00017}) {
        for (const double szerokosc : {0.003, 0.9, 17.0, 620.0, 12345.0}) {
            for (const int najwiecej : {5, 7, 9, 11}) {
                const double b = a + szerokosc;
                SCOPED_TRACE(std::to_string(a) + " " + std::to_string(b) + " " +
                             std::to_string(najwiecej));
                const TPodzialka o = podzialka(a, b, najwiecej);
                const double potega =
                    std::pow(10.0, std::floor(std::log10(o.krok)));
                const double m = o.krok / potega;
                EXPECT_TRUE(
                    std::fabs(m - 1) < 1e-9 || std::fabs(m - 2) < 1e-9 ||
                    std::fabs(m - 2.5) < 1e-9 || std::fabs(m - 5) < 1e-9)
                    << m;
                EXPECT_LE(o.kreski, najwiecej);
                EXPECT_LE(o.poczatek(), a);
                EXPECT_GE(o.koniec(), b);
                for (int i = 0; i < o.kreski; ++i) {
                    const double k = o.kreska(i);
                    const double skala = std::pow(10.0, o.miejsca);
                    EXPECT_NEAR(k * skala, std::round(k * skala),
                                1e-6 * std::max(1.0, std::fabs(k * skala)));
                    if (std::fabs(k) < o.krok / 2) {
                        EXPECT_EQ(k, 0.0);
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace kolvan
