#include "pelzanie/obwod.h"

#include <gtest/gtest.h>

#include <numbers>

namespace kolvan {
namespace {

// Builds a section by aggregate initialisation, so the arguments must follow the declared field
// order of TPrzekroj: shape, bd1, bd2, bs, h, t1, t2, r.
TPrzekroj przekroj(std::uint8_t ksztalt, double bd1, double bd2, double bs,
                   double h, double t1, double t2, double r)
{
    return {ksztalt, bd1, bd2, bs, h, t1, t2, r};
}

// Each outline walked edge by edge by hand.
TEST(Obwod, WholePerimeterOfTheFourShapes)
{
    struct Przypadek {
        const char* opis;
        TPrzekroj p;
        double u;
    };
    const Przypadek przypadki[] = {
        {"rectangle 0,4 x 0,6: 0,4 + 0,6 + 0,4 + 0,6",
         przekroj(0, 0.4, 9, 9, 0.6, 9, 9, 9), 2.0},
        // top 0,6; flange sides 2·0,12; undersides 0,6 − 0,25; web sides
        // 2·0,38; bottom 0,25.
        {"T 0,6/0,25/0,5/0,12", przekroj(1, 0.6, 9, 0.25, 0.5, 0.12, 9, 9),
         2.2},
        // top 0,2; flange sides 2·0,1; step out 0,3 − 0,2; web sides
        // 2·0,4; bottom 0,3.
        {"T with a flange narrower than the web",
         przekroj(1, 0.2, 9, 0.3, 0.5, 0.1, 9, 9), 1.6},
        {"T with a flange of thickness 0: the web alone",
         przekroj(1, 0.4, 9, 0.2, 0.6, 0.0, 9, 9), 1.6},
        // top 0,5; 2·0,12; 0,5 − 0,2; web 2·0,38; 0,3 − 0,2; 2·0,1;
        // bottom 0,3.
        {"I 0,5/0,3/0,2/0,6/0,12/0,1",
         przekroj(2, 0.5, 0.3, 0.2, 0.6, 0.12, 0.1, 9), 2.4},
        {"I with t2 = 0 is the T with the same top",
         przekroj(2, 0.4, 0.4, 0.2, 0.6, 0.1, 0.0, 9), 2.0},
        {"I whose flanges fill the height: two stacked rectangles",
         przekroj(2, 0.4, 0.3, 0.2, 0.6, 0.3, 0.3, 9),
         0.4 + 0.6 + 0.1 + 0.6 + 0.3},
        {"circle r = 0,3", przekroj(3, 9, 9, 9, 9, 9, 9, 0.3),
         0.6 * std::numbers::pi},
    };
    for (const Przypadek& c : przypadki) {
        SCOPED_TRACE(c.opis);
        EXPECT_TRUE(ksztalt_poprawny(c.p));
        EXPECT_NEAR(obwod_przekroju(c.p), c.u, 1e-12);
    }
}

TEST(Obwod, DimensionsThatDescribeNoSectionAreRefused)
{
    struct Przypadek {
        const char* opis;
        TPrzekroj p;
    };
    const Przypadek przypadki[] = {
        {"rectangle b = 0", przekroj(0, 0.0, 0.4, 0.2, 0.6, 0.1, 0.1, 0.3)},
        {"rectangle h < 0", przekroj(0, 0.4, 0.4, 0.2, -0.6, 0.1, 0.1, 0.3)},
        {"T web 0", przekroj(1, 0.4, 0.4, 0.0, 0.6, 0.1, 0.1, 0.3)},
        {"T flange thicker than h", przekroj(1, 0.4, 0.4, 0.2, 0.6, 0.7, 0, 0)},
        {"T negative flange", przekroj(1, 0.4, 0.4, 0.2, 0.6, -0.1, 0, 0)},
        {"I flanges thicker than h",
         przekroj(2, 0.4, 0.4, 0.2, 0.6, 0.4, 0.3, 0.3)},
        {"I bottom flange width 0",
         przekroj(2, 0.4, 0.0, 0.2, 0.6, 0.1, 0.1, 0.3)},
        {"circle r = 0", przekroj(3, 0.4, 0.4, 0.2, 0.6, 0.1, 0.1, 0.0)},
    };
    for (const Przypadek& c : przypadki) {
        SCOPED_TRACE(c.opis);
        EXPECT_FALSE(ksztalt_poprawny(c.p));
    }
}

}  // namespace
}  // namespace kolvan
