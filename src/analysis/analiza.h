#pragma once

#include "analysis/unt_struktury.h"

namespace kolvan {

// One analysis run after a successful wczytaj_dane: section properties,
// effective length, slenderness and the criterion; for a slender column
// both methods, each whatever the other did. Errors before the methods
// are raised; an error inside a method becomes the outcome kind `blad`
// with its message, the other method's moments kept when it finished.
TWyniki analiza(const TDane& dane, TWlasnosci& w, TPosrednieMNS& mns,
                TPosrednieMNK& mnk);

}  // namespace kolvan
