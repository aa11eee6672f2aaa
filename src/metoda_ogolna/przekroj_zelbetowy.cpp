/*
 * Builds the reinforced-concrete section for the general method from the user's outline and bars,
 * and gives the forces of a strain plane on it. The constructor merges bars of one level and
 * records the y of the outline's edges. `stan` integrates the concrete over the compressed part of
 * each band, or of the circle, by Gauss points, then adds each bar less the concrete it displaces,
 * and takes M_eps equal to N_kappa. `od_granicy`, `zalamania` and `skala_sily` read the same
 * merged bars.
 */
#include "metoda_ogolna/przekroj_zelbetowy.h"

#include <algorithm>
#include <cmath>

#include "metoda_ogolna/gauss.h"

namespace kolvan {

// A bar of zero area passes here and the constructor drops it; one negative area rejects the whole
// section.
bool przekroj_w_modelu(const TPrzekroj& p, const std::vector<TPret>& prety)
{
    for (const TPret& pret : prety) {
        if (pret.pole < 0) {
            return false;
        }
    }
    switch (p.ksztalt) {
        case ksztalt_kolo:
            return p.r > 0;
        case ksztalt_teownik:
            return p.bd1 > 0 && p.bs > 0 && p.h > 0 && p.t1 > 0 && p.t1 < p.h;
        case ksztalt_dwuteownik:
            return p.bd1 > 0 && p.bd2 > 0 && p.bs > 0 && p.h > 0 && p.t1 > 0 &&
                   p.t2 > 0 && p.t1 + p.t2 < p.h;
        default:
            return p.bd1 > 0 && p.h > 0;
    }
}

TPrzekrojZelbetowy::TPrzekrojZelbetowy(const TPrzekroj& p, double e_c,
                                       const std::vector<TPret>& prety,
                                       const TPrawoBetonu& beton,
                                       const TStal& stal)
    : g_(geometria_przekroju(p)), e_c_(e_c), beton_(beton), stal_(stal)
{
    // Bars at one level that alike displace concrete or not act as one.
    for (const TPret& pret : prety) {
        // Written as `!(pole > 0)`, so a NaN area is skipped as well as zero.
        if (!(pret.pole > 0)) {
            continue;
        }
        const bool w = g_.zawiera(pret.x, pret.y);
        // Levels are compared exactly, so bars whose y differ only by rounding stay separate. Two
        // bars inside at y = 0.05 of 3.14e-4 each become one of 6.28e-4; x never enters the
        // forces, so merging changes neither N nor M.
        const auto ten_sam =
            std::find_if(prety_.begin(), prety_.end(), [&](const TPretMO& q) {
                return q.y == pret.y && q.w_betonie == w;
            });
        if (ten_sam != prety_.end()) {
            ten_sam->pole += pret.pole;
        } else {
            prety_.push_back({pret.y, pret.pole, w});
        }
    }
    // The bottom of each band plus the top of the outline; for the circle only its bottom and top
    // are kept.
    for (const TPas& pas : g_.pasy) {
        krawedzie_.push_back(pas.y_dol);
    }
    krawedzie_.push_back(g_.y_gora);
    if (g_.kolo) {
        krawedzie_ = {g_.y_dol, g_.y_gora};
    }
}

bool TPrzekrojZelbetowy::symetryczny() const
{
    // Mirrored about y = e_c: y -> 2 e_c - y.
    const auto odbicie = [&](double y) { return 2 * e_c_ - y; };
    // For the circle only e_c = 0 counts as symmetric, since its concrete is integrated over [-r,
    // r].
    if (g_.kolo ? e_c_ != 0 : !pasy_lustrzane(g_.pasy, e_c_)) {
        return false;
    }
    for (const TPretMO& p : prety_) {
        // Area and mirrored level must match exactly; a bar on the axis is its own mirror.
        const bool ma_odbicie =
            std::any_of(prety_.begin(), prety_.end(), [&](const TPretMO& q) {
                return q.pole == p.pole && q.w_betonie == p.w_betonie &&
                       q.y == odbicie(p.y);
            });
        if (!ma_odbicie) {
            return false;
        }
    }
    return true;
}

// The compressed part of [a, b] under the plane: where ε0 + κ (y - e_c) > 0.
// Returns false when nothing of it is compressed.
static bool czesc_sciskana(double& a, double& b, double eps0, double kappa,
                           double e_c)
{
    // With κ = 0 the strain is uniform: all of [a, b] is compressed when eps0 > 0, none otherwise,
    // and a, b stay as given.
    if (kappa == 0) {
        return eps0 > 0;
    }
    // κ > 0 compresses above y_zero, so the lower end is raised. With eps0 = -0.001, κ = 0.01, e_c
    // = 0: y_zero = 0.1 and [0, 0.3] becomes [0.1, 0.3].
    const double y_zero = e_c - eps0 / kappa;
    if (kappa > 0) {
        a = std::max(a, y_zero);
    } else {
        b = std::min(b, y_zero);
    }
    return b > a;
}

// Adds a fibre at z from the centroid, with its force `sigma` and tangent
// stiffness `d` (stress and modulus times its area, in kN), to the
// resultants and their derivatives.
static void dodaj_wlokno(TStanPrzekroju& s, double sigma, double d, double z)
{
    s.N += sigma;
    s.M += sigma * z;
    s.N_eps += d;
    s.N_kappa += d * z;
    // M_eps is not summed here; `stan` sets it from N_kappa, since both equal Σ d z.
    s.M_kappa += d * z * z;
}

// Adds the concrete at one integration point: z from the centroid, weight
// `w` (the point's share of the area times 1000, MN -> kN).
void TPrzekrojZelbetowy::dodaj_punkt_betonu(TStanPrzekroju& s, double eps0,
                                            double kappa, double z,
                                            double w) const
{
    const double eps = eps0 + kappa * z;
    double sigma, d;
    beton_.naprezenie_i_sztywnosc(eps, sigma, d);
    dodaj_wlokno(s, sigma * w, d * w, z);
}

void TPrzekrojZelbetowy::dodaj_pas(TStanPrzekroju& s, const TPas& pas,
                                   double eps0, double kappa) const
{
    double a = pas.y_dol, b = pas.y_gora;
    if (!czesc_sciskana(a, b, eps0, kappa, e_c_)) {
        return;
    }
    // Points span only the compressed part, so the zero-strain kink of the concrete lies at an end
    // of the interval and not inside it.
    const double srodek = (a + b) / 2, pol = (b - a) / 2;
    for (const gauss::TPunkt& g : gauss::punkty8) {
        const double y = srodek + pol * g.x;
        const double w = g.w * pol * pas.b * 1000;  // MN -> kN
        dodaj_punkt_betonu(s, eps0, kappa, y - e_c_, w);
    }
}

void TPrzekrojZelbetowy::dodaj_kolo(TStanPrzekroju& s, double eps0,
                                    double kappa) const
{
    const double r = g_.r;
    double a = -r, b = r;
    if (!czesc_sciskana(a, b, eps0, kappa, e_c_)) {
        return;
    }
    // y = r sin θ: dA = 2 r² cos² θ dθ, smooth in θ up to the fibres.
    const double ta = std::asin(std::clamp(a / r, -1.0, 1.0));
    const double tb = std::asin(std::clamp(b / r, -1.0, 1.0));
    const double srodek = (ta + tb) / 2, pol = (tb - ta) / 2;
    // The θ range is halved and each half gets 8 points, so the circle uses 16 points in all.
    for (int czesc = 0; czesc < 2; ++czesc) {
        // two halves of 8 points each
        const double s0 = srodek + pol * (czesc == 0 ? -0.5 : 0.5);
        const double p0 = pol / 2;
        for (const gauss::TPunkt& g : gauss::punkty8) {
            const double t = s0 + p0 * g.x;
            const double c = std::cos(t);
            const double y = r * std::sin(t);
            const double w = g.w * p0 * 2 * r * r * c * c * 1000;
            dodaj_punkt_betonu(s, eps0, kappa, y - e_c_, w);
        }
    }
}

TStanPrzekroju TPrzekrojZelbetowy::stan(double eps0, double kappa) const
{
    TStanPrzekroju s;
    if (g_.kolo) {
        dodaj_kolo(s, eps0, kappa);
    } else {
        for (const TPas& pas : g_.pasy) {
            dodaj_pas(s, pas, eps0, kappa);
        }
    }
    for (const TPretMO& pret : prety_) {
        const double z = pret.y - e_c_;
        const double eps = eps0 + kappa * z;
        double sigma = stal_.naprezenie(eps);
        double d = stal_.sztywnosc(eps);
        // Concrete was already integrated over the bar's place, so its stress and stiffness at the
        // bar's strain are taken off.
        if (pret.w_betonie) {
            double sc, dc;
            beton_.naprezenie_i_sztywnosc(eps, sc, dc);
            sigma -= sc;
            d -= dc;
        }
        sigma *= pret.pole * 1000;
        d *= pret.pole * 1000;
        dodaj_wlokno(s, sigma, d, z);
    }
    s.M_eps = s.N_kappa;
    return s;
}

TOdGranicy TPrzekrojZelbetowy::od_granicy(double eps0, double kappa) const
{
    TOdGranicy g;
    // The larger strain of the two extreme fibres. With 0.0028 against a limit of 0.0035 the value
    // is -0.2.
    const double eps_c = std::max(eps0 + kappa * (g_.y_gora - e_c_),
                                  eps0 + kappa * (g_.y_dol - e_c_));
    g.wartosc = eps_c / beton_.eps_graniczne() - 1;
    g.rodzaj = TGranica::beton;
    for (const TPretMO& pret : prety_) {
        const double eps = eps0 + kappa * (pret.y - e_c_);
        // |ε| counts tension and compression alike; a bar wins only when strictly beyond the
        // concrete, so a tie stays `beton`.
        const double w = std::fabs(eps) / stal_.eps_ud - 1;
        if (w > g.wartosc) {
            g.wartosc = w;
            g.rodzaj = TGranica::stal;
        }
    }
    return g;
}

void TPrzekrojZelbetowy::zalamania(double eps0, double kappa,
                                   std::vector<double>& f) const
{
    f.clear();
    // fyd / (1000 Es) is the yield strain; the two values below change sign where the bar reaches
    // +εyd or -εyd.
    const double eps_yd = stal_.fyd / (stal_.Es * 1000);
    for (const TPretMO& pret : prety_) {
        const double eps = eps0 + kappa * (pret.y - e_c_);
        f.push_back(eps - eps_yd);
        f.push_back(eps + eps_yd);
        if (pret.w_betonie) {
            // Only a bar in the concrete kinks at zero strain, where its subtracted concrete term
            // changes law.
            f.push_back(eps);
        }
    }
    // Zero strain at an edge changes which part of a band is compressed.
    for (double y : krawedzie_) {
        f.push_back(eps0 + kappa * (y - e_c_));
    }
}

double TPrzekrojZelbetowy::skala_krzywizny() const
{
    // The curvature at which the concrete's ultimate strain spans the whole height: 0.0035 over
    // 0.5 m gives 0.007 1/m.
    return beton_.eps_graniczne() / (g_.y_gora - g_.y_dol);
}

double TPrzekrojZelbetowy::skala_sily() const
{
    double As = 0;
    for (const TPretMO& pret : prety_) {
        As += pret.pole;
    }
    // fcd on the gross area plus fyd on the merged steel, times 1000 for kN.
    return (beton_.fcd * g_.pole() + stal_.fyd * As) * 1000;
}

}  // namespace kolvan
