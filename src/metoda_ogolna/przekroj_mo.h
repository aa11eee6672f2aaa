#pragma once

#include <vector>

namespace kolvan {

// Forces of a strain plane on a section and their derivatives.
// N [kN] compression positive, M [kNm] about the bending axis, positive
// when it compresses the top.
struct TStanPrzekroju {
    double N = 0;
    double M = 0;
    double N_eps = 0;    // dN/dε0 [kN]
    double N_kappa = 0;  // dN/dκ [kN·m]
    double M_eps = 0;    // dM/dε0 [kNm]
    double M_kappa = 0;  // dM/dκ [kN·m²]
};

// Which ultimate strain a plane reaches first.
enum class TGranica { brak, beton, stal };

// How far a strain plane lies from the section's ultimate strains:
// `wartosc` < 0 inside, 0 on the limit, > 0 beyond; `rodzaj` the limit
// that decides it.
struct TOdGranicy {
    double wartosc = -1;
    TGranica rodzaj = TGranica::brak;
};

// A cross-section as the general method sees it: the forces of a strain
// plane ε(y) = ε0 + κ (y - y0), compression positive, κ > 0 compressing
// the top, y0 the bending axis. The moment–curvature tracer and the
// column solver are written against this alone, so that a section with a
// known closed-form answer can stand in for the reinforced-concrete one.
class TPrzekrojMO {
public:
    virtual ~TPrzekrojMO() = default;

    virtual TStanPrzekroju stan(double eps0, double kappa) const = 0;
    virtual TOdGranicy od_granicy(double eps0, double kappa) const = 0;

    // Values linear in the plane whose change of sign marks a kink of the
    // forces: a bar reaching ±fyd, the zero strain crossing a bar or an
    // edge of the outline. The tracer puts a point of the curve on each
    // crossing, so its interpolation never spans a kink. None by default.
    virtual void zalamania(double eps0, double kappa,
                           std::vector<double>& f) const
    {
        (void)eps0, (void)kappa;
        f.clear();
    }

    // A curvature [1/m] on the scale of the section's curve (the tracer's
    // steps are fractions of it) and a force [kN] on the scale of its
    // resistance (the tolerances are fractions of it).
    virtual double skala_krzywizny() const = 0;
    virtual double skala_sily() const = 0;
};

}  // namespace kolvan
