#include "nosnosc/prawo.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace kolvan {

namespace {

// Nodes and weights of the n-point Gauss–Legendre rule on [−1, 1]:
// Newton's method on the Legendre polynomial P_n from the Chebyshev-like
// first guesses, to rounding.
template <int N>
struct Wezly {
    std::array<double, N> x{};
    std::array<double, N> w{};

    Wezly()
    {
        for (int i = 0; i < N; ++i) {
            double z = std::cos(std::numbers::pi * (i + 0.75) / (N + 0.5));
            double pochodna = 0;
            for (int krok = 0; krok < 100; ++krok) {
                double p0 = 1, p1 = z;
                for (int k = 2; k <= N; ++k) {
                    const double p2 = ((2 * k - 1) * z * p1 - (k - 1) * p0) / k;
                    p0 = p1;
                    p1 = p2;
                }
                pochodna = N * (z * p1 - p0) / (z * z - 1);
                const double z_nowe = z - p1 / pochodna;
                const bool koniec = std::fabs(z_nowe - z) <= 1e-16;
                z = z_nowe;
                if (koniec) {
                    break;
                }
            }
            x[i] = z;
            w[i] = 2 / ((1 - z * z) * pochodna * pochodna);
        }
    }
};

const Wezly<8>& wezly8()
{
    static const Wezly<8> w;
    return w;
}

const Wezly<16>& wezly16()
{
    static const Wezly<16> w;
    return w;
}

}  // namespace

TGauss gauss_legendre(int n)
{
    if (n == 16) {
        return {wezly16().x.data(), wezly16().w.data(), 16};
    }
    return {wezly8().x.data(), wezly8().w.data(), 8};
}

TSrednie srednie_gaussa(const TPrawo& prawo, double ea, double eb, int n)
{
    const TGauss g = gauss_legendre(n);
    const double em = 0.5 * (ea + eb);
    const double pol = 0.5 * (eb - ea);
    double s0 = 0, m1 = 0;
    for (int i = 0; i < g.n; ++i) {
        const double s = prawo.sigma(em + pol * g.wezly[i]);
        s0 += g.wagi[i] * s;
        m1 += g.wagi[i] * s * g.wezly[i];
    }
    // (1/Δ) ∫ = (1/2) Σ w σ;  (1/Δ²) ∫ σ (ε − εm) dε = (1/4) Σ w σ ξ.
    return {0.5 * s0, 0.25 * m1};
}

TMomentyNaprezen momenty_gaussa(const TPrawo& prawo, double ea, double eb,
                                int n)
{
    const TGauss g = gauss_legendre(n);
    const double em = 0.5 * (ea + eb);
    const double pol = 0.5 * (eb - ea);
    double s0 = 0, m1 = 0, m2 = 0;
    for (int i = 0; i < g.n; ++i) {
        const double x = g.wezly[i];
        const double s = g.wagi[i] * prawo.sigma(em + pol * x);
        s0 += s;
        m1 += s * x;
        m2 += s * x * x;
    }
    // ε − εm = (Δ/2) ξ: (1/Δ³) ∫ σ (ε − εm)² dε = (1/8) Σ w σ ξ².
    return {0.5 * s0, 0.25 * m1, 0.125 * m2};
}

TMomentyNaprezen TPrawo::momenty(double ea, double eb) const
{
    return momenty_gaussa(*this, ea, eb, 8);
}

TSrednie TPrawo::srednie(double ea, double eb) const
{
    return srednie_gaussa(*this, ea, eb, 8);
}

double TPrawo::eps_bez_naprezen() const
{
    return -std::numeric_limits<double>::infinity();
}

bool TPrawo::wielomian(double, double, std::array<double, 3>&) const
{
    return false;
}

TParabolaProstokat::TParabolaProstokat(double fcd, double eps_c2, double n)
    : fcd_(fcd), eps_c2_(eps_c2), n_(n), kinks_{0.0, eps_c2}
{
}

