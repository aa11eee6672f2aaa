#pragma once

#include "analysis/unt_struktury.h"

namespace kolvan {

// Design moments of one method [kNm].
struct TMomenty {
    double MEd1 = 0;
    double MEd2 = 0;
    double MEde = 0;
};

// First-order design moments including the imperfection:
// abs(M01) + NEd ei, abs(M02) + NEd ei and abs(M0e_obl) + NEd ei [kNm].
TMomenty momenty_pierwszego_rzedu(const TDane& dane, const TWlasnosci& w);

// EN 1992-1-1 5.8.7: method based on nominal stiffness. Writes the
// intermediate values as far as it gets; raises BladAnalizy "ro < 0,002"
// or "NB < NEd", or an arithmetic error.
TMomenty metoda_MNS(const TDane& dane, const TWlasnosci& w, TPosrednieMNS& p);

// EN 1992-1-1 5.8.8: method based on nominal curvature. Writes the
// intermediate values as far as it gets; raises BladAnalizy "As = 0"
// (no reinforcement) or "NEd > Ac·fcd + As·fyd" (n > nu: the section does
// not carry NEd), or an arithmetic error.
TMomenty metoda_MNK(const TDane& dane, const TWlasnosci& w, TPosrednieMNK& p);

}  // namespace kolvan
