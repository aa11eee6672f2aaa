/*
 * Checks the section geometry against values worked by hand. oblicz_os_obojetna gives the offset
 * of the centroidal axis from mid-height, and oblicz_przekroj, called with that offset, fills
 * TWlasnosci with the concrete area and its second moment about that axis, plus the bar area and
 * the bar second moment. Expected values for the flanged shapes are built from rectangles through
 * prostokat_wokol. Flanged sections of zero total area raise BladArytmetyczny in the centroid
 * step, while a negative dimension only carries its sign into the results.
 */
#include "analysis/przekroj.h"

#include <gtest/gtest.h>

#include <numbers>

#include "analysis/bledy.h"

namespace kolvan {
namespace {

constexpr double pi = std::numbers::pi;

// Second moment about the axis at y = e of a rectangle b x h centred at yc.
double prostokat_wokol(double b, double h, double yc, double e)
{
    // The rectangle's own b·h³/12 plus its area times the squared distance between its centre and
    // the axis (parallel-axis sum).
    return b * h * h * h / 12 + b * h * (yc - e) * (yc - e);
}

struct PrzypadekPrzekroju {
    const char* opis;
    TPrzekroj przekroj;
    double e_c, Ac, Ic;
};

TEST(Przekroj, PropertiesOfTheFourShapes)
{
    // Flange 0,4 × 0,1 (area 0,04) centred at y = 0,25 and web 0,2 × 0,5 (area 0,1) at y = −0,05
    // give (0,01 − 0,005)/0,14 = 1/28 above mid-height.
    const double e_t = 1.0 / 28;
    // I-section with a larger top flange: centroid from its three parts.
    const double A1 = 0.5 * 0.12, A2 = 0.2 * 0.38, A3 = 0.3 * 0.1;
    // Centres are measured from mid-height: the 0,38 web runs from −0,2 to 0,18, so its centre is
    // −0,01.
    const double y1 = 0.3 - 0.06, y2 = (0.1 - 0.12) / 2, y3 = -0.3 + 0.05;
    // Works out to 0,00614/0,166 ≈ 0,037, above mid-height because the top flange is the larger.
    const double e_i = (A1 * y1 + A2 * y2 + A3 * y3) / (A1 + A2 + A3);

    const PrzypadekPrzekroju przypadki[] = {
        {"rectangle 0,4 x 0,6",
         {0, 0.4, 0.4, 0.2, 0.6, 0.1, 0.1, 0.3},
         0.0,
         0.24,
         0.4 * 0.6 * 0.6 * 0.6 / 12},
        {"T 0,4/0,2/0,6/0,1",
         {1, 0.4, 0.4, 0.2, 0.6, 0.1, 0.1, 0.3},
         e_t,
         0.14,
         prostokat_wokol(0.4, 0.1, 0.25, e_t) +
             prostokat_wokol(0.2, 0.5, -0.05, e_t)},
        {"symmetric I",
         {2, 0.4, 0.4, 0.2, 0.6, 0.1, 0.1, 0.3},
         0.0,
         0.16,
         (0.4 * 0.6 * 0.6 * 0.6 - 0.2 * 0.4 * 0.4 * 0.4) / 12},
        {"I with the larger top flange",
         {2, 0.5, 0.3, 0.2, 0.6, 0.12, 0.1, 0.3},
         e_i,
         A1 + A2 + A3,
         prostokat_wokol(0.5, 0.12, y1, e_i) +
             prostokat_wokol(0.2, 0.38, y2, e_i) +
             prostokat_wokol(0.3, 0.1, y3, e_i)},
        {"I with t2 = 0 is the T",
         {2, 0.4, 0.9, 0.2, 0.6, 0.1, 0.0, 0.3},
         e_t,
         0.14,
         prostokat_wokol(0.4, 0.1, 0.25, e_t) +
             prostokat_wokol(0.2, 0.5, -0.05, e_t)},
        {"circle r 0,3",
         {3, 0.4, 0.4, 0.2, 0.6, 0.1, 0.1, 0.3},
         0.0,
         pi * 0.09,
         pi * 0.3 * 0.3 * 0.3 * 0.3 / 4},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        TDane dane;
        dane.przekroj = p.przekroj;
        // The centroid is found first because oblicz_przekroj takes its second moments about
        // whatever offset it is given.
        const double e_c = oblicz_os_obojetna(dane.przekroj);
        TWlasnosci w;
        oblicz_przekroj(dane, e_c, w);
        EXPECT_NEAR(e_c, p.e_c, 1e-15);
        EXPECT_NEAR(w.Ac, p.Ac, 1e-15);
        EXPECT_NEAR(w.Ic, p.Ic, 1e-15);
        // No bars are given, so both bar totals are expected to be exactly zero.
        EXPECT_EQ(w.As, 0.0);
        EXPECT_EQ(w.Is, 0.0);
    }
    EXPECT_GT(e_i, 0.0);
}

TEST(Przekroj, BarsAddAreaAndSecondMomentAboutTheCentroid)
{
    TDane dane;
    dane.przekroj = {1, 0.4, 0.4, 0.2, 0.6, 0.1, 0.1, 0.3};
    const double e_c = oblicz_os_obojetna(dane.przekroj);
    TWlasnosci w;

    dane.prety = {{0.1, 0.25, 1e-3}};
    oblicz_przekroj(dane, e_c, w);
    EXPECT_DOUBLE_EQ(w.As, 1e-3);
    const double gorny = (0.25 - 1.0 / 28) * (0.25 - 1.0 / 28) * 1e-3;
    EXPECT_DOUBLE_EQ(w.Is, gorny);

    // The call recomputes the bar totals from the whole list, so As becomes 2e-3 rather than
    // adding to the earlier 1e-3. The X of −5 lies outside the concrete, but it is not checked
    // here.
    dane.prety.push_back({-5.0, -0.25, 1e-3});
    oblicz_przekroj(dane, e_c, w);
    const double dolny = (0.25 + 1.0 / 28) * (0.25 + 1.0 / 28) * 1e-3;
    EXPECT_DOUBLE_EQ(w.As, 2e-3);
    EXPECT_DOUBLE_EQ(w.Is, gorny + dolny);
    // The centroid sits 1/28 above mid-height, so the lower bar is the farther one.
    EXPECT_GT(dolny, gorny);

    // A bar on the centroidal axis adds area only; X changes nothing.
    dane.prety = {{123.0, e_c, 5e-4}};
    oblicz_przekroj(dane, e_c, w);
    EXPECT_DOUBLE_EQ(w.As, 5e-4);
    EXPECT_EQ(w.Is, 0.0);
}

TEST(Przekroj, ZeroAreaTeeOrIFailsInTheCentroid)
{
    // In the third case the flange 0,25 × 0,25 at +0,125 and the web −0,25 × 0,25 at −0,125 cancel
    // in area but leave a first moment of 0,015625. That gives a division by zero rather than the
    // 0/0 of the first two cases.
    struct {
        const char* opis;
        TPrzekroj p;
        const char* komunikat;
    } const przypadki[] = {
        {"T with bs = bd1 = 0",
         {1, 0, 0.4, 0, 0.6, 0.1, 0.1, 0.3},
         "Invalid floating point operation"},
        {"T with h = t1 = 0",
         {1, 0.4, 0.4, 0.2, 0, 0, 0.1, 0.3},
         "Invalid floating point operation"},
        {"T with zero area, non-zero moment",
         {1, 0.25, 0.4, -0.25, 0.5, 0.25, 0.1, 0.3},
         "Floating point division by zero"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        try {
            oblicz_os_obojetna(p.p);
            FAIL() << "no error";
        } catch (const BladArytmetyczny& e) {
            EXPECT_STREQ(e.what(), p.komunikat);
        }
    }
    // Rectangle and circle never fail here.
    EXPECT_EQ(oblicz_os_obojetna({0, 0, 0, 0, 0, 0, 0, 0}), 0.0);
    EXPECT_EQ(oblicz_os_obojetna({3, 0, 0, 0, 0, 0, 0, 0}), 0.0);
}

TEST(Przekroj, NegativeDimensionGivesNegativeCubeNotAnError)
{
    TDane dane;
    dane.przekroj = {0, 0.4, 0.4, 0.2, -0.6, 0.1, 0.1, 0.3};
    TWlasnosci w;
    // With the centroid passed in as 0, the rectangle's area and b·h³/12 simply keep the sign of h
    // = −0,6.
    oblicz_przekroj(dane, 0.0, w);
    EXPECT_DOUBLE_EQ(w.Ac, -0.24);
    EXPECT_DOUBLE_EQ(w.Ic, -0.4 * 0.216 / 12);
}

}  // namespace
}  // namespace kolvan
