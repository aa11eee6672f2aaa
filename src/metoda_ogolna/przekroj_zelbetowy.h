#pragma once

#include <vector>

#include "analysis/unt_struktury.h"
#include "metoda_ogolna/prawo_betonu.h"
#include "metoda_ogolna/przekroj_mo.h"
#include "nosnosc/geometria.h"

namespace kolvan {

// The user's reinforced-concrete section under the laws of the general
// method: concrete by TPrawoBetonu over the outline (no tension), bars by
// TStal. Bending about y = e_c. A bar of zero area is no bar; a bar whose
// centre lies inside the outline or on it displaces concrete (its force
// As (σs - σc)), a bar outside adds As σs only.
//
// The outline is the section resistance's (TGeometria: bands of constant
// width, or the circle), and so is the test of a bar lying in it. The
// concrete's forces and their derivatives with respect to the plane (the
// tracer's Newton steps and dM/dκ need them) are integrated here by 8-point
// Gauss–Legendre on each band, split where the strain passes zero; the
// circle in θ with y = r sin θ, split the same way. The geometry must be
// one `przekroj_w_modelu` accepts.
class TPrzekrojZelbetowy : public TPrzekrojMO {
public:
    TPrzekrojZelbetowy(const TPrzekroj& przekroj, double e_c,
                       const std::vector<TPret>& prety,
                       const TPrawoBetonu& beton, const TStal& stal);

    TStanPrzekroju stan(double eps0, double kappa) const override;
    TOdGranicy od_granicy(double eps0, double kappa) const override;
    void zalamania(double eps0, double kappa,
                   std::vector<double>& f) const override;
    double skala_krzywizny() const override;
    double skala_sily() const override;

    // Whether the section is its own mirror image about the bending axis
    // (the outline and the bars, compared exactly): then a moment
    // compressing the bottom acts as one compressing the top.
    bool symetryczny() const;

private:
    struct TPretMO {
        double y, pole;
        bool w_betonie;
    };

    void dodaj_pas(TStanPrzekroju& s, const TPas& pas, double eps0,
                   double kappa) const;
    void dodaj_kolo(TStanPrzekroju& s, double eps0, double kappa) const;
    void dodaj_punkt_betonu(TStanPrzekroju& s, double eps0, double kappa,
                            double z, double w) const;

    TGeometria g_;
    double e_c_ = 0;
    std::vector<TPretMO> prety_;
    std::vector<double> krawedzie_;  // y of the outline's and flanges' edges
    TPrawoBetonu beton_;
    TStal stal_;
};

// Whether the geometry lies inside the model: every dimension of the
// shape positive, the flanges (t1, or t1 + t2) thinner than h, no bar of
// negative area.
bool przekroj_w_modelu(const TPrzekroj& przekroj,
                       const std::vector<TPret>& prety);

}  // namespace kolvan
