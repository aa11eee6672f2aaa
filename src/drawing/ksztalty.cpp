/*
 * Draws a cross-section, one of four shapes, onto a TPlotno together with its bars. Each shape's
 * drawer first stores in the TRysunek the range its dimensions span around the origin, before any
 * pixel is computed from it. It then paints the white background and the axes, traces the outline
 * with a black pen, and draws the bars last, over the outline. rysuj_przekroj picks the drawer by
 * the section's ksztalt.
 */
#include "drawing/ksztalty.h"

#include <initializer_list>

#include "analysis/liczba.h"

namespace kolvan {

namespace {

struct Punkt {
    Liczba x;
    Liczba y;
};

void ustaw_zasieg(TRysunek& rysunek, Liczba x_min, Liczba x_max, Liczba y_min,
                  Liczba y_max)
{
    // The range is stored as plain values taken from each Liczba.
    rysunek.x_min = x_min.v();
    rysunek.x_max = x_max.v();
    rysunek.y_min = y_min.v();
    rysunek.y_max = y_max.v();
}

// What every shape draws first: the white background, then the axes, and
// leaves a black pen for the outline (the brush stays clear).
void rysuj_tlo_i_uklad(TRysunek& rysunek, TPlotno& plotno)
{
    // The background fills the whole canvas first, so the axes drawn next lie over it.
    plotno.ustaw_pedzel(kolor_bialy);
    plotno.wypelnij_prostokat(0, 0, plotno.szerokosc(), plotno.wysokosc());
    rysuj_uklad(rysunek, plotno);
    plotno.ustaw_pioro(kolor_czarny);
}

// A closed polyline: the last vertex repeats the first.
void rysuj_obrys(const TRysunek& rysunek, TPlotno& plotno,
                 std::initializer_list<Punkt> wierzcholki)
{
    // The first vertex only moves the pen and each later one draws a line to it. A rectangle
    // therefore lists 5 points to draw its 4 sides.
    bool pierwszy = true;
    for (const Punkt& p : wierzcholki) {
        const std::int32_t x = piksel_x(rysunek, p.x);
        const std::int32_t y = piksel_y(rysunek, plotno.wysokosc(), p.y);
        if (pierwszy) {
            plotno.przesun_do(x, y);
            pierwszy = false;
        } else {
            plotno.linia_do(x, y);
        }
    }
}

}  // namespace

void rysuj_prostokat(const TPrzekroj& przekroj, const TTekstyPretow& prety,
                     TRysunek& rysunek, TPlotno& plotno)
{
    const Liczba b = przekroj.bd1, h = przekroj.h;
    // The range is centred on the origin: b = 300 and h = 500 give x from -150 to 150 and y from
    // -250 to 250.
    ustaw_zasieg(rysunek, -b / 2, b / 2, -h / 2, h / 2);
    rysuj_tlo_i_uklad(rysunek, plotno);
    rysuj_obrys(rysunek, plotno,
                {{-b / 2, h / 2},
                 {b / 2, h / 2},
                 {b / 2, -h / 2},
                 {-b / 2, -h / 2},
                 {-b / 2, h / 2}});
    rysuj_prety(prety, rysunek, plotno);
}

void rysuj_teownik(const TPrzekroj& przekroj, const TTekstyPretow& prety,
                   TRysunek& rysunek, TPlotno& plotno)
{
    const Liczba bd = przekroj.bd1, bs = przekroj.bs, h = przekroj.h,
                 t = przekroj.t1;
    // The width range comes from the flange bd, not the web bs. The flange hangs from the top edge
    // down by t: with h = 500 and t = 100 its lower edge is at y = 150.
    ustaw_zasieg(rysunek, -bd / 2, bd / 2, -h / 2, h / 2);
    rysuj_tlo_i_uklad(rysunek, plotno);
    rysuj_obrys(rysunek, plotno,
                {{-bd / 2, h / 2},
                 {bd / 2, h / 2},
                 {bd / 2, h / 2 - t},
                 {bs / 2, h / 2 - t},
                 {bs / 2, -h / 2},
                 {-bs / 2, -h / 2},
                 {-bs / 2, h / 2 - t},
                 {-bd / 2, h / 2 - t},
                 {-bd / 2, h / 2}});
    rysuj_prety(prety, rysunek, plotno);
}

void rysuj_dwuteownik(const TPrzekroj& przekroj, const TTekstyPretow& prety,
                      TRysunek& rysunek, TPlotno& plotno)
{
    const Liczba bd1 = przekroj.bd1, bd2 = przekroj.bd2, bs = przekroj.bs,
                 h = przekroj.h, t1 = przekroj.t1, t2 = przekroj.t2;
    // The range takes the wider of the two flanges, so both fit. bd1 and t1 form the top flange,
    // bd2 and t2 the bottom one.
    const Liczba m = max(bd1, bd2);
    ustaw_zasieg(rysunek, -m / 2, m / 2, -h / 2, h / 2);
    rysuj_tlo_i_uklad(rysunek, plotno);
    rysuj_obrys(rysunek, plotno,
                {{-bd1 / 2, h / 2},
                 {bd1 / 2, h / 2},
                 {bd1 / 2, h / 2 - t1},
                 {bs / 2, h / 2 - t1},
                 {bs / 2, -h / 2 + t2},
                 {bd2 / 2, -h / 2 + t2},
                 {bd2 / 2, -h / 2},
                 {-bd2 / 2, -h / 2},
                 {-bd2 / 2, -h / 2 + t2},
                 {-bs / 2, -h / 2 + t2},
                 {-bs / 2, h / 2 - t1},
                 {-bd1 / 2, h / 2 - t1},
                 {-bd1 / 2, h / 2}});
    rysuj_prety(prety, rysunek, plotno);
}

void rysuj_kolo(const TPrzekroj& przekroj, const TTekstyPretow& prety,
                TRysunek& rysunek, TPlotno& plotno)
{
    const Liczba r = przekroj.r;
    // The square range around the circle keeps it round. The ellipse is given the pixel corners of
    // the circle's bounding box, from (-r, -r) to (r, r).
    ustaw_zasieg(rysunek, -r, r, -r, r);
    rysuj_tlo_i_uklad(rysunek, plotno);
    const std::int32_t H = plotno.wysokosc();
    plotno.elipsa(piksel_x(rysunek, 0 - r), piksel_y(rysunek, H, 0 - r),
                  piksel_x(rysunek, 0 + r), piksel_y(rysunek, H, 0 + r));
    rysuj_prety(prety, rysunek, plotno);
}

void rysuj_przekroj(const TPrzekroj& przekroj, const TTekstyPretow& prety,
                    TRysunek& rysunek, TPlotno& plotno)
{
    switch (przekroj.ksztalt) {
        case ksztalt_prostokat:
            rysuj_prostokat(przekroj, prety, rysunek, plotno);
            break;
        case ksztalt_teownik:
            rysuj_teownik(przekroj, prety, rysunek, plotno);
            break;
        case ksztalt_dwuteownik:
            rysuj_dwuteownik(przekroj, prety, rysunek, plotno);
            break;
        case ksztalt_kolo:
            rysuj_kolo(przekroj, prety, rysunek, plotno);
            break;
        // Any other ksztalt draws nothing, not even the background.
        default:
            break;
    }
}

}  // namespace kolvan
