/*
 * Gives a section's centroid, full width and depth in the plane of bending, its quarter turn for
 * bending about the vertical axis, and its Ac, As, Ic and Is. A turned section keeps the drawing's
 * dimensions and only sets obrocony, so each of these functions branches on that flag.
 * oblicz_przekroj takes e_c of the same geometry and bars already in the frame of bending.
 */
#include "analysis/przekroj.h"

#include <algorithm>

#include "analysis/wzory_przekroju.h"

namespace kolvan {

using namespace wzory;

double oblicz_os_obojetna(const TPrzekroj& p)
{
    if (p.obrocony) {
        // Every shape is symmetric about its vertical axis.
        return 0.0;
    }
    switch (p.ksztalt) {
        case ksztalt_teownik:
            return e_c_teownika(p).v();
        case ksztalt_dwuteownik:
            return e_c_dwuteownika(p).v();
        default:
            return 0.0;
    }
}

double szerokosc_calkowita(const TPrzekroj& p)
{
    switch (p.ksztalt) {
        case ksztalt_teownik:
            return std::max(p.bd1, p.bs);
        case ksztalt_dwuteownik:
            return std::max({p.bd1, p.bd2, p.bs});
        case ksztalt_kolo:
            return 2 * p.r;
        default:
            return p.bd1;
    }
}

double wysokosc_w_plaszczyznie(const TPrzekroj& p)
{
    if (p.obrocony) {
        // A turned section bends about the drawing's vertical axis, so its depth is the full
        // width; a T with bd1 0.6 and bs 0.3 gives 0.6.
        return szerokosc_calkowita(p);
    }
    return p.ksztalt == ksztalt_kolo ? 2 * p.r : p.h;
}

TDane obroc_o_cwierc(const TDane& dane)
{
    TDane d = dane;
    d.przekroj.obrocony = true;
    for (TPret& p : d.prety) {
        // The copy keeps the old X after p.x is overwritten, so a bar at (0.1, 0.2) becomes (-0.2,
        // 0.1).
        const TPret x = p;
        p.x = -x.y;
        p.y = x.x;
    }
    return d;
}

namespace {

// Ac and Ic of the gross concrete about the bending axis.
PoleIMoment beton_przekroju(const TPrzekroj& p, Liczba e_c)
{
    if (p.obrocony) {
        switch (p.ksztalt) {
            case ksztalt_teownik:
                return teownik_obrocony(p);
            case ksztalt_dwuteownik:
                return dwuteownik_obrocony(p);
            case ksztalt_kolo:
                return kolo(p);
            default:
                return prostokat_obrocony(p);
        }
    }
    switch (p.ksztalt) {
        case ksztalt_teownik:
            return teownik(p, e_c);
        case ksztalt_dwuteownik:
            return dwuteownik(p, e_c);
        case ksztalt_kolo:
            return kolo(p);
        default:
            return prostokat(p);
    }
}

}  // namespace

void oblicz_przekroj(const TDane& dane, double e_c_, TWlasnosci& w)
{
    const Liczba e_c = e_c_;

    Liczba As = 0;
    Liczba Is = 0;
    for (const TPret& pret : dane.prety) {
        As = As + pret.pole;
    }
    for (const TPret& pret : dane.prety) {
        // Taken about the centroid: a bar at y 0.2 with e_c 0.05 adds 0.15² times its area.
        Is = Is + kwadrat(pret.y - e_c) * pret.pole;
    }

    const PoleIMoment beton = beton_przekroju(dane.przekroj, e_c);

    w.As = As.v();
    w.Is = Is.v();
    w.Ac = beton.Ac.v();
    w.Ic = beton.Ic.v();
}

}  // namespace kolvan
