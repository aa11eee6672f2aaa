/*
 * Fills p in order from d, w and the values already set, so a caller sees how far the method got.
 * The first-order moments from momenty_pierwszego_rzedu are then scaled by p.mnoznik.
 */
#include "analysis/liczba.h"
#include "analysis/metody.h"
#include "analysis/wzory_mns.h"

namespace kolvan {

using namespace wzory;

TMomenty metoda_MNS(const TDane& d, const TWlasnosci& w, TPosrednieMNS& p)
{
    p.ro = ro(w.As, w.Ac).v();
    p.k1_MNS = k1_MNS(d.fck).v();
    p.k2_MNS = k2_MNS(w.n, w.lambda).v();
    if (!ro_wystarczajace(p.ro)) {
        throw BladAnalizy("ro < 0,002");
    }
    p.Ks = wzory::Ks_przyjete;
    p.Kc = Kc(p.k1_MNS, p.k2_MNS, w.fi_ef).v();
    p.Ecd = Ecd(w.Ecm).v();
    p.EI = EI(p.Ecd, p.Kc, w.Ic, d.Es, p.Ks, w.Is).v();
    p.NB = NB(p.EI, w.l0).v();
    // Computed before the test below: NB = NEd stops here with a division
    // by zero.
    p.mnoznik = mnoznik(p.NB, d.NEd).v();
    if (p.NB < d.NEd) {
        throw BladAnalizy("NB < NEd");
    }

    const TMomenty M0Ed = momenty_pierwszego_rzedu(d, w);
    // Braced: only MEde is magnified and the end moments stay first-order. Unbraced: both end
    // moments are magnified and MEde is 0.
    if (d.usztywniony) {
        return {M0Ed.MEd1, M0Ed.MEd2, MEd_MNS(M0Ed.MEde, p.mnoznik).v()};
    }
    return {MEd_MNS(M0Ed.MEd1, p.mnoznik).v(),
            MEd_MNS(M0Ed.MEd2, p.mnoznik).v(), 0.0};
}

}  // namespace kolvan
