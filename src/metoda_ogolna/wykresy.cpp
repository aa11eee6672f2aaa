/*
 * Builds the chart data of the general method. Both functions rebuild the reinforced section from
 * the input data, the offset w.e_c and the method's concrete and steel. One then traces a
 * moment–curvature curve at NEd; the other asks the model column for its load path. Each returns
 * an empty vector when the method did not run.
 */
#include "metoda_ogolna/wykresy.h"

#include <optional>

#include "metoda_ogolna/przekroj_zelbetowy.h"

namespace kolvan {

std::vector<TPunktMK> krzywa_mk_przy_NEd(const TDane& dane, const TWlasnosci& w,
                                         const TMetodaOgolna& mo,
                                         TUstawieniaSlupa u)
{
    if (!mo.uruchomiona) {
        return {};
    }
    const TPrzekrojZelbetowy przekroj(dane.przekroj, w.e_c, dane.prety,
                                      mo.beton, mo.stal);
    // The zero-curvature strain at which the section carries NEd; without it no curve can start.
    const std::optional<double> eps0 =
        plaszczyzna_bez_krzywizny(przekroj, mo.NEd);
    if (!eps0) {
        return {};
    }
    TKrzywaMK krzywa(przekroj, mo.NEd, mo.zwrot, eps0, u.krzywa);
    // dodaj_punkt returns false once the curve ends, so the empty body just keeps adding points
    // until then.
    while (krzywa.dodaj_punkt()) {
    }
    return krzywa.punkty();
}

std::vector<TRownowagaSlupa> sciezka_metody_ogolnej(const TDane& dane,
                                                    const TWlasnosci& w,
                                                    const TMetodaOgolna& mo,
                                                    int ile, TUstawieniaSlupa u)
{
    // gamma_u must be positive, and NaN also fails, because the path spreads its load factors from
    // 0 to gamma_u.
    if (!mo.uruchomiona || !(mo.gamma_u > 0)) {
        return {};
    }
    const TPrzekrojZelbetowy przekroj(dane.przekroj, w.e_c, dane.prety,
                                      mo.beton, mo.stal);
    return TSlupMO(przekroj, mo.l0, mo.NEd, mo.M0, mo.zwrot, u)
        .sciezka(mo.gamma_u, ile);
}

}  // namespace kolvan
