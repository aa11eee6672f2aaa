#pragma once

#include <vector>

#include "analysis/unt_struktury.h"
#include "metoda_ogolna/krzywa_mk.h"
#include "metoda_ogolna/metoda_ogolna.h"

namespace kolvan {

// The moment–curvature curve of the run's section at NEd in the governing
// sense of the general method (TMetodaOgolna::zwrot), traced to its end
// with the tracer's own settings: kappa >= 0 and M bending as M0 does.
// Empty when the method did not run or no plane carries NEd.
std::vector<TPunktMK> krzywa_mk_przy_NEd(const TDane& dane, const TWlasnosci& w,
                                         const TMetodaOgolna& mo,
                                         TUstawieniaSlupa u = {});

// The load path of the model column in the governing sense: the
// mid-length equilibrium for `ile` load factors evenly from 0 to γu.
// Empty when the method did not run.
std::vector<TRownowagaSlupa> sciezka_metody_ogolnej(const TDane& dane,
                                                    const TWlasnosci& w,
                                                    const TMetodaOgolna& mo,
                                                    int ile,
                                                    TUstawieniaSlupa u = {});

}  // namespace kolvan
