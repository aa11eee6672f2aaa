#include "analysis/liczba.h"
#include "analysis/metody.h"

namespace kolvan {

namespace {

// Radius of gyration of the total reinforcement area.
Liczba i_s(Liczba Is, Liczba As)
{
    return sqrt(Is / As);
}

// EN 1992-1-1 5.8.8.3 (2), expression (5.35): d = h/2 + i_s.
Liczba d(Liczba h, Liczba i_s)
{
    return 0.5 * h + i_s;
}

// Mechanical reinforcement ratio As fyd / (Ac fcd).
Liczba omega(Liczba As, Liczba fyd, Liczba Ac, Liczba fcd)
{
    return As * fyd / (Ac * fcd);
}

// EN 1992-1-1 5.8.8.3 (3), expression (5.36):
// Kr = (nu - n) / (nu - n_bal) <= 1, no lower limit.
Liczba Kr(Liczba nu, Liczba n, Liczba n_bal)
{
    const Liczba t = (nu - n) / (nu - n_bal);
    return t >= 1 ? Liczba(1) : t;
}

// EN 1992-1-1 5.8.8.3 (4), expression (5.37):
// beta = 0.35 + fck/200 - lambda/150.
Liczba beta(Liczba fck, Liczba lambda)
{
    return fck / 200 + 0.35 - lambda / 150;
}

// EN 1992-1-1 5.8.8.3 (4), expression (5.37): Kfi = 1 + beta phi_ef >= 1.
Liczba Kfi(Liczba beta, Liczba fi_ef)
{
    const Liczba t = 1 + beta * fi_ef;
    return t <= 1 ? Liczba(1) : t;
}

// EN 1992-1-1 5.8.8.3 (1): 1/r0 = eps_yd / (0.45 d); eps_yd in per mille.
Liczba krzywizna0(Liczba eps_yd, Liczba d)
{
    return (eps_yd / 1000) / (0.45 * d);
}

// EN 1992-1-1 5.8.8.3 (1), expression (5.34): 1/r = Kr Kfi 1/r0.
Liczba krzywizna(Liczba Kr, Liczba Kfi, Liczba krzywizna0)
{
    return Kr * Kfi * krzywizna0;
}

// EN 1992-1-1 5.8.8.2 (3), expression (5.33): e2 = (1/r) l0² / c, c = 10.
Liczba e2(Liczba krzywizna, Liczba l0)
{
    return krzywizna * l0 * l0 / 10;
}

}  // namespace

TMomenty metoda_MNK(const TDane& dane, const TWlasnosci& w, TPosrednieMNK& p)
{
    p.i_s = i_s(w.Is, w.As).v();
    p.d = d(dane.przekroj.h, p.i_s).v();
    p.omega = omega(w.As, dane.fyd, w.Ac, w.fcd).v();
    p.nu = (1 + Liczba(p.omega)).v();
    p.n_bal = 0.4;
    p.Kr = Kr(p.nu, w.n, p.n_bal).v();
    p.beta = beta(dane.fck, w.lambda).v();
    p.Kfi = Kfi(p.beta, w.fi_ef).v();
    p.krzywizna0 = krzywizna0(w.eps_yd, p.d).v();
    p.krzywizna = krzywizna(p.Kr, p.Kfi, p.krzywizna0).v();
    p.e2 = e2(p.krzywizna, w.l0).v();

    // EN 1992-1-1 5.8.8.2 (1), expression (5.31): MEd = M0Ed + M2, with the
    // nominal second-order moment M2 = NEd e2. Braced: only the moment
    // inside the column receives M2. Unbraced: both end moments do, and the
    // equivalent moment is not used.
    const TMomenty M0Ed = momenty_pierwszego_rzedu(dane, w);
    const Liczba M2 = Liczba(dane.NEd) * p.e2;
    if (dane.usztywniony) {
        return {M0Ed.MEd1, M0Ed.MEd2, (M0Ed.MEde + M2).v()};
    }
    return {(M0Ed.MEd1 + M2).v(), (M0Ed.MEd2 + M2).v(), 0.0};
}

}  // namespace kolvan
