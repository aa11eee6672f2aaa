#include "wykresy/etykiety.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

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
// print as one word. A label whose place right of its point is taken goes
// left of it, or when that is taken too a row up; labels far apart stay
// where their points put them.
TEST(RozmiescEtykiety, LabelsOfPointsCloseTogetherGoLeftOrUp)
{
    const struct {
        const char* nazwa;
        std::vector<TEtykietaPunktu> punkty;
        std::vector<std::pair<double, double>> miejsca;  // left, top
    } przypadki[] = {
        {"far apart: right of and above their points",
         {{100, 200, 30, 14}, {300, 200, 30, 14}},
         {{105, 181}, {305, 181}}},
        // The left place of the second would run into the first.
        {"MNS and MNK side by side: a row up",
         {{300, 200, 30, 14}, {312, 200, 30, 14}},
         {{305, 181}, {317, 167}}},
        {"a gap narrower than the margin counts as touching",
         {{300, 200, 30, 14}, {333, 200, 30, 14}},
         {{305, 181}, {338, 167}}},
        {"the general method's point left of them: its label to the left",
         {{300, 200, 30, 14}, {312, 200, 30, 14}, {290, 200, 20, 14}},
         {{305, 181}, {317, 167}, {265, 181}}},
        {"three on one spot: right, left, a row up right",
         {{300, 200, 24, 14}, {300, 200, 24, 14}, {300, 200, 24, 14}},
         {{305, 181}, {271, 181}, {305, 167}}},
        {"four on one spot: the fourth a row up left",
         {{300, 200, 24, 14},
          {300, 200, 24, 14},
          {300, 200, 24, 14},
          {300, 200, 24, 14}},
         {{305, 181}, {271, 181}, {305, 167}, {271, 167}}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        const std::vector<TProstokat> r = rozmiesc_etykiety(p.punkty, 5);
        ASSERT_EQ(r.size(), p.punkty.size());
        for (std::size_t i = 0; i < r.size(); ++i) {
            SCOPED_TRACE(std::to_string(i));
            EXPECT_EQ(r[i].x, p.miejsca[i].first);
            EXPECT_EQ(r[i].y, p.miejsca[i].second);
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
