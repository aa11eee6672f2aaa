#pragma once

#include "analysis/unt_struktury.h"
#include "analysis/wczytaj_dane.h"
#include "drawing/plotno.h"
#include "drawing/rysunek.h"

namespace kolvan {

// Start-up values: a braced column with a rectangular section, all seven
// dimensions read from their fields `wymiary` (a text that is not a number
// gives the field's fallback), the extent of the rectangle, the origin at
// (0, 0) and unit scales. These stand only until the first drawing.
void inicjuj_rysunek(const TTekstyDanych& teksty, TPolaWymiarow wymiary,
                     TDane& dane, TRysunek& rysunek);

// The section refresh, less the showing of the bar rows (the window's
// part): reads the dimensions of the active shape from those of its fields
// among `wymiary`, in their order (a text that is not a number gives the
// field's fallback) into przekroj, sets e_c to
// the centroid of that section and draws it. The other dimensions keep
// their stored values. For an unknown shape nothing is read, stored or
// drawn.
//
// Errors are not caught. A T or I section of zero area fails in the
// centroid and nothing is drawn; what was stored before the error stays.
void odswiez_rysunek(const TTekstyDanych& teksty, TPolaWymiarow wymiary,
                     TPrzekroj& przekroj, double& e_c, TRysunek& rysunek,
                     TPlotno& plotno);

}  // namespace kolvan
