#pragma once

#include "metoda_ogolna/metoda_ogolna.h"
#include "nosnosc/nosnosc.h"

namespace kolvan {

// The second-order method whose outcome governs the design of a slender
// column.
enum class TDecydujaca {
    brak,    // no method gave a design moment
    MNS,     // nominal stiffness, EN 1992-1-1 5.8.7
    MNK,     // nominal curvature, EN 1992-1-1 5.8.8
    ogolna,  // the general method, EN 1992-1-1 5.8.6
};

// The methods side by side. The methods of 5.8.5 are alternatives, and
// the program cannot tell which one the engineer will sign, so the one
// that asks the most of the section governs: the largest design moment
// among the nominal methods' MEd (as the resistance check takes them) and
// the general method's MEd = M0 + M2 at mid-length. A general method that
// finds no equilibrium at the design load (γu < 1) governs whatever the
// nominal moments: the reference method says the column fails.
struct TPorownanieMetod {
    TDecydujaca decyduje = TDecydujaca::brak;
    double MEd = 0;  // the governing design moment [kNm]; 0 for γu < 1
    bool brak_rownowagi = false;  // the general method: γu < 1
};

TPorownanieMetod porownaj_metody(const TSprawdzenieNosnosci& s,
                                 const TMetodaOgolna& mo);

}  // namespace kolvan
