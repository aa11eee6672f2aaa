/*
 * Builds and evaluates the material laws of the general method. prawo_betonu derives εc1, εcu1,
 * Ecd and k from fck and Ecm, and prawo_wazne checks that expression (3.14) stays meaningful up to
 * the ultimate strain. The stress functions then work in plain strains, with the concrete diagram
 * stretched by creep.
 */
#include "metoda_ogolna/prawo_betonu.h"

#include <algorithm>
#include <cmath>

#include "analysis/liczba.h"

namespace kolvan {

double eps_c1(double fcm)
{
    const Liczba e = 0.7 * pow(Liczba(fcm), 0.31);
    // For example, fcm = 38 gives 0.7 · 38^0.31 ≈ 2.16 ‰; the result is capped at 2.8.
    return e > 2.8 ? 2.8 : e.v();
}

double eps_cu1(double fck, double fcm)
{
    if (fck <= 50) {
        return 3.5;
    }
    const Liczba t = (98 - Liczba(fcm)) / 100;
    // For example, fck = 60, fcm = 68: t = 0.3, 27 t⁴ = 0.2187, so εcu1 ≈ 3.02 ‰.
    return (2.8 + 27 * kwadrat(kwadrat(t))).v();
}

double Ecd_mo(double Ecm)
{
    return (Liczba(Ecm) / 1.2).v();
}

double wsp_k(double Ecd, double eps_c1, double fcd)
{
    return (1.05 * Liczba(Ecd) * std::fabs(eps_c1) / fcd).v();
}

TPrawoBetonu prawo_betonu(double fck, double fcd, double Ecm, double fi_ef)
{
    TPrawoBetonu p;
    const double fcm = fck + 8;
    p.fcd = fcd;
    p.Ecd = Ecd_mo(Ecm);
    p.eps_c1 = eps_c1(fcm);
    p.eps_cu1 = eps_cu1(fck, fcm);
    p.k = wsp_k(p.Ecd, p.eps_c1, p.fcd);
    p.fi_ef = fi_ef;
    return p;
}

bool prawo_wazne(const TPrawoBetonu& p)
{
    if (!(p.fcd > 0) || !(p.Ecd > 0) || !(1 + p.fi_ef > 0) || !(p.k > 1) ||
        !(p.eps_c1 > 0) || !(p.eps_cu1 > 0)) {
        return false;
    }
    const double eta_u = p.eps_cu1 / p.eps_c1;
    // η_u <= k keeps the numerator k η - η² non-negative up to the ultimate strain.
    return 1 + (p.k - 2) * eta_u > 0 && eta_u <= p.k;
}

double TPrawoBetonu::naprezenie(double eps) const
{
    double sigma, d;
    naprezenie_i_sztywnosc(eps, sigma, d);
    return sigma;
}

double TPrawoBetonu::sztywnosc(double eps) const
{
    double sigma, d;
    naprezenie_i_sztywnosc(eps, sigma, d);
    return d;
}

// EN 1992-1-1 3.1.5 (1), expression (3.14):
// σc / fcd = (k η - η²) / (1 + (k - 2) η), η = εc / εc1, with the strain
// axis stretched by (1 + φef) (5.8.6 (4)).
void TPrawoBetonu::naprezenie_i_sztywnosc(double eps, double& sigma,
                                          double& d) const
{
    if (eps <= 0) {
        sigma = d = 0;
        return;
    }
    // skala turns a plain strain into η. With εc1 = 2 ‰ and φef = 1 it is 250, so ε = 0.004 gives
    // η = 1.
    const double skala = 1000 / ((1 + fi_ef) * eps_c1);
    const double eta = eps * skala;
    if (1 + (k - 2) * eta <= 0) {
        // past the pole of (3.14), far beyond εcu1: no strength there
        sigma = d = 0;
        return;
    }
    const double mian = 1 / (1 + (k - 2) * eta);
    const double licz = k * eta - eta * eta;
    sigma = fcd * licz * mian;
    // Quotient-rule derivative of σ with respect to η, times skala to make it per unit strain.
    d = fcd * skala * ((k - 2 * eta) - licz * (k - 2) * mian) * mian;
}

double TPrawoBetonu::eps_graniczne() const
{
    return eps_cu1 * (1 + fi_ef) / 1000;
}

double TStal::naprezenie(double eps) const
{
    // Es in GPa times 1000 gives MPa per unit strain.
    return std::clamp(Es * 1000 * eps, -fyd, fyd);
}

double TStal::sztywnosc(double eps) const
{
    const double s = Es * 1000 * eps;
    // At and beyond ±fyd the tangent is zero, matching the flat top branch.
    return s > -fyd && s < fyd ? Es * 1000 : 0;
}

}  // namespace kolvan
