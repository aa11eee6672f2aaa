#include "wykresy/etykiety.h"

#include <gtest/gtest.h>

#include <string>

namespace kolvan {
namespace {

void bez_nakladania(const std::vector<TProstokat>& r)
{
    for (std::size_t i = 0; i < r.size(); ++i) {
        for (std::size_t j = i + 1; j < r.size(); ++j) {
            EXPECT_FALSE(r[i].przecina(r[j])) << i << " over " << j;
        }
    }
}

// The design points of the worked example lie a few pixels apart on one
// line N = NEd ("MNS" at 300 px, "MNK" at 312 px): their labels would
// print as one word. The later label goes up; labels far apart stay
// where their points put them.
TEST(RozmiescEtykiety, LabelsOfPointsCloseTogetherAreStacked)
{
    const struct {
        const char* nazwa;
        std::vector<TEtykietaPunktu> punkty;
        std::vector<double> y;  // each label's top
    } przypadki[] = {
        {"far apart: above their points",
         {{100, 200, 30, 14}, {300, 200, 30, 14}},
         {181, 181}},
        {"MNS and MNK side by side",
         {{300, 200, 30, 14}, {312, 200, 30, 14}},
         {181, 167}},
        {"a gap narrower than the margin counts as touching",
         {{300, 200, 30, 14}, {333, 200, 30, 14}},
         {181, 167}},
        {"three on one spot",
         {{300, 200, 24, 14}, {300, 200, 24, 14}, {300, 200, 24, 14}},
         {181, 167, 153}},
        // The third, moved above the first, lands on the second and moves
        // above it too.
        {"a move that meets another",
         {{300, 190, 30, 14}, {300, 200, 30, 14}, {305, 200, 30, 14}},
         {171, 157, 143}},
        {"one below another's point: the later one moves, not the first",
         {{300, 100, 30, 14}, {300, 110, 30, 14}},
         {81, 67}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        const std::vector<TProstokat> r = rozmiesc_etykiety(p.punkty, 5);
        ASSERT_EQ(r.size(), p.punkty.size());
        for (std::size_t i = 0; i < r.size(); ++i) {
            SCOPED_TRACE(std::to_string(i));
            EXPECT_EQ(r[i].x, p.punkty[i].x + 5);
            EXPECT_EQ(r[i].y, p.y[i]);
            EXPECT_EQ(r[i].szerokosc, p.punkty[i].szerokosc);
            EXPECT_EQ(r[i].wysokosc, p.punkty[i].wysokosc);
        }
        bez_nakladania(r);
    }
}

// Many labels on a crowded spot: none over another, each at or above its
// own place.
TEST(RozmiescEtykiety, NoLabelOverAnotherInACrowd)
{
    std::vector<TEtykietaPunktu> punkty;
    for (int i = 0; i < 40; ++i) {
        punkty.push_back({100.0 + (i * 7) % 50, 300.0 - (i * 13) % 40,
                          20.0 + i % 3 * 10, 13});
    }
    const std::vector<TProstokat> r = rozmiesc_etykiety(punkty, 4);
    bez_nakladania(r);
    for (std::size_t i = 0; i < r.size(); ++i) {
        EXPECT_LE(r[i].y, punkty[i].y - 4 - punkty[i].wysokosc);
    }
}

}  // namespace
}  // namespace kolvan
