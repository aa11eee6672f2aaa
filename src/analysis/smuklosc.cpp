/*
 * Derives the slenderness of one column. oblicz_dlugosc sets l0 and ei, oblicz_smuklosc uses l0
 * and the section values to get lambda and its limit, and jest_smukly compares the two, so the
 * calls must run in that order.
 */
#include "analysis/smuklosc.h"

#include "analysis/wzory_smuklosci.h"

namespace kolvan {

using namespace wzory;

void oblicz_dlugosc(const TDane& d, TWlasnosci& w)
{
    // Typed k1 and k2 are used as given. Otherwise each comes from its end rotation and moment,
    // which reading refuses when that moment is 0.
    if (d.k1k2_podane) {
        w.k1 = d.teta1_k1;
        w.k2 = d.teta2_k2;
    } else {
        w.k1 = k(d.teta1_k1, d.M01, w.Ecm, w.Ic, d.L).v();
        w.k2 = k(d.teta2_k2, d.M02, w.Ecm, w.Ic, d.L).v();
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
    w.omega = omega(w.As, d.fyd, w.Ac, w.fcd).v();
    w.B = B(w.omega).v();
    w.regula_C = regula_C(d.usztywniony, d.bez_obc_poprz, d.M01, d.M02);
    // rm = M01/M02 exists unless both moments are 0 (abs(M02) >= abs(M01)).
    if (d.M02 != 0) {
        w.rm = rm(d.M01, d.M02).v();
    }
    w.C = w.regula_C == TRegulaC::rm ? C(w.rm).v() : C_rm_1;
    w.n = n(d.NEd, w.Ac, w.fcd).v();
    w.lambda_lim = lambda_lim(w.A, w.B, w.C, w.n).v();
    w.i = i(w.Ic, w.Ac).v();
    w.lambda = lambda(w.l0, w.i).v();
    w.M0e_obl = d.bez_obc_poprz ? M0e(d.M01, d.M02).v() : d.M0e;
}

bool jest_smukly(const TWlasnosci& w)
{
    return smukly(w.lambda, w.lambda_lim);
}

}  // namespace kolvan
