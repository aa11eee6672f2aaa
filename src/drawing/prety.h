#pragma once

#include <span>
#include <string>

#include "analysis/wczytaj_dane.h"
#include "drawing/plotno.h"
#include "drawing/rysunek.h"

namespace kolvan {

// The texts of the bar table as the drawing reads them: the count and the
// rows (X [m], Y [m], area [cm²]).
struct TTekstyPretow {
    std::string licz_pret;
    std::span<const TTekstyPreta> prety;
};

inline TTekstyPretow teksty_pretow(const TTekstyDanych& teksty)
{
    return {teksty.licz_pret, teksty.prety};
}

// Draws the first licz_pret bars, in row order, as lime circles of the
// bar's area with a black outline. The count and every X, Y and area text
// of those rows are read strictly: a text that is not a number stops the
// drawing at its row with the conversion error, the earlier bars staying
// drawn. A bar of area <= 0 is skipped once its texts have been read.
// A count beyond the rows available draws every row.
void rysuj_prety(const TTekstyPretow& teksty, const TRysunek& rysunek,
                 TPlotno& plotno);

}  // namespace kolvan
