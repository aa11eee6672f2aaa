#pragma once

#include <optional>
#include <string>

#include "language/unt_language.h"
#include "przebieg/przebieg.h"

namespace kolvan {

// The largest utilisation of a run over its methods and planes, one
// definition for every view:
//   - η = MEd / min(MRd,top; MRd,bot) of each outcome at NEd (the general
//     method's MEd not less than NEd e0);
//   - 1/γu of a general method without equilibrium at the design load;
//   - +∞ for every way the column cannot carry its load: NEd outside
//     [NRd,min; NRd,max] of a plane, no MRd at NEd for another reason, a
//     method that ran and gave no design moment (the nominal methods of a
//     slender column, the general method when it was run);
//   - with bending about both axes, the same about y and each scenario's
//     ηx, ηy and exact η (+∞ without MRd(θ)), a scenario without its
//     moments +∞.
// Nothing for a run that reached no analysis (a refused input, an error).
std::optional<TWytezeniePrzebiegu> wytezenie_przebiegu(const TPrzebieg& p);

// The same over one plane's outcomes alone (the run about y and the
// scenarios left out).
std::optional<TWytezeniePrzebiegu> wytezenie_plaszczyzny(const TPrzebieg& p);

// "η = 0,927", or for +∞ "η = +∞: NEd = 4300 kN > NRd,max = 4172,35 kN":
// the number and, where the column cannot carry its load, why.
std::string tekst_wytezenia(const TWytezeniePrzebiegu& w, TJezyk jezyk);

// Why the column cannot carry its load, in words ("NEd = 4300 kN >
// NRd,max = 4172,35 kN", "MNS: NB < NEd", "kierunek y: …"); empty for a
// finite utilisation.
std::string przyczyna_wytezenia(const TWytezeniePrzebiegu& w, TJezyk jezyk);

// The reason as the JSON names it: "eta", "odwrotnosc_gamma_u",
// "NEd_ponad_NRd_max", "NEd_ponizej_NRd_min", "brak_nosnosci",
// "metoda_bez_momentu", "brak_MRd_kierunku".
const char* nazwa_powodu_wytezenia(TPowodWytezenia powod);

}  // namespace kolvan
