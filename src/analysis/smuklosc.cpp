#include "analysis/smuklosc.h"

#include "analysis/liczba.h"

namespace kolvan {

namespace {

// EN 1992-1-1 5.8.3.2 (3): k = (theta / M) (EI / l), with EI = Ecm Ic of
// the gross concrete section; 10^6 turns Ecm [GPa] into kN/m². The moment
// is taken as an absolute value, the rotation keeps its sign. Lower bound
// 0.1 (5.8.3.2 (3), note).
Liczba k_obliczone(Liczba teta, Liczba M, Liczba Ecm, Liczba Ic, Liczba L)
{
    const Liczba k = teta / abs(M) * Ecm * Ic / L * 1e6;
    return k > 0.1 ? k : Liczba(0.1);
}

// EN 1992-1-1 5.8.3.2 (3), expression (5.15): braced members.
Liczba l0_usztywniony(Liczba L, Liczba k1, Liczba k2)
{
    return 0.5 * L * sqrt((1 + k1 / (0.45 + k1)) * (1 + k2 / (0.45 + k2)));
}

// EN 1992-1-1 5.8.3.2 (3), expression (5.16): unbraced members.
Liczba l0_nieusztywniony(Liczba L, Liczba k1, Liczba k2)
{
    const Liczba pierwszy = sqrt(1 + 10 * k1 * k2 / (k1 + k2));
    const Liczba drugi = (1 + k1 / (1 + k1)) * (1 + k2 / (1 + k2));
    return L * max(pierwszy, drugi);
}

// EN 1992-1-1 5.2 (7), expression (5.2): ei = theta_i l0 / 2 with
// theta_i = 1/200 taken without reduction.
Liczba ei(Liczba l0)
{
    return l0 / 400;
}

// EN 1992-1-1 5.8.4 (2), expression (5.19).
Liczba fi_ef(Liczba pelz, Liczba Md_Mc)
{
    return pelz * Md_Mc;
}

// EN 1992-1-1 5.8.3.1 (1): A = 1 / (1 + 0.2 phi_ef).
Liczba A(Liczba fi_ef)
{
    return 1 / (1 + 0.2 * fi_ef);
}

// EN 1992-1-1 5.8.3.1 (1): B = sqrt(1 + 2 omega),
// omega = As fyd / (Ac fcd).
Liczba B(Liczba As, Liczba fyd, Liczba Ac, Liczba fcd)
{
    const Liczba omega = As * fyd / (Ac * fcd);
    return sqrt(1 + 2 * omega);
}

// EN 1992-1-1 5.8.3.1 (1): rm = M01 / M02, signed.
Liczba rm(Liczba M01, Liczba M02)
{
    return M01 / M02;
}

// EN 1992-1-1 5.8.3.1 (1): C = 1.7 - rm.
Liczba C(Liczba rm)
{
    return 1.7 - rm;
}

// EN 1992-1-1 5.8.3.1 (1): n = NEd / (Ac fcd); 1000 turns m² x MPa into kN.
Liczba n(Liczba NEd, Liczba Ac, Liczba fcd)
{
    return NEd / (Ac * fcd * 1000);
}

// EN 1992-1-1 5.8.3.1 (1), expression (5.13N).
Liczba lambda_lim(Liczba A, Liczba B, Liczba C, Liczba n)
{
    return 20 * A * B * C / sqrt(n);
}

// Radius of gyration of the gross concrete section.
Liczba i(Liczba Ic, Liczba Ac)
{
    return sqrt(Ic / Ac);
}

// EN 1992-1-1 5.8.3.2 (1), expression (5.14): lambda = l0 / i.
Liczba lambda(Liczba l0, Liczba i)
{
    return l0 / i;
}

// EN 1992-1-1 5.8.8.2 (2), expression (5.32), taken in absolute values.
Liczba M0e_obl(Liczba M01, Liczba M02)
{
    return max(abs(0.6 * M02 + 0.4 * M01), abs(0.4 * M02));
}

}  // namespace

void oblicz_dlugosc(const TDane& d, TWlasnosci& w)
{
    if (d.k1k2_podane) {
        w.k1 = d.teta1_k1;
        w.k2 = d.teta2_k2;
    } else {
        w.k1 = k_obliczone(d.teta1_k1, d.M01, w.Ecm, w.Ic, d.L).v();
        w.k2 = k_obliczone(d.teta2_k2, d.M02, w.Ecm, w.Ic, d.L).v();
    }
    w.l0 = (d.usztywniony ? l0_usztywniony(d.L, w.k1, w.k2)
                          : l0_nieusztywniony(d.L, w.k1, w.k2))
               .v();
    w.ei = ei(w.l0).v();
}

void oblicz_smuklosc(const TDane& d, TWlasnosci& w)
{
    w.fi_ef = fi_ef(d.pelz, d.Md_Mc).v();
    w.A = A(w.fi_ef).v();
    w.B = B(w.As, d.fyd, w.Ac, w.fcd).v();
    w.rm = rm(d.M01, d.M02).v();
    w.C = C(w.rm).v();
    w.n = n(d.NEd, w.Ac, w.fcd).v();
    w.lambda_lim = lambda_lim(w.A, w.B, w.C, w.n).v();
    w.i = i(w.Ic, w.Ac).v();
    w.lambda = lambda(w.l0, w.i).v();
    w.M0e_obl = d.bez_obc_poprz ? M0e_obl(d.M01, d.M02).v() : d.M0e;
}

bool jest_smukly(const TWlasnosci& w)
{
    return w.lambda > w.lambda_lim;
}

}  // namespace kolvan
