#pragma once

#include "analysis/unt_struktury.h"
#include "language/unt_language.h"
#include "przebieg/przebieg.h"

namespace kolvan {

// The checks of bending about both axes, EN 1992-1-1 5.8.9, after the runs
// about x (`x`, on `dane_x`) and about y (`d.y`, on `dane_y`, the section
// turned a quarter): each plane once more without its imperfection, the
// scenarios of 5.8.9 (2) for each method, (5.38a), (5.38b), (5.39) and the
// exact check against the section's resistance in the direction of the
// design moment; the verdict. Fills `d` but its run about y.
void sprawdz_dwukierunkowe(const TDane& dane_x, const TPrzebieg& x,
                           const TDane& dane_y, TJezyk jezyk,
                           const TOpcjePrzebiegu& opcje, TDwukierunkowe& d);

}  // namespace kolvan
