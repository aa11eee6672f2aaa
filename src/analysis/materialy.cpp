#include "analysis/materialy.h"

#include "analysis/liczba.h"

namespace kolvan {

namespace {

// Design compressive strength, fck / gamma_c (no coefficient alpha_cc).
Liczba fcd(Liczba fck, Liczba wsp)
{
    return fck / wsp;
}

// EN 1992-1-1 Table 3.1: fcm = fck + 8 MPa.
Liczba fcm(Liczba fck)
{
    return fck + 8;
}

// EN 1992-1-1 Table 3.1: Ecm = 22 (fcm / 10)^0.3, in GPa.
Liczba Ecm(Liczba fcm)
{
    return 22 * pow(0.1 * fcm, 0.3);
}

// Design yield strain fyd / Es: MPa over GPa gives per mille.
Liczba eps_yd(Liczba fyd, Liczba Es)
{
    return fyd / Es;
}

}  // namespace

void oblicz_materialy(const TDane& dane, TWlasnosci& w)
{
    w.fcd = fcd(dane.fck, dane.wsp).v();
    w.fcm = fcm(dane.fck).v();
    w.Ecm = Ecm(w.fcm).v();
    w.eps_yd = eps_yd(dane.fyd, dane.Es).v();
}

}  // namespace kolvan
