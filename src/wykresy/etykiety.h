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

// Where the labels go: each above and to the right of its point, `odstep`
// pixels away from it, then moved up past every label placed before it
// that it would cover or come within `odstep` of side by side, so that no
// label lies over or runs into another. The boxes in the order of the
// points.
std::vector<TProstokat> rozmiesc_etykiety(
    const std::vector<TEtykietaPunktu>& punkty, double odstep);

}  // namespace kolvan
