#pragma once

// Sections with closed-form behaviour, standing in for the
// reinforced-concrete one in the tests of the tracer and the column.

#include <cmath>

#include "metoda_ogolna/przekroj_mo.h"

namespace kolvan::test {

// Linear-elastic: N = EA ε0, M = EI κ, ending at the curvature kappa_max.
class TPrzekrojSprezysty : public TPrzekrojMO {
public:
    TPrzekrojSprezysty(double EA, double EI, double kappa_max)
        : EA_(EA), EI_(EI), kappa_max_(kappa_max)
    {
    }
    TStanPrzekroju stan(double eps0, double kappa) const override
    {
        TStanPrzekroju s;
        s.N = EA_ * eps0;
        s.M = EI_ * kappa;
        s.N_eps = EA_;
        s.M_kappa = EI_;
        return s;
    }
    TOdGranicy od_granicy(double, double kappa) const override
    {
        return {std::fabs(kappa) / kappa_max_ - 1, TGranica::beton};
    }
    double skala_krzywizny() const override { return kappa_max_; }
    double skala_sily() const override { return EA_ * 1e-3; }

private:
    double EA_, EI_, kappa_max_;
};

// Smoothly softening: M = Mu tanh(EI κ / Mu), N = EA ε0; every derivative
// continuous, so a scheme shows its full order on it.
class TPrzekrojGladki : public TPrzekrojMO {
public:
    TPrzekrojGladki(double EA, double EI, double Mu, double kappa_max)
        : EA_(EA), EI_(EI), Mu_(Mu), kappa_max_(kappa_max)
    {
    }
    TStanPrzekroju stan(double eps0, double kappa) const override
    {
        TStanPrzekroju s;
        const double t = std::tanh(EI_ * kappa / Mu_);
        s.N = EA_ * eps0;
        s.M = Mu_ * t;
        s.N_eps = EA_;
        s.M_kappa = EI_ * (1 - t * t);
        return s;
    }
    TOdGranicy od_granicy(double, double kappa) const override
    {
        return {std::fabs(kappa) / kappa_max_ - 1, TGranica::beton};
    }
    double skala_krzywizny() const override { return Mu_ / EI_; }
    double skala_sily() const override { return EA_ * 1e-3; }

private:
    double EA_, EI_, Mu_, kappa_max_;
};

}  // namespace kolvan::test
