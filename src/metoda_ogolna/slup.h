#pragma once

#include <vector>

#include "metoda_ogolna/krzywa_mk.h"
#include "metoda_ogolna/przekroj_mo.h"

namespace kolvan {

// The model column of the general method: pin-ended, length l0, axial
// force γ NEd and a first-order moment γ M0 constant along the length,
// deflection v(z) with v(0) = v(l0) = 0 and v'' = -κ(M0 + N v), κ(M) the
// section's moment–curvature curve at that N.
//
// Solution: the equation is autonomous in z, so it has the first integral
// v'² / 2 = ∫ κ dM / N (from M to the mid-length moment Mm, where v' = 0).
// The deflected shape is symmetric, and the half length follows from Mm
// alone:
//     l0 / 2 = ∫ from Me to Mm of dM / sqrt(2 N ∫ from M to Mm of κ dM'),
// Me = γ M0 the moment at the ends. Written over the curve's curvature,
// with κ = κm - (κm - κe) t² to take out the square-root singularity at
// mid-length, and integrated by 4-point Gauss–Legendre on each interval
// of the tabulated curve (cubic Hermite in κ, exact for a linear
// section). So L(κm), the length of the column whose mid-length section
// has the curvature κm, is known for each γ; equilibrium at γ is
// L(κm) = l0.
//
// The path from γ = 0 is the first root of L(κm) = l0 above κe. It exists
// while the first maximum of L over κm (the limit point) or, when L still
// rises there, L at the end of the section's curve (its ultimate strain,
// the last plane that carries N, or the peak of its moment) reaches l0.
// γu is where that maximum H(γ) falls to l0, found by regula falsi
// (Illinois) between load factors with and without equilibrium.
struct TUstawieniaSlupa {
    TUstawieniaKrzywej krzywa;
};

// What bounds γu.
enum class TGranicaSlupa {
    punkt_graniczny,   // the load factor stops rising (a limit point)
    beton,             // the mid-length section reaches the concrete's εcu1
    stal,              // ... a bar's εud
    brak_plaszczyzny,  // ... no plane carries the axial force any more
    szczyt_momentu,    // ... the peak of its moment
};

// The equilibrium of the column at one load factor, in the sense of M0:
// positive values bend as M0 does.
struct TRownowagaSlupa {
    bool istnieje = false;
    double gamma = 0;
    double N = 0;         // kN
    double M_konce = 0;   // γ M0 [kNm]
    double M_srodek = 0;  // at mid-length, γ M0 + N v [kNm]
    double v = 0;         // deflection at mid-length [m]
    double kappa = 0;     // curvature at mid-length [1/m]
};

// The column in one sense of M0.
struct TWynikSlupa {
    double gamma_u = 0;
    TGranicaSlupa granica = TGranicaSlupa::punkt_graniczny;
    TRownowagaSlupa przy_1;  // istnieje when γu >= 1
};

class TSlupMO {
public:
    // M0 > 0 [kNm] in the sense `zwrot`: +1 compressing the top, -1 the
    // bottom; NEd > 0 [kN]; l0 > 0 [m].
    TSlupMO(const TPrzekrojMO& przekroj, double l0, double NEd, double M0,
            int zwrot, TUstawieniaSlupa u = {});

    // The equilibrium on the path at γ (istnieje false when there is none).
    TRownowagaSlupa rownowaga(double gamma) const;

    // γu and the equilibrium at γ = 1.
    TWynikSlupa rozwiaz() const;

    // The mid-length points of the path for `ile` load factors evenly from
    // 0 to γu (γu itself last).
    std::vector<TRownowagaSlupa> sciezka(double gamma_u, int ile) const;

    // L(κm) at γ for the mid-length curvature κm: for tests.
    double dlugosc_przy(double gamma, double kappa_m) const;

private:
    struct TStanGamma;
    TStanGamma zbadaj(double gamma, double ograniczenie, bool szukaj) const;
    TRownowagaSlupa rownowaga_ze_stanu(const TStanGamma& st,
                                       double gamma) const;

    const TPrzekrojMO& przekroj_;
    double l0_, NEd_, M0_;
    int zwrot_;
    TUstawieniaSlupa u_;
};

}  // namespace kolvan
