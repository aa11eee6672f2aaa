#include "metoda_ogolna/slup.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <tuple>
#include <utility>

#include "metoda_ogolna/gauss.h"

namespace kolvan {

namespace {

// The interval [kappa_j, kappa_j+1] that holds kappa (the last one for the
// end point). Needs two points at least.
std::size_t przedzial(const std::vector<TPunktMK>& p, double kappa)
{
    const auto za = std::upper_bound(
        p.begin(), p.end(), kappa,
        [](double k, const TPunktMK& q) { return k < q.kappa; });
    std::size_t j = za == p.begin() ? 0 : std::size_t(za - p.begin()) - 1;
    return std::min(j, p.size() - 2);
}

// ∫ from 0 to kappa of κ dM = κ M - ∫ M dκ, on interval j.
double Q(const TKrzywaMK& c, std::size_t j, double kappa)
{
    const TKrzywaMK::TWartosc w = c.wartosc(j, kappa);
    return kappa * w.M - w.P;
}

// L(κm): the length of the column whose ends bend at κe and whose
// mid-length section bends at κm (see slup.h).
double dlugosc(const TKrzywaMK& c, double kappa_e, double kappa_m)
{
    const std::vector<TPunktMK>& p = c.punkty();
    const double D = kappa_m - kappa_e;
    if (!(D > 0) || p.size() < 2) {
        return 0;
    }
    const std::size_t je = przedzial(p, kappa_e);
    const std::size_t jm = przedzial(p, kappa_m);
    const double Qm = Q(c, jm, kappa_m);
    const double dwaN = 2 * c.N();
    double suma = 0;
    for (std::size_t j = je; j <= jm; ++j) {
        const double a = std::max(p[j].kappa, kappa_e);
        const double b = j == jm ? kappa_m : std::min(p[j + 1].kappa, kappa_m);
        if (!(b > a)) {
            continue;
        }
        const double t_d = std::sqrt((kappa_m - b) / D);
        const double t_g = std::sqrt((kappa_m - a) / D);
        // Pieces at most 1/8 wide in t (the integrand's continuation past
        // the ends can be singular close to t = 1), and above t_d > 0 at
        // most doubling t: when κm lies just past a kink the integrand
        // changes on the scale of t_d there.
        for (double t0 = t_d; t0 < t_g;) {
            double t1 = std::min(t_g, t0 + 0.125);
            if (t_d > 0) {
                t1 = std::min(t1, 2 * t0);
            }
            const double srodek = (t0 + t1) / 2, pol = (t1 - t0) / 2;
            t0 = t1;
            for (const gauss::TPunkt& g : gauss::punkty4) {
                const double t = srodek + pol * g.x;
                const double kappa = kappa_m - D * t * t;
                const TKrzywaMK::TWartosc w = c.wartosc(j, kappa);
                const double roznica = Qm - (kappa * w.M - w.P);
                if (roznica > 0) {
                    suma += g.w * pol * 2 * D * t * w.dM /
                            std::sqrt(dwaN * roznica);
                }
            }
        }
    }
    return 2 * suma;
}

// Regula falsi (Illinois) for f(x) = 0 on [a, b] with f(a) < 0 <= f(b)
// or the reverse; stops when the bracket is `tol` wide.
template <typename F>
double illinois(F&& f, double a, double fa, double b, double fb, double tol)
{
    int strona = 0;
    for (int i = 0; i < 200 && std::fabs(b - a) > tol; ++i) {
        double x = (a * fb - b * fa) / (fb - fa);
        if (!(x > std::min(a, b) && x < std::max(a, b))) {
            x = (a + b) / 2;
        }
        const double fx = f(x);
        if (fx == 0) {
            return x;
        }
        if ((fx < 0) == (fa < 0)) {
            a = x, fa = fx;
            if (strona == -1) {
                fb /= 2;
            }
            strona = -1;
        } else {
            b = x, fb = fx;
            if (strona == 1) {
                fa /= 2;
            }
            strona = 1;
        }
    }
    return std::fabs(fa) < std::fabs(fb) ? a : b;
}

// The maximum of a smooth f on [a, b] that rises from one end or both
// (golden section with parabolic steps), as (x, f(x)).
template <typename F>
std::pair<double, double> maksimum(F&& f, double a, double fa, double b,
                                   double fb)
{
    constexpr double zloty = 0.3819660112501051;
    // L is flat at its maximum: a bracket a millionth of the interval
    // wide leaves an error of the order of 1e-12 in the value.
    const double tol = 1e-6 * (b - a);
    double x = a + zloty * (b - a), fx = f(x);
    for (int i = 0; i < 60 && b - a > tol; ++i) {
        // the vertex of the parabola through the three points
        const double r = (x - a) * (fx - fb), q = (x - b) * (fx - fa);
        double u =
            r != q ? x - ((x - a) * r - (x - b) * q) / (2 * (r - q)) : a - 1;
        if (!(u > a + tol / 2 && u < b - tol / 2) ||
            std::fabs(u - x) < tol / 2) {
            u = x - a > b - x ? x - zloty * (x - a) : x + zloty * (b - x);
        }
        const double fu = f(u);
        if (fu >= fx) {
            (u < x ? b : a) = x;
            (u < x ? fb : fa) = fx;
            x = u, fx = fu;
        } else {
            (u < x ? a : b) = u;
            (u < x ? fa : fb) = fu;
        }
    }
    if (fa > fx) {
        return {a, fa};
    }
    if (fb > fx) {
        return {b, fb};
    }
    return {x, fx};
}

TGranicaSlupa granica_krzywej(TKoniecKrzywej k)
{
    switch (k) {
        case TKoniecKrzywej::beton:
            return TGranicaSlupa::beton;
        case TKoniecKrzywej::stal:
            return TGranicaSlupa::stal;
        default:
            return TGranicaSlupa::brak_plaszczyzny;
    }
}

}  // namespace

struct TSlupMO::TStanGamma {
    std::optional<TKrzywaMK> krzywa;
    double N = 0;
    int d = 1;      // the column deflects with (+1) or against M0
    double Me = 0;  // γ M0 in the curve's direction
    double kappa_e = 0;
    double H = 0;  // the first maximum of L, or L at the curve's usable end
    double kappa_H = 0;
    TGranicaSlupa granica = TGranicaSlupa::brak_plaszczyzny;
    bool rownowaga = false;
    double kappa_m = 0;  // the first root of L = l0
};

TSlupMO::TSlupMO(const TPrzekrojMO& przekroj, double l0, double NEd, double M0,
                 int zwrot, TUstawieniaSlupa u)
    : przekroj_(przekroj), l0_(l0), NEd_(NEd), M0_(M0), zwrot_(zwrot), u_(u)
{
}

TSlupMO::TStanGamma TSlupMO::zbadaj(double gamma, double ograniczenie,
                                    bool szukaj) const
{
    TStanGamma st;
    st.N = gamma * NEd_;
    const double Me = gamma * M0_;
    const std::optional<double> eps_zero =
        plaszczyzna_bez_krzywizny(przekroj_, st.N);
    if (!eps_zero) {
        return st;
    }
    // An asymmetric section carries a moment at κ = 0: when it exceeds γ M0
    // the column bends against M0, and its curve runs the other way.
    const double M00 = zwrot_ * przekroj_.stan(*eps_zero, 0).M;
    st.d = M00 <= Me ? 1 : -1;
    st.Me = st.d * Me;
    st.krzywa.emplace(przekroj_, st.N, zwrot_ * st.d, eps_zero, u_.krzywa);
    TKrzywaMK& c = *st.krzywa;
    const std::vector<TPunktMK>& p = c.punkty();

    // κe: the curvature of the ends, where the rising curve reaches Me.
    std::size_t j = 0;
    while (p[j].M < st.Me) {
        if (j + 1 == p.size() && !c.dodaj_punkt()) {
            st.granica = granica_krzywej(c.koniec());
            return st;
        }
        if (p[j + 1].dM <= 0 && p[j + 1].M < st.Me) {
            st.granica = TGranicaSlupa::szczyt_momentu;
            return st;
        }
        ++j;
    }
    if (j > 0) {
        const double a = p[j - 1].kappa, b = p[j].kappa;
        st.kappa_e =
            illinois([&](double k) { return c.wartosc(j - 1, k).M - st.Me; }, a,
                     p[j - 1].M - st.Me, b, p[j].M - st.Me, 1e-15 * b);
    }

    // L over the nodes above κe, up to its first maximum.
    double k_pp = st.kappa_e, L_pp = 0, k_p = st.kappa_e, L_p = 0;
    std::optional<std::pair<double, double>> przedzial_pierwiastka;
    std::size_t n = j == 0 ? 1 : j;
    for (;; ++n) {
        while (p.size() <= n && c.dodaj_punkt()) {
        }
        if (p.size() <= n) {
            st.H = L_p, st.kappa_H = k_p;
            st.granica = granica_krzywej(c.koniec());
            break;
        }
        double k = p[n].kappa;
        const bool szczyt = p[n].dM <= 0;
        if (szczyt) {
            // the peak of the moment inside the last interval
            const double a = std::max(p[n - 1].kappa, st.kappa_e);
            k = illinois([&](double x) { return c.wartosc(n - 1, x).dM; }, a,
                         c.wartosc(n - 1, a).dM, k, p[n].dM, 1e-15 * k);
        }
        const double L = dlugosc(c, st.kappa_e, k);
        if (!przedzial_pierwiastka && L >= l0_) {
            przedzial_pierwiastka.emplace(k_p, k);
        }
        if (L >= L_p && n > 0 && p[n].dM > p[n].dM_lewa && k_p > st.kappa_e &&
            dlugosc(c, st.kappa_e, k - (k - k_p) / 20) > L) {
            // A stiffening kink (a bar in the concrete passing zero
            // strain) just after a maximum: L fell before the kink and
            // rises again after it. The maximum lies in (k_p, k).
            std::tie(st.kappa_H, st.H) =
                maksimum([&](double x) { return dlugosc(c, st.kappa_e, x); },
                         k_p, L_p, k, L);
            st.granica = TGranicaSlupa::punkt_graniczny;
            if (L_p < l0_ && st.H >= l0_) {
                // the first root lies before that maximum
                przedzial_pierwiastka.emplace(k_p, st.kappa_H);
            }
            break;
        }
        if (L < L_p) {
            // The first maximum lies in [k_pp, k]: on the node k_p (a kink
            // of L, when the curve has one there) or inside the interval on
            // the side where L still rises from k_p.
            const auto f = [&](double x) { return dlugosc(c, st.kappa_e, x); };
            // (side steps of a twentieth of the interval: just past a kink
            // L(κm) carries a quadrature error far above its change over a
            // tiny step)
            double x = k_p, fx = L_p;
            if (k_p > k_pp) {
                if (f(k_p + (k - k_p) / 20) > L_p) {
                    std::tie(x, fx) = maksimum(f, k_p, L_p, k, L);
                } else if (f(k_p - (k_p - k_pp) / 20) > L_p) {
                    std::tie(x, fx) = maksimum(f, k_pp, L_pp, k_p, L_p);
                }
            } else {
                std::tie(x, fx) = maksimum(f, k_p, L_p, k, L);
            }
            st.H = fx, st.kappa_H = x;
            st.granica = TGranicaSlupa::punkt_graniczny;
            if (!przedzial_pierwiastka && fx >= l0_) {
                przedzial_pierwiastka.emplace(k_p, x);
            }
            break;
        }
        if (szczyt) {
            st.H = L, st.kappa_H = k;
            st.granica = TGranicaSlupa::szczyt_momentu;
            break;
        }
        // (L just above the kink needs the curve beyond it)
        while (p.size() <= n + 1 && c.dodaj_punkt()) {
        }
        if (p[n].dM_lewa != p[n].dM && L > L_p && p.size() > n + 1 &&
            dlugosc(c, st.kappa_e, k + (p[n + 1].kappa - k) / 20) < L) {
            // a maximum on a kink: the first one, although L may rise
            // again after a dip (a bar passing zero strain stiffens the
            // section)
            st.H = L, st.kappa_H = k;
            st.granica = TGranicaSlupa::punkt_graniczny;
            break;
        }
        if (L >= ograniczenie) {
            st.H = L, st.kappa_H = k;
            st.granica = TGranicaSlupa::punkt_graniczny;
            break;
        }
        k_pp = k_p, L_pp = L_p, k_p = k, L_p = L;
    }

    st.rownowaga = st.H >= l0_;
    if (szukaj && st.rownowaga && przedzial_pierwiastka) {
        const auto [a, b] = *przedzial_pierwiastka;
        const auto f = [&](double k) {
            return dlugosc(c, st.kappa_e, k) - l0_;
        };
        st.kappa_m = illinois(f, a, f(a), b, f(b), 1e-13 * b);
    }
    return st;
}

TRownowagaSlupa TSlupMO::rownowaga(double gamma) const
{
    TRownowagaSlupa r;
    r.gamma = gamma;
    r.N = gamma * NEd_;
    r.M_konce = gamma * M0_;
    if (gamma == 0) {
        r.istnieje = true;
        return r;
    }
    return rownowaga_ze_stanu(zbadaj(gamma, 2 * l0_, true), gamma);
}

TRownowagaSlupa TSlupMO::rownowaga_ze_stanu(const TStanGamma& st,
                                            double gamma) const
{
    TRownowagaSlupa r;
    r.gamma = gamma;
    r.N = gamma * NEd_;
    r.M_konce = gamma * M0_;
    if (!st.rownowaga) {
        return r;
    }
    const TKrzywaMK& c = *st.krzywa;
    const double Mm =
        c.wartosc(przedzial(c.punkty(), st.kappa_m), st.kappa_m).M;
    r.istnieje = true;
    r.M_srodek = st.d * Mm;
    r.v = (r.M_srodek - r.M_konce) / r.N;
    r.kappa = st.d * st.kappa_m;
    return r;
}

TWynikSlupa TSlupMO::rozwiaz() const
{
    TWynikSlupa w;
    const double ograniczenie = 2 * l0_;
    // H(γ) - l0 at one load factor, and what bounds the path there.
    struct TProba {
        double gamma, g;
        TGranicaSlupa granica;
    };
    const auto proba = [&](double gamma) {
        const TStanGamma st = zbadaj(gamma, ograniczenie, false);
        return TProba{gamma, st.H - l0_, st.granica};
    };
    const TStanGamma st1 = zbadaj(1, ograniczenie, true);
    w.przy_1 = rownowaga_ze_stanu(st1, 1);
    // a: a load factor with equilibrium, b: one without.
    TProba a{1, st1.H - l0_, st1.granica}, b = a;
    if (a.g >= 0) {
        // First guess: H falling as 1/sqrt(γ), as a buckling length does.
        const double H = st1.H / l0_;
        b = proba(std::max(1.05 * H * H, 1.01));
        for (int i = 0; i < 60 && b.g >= 0; ++i) {
            a = b;
            b = proba(2 * b.gamma);
        }
    } else {
        for (int i = 0; i < 60 && a.g < 0; ++i) {
            b = a;
            a = proba(a.gamma / 2);
        }
        if (a.g < 0) {
            return w;  // γu = 0
        }
    }
    // Regula falsi (Illinois) keeping the bracket: its equilibrium end
    // is γu.
    double ga = a.g, gb = b.g;
    int strona = 0;
    for (int i = 0; i < 200 && b.gamma - a.gamma > 1e-8 * b.gamma; ++i) {
        double x = (a.gamma * gb - b.gamma * ga) / (gb - ga);
        if (!(x > a.gamma && x < b.gamma)) {
            x = (a.gamma + b.gamma) / 2;
        }
        const TProba p = proba(x);
        if (p.g >= 0) {
            a = p, ga = p.g;
            if (strona == -1) {
                gb /= 2;
            }
            strona = -1;
        } else {
            b = p, gb = p.g;
            if (strona == 1) {
                ga /= 2;
            }
            strona = 1;
        }
    }
    w.gamma_u = a.gamma;
    w.granica = a.granica;
    return w;
}

std::vector<TRownowagaSlupa> TSlupMO::sciezka(double gamma_u, int ile) const
{
    std::vector<TRownowagaSlupa> s;
    for (int i = 0; i < ile; ++i) {
        s.push_back(rownowaga(gamma_u * i / (ile - 1)));
    }
    return s;
}

double TSlupMO::dlugosc_przy(double gamma, double kappa_m) const
{
    TStanGamma st =
        zbadaj(gamma, std::numeric_limits<double>::infinity(), false);
    if (!st.krzywa) {
        return 0;
    }
    TKrzywaMK& c = *st.krzywa;
    while (c.punkty().back().kappa < kappa_m && c.dodaj_punkt()) {
    }
    return dlugosc(c, st.kappa_e, kappa_m);
}

}  // namespace kolvan
