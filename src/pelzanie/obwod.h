#pragma once

#include "analysis/unt_struktury.h"

namespace kolvan {

// Whether the dimensions of the active shape describe a section: every
// width and the height (the radius of the circle) greater than 0, flange
// thicknesses not negative and together not above the height.
bool ksztalt_poprawny(const TPrzekroj& p);

// The whole perimeter of the active shape's outline [m], from its
// dimensions: rectangle 2(b + h); T and I the outline of their flanges and
// web stacked on the Y axis (a flange of thickness 0 is no part of it);
// circle 2πr. For dimensions that describe no section (ksztalt_poprawny
// false) the result means nothing.
double obwod_przekroju(const TPrzekroj& p);

}  // namespace kolvan
