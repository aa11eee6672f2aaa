#pragma once

#include "analysis/unt_struktury.h"

namespace kolvan {

// One analysis run after a successful wczytaj_dane: section properties,
// effective length, slenderness and the criterion; for a slender column
// both methods, each whatever the other did. Errors before the methods
// are raised; an error inside a method becomes the outcome kind `blad`
// with its message, the other method's moments kept when it finished.
//
// Without `z_imperfekcja` the imperfection acts in the other plane of a
// column bent about both axes (EN 1992-1-1 5.8.9 (2)): ei = 0 here, so
// that the first-order moments hold no NEd ei; the second-order effects
// stay.
TWyniki analiza(const TDane& dane, TWlasnosci& w, TPosrednieMNS& mns,
                TPosrednieMNK& mnk, bool z_imperfekcja = true);

}  // namespace kolvan
