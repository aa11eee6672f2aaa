#pragma once

#include "analysis/unt_struktury.h"

namespace kolvan {

// Sets k1, k2 (relative flexibilities of the end restraints), the
// effective length l0 and the imperfection eccentricity ei. Needs Ecm, Ic.
void oblicz_dlugosc(const TDane& dane, TWlasnosci& w);

// Sets fi_ef, A, B, rm, C, n, lambda_lim, i, lambda and M0e_obl, in this
// order. Needs fcd, Ac, As, Ic, l0.
void oblicz_smuklosc(const TDane& dane, TWlasnosci& w);

// EN 1992-1-1 5.8.3.1 (1): second-order effects may be ignored when
// lambda <= lambda_lim; equality is not slender.
bool jest_smukly(const TWlasnosci& w);

}  // namespace kolvan
