#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace kolvan {

// Stress–strain laws for the strain-plane integration of a section.
//
// Strains are dimensionless (0.0035, not 3.5 ‰), compression positive;
// stresses in MPa. A law is σ(ε) together with the strains at which σ or
// one of its derivatives jumps ("kinks"): the integration splits every
// fibre range at these strains, so that between two kinks σ is smooth and
// a closed form or a Gauss–Legendre rule is exact to rounding.
//
// To plug in another law (e.g. EN 1992-1-1 3.1.5, expression (3.14), for
// the general method), derive from TPrawo and give `sigma` and
// `zalamania`; `srednie` has a Gauss–Legendre default that is exact for a
// law which is a polynomial of degree ≤ 14 between its kinks, and very
// accurate for any law that is analytic there. Override it when a closed
// form exists or when σ has an algebraic singularity at a kink (as the
// parabola of (3.17) with a non-integer exponent).

// Mean values of a law over the strain interval [ea, eb] (either order),
// Δ = eb − ea, εm = (ea + eb) / 2:
//   s0 = (1/Δ)  ∫ σ(ε) dε            mean stress [MPa]
//   m1 = (1/Δ²) ∫ σ(ε) (ε − εm) dε   first moment about the middle [MPa]
// Both stay finite as Δ → 0 (s0 → σ(εm), m1 → 0). For a fibre band of
// constant width b between y_a and y_b with ε linear in y they give
//   ∫ σ b dy = b (y_b − y_a) s0,   ∫ σ b (y − y_m) dy = b (y_b − y_a)² m1.
struct TSrednie {
    double s0 = 0;
    double m1 = 0;
};

// The same with the second moment about the middle,
//   m2 = (1/Δ³) ∫ σ(ε) (ε − εm)² dε   [MPa]
// (finite as Δ → 0, m2 → σ(εm) / 12). A fibre range whose width is linear
// in the depth (a rectangle cut by a skew neutral axis) needs it: with
// ε linear in u,
//   ∫ σ (u − u_m)^j du = (u_b − u_a)^(j+1) · (s0, m1, m2)[j].
struct TMomentyNaprezen {
    double s0 = 0;
    double m1 = 0;
    double m2 = 0;
};

class TPrawo {
public:
    virtual ~TPrawo() = default;

    // Stress at strain eps [MPa].
    virtual double sigma(double eps) const = 0;

    // The kinks, ascending.
    virtual const std::vector<double>& zalamania() const = 0;

    // Mean values over [ea, eb], which holds no kink strictly inside.
    // Default: 8-point Gauss–Legendre.
    virtual TSrednie srednie(double ea, double eb) const;

    // s0, m1 and m2 over [ea, eb], which holds no kink strictly inside.
    // Default: 8-point Gauss–Legendre.
    virtual TMomentyNaprezen momenty(double ea, double eb) const;

    // A strain at or below which σ is 0 (concrete in tension), so that the
    // integration can skip such fibres; −∞ (the default) when there is
    // none.
    virtual double eps_bez_naprezen() const;

    // σ(ε) = c[0] + c[1] ε + c[2] ε² on [ea, eb] (which holds no kink
    // strictly inside), when the law is such a polynomial there, so that a
    // width without a closed form for any power (the circle's) can still be
    // integrated exactly; false (the default) otherwise.
    virtual bool wielomian(double ea, double eb,
                           std::array<double, 3>& c) const;
};

// Mean values of any law over [ea, eb] by n-point Gauss–Legendre
// (n = 8 or 16).
TSrednie srednie_gaussa(const TPrawo& prawo, double ea, double eb, int n);
// s0, m1 and m2 the same way.
TMomentyNaprezen momenty_gaussa(const TPrawo& prawo, double ea, double eb,
                                int n);

// Concrete in compression, EN 1992-1-1 3.1.7 (1), expressions (3.17) and
// (3.18), Figure 3.3: σc = fcd [1 − (1 − εc/εc2)^n] for 0 ≤ εc < εc2,
// fcd for εc ≥ εc2, 0 in tension. Kinks at 0 and εc2. The mean values are
// in closed form (exact for any n, not only n = 2).
class TParabolaProstokat : public TPrawo {
public:
    // fcd [MPa], eps_c2 (dimensionless), n.
    TParabolaProstokat(double fcd, double eps_c2, double n);

    // Expressions (3.17) and (3.18); defined here so that a caller holding
    // the law itself (not through TPrawo) has it inlined, once per bar and
    // plane.
    double sigma(double eps) const override
    {
        if (eps <= 0) {
            return 0;
        }
        if (eps >= eps_c2_) {
            return fcd_;
        }
        const double u = 1 - eps / eps_c2_;
        return fcd_ * (1 - (n_ == 2 ? u * u : std::pow(u, n_)));
    }
    const std::vector<double>& zalamania() const override { return kinks_; }
    TSrednie srednie(double ea, double eb) const override;
    TMomentyNaprezen momenty(double ea, double eb) const override;
    double eps_bez_naprezen() const override { return 0; }
    // 0 in tension, fcd above εc2 for any n; the parabola only for n = 2.
    bool wielomian(double ea, double eb,
                   std::array<double, 3>& c) const override;

private:
    double fcd_;
    double eps_c2_;
    double n_;
    std::vector<double> kinks_;
};

// Reinforcing steel, EN 1992-1-1 3.2.7 (2), Figure 3.8 curve B: σs = Es εs
// limited to ±fyd, the same in tension and compression. Kinks at ±εyd.
class TStalDwuliniowa : public TPrawo {
public:
    // Es [MPa], fyd [MPa].
    TStalDwuliniowa(double Es, double fyd);

    // Figure 3.8, curve B (horizontal top branch); inlined as above.
    double sigma(double eps) const override
    {
        return std::clamp(Es_ * eps, -fyd_, fyd_);
    }
    const std::vector<double>& zalamania() const override { return kinks_; }
    TSrednie srednie(double ea, double eb) const override;

private:
    double Es_;
    double fyd_;
    std::vector<double> kinks_;
};

// Gauss–Legendre nodes and weights on [−1, 1], n = 8 or 16.
struct TGauss {
    const double* wezly;
    const double* wagi;
    int n;
};
TGauss gauss_legendre(int n);

}  // namespace kolvan
