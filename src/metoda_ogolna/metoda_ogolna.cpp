#include "metoda_ogolna/metoda_ogolna.h"

#include <cmath>

#include "analysis/bledy.h"
#include "analysis/metody.h"
#include "metoda_ogolna/przekroj_zelbetowy.h"
#include "nosnosc/geometria.h"

namespace kolvan {

double M0_metody_ogolnej(const TDane& dane, const TWlasnosci& w)
{
    const TMomenty m = momenty_pierwszego_rzedu(dane, w);
    return dane.usztywniony ? m.MEde : m.MEd2;
}

TMetodaOgolna metoda_ogolna(const TDane& dane, const TWlasnosci& w,
                            TUstawieniaSlupa u)
{
    TMetodaOgolna mo;
    if (!(dane.fck > 0 && dane.fck <= 90)) {
        mo.powod = TPowodMO::fck_poza_zakresem;
        return mo;
    }
    mo.stal.fyd = dane.fyd;
    mo.stal.Es = dane.Es;
    mo.l0 = w.l0;
    mo.NEd = dane.NEd;
    if (!przekroj_w_modelu(dane.przekroj, dane.prety) || !(dane.fyd > 0) ||
        !(dane.Es > 0) || !(w.l0 > 0) || !(dane.NEd > 0) || !(w.fcd > 0)) {
        mo.powod = TPowodMO::dane_poza_modelem;
        return mo;
    }
    // The method models a reinforced section: without bars the section
    // has no tension side, its moment–curvature curve no end, and a plain
    // concrete member is EN 1992-1-1 Section 12's.
    if (!(w.As > 0)) {
        mo.powod = TPowodMO::bez_zbrojenia;
        return mo;
    }
    mo.beton = prawo_betonu(dane.fck, w.fcd, w.Ecm, w.fi_ef);
    if (!prawo_wazne(mo.beton)) {
        mo.powod = TPowodMO::prawo_niewazne;
        return mo;
    }
    mo.M0 = M0_metody_ogolnej(dane, w);

    mo.os_rownolegla_niesymetryczna =
        !lustrzany_wzgledem_pionu(dane.przekroj, dane.prety);
    const TPrzekrojZelbetowy przekroj(dane.przekroj, w.e_c, dane.prety,
                                      mo.beton, mo.stal);
    mo.gora = TSlupMO(przekroj, mo.l0, mo.NEd, mo.M0, 1, u).rozwiaz();
    // A section that is its own mirror image carries M0 in either sense
    // alike: the other sense is the same column.
    mo.dol = przekroj.symetryczny()
                 ? mo.gora
                 : TSlupMO(przekroj, mo.l0, mo.NEd, mo.M0, -1, u).rozwiaz();
    mo.uruchomiona = true;
    // The bottom governs when it is weaker by more than the solution's
    // own precision; a doubly symmetric section names the top.
    mo.zwrot = mo.dol.gamma_u < mo.gora.gamma_u * (1 - 1e-6) ? -1 : 1;
    const TWynikSlupa& r = mo.zwrot == 1 ? mo.gora : mo.dol;
    mo.gamma_u = r.gamma_u;
    if (!r.przy_1.istnieje) {
        mo.powod = TPowodMO::brak_rownowagi;
        return mo;
    }
    mo.powod = TPowodMO::brak;
    mo.v = r.przy_1.v;
    mo.MEd = r.przy_1.M_srodek;
    mo.M2 = mo.MEd - mo.M0;
    // The solver works on plain reals from checked input; its results are
    // checked as the rest of the core checks every operation.
    for (double x : {mo.gamma_u, mo.v, mo.MEd, mo.M2}) {
        if (!std::isfinite(x)) {
            throw BladArytmetyczny(
                BladArytmetyczny::Rodzaj::niedozwolona_operacja);
        }
    }
    return mo;
}

std::string powod_metody_ogolnej(TPowodMO powod, TJezyk jezyk)
{
    const bool pl = jezyk == jezyk_polski;
    switch (powod) {
        case TPowodMO::fck_poza_zakresem:
            return pl ? "fck poza zakresem (0; 90] MPa"
                      : "fck outside (0; 90] MPa";
        case TPowodMO::prawo_niewazne:
            return pl ? "związek σ-ε (3.14) nie opisuje tego betonu (k ≤ 1)"
                      : "the stress-strain relation (3.14) does not describe "
                        "this concrete (k ≤ 1)";
        case TPowodMO::dane_poza_modelem:
            return pl ? "przekrój, stal lub obciążenie poza modelem metody"
                      : "section, steel or load outside the method's model";
        case TPowodMO::bez_zbrojenia:
            return pl ? "przekrój bez zbrojenia (As = 0)"
                      : "section without reinforcement (As = 0)";
        case TPowodMO::brak_rownowagi:
            return pl ? "słup nie przenosi obciążenia obliczeniowego (γu < 1)"
                      : "the column cannot carry the design load (γu < 1)";
        default:
            return "";
    }
}

std::string komunikat_metody_ogolnej(TPowodMO powod, TJezyk jezyk)
{
    const std::string powod_tekst = powod_metody_ogolnej(powod, jezyk);
    if (powod_tekst.empty()) {
        return {};
    }
    return (jezyk == jezyk_polski ? "metoda ogólna: " : "general method: ") +
           powod_tekst;
}

std::string naglowek_metody_ogolnej(TJezyk jezyk)
{
    return jezyk == jezyk_polski ? "Metoda ogólna" : "General method";
}

}  // namespace kolvan
