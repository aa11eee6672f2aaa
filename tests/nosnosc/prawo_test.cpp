// The stress–strain laws and their mean values over a strain interval.

#include "nosnosc/prawo.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kolvan {
namespace {

// Mean values by a composite Simpson rule with 200 000 intervals, written
// here independently of the laws' own integration.
TMomentyNaprezen srednie_simpsona(const TPrawo& p, double ea, double eb)
{
    const int n = 200000;
    const double h = (eb - ea) / n, em = 0.5 * (ea + eb);
    double s0 = 0, s1 = 0, s2 = 0;
    for (int i = 0; i <= n; ++i) {
        const double e = ea + i * h;
        const double w = (i == 0 || i == n) ? 1 : (i % 2 ? 4 : 2);
        s0 += w * p.sigma(e);
        s1 += w * p.sigma(e) * (e - em);
        s2 += w * p.sigma(e) * (e - em) * (e - em);
    }
    const double d = eb - ea;
    return {s0 * h / 3 / d, s1 * h / 3 / (d * d), s2 * h / 3 / (d * d * d)};
}

TEST(ParabolaProstokat, StressFollowsExpressions317And318)
{
    // fcd 20, εc2 2 ‰, n 2: σ(1 ‰) = 20 (1 − 0.5²) = 15.
    const TParabolaProstokat p(20, 0.002, 2);
    EXPECT_EQ(p.sigma(-0.001), 0);
    EXPECT_EQ(p.sigma(0), 0);
    EXPECT_DOUBLE_EQ(p.sigma(0.001), 15);
    EXPECT_EQ(p.sigma(0.002), 20);
    EXPECT_EQ(p.sigma(0.0035), 20);
    ASSERT_EQ(p.zalamania().size(), 2u);
    EXPECT_EQ(p.zalamania()[0], 0);
    EXPECT_EQ(p.zalamania()[1], 0.002);
}

// The closed-form means (and moments) against the independent Simpson sum, for
// the integer exponent of fck ≤ 50 and the non-integer one of fck = 70, on
// intervals touching the kink at εc2, inside the parabola, short ones (the
// Gauss branch) and reversed ones.
TEST(ParabolaProstokat, MeansMatchAFineIndependentIntegration)
{
    struct Przypadek {
        double n, ea, eb;
    };
    const Przypadek przypadki[] = {
        {2, 0, 0.002},
        {2, 0.0005, 0.0017},
        {1.43744, 0, 0.0024},
        {1.43744, 0.001, 0.0024},
        {1.43744, 0.0023, 0.0024},
        {1.43744, 0.0024, 0.0002},
        {1.43744, 0.0011, 0.00111},
        {2, 0.0019, 0.002},
    };
    for (const Przypadek& c : przypadki) {
        SCOPED_TRACE(testing::Message()
                     << "n " << c.n << " [" << c.ea << ", " << c.eb << "]");
        const double eps_c2 = c.n == 2 ? 0.002 : 0.0024;
        const TParabolaProstokat p(30, eps_c2, c.n);
        const TSrednie s = p.srednie(c.ea, c.eb);
        const TMomentyNaprezen w = srednie_simpsona(p, c.ea, c.eb);
        EXPECT_NEAR(s.s0, w.s0, 1e-10 * 30);
        EXPECT_NEAR(s.m1, w.m1, 1e-8 * 30);
        // With the second moment, for a band of linearly varying width.
        const TMomentyNaprezen m = p.momenty(c.ea, c.eb);
        EXPECT_NEAR(m.s0, w.s0, 1e-10 * 30);
        EXPECT_NEAR(m.m1, w.m1, 1e-8 * 30);
        EXPECT_NEAR(m.m2, w.m2, 1e-8 * 30);
    }
}

TEST(StalDwuliniowa, LimitedToFydInBothSenses)
{
    const TStalDwuliniowa s(200000, 435);
    EXPECT_DOUBLE_EQ(s.sigma(0.001), 200);
    EXPECT_EQ(s.sigma(0.01), 435);
    EXPECT_EQ(s.sigma(-0.01), -435);
    const TSrednie m = s.srednie(0.0, 0.001);
    EXPECT_DOUBLE_EQ(m.s0, 100);
    EXPECT_DOUBLE_EQ(m.m1, 200000 * 0.001 / 12);
}

}  // namespace
}  // namespace kolvan
