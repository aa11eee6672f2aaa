#pragma once

#include <cstdint>

#include "analysis/liczba.h"
#include "drawing/plotno.h"

namespace kolvan {

// The drawing state: the extent of the model to be drawn [m], the scales
// [pixels per m] and the pixel position of the model origin.
struct TRysunek {
    std::int32_t x0 = 0;  // column of the origin from the left edge
    std::int32_t y0 = 0;  // height of the origin above the bottom edge
    double x_min = 0;
    double y_min = 0;
    double x_max = 0;
    double y_max = 0;
    double skala = 1;    // the smaller of skala_x and skala_y
    double skala_x = 1;  // the extent's width fills the width less 10 pixels
    double skala_y = 1;  // the extent's height fills the height less 10
};

// Pixel column of the model x [m]: round(x * skala) + x0.
std::int32_t piksel_x(const TRysunek& rysunek, Liczba x);

// Pixel row of the model y [m] in an image of height H:
// round(H - y * skala) - y0.
std::int32_t piksel_y(const TRysunek& rysunek, std::int32_t H, Liczba y);

// Computes the scales and the origin from the extent, so that the extent is
// centred in the image, and draws the positive halves of the x and y axes
// with their labels in gray. Leaves the pen gray and the brush clear.
// A zero extent raises "Floating point division by zero" before anything
// is drawn.
void rysuj_uklad(TRysunek& rysunek, TPlotno& plotno);

}  // namespace kolvan
