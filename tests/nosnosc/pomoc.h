#pragma once

// Sections shared by the tests of the section resistance and of the general
// method, which integrates over the same outline.

#include <cstdint>
#include <utility>
#include <vector>

#include "analysis/unt_struktury.h"

namespace kolvan::test {

// A rectangle b × h (m).
inline TPrzekroj prostokat(double b, double h)
{
    TPrzekroj p;
    p.ksztalt = ksztalt_prostokat;
    p.bd1 = b;
    p.h = h;
    return p;
}

// A T: flange bd1 × t1 at the top, web bs, total height h (m).
inline TPrzekroj teownik(double bd1, double bs, double h, double t1)
{
    TPrzekroj p;
    p.ksztalt = ksztalt_teownik;
    p.bd1 = bd1;
    p.bs = bs;
    p.h = h;
    p.t1 = t1;
    return p;
}

// An I: flanges bd1 × t1 at the top and bd2 × t2 at the bottom, web bs,
// total height h (m).
inline TPrzekroj dwuteownik(double bd1, double bd2, double bs, double h,
                            double t1, double t2)
{
    TPrzekroj p;
    p.ksztalt = ksztalt_dwuteownik;
    p.bd1 = bd1;
    p.bd2 = bd2;
    p.bs = bs;
    p.h = h;
    p.t1 = t1;
    p.t2 = t2;
    return p;
}

// A circle of radius r (m).
inline TPrzekroj kolo(double r)
{
    TPrzekroj p;
    p.ksztalt = ksztalt_kolo;
    p.r = r;
    return p;
}

// The input of the resistance: fck 30 over γc 1.5 gives fcd = 20 MPa
// exactly; fyd in MPa, Es in GPa.
inline TDane dane(const TPrzekroj& p, std::vector<TPret> prety, double fck = 30,
                  double wsp = 1.5, double fyd = 435, double Es = 200)
{
    TDane d;
    d.przekroj = p;
    d.fck = fck;
    d.wsp = wsp;
    d.fyd = fyd;
    d.Es = Es;
    d.prety = std::move(prety);
    d.licz_pret = static_cast<std::int32_t>(d.prety.size());
    return d;
}

}  // namespace kolvan::test
