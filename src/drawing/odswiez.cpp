#include "drawing/odswiez.h"

#include <span>

#include "analysis/przekroj.h"
#include "analysis/wczytaj_dane.h"
#include "drawing/ksztalty.h"
#include "drawing/prety.h"

namespace kolvan {

void inicjuj_rysunek(const TTekstyDanych& teksty, TDane& dane,
                     TRysunek& rysunek)
{
    dane.usztywniony = true;
    TPrzekroj& p = dane.przekroj;
    p.ksztalt = ksztalt_prostokat;
    for (const TPoleWymiaru& pole :
         {wymiar_bd1, wymiar_bd2, wymiar_bs, wymiar_h, wymiar_t1, wymiar_t2,
          wymiar_r}) {
        czytaj_wymiar(teksty, p, pole);
    }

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

void odswiez_rysunek(const TTekstyDanych& teksty, TPrzekroj& przekroj,
                     double& e_c, TRysunek& rysunek, TPlotno& plotno)
{
    // Only the active shape's dimensions, in this order; the others keep
    // their stored values.
    static constexpr TPoleWymiaru prostokat[] = {wymiar_bd1, wymiar_h};
    static constexpr TPoleWymiaru teownik[] = {wymiar_bd1, wymiar_bs, wymiar_h,
                                               wymiar_t1};
    static constexpr TPoleWymiaru dwuteownik[] = {
        wymiar_bd1, wymiar_bd2, wymiar_bs, wymiar_h, wymiar_t1, wymiar_t2};
    static constexpr TPoleWymiaru kolo[] = {wymiar_r};
    std::span<const TPoleWymiaru> wymiary;
    switch (przekroj.ksztalt) {
        case ksztalt_prostokat:
            wymiary = prostokat;
            break;
        case ksztalt_teownik:
            wymiary = teownik;
            break;
        case ksztalt_dwuteownik:
            wymiary = dwuteownik;
            break;
        case ksztalt_kolo:
            wymiary = kolo;
            break;
        default:
            return;
    }
    for (const TPoleWymiaru& pole : wymiary) {
        czytaj_wymiar(teksty, przekroj, pole);
    }
    e_c = oblicz_os_obojetna(przekroj);
    rysuj_przekroj(przekroj, teksty_pretow(teksty), rysunek, plotno);
}

}  // namespace kolvan
