/*
 * Checks a column's total bar area against the EN 1992-1-1 9.5.2 limits and words each breached
 * limit in Polish or English. The warning keeps only the outside-laps maximum, so the wording
 * recomputes the at-laps limit from Ac.
 */
#include "analysis/zbrojenie.h"

#include "analysis/format.h"

namespace kolvan {

std::vector<TOstrzezenieZbrojenia> sprawdz_zbrojenie(double As, double Ac,
                                                     double NEd, double fyd)
{
    std::vector<TOstrzezenieZbrojenia> o;
    // Example: Ac = 0,09 m², NEd = 1000 kN and fyd = 434,78 MPa give max(2,30 cm²; 1,80 cm²) =
    // 2,30 cm², and the maximum is 36 cm².
    const double min = wzory::As_min(NEd, fyd, Ac).v();
    const double max = wzory::As_max(Ac).v();
    // The two tests are independent. An empty result means both limits hold. When min exceeds max,
    // an As between them yields both warnings.
    if (As < min) {
        o.push_back({TOstrzezenieZbrojenia::Rodzaj::ponizej_minimum, As, min});
    }
    if (As > max) {
        o.push_back({TOstrzezenieZbrojenia::Rodzaj::powyzej_maksimum, As, max});
    }
    return o;
}

namespace {

// m² as cm² with two decimals: "6,90 cm²".
std::string cm2(double m2)
{
    return formatuj_staloprzecinkowo(m2 * 1e4, 0, 2) + " cm²";
}

}  // namespace

std::string tekst_ostrzezenia(const TOstrzezenieZbrojenia& o, double Ac,
                              TJezyk jezyk)
{
    const bool en = jezyk == jezyk_angielski;
    // Any kind but ponizej_minimum is worded as above the maximum.
    if (o.rodzaj == TOstrzezenieZbrojenia::Rodzaj::ponizej_minimum) {
        return (en ? "Reinforcement As = " : "Zbrojenie As = ") + cm2(o.As) +
               (en ? " is below the minimum As,min = max(0,10·NEd/fyd; "
                     "0,002·Ac) = "
                   : " jest mniejsze od minimalnego As,min = "
                     "max(0,10·NEd/fyd; 0,002·Ac) = ") +
               cm2(o.granica) + " (EN 1992-1-1 §9.5.2(2), (9.12N)).";
    }
    const double na_zakladach = wzory::As_max_na_zakladach(Ac).v();
    return (en ? "Reinforcement As = " : "Zbrojenie As = ") + cm2(o.As) +
           (en ? " is above the maximum As,max = 0,04·Ac = "
               : " jest większe od maksymalnego As,max = 0,04·Ac = ") +
           cm2(o.granica) +
           (en ? " outside laps (0,08·Ac = " : " poza zakładami (0,08·Ac = ") +
           cm2(na_zakladach) +
           (en ? " at laps; EN 1992-1-1 §9.5.2(3))."
               : " na zakładach; EN 1992-1-1 §9.5.2(3)).");
}

}  // namespace kolvan