// With u = 1 − ε/εc2 the parabola is fcd (1 − uⁿ), and over [ua, ub]
//   ∫ uⁿ du = (ub^(n+1) − ua^(n+1)) / (n+1),
//   ∫ uⁿ (u − um) du = (ub^(n+2) − ua^(n+2)) / (n+2) − um ∫ uⁿ du.
// When ua and ub lie within 5 % of each other these differences would
// cancel; uⁿ is then analytic on the interval far beyond its ends and the
// Gauss–Legendre rule is exact to rounding instead.
TSrednie TParabolaProstokat::srednie(double ea, double eb) const
{
    const double em = 0.5 * (ea + eb);
    if (em <= 0) {
        return {0, 0};
    }
    if (em >= eps_c2_) {
        return {fcd_, 0};
    }
    const double ua = std::clamp(1 - ea / eps_c2_, 0.0, 1.0);
    const double ub = std::clamp(1 - eb / eps_c2_, 0.0, 1.0);
    const double du = ub - ua;
    if (std::fabs(du) <= 0.05 * std::max(ua, ub)) {
        return srednie_gaussa(*this, ea, eb, 8);
    }
    const double um = 0.5 * (ua + ub);
    const double c1 = (std::pow(ub, n_ + 1) - std::pow(ua, n_ + 1)) / (n_ + 1);
    const double c2 = (std::pow(ub, n_ + 2) - std::pow(ua, n_ + 2)) / (n_ + 2);
    return {fcd_ * (1 - c1 / du), -fcd_ * (c2 - um * c1) / (du * du)};
}

// As `srednie`, with
//   ∫ uⁿ (u − um)² du = (ub^(n+3) − ua^(n+3)) / (n+3) − 2 um ∫ uⁿ u du
//                       + um² ∫ uⁿ du
// and the constant fcd giving fcd / 12. With n = 2 the parabola is a
// polynomial of degree 2 in ε and its Taylor series about εm is exact:
//   s0 = σm + σ'' Δ² / 24,  m1 = σ' Δ / 12,  m2 = σm / 12 + σ'' Δ² / 160,
// σ' = 2 fcd (1 − εm/εc2) / εc2, σ'' = −2 fcd / εc2².
TMomentyNaprezen TParabolaProstokat::momenty(double ea, double eb) const
{
    const double em = 0.5 * (ea + eb);
    if (em <= 0) {
        return {0, 0, 0};
    }
    if (em >= eps_c2_) {
        return {fcd_, 0, fcd_ / 12};
    }
    if (n_ == 2) {
        const double d = eb - ea;
        const double sm = sigma(em);
        const double s1 = 2 * fcd_ * (1 - em / eps_c2_) / eps_c2_;
        const double s2 = -2 * fcd_ / (eps_c2_ * eps_c2_);
        return {sm + s2 * d * d / 24, s1 * d / 12, sm / 12 + s2 * d * d / 160};
    }
    const double ua = std::clamp(1 - ea / eps_c2_, 0.0, 1.0);
    const double ub = std::clamp(1 - eb / eps_c2_, 0.0, 1.0);
    const double du = ub - ua;
    if (std::fabs(du) <= 0.05 * std::max(ua, ub)) {
        return momenty_gaussa(*this, ea, eb, 8);
    }
    const double um = 0.5 * (ua + ub);
    const double c1 = (std::pow(ub, n_ + 1) - std::pow(ua, n_ + 1)) / (n_ + 1);
    const double c2 = (std::pow(ub, n_ + 2) - std::pow(ua, n_ + 2)) / (n_ + 2);
    const double c3 = (std::pow(ub, n_ + 3) - std::pow(ua, n_ + 3)) / (n_ + 3);
    return {
        fcd_ * (1 - c1 / du), -fcd_ * (c2 - um * c1) / (du * du),
        fcd_ / 12 - fcd_ * (c3 - 2 * um * c2 + um * um * c1) / (du * du * du)};
}

// With n = 2, (3.17) expands to σc = fcd (2 εc/εc2 − εc²/εc2²).
bool TParabolaProstokat::wielomian(double ea, double eb,
                                   std::array<double, 3>& c) const
{
    const double em = 0.5 * (ea + eb);
    if (em <= 0) {
        c = {0, 0, 0};
    } else if (em >= eps_c2_) {
        c = {fcd_, 0, 0};
    } else if (n_ == 2) {
        c = {0, 2 * fcd_ / eps_c2_, -fcd_ / (eps_c2_ * eps_c2_)};
    } else {
        return false;
    }
    return true;
}

TStalDwuliniowa::TStalDwuliniowa(double Es, double fyd)
    : Es_(Es), fyd_(fyd), kinks_{-fyd / Es, fyd / Es}
{
}

// Linear between the kinks: the mean is the middle value and the first
// moment is slope · Δ / 12.
TSrednie TStalDwuliniowa::srednie(double ea, double eb) const
{
    const double em = 0.5 * (ea + eb);
    const double nachylenie = std::fabs(Es_ * em) < fyd_ ? Es_ : 0.0;
    return {sigma(em), nachylenie * (eb - ea) / 12};
}

}  // namespace kolvan
