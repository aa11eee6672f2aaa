#pragma once

#include "analysis/unt_struktury.h"
#include "drawing/plotno.h"
#include "drawing/prety.h"
#include "drawing/rysunek.h"

namespace kolvan {

// Each shape operation draws the stored dimensions of its shape, whatever
// the fields hold now: it sets the extent, fills the image white, draws
// the axes (rysuj_uklad), the black outline and then the bars.

void rysuj_prostokat(const TPrzekroj& przekroj, const TTekstyPretow& prety,
                     TRysunek& rysunek, TPlotno& plotno);
// Flange bd1 x t1 at the top, web bs below it.
void rysuj_teownik(const TPrzekroj& przekroj, const TTekstyPretow& prety,
                   TRysunek& rysunek, TPlotno& plotno);
// Flange bd1 x t1 at the top, bd2 x t2 at the bottom, web bs; the extent is
// as wide as the wider flange.
void rysuj_dwuteownik(const TPrzekroj& przekroj, const TTekstyPretow& prety,
                      TRysunek& rysunek, TPlotno& plotno);
// The circle r about the origin, not filled.
void rysuj_kolo(const TPrzekroj& przekroj, const TTekstyPretow& prety,
                TRysunek& rysunek, TPlotno& plotno);

// The shape operation of przekroj.ksztalt; nothing for an unknown shape.
// This is what a change of the section tab draws.
void rysuj_przekroj(const TPrzekroj& przekroj, const TTekstyPretow& prety,
                    TRysunek& rysunek, TPlotno& plotno);

}  // namespace kolvan
