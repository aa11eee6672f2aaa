#include "nosnosc/geometria.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <tuple>

namespace kolvan {

namespace {

// MPa · m² = MN; the program's forces are in kN.
constexpr double kN_na_MN = 1000;

// A point of a piece boundary: its height and its strain.
struct Punkt {
    double y;
    double eps;
};

// The heights in (y1, y2) where the plane reaches a kink, with y1 and y2,
// ascending. The strain at a kink is the kink's own value. Kept on the
// stack: a law has a handful of kinks.
class Podzial {
public:
    Podzial(double y1, double y2, const TPrawo& prawo, const TPlaszczyzna& pl)
    {
        dodaj({y1, pl.eps(y1)});
        if (pl.k != 0) {
            for (const double e : prawo.zalamania()) {
                const double y = (e - pl.a) / pl.k;
                if (y > y1 && y < y2) {
                    dodaj({y, e});
                }
            }
            std::sort(p_.begin() + 1, p_.begin() + n_,
                      [](const Punkt& l, const Punkt& r) { return l.y < r.y; });
        }
        dodaj({y2, pl.eps(y2)});
    }
    std::size_t size() const { return n_; }
    const Punkt& operator[](std::size_t i) const { return p_[i]; }

private:
    void dodaj(const Punkt& p)
    {
        if (n_ == p_.size()) {
            throw std::length_error("a stress-strain law with too many kinks");
        }
        p_[n_++] = p;
    }
    std::array<Punkt, 34> p_;
    std::size_t n_ = 0;
};

// Whether the law gives no stress anywhere between two strains.
bool bez_naprezen(const TPrawo& prawo, double ea, double eb)
{
    const double e0 = prawo.eps_bez_naprezen();
    return ea <= e0 && eb <= e0;
}

TSily pasy(const TGeometria& g, const TPrawo& prawo, const TPlaszczyzna& pl,
           double y0)
{
    double N = 0, M = 0;
    for (const TPas& pas : g.pasy) {
        const Podzial p(pas.y_dol, pas.y_gora, prawo, pl);
        for (std::size_t i = 0; i + 1 < p.size(); ++i) {
            if (bez_naprezen(prawo, p[i].eps, p[i + 1].eps)) {
                continue;
            }
            const double dy = p[i + 1].y - p[i].y;
            const double ym = 0.5 * (p[i].y + p[i + 1].y);
            const TSrednie s = pl.k == 0
                                   ? TSrednie{prawo.sigma(pl.a), 0}
                                   : prawo.srednie(p[i].eps, p[i + 1].eps);
            const double n = pas.b * dy * s.s0;
            N += n;
            M += n * (ym - y0) + pas.b * dy * dy * s.m1;
        }
    }
    return {N * kN_na_MN, M * kN_na_MN};
}

// One half piece between t0 and t1 of θ (either order), the Gauss nodes
// drawn to t0 by θ = t0 + (t1 − t0) s³, s in [0, 1]; the integral is taken
// with θ ascending.
void polowa(double t0, double t1, double r, const TPrawo& prawo,
            const TPlaszczyzna& pl, double y0, double& N, double& M)
{
    const TGauss g = gauss_legendre(16);
    const double dt = t1 - t0;
    for (int i = 0; i < g.n; ++i) {
        const double s = 0.5 * (1 + g.wezly[i]);
        const double teta = t0 + dt * s * s * s;
        const double jakobian = 0.5 * g.wagi[i] * 3 * std::fabs(dt) * s * s;
        const double sn = std::sin(teta);
        const double y = r * sn;
        // dA = 2 r cos θ · r cos θ dθ
        const double n =
            prawo.sigma(pl.eps(y)) * 2 * r * r * (1 - sn * sn) * jakobian;
        N += n;
        M += n * (y - y0);
    }
}

// The circle's moments of area from its middle up to the height η r, for
// the unit circle: G_j(η) = ∫₀^η t^j · 2√(1 − t²) dt, j = 0 … 3, with
// w = √(1 − η²):
//   G0 = η w + arcsin η
//   G1 = −(2/3) w³
//   G2 = (η (2η² − 1) w + arcsin η) / 4
//   G3 = −(2/3) η² w³ − (4/15) w⁵
// (each checked by differentiation).
std::array<double, 4> momenty_kola(double eta)
{
    const double w2 = std::max((1 - eta) * (1 + eta), 0.0);
    const double w = std::sqrt(w2);
    const double w3 = w2 * w;
    const double as = std::asin(eta);
    return {eta * w + as, -2.0 / 3 * w3,
            0.25 * (eta * (2 * eta * eta - 1) * w + as),
            -2.0 / 3 * eta * eta * w3 - 4.0 / 15 * w3 * w2};
}

TSily kolo(const TGeometria& g, const TPrawo& prawo, const TPlaszczyzna& pl,
           double y0)
{
    const double r = g.r;
    if (pl.k == 0) {
        const double n = prawo.sigma(pl.a) * std::numbers::pi * r * r;
        return {n * kN_na_MN, n * (0 - y0) * kN_na_MN};
    }
    const Podzial p(-r, r, prawo, pl);
    // A piece where σ is a polynomial of degree ≤ 2 in ε is one in
    // η = y / r too: σ = q0 + q1 η + q2 η² with ε = a + (k r) η; its
    // resultant is exact from the moments above. Other pieces (the
    // parabola with a non-integer power) by Gauss–Legendre in θ.
    const double kr = pl.k * r;
    double N = 0, M = 0;    // Gauss pieces, about y0
    double Nw = 0, Mw = 0;  // polynomial pieces: r² Σ q ΔG_j, r³ Σ q ΔG_j+1
    std::array<double, 4> G = momenty_kola(std::clamp(p[0].y / r, -1.0, 1.0));
    for (std::size_t i = 0; i + 1 < p.size(); ++i) {
        const std::array<double, 4> G_nast =
            momenty_kola(std::clamp(p[i + 1].y / r, -1.0, 1.0));
        std::array<double, 3> c;
        if (bez_naprezen(prawo, p[i].eps, p[i + 1].eps)) {
            // nothing
        } else if (prawo.wielomian(p[i].eps, p[i + 1].eps, c)) {
            const double q0 = c[0] + pl.a * (c[1] + c[2] * pl.a);
            const double q1 = (c[1] + 2 * c[2] * pl.a) * kr;
            const double q2 = c[2] * kr * kr;
            const std::array<double, 4> d = {G_nast[0] - G[0], G_nast[1] - G[1],
                                             G_nast[2] - G[2],
                                             G_nast[3] - G[3]};
            Nw += q0 * d[0] + q1 * d[1] + q2 * d[2];
            Mw += q0 * d[1] + q1 * d[2] + q2 * d[3];
        } else {
            const double ta = std::asin(std::clamp(p[i].y / r, -1.0, 1.0));
            const double tb = std::asin(std::clamp(p[i + 1].y / r, -1.0, 1.0));
            const double tm = 0.5 * (ta + tb);
            polowa(ta, tm, r, prawo, pl, y0, N, M);
            polowa(tb, tm, r, prawo, pl, y0, N, M);
        }
        G = G_nast;
    }
    N += Nw * r * r;
    M += Mw * r * r * r - y0 * Nw * r * r;
    return {N * kN_na_MN, M * kN_na_MN};
}

}  // namespace

bool TGeometria::zawiera(double x, double y) const
{
    if (!pasy_rysunku.empty()) {
        // Turned: the point of the drawing is (X, Y) = (y, -x).
        TGeometria rysunek;
        rysunek.pasy = pasy_rysunku;
        return rysunek.zawiera(y, -x);
    }
    if (kolo) {
        return x * x + y * y <= r * r;
    }
    for (const TPas& pas : pasy) {
        if (y >= pas.y_dol && y <= pas.y_gora && 2 * std::fabs(x) <= pas.b) {
            return true;
        }
    }
    return false;
}

double TGeometria::pole() const
{
    if (kolo) {
        return std::numbers::pi * r * r;
    }
    double A = 0;
    for (const TPas& pas : pasy) {
        A += pas.b * (pas.y_gora - pas.y_dol);
    }
    return A;
}

namespace {

// The turned section: bands across the drawing's X, each as wide as the
// heights of the drawing's bands that span it.
TGeometria obrocona(const TGeometria& rysunek)
{
    std::vector<double> x;
    for (const TPas& pas : rysunek.pasy) {
        x.push_back(-pas.b / 2);
        x.push_back(pas.b / 2);
    }
    std::sort(x.begin(), x.end());
    x.erase(std::unique(x.begin(), x.end()), x.end());
    TGeometria g;
    for (std::size_t i = 0; i + 1 < x.size(); ++i) {
        const double srodek = (x[i] + x[i + 1]) / 2;
        double b = 0;
        for (const TPas& pas : rysunek.pasy) {
            if (2 * std::fabs(srodek) < pas.b) {
                b += pas.y_gora - pas.y_dol;
            }
        }
        g.pasy.push_back({x[i], x[i + 1], b});
    }
    g.y_dol = x.front();
    g.y_gora = x.back();
    g.pasy_rysunku = rysunek.pasy;
    return g;
}

}  // namespace

bool pasy_lustrzane(const std::vector<TPas>& pasy, double os)
{
    const auto odbicie = [&](double y) { return 2 * os - y; };
    return std::all_of(pasy.begin(), pasy.end(), [&](const TPas& p) {
        return std::any_of(pasy.begin(), pasy.end(), [&](const TPas& q) {
            return q.b == p.b && q.y_dol == odbicie(p.y_gora) &&
                   q.y_gora == odbicie(p.y_dol);
        });
    });
}

bool lustrzany_wzgledem_pionu(const TPrzekroj& p,
                              const std::vector<TPret>& prety)
{
    if (p.obrocony && p.ksztalt != ksztalt_kolo) {
        TPrzekroj rysunek = p;
        rysunek.obrocony = false;
        if (!pasy_lustrzane(geometria_przekroju(rysunek).pasy, 0)) {
            return false;
        }
    }
    // The outline being its own mirror image, a bar and its image lie
    // both in the concrete or both outside it. A bar on X = 0 is its own
    // image; the bars at X > 0 and those at X < 0, each sorted by height,
    // distance from X = 0 and area, are the same.
    struct Pret {
        double y, odleglosc, pole;
        bool operator==(const Pret&) const = default;
    };
    std::vector<Pret> prawe, lewe;
    prawe.reserve(prety.size());
    lewe.reserve(prety.size());
    for (const TPret& pr : prety) {
        if (pr.pole != 0 && pr.x != 0) {
            (pr.x > 0 ? prawe : lewe)
                .push_back({pr.y, std::fabs(pr.x), pr.pole});
        }
    }
    if (prawe.size() != lewe.size()) {
        return false;
    }
    const auto mniejszy = [](const Pret& l, const Pret& r) {
        return std::tie(l.y, l.odleglosc, l.pole) <
               std::tie(r.y, r.odleglosc, r.pole);
    };
    std::sort(prawe.begin(), prawe.end(), mniejszy);
    std::sort(lewe.begin(), lewe.end(), mniejszy);
    return prawe == lewe;
}

TGeometria geometria_przekroju(const TPrzekroj& p)
{
    if (p.obrocony && p.ksztalt != ksztalt_kolo) {
        TPrzekroj rysunek = p;
        rysunek.obrocony = false;
        return obrocona(geometria_przekroju(rysunek));
    }
    TGeometria g;
    const double h2 = p.h / 2;
    switch (p.ksztalt) {
        case ksztalt_kolo:
            g.kolo = true;
            g.r = p.r;
            g.y_gora = p.r;
            g.y_dol = -p.r;
            return g;
        case ksztalt_teownik:
            g.pasy = {{-h2, h2 - p.t1, p.bs}, {h2 - p.t1, h2, p.bd1}};
            break;
        case ksztalt_dwuteownik:
            g.pasy = {{-h2, -h2 + p.t2, p.bd2},
                      {-h2 + p.t2, h2 - p.t1, p.bs},
                      {h2 - p.t1, h2, p.bd1}};
            break;
        default:
            g.pasy = {{-h2, h2, p.bd1}};
            break;
    }
    g.y_gora = h2;
    g.y_dol = -h2;
    return g;
}

TSily sily_betonu(const TGeometria& g, const TPrawo& prawo,
                  const TPlaszczyzna& pl, double y0)
{
    return g.kolo ? kolo(g, prawo, pl, y0) : pasy(g, prawo, pl, y0);
}

TSily sily_pretow(const std::vector<TPretNosny>& prety, const TPrawo& stal,
                  const TPrawo& beton, const TPlaszczyzna& pl, double y0)
{
    double N = 0, M = 0;
    for (const TPretNosny& p : prety) {
        const double e = pl.eps(p.y);
        double s = stal.sigma(e);
        if (p.wypiera) {
            s -= beton.sigma(e);
        }
        const double n = p.pole * s;
        N += n;
        M += n * (p.y - y0);
    }
    return {N * kN_na_MN, M * kN_na_MN};
}

}  // namespace kolvan
