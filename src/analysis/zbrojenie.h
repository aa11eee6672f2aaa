#pragma once

// The detailing limits of the longitudinal reinforcement of a column,
// EN 1992-1-1 9.5.2 with the recommended values: a warning when the bars
// lie outside them, never a refusal (the calculation holds either way).

#include <string>
#include <vector>

#include "analysis/krok_wzoru.h"
#include "analysis/liczba.h"
#include "language/unt_language.h"

namespace kolvan {

namespace wzory {

// EN 1992-1-1 9.5.2 (2), expression (9.12N): As,min = max(0,10 NEd/fyd;
// 0,002 Ac); NEd/fyd [kN/MPa] is 10⁻³ m².
inline constexpr TKrokWzoru krok_As_min{"A_s,min", "§9.5.2(2), (9.12N)",
                                        "max{0,10·N_Ed/f_yd; 0,002·A_c}"};
inline Liczba As_min(Liczba NEd, Liczba fyd, Liczba Ac)
{
    return max(0.10 * NEd / (fyd * 1000), 0.002 * Ac);
}

// EN 1992-1-1 9.5.2 (3): As,max = 0,04 Ac outside laps, 0,08 Ac at laps.
inline constexpr TKrokWzoru krok_As_max{"A_s,max", "§9.5.2(3)", "0,04·A_c"};
inline Liczba As_max(Liczba Ac)
{
    return 0.04 * Ac;
}
inline Liczba As_max_na_zakladach(Liczba Ac)
{
    return 0.08 * Ac;
}

}  // namespace wzory

// A detailing limit the bars break.
struct TOstrzezenieZbrojenia {
    enum class Rodzaj { ponizej_minimum, powyzej_maksimum };
    Rodzaj rodzaj = Rodzaj::ponizej_minimum;
    double As = 0;       // m²
    double granica = 0;  // m²: As,min, or As,max outside laps
};

// The limits the total bar area As [m²] breaks, for the gross concrete
// area Ac [m²], NEd [kN] and fyd [MPa].
std::vector<TOstrzezenieZbrojenia> sprawdz_zbrojenie(double As, double Ac,
                                                     double NEd, double fyd);

// A warning in words, with its figures in cm² and its clause.
std::string tekst_ostrzezenia(const TOstrzezenieZbrojenia& o, double Ac,
                              TJezyk jezyk);

}  // namespace kolvan
