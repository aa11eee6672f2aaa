// The circle's concrete resultant: the closed form for the parabola with
// n = 2 against the same law integrated by the Gauss–Legendre rule in θ.

#include "nosnosc/geometria.h"

#include <gtest/gtest.h>

#include <cmath>

#include "nosnosc/prawo.h"

namespace kolvan {
namespace {

// The parabola-rectangle hiding its polynomial form, so that the circle is
// integrated in θ as for a non-integer exponent.
class BezWielomianu : public TPrawo {
public:
    explicit BezWielomianu(const TPrawo& p) : p_(p) {}
    double sigma(double eps) const override { return p_.sigma(eps); }
    const std::vector<double>& zalamania() const override
    {
        return p_.zalamania();
    }
    double eps_bez_naprezen() const override { return p_.eps_bez_naprezen(); }

private:
    const TPrawo& p_;
};

// Planes of every kind on a circle of radius 0.3 (fcd 20, εc2 2 ‰): the
// zero strain and εc2 inside, one of them a hair from a fibre, the whole
// section in the parabola or above εc2, both signs of the curvature, and
// moments about a point off the middle.
TEST(GeometriaKola, ClosedFormMatchesGaussLegendreInTheta)
{
    TGeometria g;
    g.kolo = true;
    g.r = 0.3;
    g.y_gora = 0.3;
    g.y_dol = -0.3;
    const TParabolaProstokat prawo(20, 0.002, 2);
    const BezWielomianu gauss(prawo);
    const double r = g.r;
    struct Przypadek {
        const char* opis;
        TPlaszczyzna pl;
    };
    const Przypadek przypadki[] = {
        {"zero strain and eps_c2 inside", {0.001, 0.01}},
        {"top at eps_cu2, a bar 0.25 below the middle at -eps_ud",
         {0.0035 - 0.0485 / 0.55 * r, 0.0485 / 0.55}},
        {"zero strain a hair below the top",
         {-0.01 / r * (r - 1e-7), 0.01 / r}},
        {"eps_c2 a hair above the bottom",
         {0.002 + 0.001 * (r - 1e-7) / r, 0.001 / r}},
        {"all in the parabola", {0.001, 0.0009 / r}},
        {"all above eps_c2", {0.003, 0.0005 / r}},
        {"bottom compressed", {0.0005, -0.008}},
        {"only a sliver compressed", {-0.0099, 0.01 / r}},
    };
    for (const Przypadek& p : przypadki) {
        for (const double y0 : {0.0, 0.07}) {
            SCOPED_TRACE(testing::Message() << p.opis << ", y0 " << y0);
            const TSily z = sily_betonu(g, prawo, p.pl, y0);
            const TSily q = sily_betonu(g, gauss, p.pl, y0);
            const double skala = 20 * 3.14159 * r * r * 1000;
            EXPECT_NEAR(z.N, q.N, 1e-12 * skala);
            EXPECT_NEAR(z.M, q.M, 1e-12 * skala * r);
        }
    }
}

}  // namespace
}  // namespace kolvan
