/*
 * Names the second-order method whose design moment governs: the largest MEd among the
 * nominal-stiffness, nominal-curvature and general methods that gave one.
 */
#include "metoda_ogolna/porownanie.h"

namespace kolvan {

TPorownanieMetod porownaj_metody(const TSprawdzenieNosnosci& s,
                                 const TMetodaOgolna& mo)
{
    TPorownanieMetod p;
    // The general method finding no equilibrium governs outright, with MEd left at 0.
    if (mo.powod == TPowodMO::brak_rownowagi) {
        p.decyduje = TDecydujaca::ogolna;
        p.brak_rownowagi = true;
        return p;
    }
    // On equal moments the earlier method in this order is named.
    const auto rozwaz = [&p](bool obecna, double MEd, TDecydujaca m) {
        // A strict > keeps the earlier method when moments are equal.
        if (obecna && (p.decyduje == TDecydujaca::brak || MEd > p.MEd)) {
            p.decyduje = m;
            p.MEd = MEd;
        }
    };
    rozwaz(s.MNS.obecne, s.MNS.MEd, TDecydujaca::MNS);
    rozwaz(s.MNK.obecne, s.MNK.MEd, TDecydujaca::MNK);
    rozwaz(mo.powod == TPowodMO::brak, mo.MEd, TDecydujaca::ogolna);
    return p;
}

}  // namespace kolvan
