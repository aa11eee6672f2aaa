#include "drawing/odswiez.h"

#include "analysis/przekroj.h"
#include "analysis/skladnia.h"
#include "drawing/ksztalty.h"
#include "drawing/prety.h"

namespace kolvan {

namespace {

// The dimension fields and the values a text that is not a number gives.
double bd1_z(const TTekstyDanych& t)
{
    return liczba_lub(t.bd1, 0.4);
}
double bd2_z(const TTekstyDanych& t)
{
    return liczba_lub(t.bd2, 0.4);
}
double bs_z(const TTekstyDanych& t)
{
    return liczba_lub(t.bs, 0.2);
}
double h_z(const TTekstyDanych& t)
{
    return liczba_lub(t.h, 0.6);
}
double t1_z(const TTekstyDanych& t)
{
    return liczba_lub(t.t1, 0.1);
}
double t2_z(const TTekstyDanych& t)
{
    return liczba_lub(t.t2, 0.1);
}
double r_z(const TTekstyDanych& t)
{
    return liczba_lub(t.r, 0.3);
}

}  // namespace

void inicjuj_rysunek(const TTekstyDanych& teksty, TDane& dane,
                     TRysunek& rysunek)
{
    dane.usztywniony = true;
    TPrzekroj& p = dane.przekroj;
    p.ksztalt = ksztalt_prostokat;
    p.bd1 = bd1_z(teksty);
    p.bd2 = bd2_z(teksty);
    p.bs = bs_z(teksty);
    p.h = h_z(teksty);
    p.t1 = t1_z(teksty);
    p.t2 = t2_z(teksty);
    p.r = r_z(teksty);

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
    switch (przekroj.ksztalt) {
        case ksztalt_prostokat:
            przekroj.bd1 = bd1_z(teksty);
            przekroj.h = h_z(teksty);
            break;
        case ksztalt_teownik:
            przekroj.bd1 = bd1_z(teksty);
            przekroj.bs = bs_z(teksty);
            przekroj.h = h_z(teksty);
            przekroj.t1 = t1_z(teksty);
            break;
        case ksztalt_dwuteownik:
            przekroj.bd1 = bd1_z(teksty);
            przekroj.bd2 = bd2_z(teksty);
            przekroj.bs = bs_z(teksty);
            przekroj.h = h_z(teksty);
            przekroj.t1 = t1_z(teksty);
            przekroj.t2 = t2_z(teksty);
            break;
        case ksztalt_kolo:
            przekroj.r = r_z(teksty);
            break;
        default:
            return;
    }
    e_c = oblicz_os_obojetna(przekroj);
    rysuj_przekroj(przekroj, teksty_pretow(teksty), rysunek, plotno);
}

}  // namespace kolvan
