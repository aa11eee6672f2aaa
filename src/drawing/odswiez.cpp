/*
 * Reads a section's dimensions from their text fields and draws the section. inicjuj_rysunek reads
 * every field into a braced rectangular section and derives the drawing extent from bd1 and h.
 * odswiez_rysunek picks the member-pointer table of the active shape and reads only the fields
 * whose dimension is in that table. It then computes e_c before drawing, so the picture uses the
 * values just read.
 */
#include "drawing/odswiez.h"

#include <algorithm>
#include <span>

#include "analysis/przekroj.h"
#include "analysis/wczytaj_dane.h"
#include "drawing/ksztalty.h"
#include "drawing/prety.h"

namespace kolvan {

namespace {

using TWymiar = double TPrzekroj::*;

// The dimensions each shape is drawn from.
constexpr TWymiar prostokat[] = {&TPrzekroj::bd1, &TPrzekroj::h};
// A field is read only when its wymiar pointer appears in the active table; a dimension absent
// from it, such as r for a T section, is left as stored.
constexpr TWymiar teownik[] = {&TPrzekroj::bd1, &TPrzekroj::bs, &TPrzekroj::h,
                               &TPrzekroj::t1};
constexpr TWymiar dwuteownik[] = {&TPrzekroj::bd1, &TPrzekroj::bd2,
                                  &TPrzekroj::bs,  &TPrzekroj::h,
                                  &TPrzekroj::t1,  &TPrzekroj::t2};
constexpr TWymiar kolo[] = {&TPrzekroj::r};

}  // namespace

void inicjuj_rysunek(const TTekstyDanych& teksty, TPolaWymiarow wymiary,
                     TDane& dane, TRysunek& rysunek)
{
    dane.usztywniony = true;
    TPrzekroj& p = dane.przekroj;
    p.ksztalt = ksztalt_prostokat;
    for (const TPoleWymiaru& pole : wymiary) {
        czytaj_wymiar(teksty, p, pole);
    }

    // The rectangle's extent is centred on the origin: bd1 = 0.4 and h = 0.6 give x from -0.2 to
    // 0.2 and y from -0.3 to 0.3.
    rysunek.x_min = -p.bd1 / 2;
    rysunek.x_max = p.bd1 / 2;
    rysunek.y_min = -p.h / 2;
    rysunek.y_max = p.h / 2;
    rysunek.x0 = 0;
    rysunek.y0 = 0;
    rysunek.skala = 1.0;
    rysunek.skala_x = 1.0;
    rysunek.skala_y = 1.0;
}

void odswiez_rysunek(const TTekstyDanych& teksty, TPolaWymiarow wymiary,
                     TPrzekroj& przekroj, double& e_c, TRysunek& rysunek,
                     TPlotno& plotno)
{
    // Only the active shape's dimensions, in the fields' order; the others
    // keep their stored values.
    std::span<const TWymiar> ksztalt;
    switch (przekroj.ksztalt) {
        case ksztalt_prostokat:
            ksztalt = prostokat;
            break;
        case ksztalt_teownik:
            ksztalt = teownik;
            break;
        case ksztalt_dwuteownik:
            ksztalt = dwuteownik;
            break;
        case ksztalt_kolo:
            ksztalt = kolo;
            break;
        default:
            return;
    }
    for (const TPoleWymiaru& pole : wymiary) {
        // A linear search suffices, since no table holds more than six pointers.
        if (std::find(ksztalt.begin(), ksztalt.end(), pole.wymiar) !=
            ksztalt.end()) {
            czytaj_wymiar(teksty, przekroj, pole);
        }
    }
    e_c = oblicz_os_obojetna(przekroj);
    rysuj_przekroj(przekroj, teksty_pretow(teksty), rysunek, plotno);
}

}  // namespace kolvan
