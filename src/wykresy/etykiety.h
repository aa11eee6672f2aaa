#pragma once

#include <vector>

namespace kolvan {

// A box on a chart in pixels, y downward.
struct TProstokat {
    double x = 0;
    double y = 0;
    double szerokosc = 0;
    double wysokosc = 0;

    // Whether the two boxes share more than an edge.
    bool przecina(const TProstokat& inny) const;
};

// A point of a chart and the size of its label, in pixels.
struct TEtykietaPunktu {
    double x = 0;
    double y = 0;
    double szerokosc = 0;
    double wysokosc = 0;
};

// Where the labels go, in the order of the points: each above and to the
// right of its point, `odstep` pixels away from it; when a label placed
// before is in the way (over it or within `odstep` of it side by side),
// above and to the left; when that too is taken, the same a row higher,
// above the labels in its way, and so on up. No label lies over or
// runs into another, and each stays as near its point as the others let
// it.
std::vector<TProstokat> rozmiesc_etykiety(
    const std::vector<TEtykietaPunktu>& punkty, double odstep);

}  // namespace kolvan
