#pragma once

#include <vector>

#include "analysis/unt_struktury.h"
#include "nosnosc/prawo.h"

namespace kolvan {

// The concrete outline of a section for the strain-plane integration, in
// the section frame (origin at the middle of the bounding box, Y upward,
// metres). Bending about a horizontal axis: only the width at each height
// matters, plus the outline itself to tell whether a bar lies in the
// concrete.
//
// Rectangle, T and I are stacks of horizontal bands of constant width
// (the T's flange bd1 × t1 at the top; the I's flange bd1 × t1 at the top
// and bd2 × t2 at the bottom, web bs between, all symmetric about Y); the
// circle has the width 2 √(r² − y²).

// One band: y_dol ≤ y ≤ y_gora, |x| ≤ b / 2.
struct TPas {
    double y_dol = 0;
    double y_gora = 0;
    double b = 0;
};

struct TGeometria {
    bool kolo = false;
    double r = 0;            // circle
    std::vector<TPas> pasy;  // polygons, bottom to top
    double y_gora = 0;       // top fibre
    double y_dol = 0;        // bottom fibre
    // A turned section (TPrzekroj::obrocony): the drawing's own bands, for
    // `zawiera`; empty otherwise (a turned circle is the circle).
    std::vector<TPas> pasy_rysunku;

    // Whether the point lies inside the outline or on it (compared on the
    // double values as they stand).
    bool zawiera(double x, double y) const;
    // Area [m²].
    double pole() const;
};

// Whether the bands are their own mirror image about the horizontal line
// y = os (compared exactly).
bool pasy_lustrzane(const std::vector<TPas>& pasy, double os);

// Whether the section, its outline and its bars with their areas, is its
// own mirror image under X -> -X, compared exactly: then every plane
// parallel to the axis of bending gives a resultant without a moment about
// the vertical axis X = 0. The outline of a section as drawn always is; a
// turned section's is when the drawing is its own mirror image under
// Y -> -Y. Bars of zero area are no bars; the bars are paired one by one
// (two bars at one place against one of their summed area at its image
// are not taken for a mirror image, and the exact model of the other case
// gives the same moments).
bool lustrzany_wzgledem_pionu(const TPrzekroj& p,
                              const std::vector<TPret>& prety);

// The outline of the shape `p.ksztalt` from its own dimensions; of a
// turned section, the bands across the drawing's X (the rectangle b x h
// turned is the one band of the rectangle h x b). Checks nothing: see
// `blad_danych_nosnosci` for what the model requires.
TGeometria geometria_przekroju(const TPrzekroj& p);

// A strain plane ε(y) = a + k·y (y in the section frame, ε dimensionless,
// compression positive).
struct TPlaszczyzna {
    double a = 0;
    double k = 0;
    double eps(double y) const { return a + k * y; }
};

// A resultant: N [kN], compression positive, and its moment M [kNm] about
// the horizontal axis y = y0, positive when the compression acts above it.
struct TSily {
    double N = 0;
    double M = 0;
};

// ∫ σ(ε(y)) dA and ∫ σ(ε(y)) (y − y0) dA over the concrete outline, the
// stresses in MPa from `prawo`. Each band is split at the heights where ε
// reaches a kink of the law and integrated per piece from the law's mean
// values (closed form for constant width). The circle is split the same
// way; where σ is a polynomial of degree ≤ 2 in ε (no stress, fcd, the
// parabola with n = 2) a piece is integrated in closed form from the
// circle's moments of area (arcsine and powers of √(r² − y²)); otherwise
// in θ with y = r sin θ, which makes the width 2 r cos θ smooth at y = ±r,
// each piece in two halves with 16-point Gauss–Legendre, the nodes drawn
// to the piece's ends by θ ∝ s³ so that a power-law kink of σ at an end is
// integrated to rounding.
TSily sily_betonu(const TGeometria& g, const TPrawo& prawo,
                  const TPlaszczyzna& pl, double y0);

// A reinforcing bar of the resistance model. A bar inside the outline or
// on it displaces concrete: its force is As (σs − σc).
struct TPretNosny {
    double y = 0;     // m, section frame
    double pole = 0;  // m²
    bool wypiera = false;
};

// The bars' resultant about y = y0.
TSily sily_pretow(const std::vector<TPretNosny>& prety, const TPrawo& stal,
                  const TPrawo& beton, const TPlaszczyzna& pl, double y0);

}  // namespace kolvan
