/*
 * Runs the curvature method. It checks the reinforcement and the axial capacity, then fills p step
 * by step, each value from earlier ones. Finally it combines the second-order moment M2 with the
 * first-order moments.
 */
#include "analysis/liczba.h"
#include "analysis/metody.h"
#include "analysis/przekroj.h"
#include "analysis/wzory_mnk.h"
#include "analysis/wzory_smuklosci.h"

namespace kolvan {

using namespace wzory;

TMomenty metoda_MNK(const TDane& dane, const TWlasnosci& w, TPosrednieMNK& p)
{
    // Refusing here leaves p untouched by this call.
    if (!ma_zbrojenie(w.As)) {
        throw BladAnalizy(komunikat_brak_zbrojenia);
    }
    p.i_s = i_s(w.Is, w.As).v();
    p.d = d(wysokosc_w_plaszczyznie(dane.przekroj), p.i_s).v();
    p.omega = omega(w.As, dane.fyd, w.Ac, w.fcd).v();
    p.nu = nu(p.omega).v();
    // Refusing here leaves p holding only i_s through nu from this call.
    if (!przekroj_przenosi(w.n, p.nu)) {
        throw BladAnalizy(komunikat_n_ponad_nu);
    }
    p.n_bal = wzory::n_bal_przyjete;
    p.Kr = Kr(p.nu, w.n, p.n_bal).v();
    p.beta = beta(dane.fck, w.lambda).v();
    p.Kfi = Kfi(p.beta, w.fi_ef).v();
    p.krzywizna0 = krzywizna0(w.eps_yd, p.d).v();
    p.krzywizna = krzywizna(p.Kr, p.Kfi, p.krzywizna0).v();
    p.e2 = e2(p.krzywizna, w.l0).v();
    p.M2 = M2(dane.NEd, p.e2).v();

    const TMomenty M0Ed = momenty_pierwszego_rzedu(dane, w);
    // Braced: M2 joins only the equivalent moment MEde and the end moments stay first-order.
    // Unbraced: M2 joins both end moments and MEde is 0.
    if (dane.usztywniony) {
        return {M0Ed.MEd1, M0Ed.MEd2, MEd_MNK(M0Ed.MEde, p.M2).v()};
    }
    return {MEd_MNK(M0Ed.MEd1, p.M2).v(), MEd_MNK(M0Ed.MEd2, p.M2).v(), 0.0};
}

}  // namespace kolvan
