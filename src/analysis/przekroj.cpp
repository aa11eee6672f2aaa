#include "analysis/przekroj.h"

#include <numbers>

#include "analysis/liczba.h"

namespace kolvan {

namespace {

// The T and I sections are the full-height web bs x h (centroid at
// mid-height) plus the flange overhangs (bd1 - bs) x t1 centred at
// +(h - t1)/2 and (bd2 - bs) x t2 centred at -(h - t2)/2; the divisor is
// the section's area.
Liczba e_c_teownika(const TPrzekroj& p)
{
    const Liczba bd1 = p.bd1, bs = p.bs, h = p.h, t1 = p.t1;
    return (bd1 - bs) * t1 * (h - t1) / 2 / (bs * h + (bd1 - bs) * t1);
}

Liczba e_c_dwuteownika(const TPrzekroj& p)
{
    const Liczba bd1 = p.bd1, bd2 = p.bd2, bs = p.bs, h = p.h, t1 = p.t1,
                 t2 = p.t2;
    return ((bd1 - bs) * t1 * (h - t1) / 2 - (bd2 - bs) * t2 * (h - t2) / 2) /
           (bs * h + (bd1 - bs) * t1 + (bd2 - bs) * t2);
}

struct PoleIMoment {
    Liczba Ac;
    Liczba Ic;
};

// Each second moment is the parts' own second moments plus area times the
// squared distance from the centroid (parallel-axis rule).
PoleIMoment prostokat(const TPrzekroj& p)
{
    const Liczba b = p.bd1, h = p.h;
    return {b * h, b * szescian(h) / 12};
}

// Flange at +(h - t1)/2, web at -t1/2.
PoleIMoment teownik(const TPrzekroj& p, Liczba e_c)
{
    const Liczba bd1 = p.bd1, bs = p.bs, h = p.h, t1 = p.t1;
    const Liczba Ac = bd1 * t1 + (h - t1) * bs;
    const Liczba Ic =
        bd1 * szescian(t1) / 12 + kwadrat(e_c - (h - t1) / 2) * bd1 * t1 +
        bs * szescian(h - t1) / 12 + kwadrat(e_c + t1 / 2) * (h - t1) * bs;
    return {Ac, Ic};
}

// Top flange at +(h - t1)/2, web at (t2 - t1)/2, bottom flange at
// -(h - t2)/2.
PoleIMoment dwuteownik(const TPrzekroj& p, Liczba e_c)
{
    const Liczba bd1 = p.bd1, bd2 = p.bd2, bs = p.bs, h = p.h, t1 = p.t1,
                 t2 = p.t2;
    const Liczba Ac = bd1 * t1 + (h - t1 - t2) * bs + bd2 * t2;
    const Liczba Ic =
        bd1 * szescian(t1) / 12 + kwadrat(e_c - (h - t1) / 2) * bd1 * t1 +
        bs * szescian(h - t1 - t2) / 12 +
        kwadrat(e_c - (t2 - t1) / 2) * (h - t1 - t2) * bs +
        bd2 * szescian(t2) / 12 + kwadrat(e_c + (h - t2) / 2) * bd2 * t2;
    return {Ac, Ic};
}

PoleIMoment kolo(const TPrzekroj& p)
{
    const Liczba pi = std::numbers::pi, r = p.r;
    return {pi * kwadrat(r), pi * kwadrat(kwadrat(r)) / 4};
}

}  // namespace

double oblicz_os_obojetna(const TPrzekroj& p)
{
    switch (p.ksztalt) {
        case ksztalt_teownik:
            return e_c_teownika(p).v();
        case ksztalt_dwuteownik:
            return e_c_dwuteownika(p).v();
        default:
            return 0.0;
    }
}

void oblicz_przekroj(const TDane& dane, double e_c_, TWlasnosci& w)
{
    const Liczba e_c = e_c_;

    Liczba As = 0;
    Liczba Is = 0;
    for (const TPret& pret : dane.prety) {
        As = As + pret.pole;
    }
    for (const TPret& pret : dane.prety) {
        Is = Is + kwadrat(pret.y - e_c) * pret.pole;
    }

    PoleIMoment beton;
    switch (dane.przekroj.ksztalt) {
        case ksztalt_teownik:
            beton = teownik(dane.przekroj, e_c);
            break;
        case ksztalt_dwuteownik:
            beton = dwuteownik(dane.przekroj, e_c);
            break;
        case ksztalt_kolo:
            beton = kolo(dane.przekroj);
            break;
        default:
            beton = prostokat(dane.przekroj);
            break;
    }

    w.As = As.v();
    w.Is = Is.v();
    w.Ac = beton.Ac.v();
    w.Ic = beton.Ic.v();
}

}  // namespace kolvan
