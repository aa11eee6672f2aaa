#include "nosnosc/dwukierunkowa.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

#include "nosnosc/brent.h"
#include "nosnosc/geometria.h"
#include "nosnosc/nosnosc.h"

namespace kolvan {
namespace {

constexpr double promil = 1e-3;
constexpr double pi = std::numbers::pi;

// Es in GPa, stresses in MPa; MPa · m² = MN, the program's forces in kN.
constexpr double MPa_na_GPa = 1000;
constexpr double kN_na_MN = 1000;

// The accuracy of the plane's t (N = NEd to about 1e-13 of the range of
// N) and of the direction α of the plane of a point (its moment to about
// 1e-12 of itself).
constexpr double tol_t = 1e-13;
constexpr double tol_alfa = 1e-12;

using Punkt2 = std::array<double, 2>;

// The guess of t at α from two planes found before (α0, t0), (α1, t1):
// their line through α, with the step to the last one as the expected
// distance.
struct Przewidywanie {
    double alfa0 = 0, t0 = 0, alfa1 = 0, t1 = 0;
    int ile = 0;
    void dodaj(double alfa, double t)
    {
        alfa0 = alfa1;
        t0 = t1;
        alfa1 = alfa;
        t1 = t;
        ++ile;
    }
    // t and the step.
    std::array<double, 2> dla(double alfa) const
    {
        if (ile < 2 || alfa1 == alfa0) {
            return {t1, 1.0 / 64};
        }
        const double t = std::clamp(
            t1 + (t1 - t0) * (alfa - alfa1) / (alfa1 - alfa0), 0.0, 3.0);
        return {t, 0.25 * std::fabs(t - t1) + 1e-10};
    }
};

double cross(const Punkt2& o, const Punkt2& a, const Punkt2& b)
{
    return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0]);
}

// The convex hull of points, anticlockwise (Andrew's monotone chain),
// without collinear points.
std::vector<Punkt2> otoczka(std::vector<Punkt2> p)
{
    std::sort(p.begin(), p.end());
    p.erase(std::unique(p.begin(), p.end()), p.end());
    if (p.size() < 3) {
        return p;
    }
    std::vector<Punkt2> h(2 * p.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        while (k >= 2 && cross(h[k - 2], h[k - 1], p[i]) <= 0) {
            --k;
        }
        h[k++] = p[i];
    }
    for (std::size_t i = p.size() - 1, t = k + 1; i-- > 0;) {
        while (k >= t && cross(h[k - 2], h[k - 1], p[i]) <= 0) {
            --k;
        }
        h[k++] = p[i];
    }
    h.resize(k - 1);
    return h;
}

// α in [0, 2π).
double do_okregu(double alfa)
{
    const double a = std::fmod(alfa, 2 * pi);
    return a < 0 ? a + 2 * pi : a;
}

// The directions α (both senses) of the normals to the hull's edges: where
// the fibre of the largest or the smallest u passes from one vertex to the
// next. Edges shorter than `najkrotsza` are left out: the pivot moves by
// the edge's length there, too little for a corner worth a sample (the
// bars of a ring).
void katy_krawedzi(const std::vector<Punkt2>& punkty, double najkrotsza,
                   std::vector<double>& k)
{
    const std::vector<Punkt2> h = otoczka(punkty);
    if (h.size() < 2) {
        return;
    }
    for (std::size_t i = 0; i < h.size(); ++i) {
        const Punkt2& p = h[i];
        const Punkt2& q = h[(i + 1) % h.size()];
        if (std::hypot(q[0] - p[0], q[1] - p[1]) < najkrotsza) {
            continue;
        }
        // The outward normal of an anticlockwise edge is (dy, −dx); with
        // n = (sin α, cos α), α = atan2(n_x, n_y).
        const double alfa = std::atan2(q[1] - p[1], -(q[0] - p[0]));
        k.push_back(do_okregu(alfa));
        k.push_back(do_okregu(alfa + pi));
    }
}

// A piece boundary: u and the strain there (a kink's own value at a kink).
struct Granica {
    double u;
    double eps;
};

}  // namespace

TModelDwukierunkowy::TModelDwukierunkowy(const TDane& dane, double e_c)
    : prawo_betonu_(dane.fck / dane.wsp,
                    parametry_betonu(dane.fck, dane.wsp).eps_c2 * promil,
                    parametry_betonu(dane.fck, dane.wsp).n),
      prawo_stali_(dane.Es * MPa_na_GPa, dane.fyd),
      e_c_(e_c)
{
    const TParametryBetonu b = parametry_betonu(dane.fck, dane.wsp);
    eps_cu2_ = b.eps_cu2 * promil;
    eps_c2_ = b.eps_c2 * promil;
    eps_ud_ = eps_ud_promil * promil;

    const TGeometria g = geometria_przekroju(dane.przekroj);
    std::vector<Punkt2> narozniki;
    kolo_ = g.kolo;
    r_ = g.r;
    double szerokosc = 0;  // the largest half width
    for (const TPas& pas : g.pasy) {
        szerokosc = std::max(szerokosc, 0.5 * pas.b);
        const double y0 = pas.y_dol - e_c, y1 = pas.y_gora - e_c;
        prostokaty_.push_back(
            {0, 0.5 * (y0 + y1), 0.5 * pas.b, 0.5 * (pas.y_gora - pas.y_dol)});
        for (const double x : {-0.5 * pas.b, 0.5 * pas.b}) {
            narozniki.push_back({x, y0});
            narozniki.push_back({x, y1});
        }
    }
    std::vector<Punkt2> polozenia;
    for (const TPret& p : dane.prety) {
        if (p.pole == 0) {
            continue;
        }
        prety_.push_back({p.x, p.y - e_c, p.pole, g.zawiera(p.x, p.y)});
        polozenia.push_back({p.x, p.y - e_c});
    }
    katy_krawedzi(narozniki, 0, katy_naroznikow_);
    const double wymiar =
        kolo_ ? 2 * r_ : std::max(g.y_gora - g.y_dol, 2 * szerokosc);
    katy_krawedzi(polozenia, 0.1 * wymiar, katy_naroznikow_);
    std::sort(katy_naroznikow_.begin(), katy_naroznikow_.end());
    katy_naroznikow_.erase(
        std::unique(katy_naroznikow_.begin(), katy_naroznikow_.end()),
        katy_naroznikow_.end());

    // Uniform strains: the same plane in every direction.
    NRd_min_ = sily(plaszczyzna(0.0, t_poczatku())).N;
    NRd_max_ = sily(plaszczyzna(0.0, 3.0)).N;
}

TModelDwukierunkowy::Rodzina TModelDwukierunkowy::rodzina(double alfa) const
{
    Rodzina r;
    r.s = std::sin(alfa);
    r.c = std::cos(alfa);
    double u_max = -std::numeric_limits<double>::infinity();
    double u_min = std::numeric_limits<double>::infinity();
    if (kolo_) {
        const double uc = -e_c_ * r.c;
        u_max = uc + r_;
        u_min = uc - r_;
    }
    for (const Prostokat& p : prostokaty_) {
        for (const double x : {p.xc - p.bx, p.xc + p.bx}) {
            for (const double y : {p.yc - p.by, p.yc + p.by}) {
                const double u = x * r.s + y * r.c;
                u_max = std::max(u_max, u);
                u_min = std::min(u_min, u);
            }
        }
    }
    r.u_t = u_max;
    r.H = u_max - u_min;
    r.d = 0;
    if (!prety_.empty()) {
        double u_pretow = std::numeric_limits<double>::infinity();
        for (const Pret& p : prety_) {
            u_pretow = std::min(u_pretow, p.x * r.s + p.y * r.c);
        }
        // All bars on the compressed fibre (bars on one face, n normal to
        // it): A shrinks to the bars alone going from −εud to εcu2, its
        // limit as d → 0. A depth of 1e-7 H stands for it: the concrete
        // then compressed and the strains lost to rounding in a + k u
        // (positions to 1e-17 m times κ) are both about 1e-8 of N.
        r.d = std::max(r.u_t - u_pretow, 1e-7 * r.H);
    }
    return r;
}

// EN 1992-1-1 6.1 (3), Figure 6.1: the strain εt at the compressed fibre
// and the curvature κ of the family at t; then ε = εt − κ (u_t − u).
// The steps of TModelNosnosci::plaszczyzna, with depths along n.
TPlaszczyznaSkosna TModelDwukierunkowy::plaszczyzna(const Rodzina& r,
                                                    double t) const
{
    double eps_t = 0, kappa = 0;
    if (t < 1) {
        // A: the farthest bar at −εud.
        eps_t = -eps_ud_ + t * (eps_cu2_ + eps_ud_);
        kappa = (eps_t + eps_ud_) / r.d;
    } else if (t <= 2) {
        // B: εt = εcu2, depth x from εcu2 d / (εcu2 + εud) to H.
        const double xab =
            prety_.empty() ? 0.0 : eps_cu2_ * r.d / (eps_cu2_ + eps_ud_);
        const double x = xab + (t - 1) * (r.H - xab);
        if (x <= 0) {
            // No bars, x → 0: nothing is compressed.
            return {r.s, r.c, 0, 0};
        }
        eps_t = eps_cu2_;
        kappa = eps_cu2_ / x;
    } else {
        // C: εc2 at (1 − εc2/εcu2) H from the compressed fibre.
        kappa = (3 - t) * eps_cu2_ / r.H;
        eps_t = eps_c2_ + kappa * (1 - eps_c2_ / eps_cu2_) * r.H;
    }
    return {r.s, r.c, eps_t - kappa * r.u_t, kappa};
}

TPlaszczyznaSkosna TModelDwukierunkowy::plaszczyzna(double alfa, double t) const
{
    return plaszczyzna(rodzina(alfa), t);
}

// The concrete of a rectangle: u from its middle along n, v along
// m = (cos α, −sin α), so that a point is (X, Y − e_c) = middle + u n + v m.
// The chord at u is cut from the line by the four sides: v between the
// largest lower and the smallest upper bound, each linear in u, so its
// length w and the first moment of its length, (v_hi² − v_lo²) / 2, are
// a linear and a quadratic in u between the corners' u. Each piece between
// the corners and the strains of the law's kinks is integrated from the
// law's moments (s0, m1, m2), exact to rounding.
TSilyDwukierunkowe TModelDwukierunkowy::sily(const TPlaszczyznaSkosna& pl) const
{
    const double s = pl.sin_alfa, c = pl.cos_alfa;
    const TPrawo& beton = prawo_betonu_;
    const double e_zero = beton.eps_bez_naprezen();
    double N = 0, Mx = 0, My = 0;  // MN, MNm
    for (const Prostokat& p : prostokaty_) {
        const double uc = p.xc * s + p.yc * c;
        const double e0 = pl.a + pl.k * uc;  // strain at the middle
        const double e1 = p.bx * std::fabs(s), e2 = p.by * std::fabs(c);
        const double zasieg = e1 + e2;  // the farthest corner
        if (pl.k == 0) {
            const double n = beton.sigma(e0) * 4 * p.bx * p.by;
            N += n;
            Mx += n * p.yc;
            My += n * p.xc;
            continue;
        }
        if (e0 + std::fabs(pl.k) * zasieg <= e_zero) {
            continue;
        }
        std::array<Granica, 12> g;
        std::size_t ile = 0;
        const double e3 = std::fabs(e1 - e2);
        for (const double u : {-zasieg, -e3, e3, zasieg}) {
            g[ile++] = {u, e0 + pl.k * u};
        }
        for (const double e : beton.zalamania()) {
            const double u = (e - e0) / pl.k;
            if (u > -zasieg && u < zasieg && ile < g.size()) {
                g[ile++] = {u, e};
            }
        }
        std::sort(g.begin(), g.begin() + ile,
                  [](const Granica& l, const Granica& r) { return l.u < r.u; });
        double Np = 0, Su = 0, Sv = 0;
        for (std::size_t i = 0; i + 1 < ile; ++i) {
            const double ua = g[i].u, ub = g[i + 1].u;
            const double du = ub - ua;
            if (!(du > 0) || (g[i].eps <= e_zero && g[i + 1].eps <= e_zero)) {
                continue;
            }
            const double um = 0.5 * (ua + ub);
            // The bounds of v at um and their slopes in u.
            double lo = -std::numeric_limits<double>::infinity();
            double hi = std::numeric_limits<double>::infinity();
            double lo1 = 0, hi1 = 0;
            if (c != 0) {
                const double v = -um * s / c, h = p.bx / std::fabs(c);
                lo = v - h;
                hi = v + h;
                lo1 = hi1 = -s / c;
            }
            if (s != 0) {
                const double v = um * c / s, h = p.by / std::fabs(s);
                if (v - h > lo) {
                    lo = v - h;
                    lo1 = c / s;
                }
                if (v + h < hi) {
                    hi = v + h;
                    hi1 = c / s;
                }
            }
            if (!(hi > lo)) {
                continue;
            }
            // w = w0 + w1 x, (v_hi² − v_lo²) / 2 = g0 + g1 x + g2 x², with
            // x = u − um.
            const double w0 = hi - lo, w1 = hi1 - lo1;
            const double g0 = 0.5 * (hi - lo) * (hi + lo);
            const double g1 = hi * hi1 - lo * lo1;
            const double g2 = 0.5 * (hi1 - lo1) * (hi1 + lo1);
            const TMomentyNaprezen m = beton.momenty(g[i].eps, g[i + 1].eps);
            // ∫ σ x^j du over the piece.
            const double I0 = du * m.s0, I1 = du * du * m.m1,
                         I2 = du * du * du * m.m2;
            const double n = w0 * I0 + w1 * I1;
            Np += n;
            Su += um * n + w0 * I1 + w1 * I2;
            Sv += g0 * I0 + g1 * I1 + g2 * I2;
        }
        N += Np;
        Mx += p.yc * Np + c * Su - s * Sv;
        My += p.xc * Np + s * Su + c * Sv;
    }
    double Nk = 0, Mxk = 0, Myk = 0;  // kN, kNm
    if (kolo_) {
        // Only the distance from the centre along n matters: the circle's
        // integration with u for y; the resultant lies on the n-line
        // through the centre (0, −e_c).
        TGeometria g;
        g.kolo = true;
        g.r = r_;
        g.y_gora = r_;
        g.y_dol = -r_;
        const double uc = -e_c_ * c;
        const TSily k =
            sily_betonu(g, prawo_betonu_, {pl.a + pl.k * uc, pl.k}, 0.0);
        Nk = k.N;
        Mxk = -e_c_ * k.N + c * k.M;
        Myk = s * k.M;
    }
    // The bars, As (σs − σc) where they displace concrete.
    for (const Pret& p : prety_) {
        const double e = pl.a + pl.k * (p.x * s + p.y * c);
        double sg = prawo_stali_.sigma(e);
        if (p.wypiera) {
            sg -= prawo_betonu_.sigma(e);
        }
        const double f = p.pole * sg;
        N += f;
        Mx += f * p.y;
        My += f * p.x;
    }
    return {N * kN_na_MN + Nk, Mx * kN_na_MN + Mxk, My * kN_na_MN + Myk};
}

TSilyDwukierunkowe TModelDwukierunkowy::sily(double alfa, double t) const
{
    return sily(plaszczyzna(alfa, t));
}

// N rises through A and B; in C it is concave in the curvature (bars in
// the concrete) and at t = 3 it is NRd,max, so for NEd ≤ NRd,max the
// planes with N < NEd are those before the one sought and every bracket
// of a sign change holds it. Without a guess: the bracket from the A/B
// and B/C boundaries; with a guess (the plane of a near direction): steps
// growing fourfold from it, never across a boundary of the regions.
double TModelDwukierunkowy::t_przy(const Rodzina& r, double NEd,
                                   const Poczatek* poczatek) const
{
    const auto f = [&](double t) { return sily(plaszczyzna(r, t)).N - NEd; };
    const double t0 = t_poczatku();
    const double f0 = NRd_min_ - NEd;
    if (f0 >= 0) {
        return t0;
    }
    // The end of the search: uniform εc2, unless NEd is NRd,max itself
    // and N passes it inside C first (then its largest N there).
    double tk = 3, fk = NRd_max_ - NEd;
    if (fk == 0) {
        const auto [t_m, minus_N] = minimum_brenta(
            [&](double t) { return -sily(plaszczyzna(r, t)).N; }, 2.0, 3.0);
        if (!(-minus_N > NEd)) {
            return 3;
        }
        tk = t_m;
        fk = -minus_N - NEd;
    }
    const auto wartosc = [&](double t) {
        return t == t0 ? f0 : (t == tk ? fk : f(t));
    };
    if (poczatek == nullptr) {
        double ta = t0, fa = f0;
        for (const double tb : {1.0, 2.0}) {
            if (tb <= ta) {
                continue;
            }
            const double fb = f(tb);
            if (fb >= 0) {
                return zero_brenta(f, ta, tb, fa, fb, tol_t);
            }
            ta = tb;
            fa = fb;
        }
        return zero_brenta(f, ta, tk, fa, fk, tol_t);
    }
    double ta = std::clamp(poczatek->t, t0, tk);
    double fa = wartosc(ta);
    if (fa == 0) {
        return ta;
    }
    const bool w_gore = fa < 0;
    double krok = std::max(poczatek->krok, tol_t);
    for (;;) {
        double tb = std::clamp(w_gore ? ta + krok : ta - krok, t0, tk);
        for (const double g : {1.0, 2.0}) {
            if (w_gore ? (g > ta && g < tb) : (g < ta && g > tb)) {
                tb = g;
            }
        }
        const double fb = wartosc(tb);
        if ((fb >= 0) == w_gore) {
            return w_gore ? zero_brenta(f, ta, tb, fa, fb, tol_t)
                          : zero_brenta(f, tb, ta, fb, fa, tol_t);
        }
        ta = tb;
        fa = fb;
        krok *= 4;
    }
}

double TModelDwukierunkowy::t_przy(double alfa, double NEd) const
{
    return t_przy(rodzina(alfa), NEd, nullptr);
}

TModelDwukierunkowy::Probka TModelDwukierunkowy::probka(
    double alfa, double NEd, const Poczatek* poczatek) const
{
    const Rodzina r = rodzina(alfa);
    const double t = t_przy(r, NEd, poczatek);
    const TSilyDwukierunkowe s = sily(plaszczyzna(r, t));
    return {alfa, t, s.Mx, s.My};
}

// The contour at NEd sampled at the corners' directions and at na_okrag
// directions α evenly round (but near a corner's), each plane found from
// the ones before; then
// every step that turns the moment by more than 45° (the contour passing
// near M = 0) or backwards is halved, a few times, so that a step holds
// at most one crossing of a direction.
std::vector<TModelDwukierunkowy::Probka> TModelDwukierunkowy::przeglad(
    double NEd, int na_okrag, const std::vector<double>& dodatkowe,
    int rundy) const
{
    // The corners, and the even directions not within half a step of one;
    // then the directions the caller adds.
    std::vector<double> alfy = katy_naroznikow_;
    for (int i = 0; i < na_okrag; ++i) {
        const double a = 2 * pi * i / na_okrag;
        const bool blisko = std::any_of(
            katy_naroznikow_.begin(), katy_naroznikow_.end(), [&](double k) {
                const double d = std::fabs(a - k);
                return std::min(d, 2 * pi - d) < pi / na_okrag;
            });
        if (!blisko) {
            alfy.push_back(a);
        }
    }
    for (const double a : dodatkowe) {
        alfy.push_back(do_okregu(a));
    }
    std::sort(alfy.begin(), alfy.end());
    std::vector<Probka> p;
    p.reserve(2 * alfy.size());
    Przewidywanie przew;
    for (const double a : alfy) {
        if (!p.empty() && a - p.back().alfa < 1e-9) {
            continue;
        }
        if (p.empty()) {
            p.push_back(probka(a, NEd, nullptr));
        } else {
            const auto [t, krok] = przew.dla(a);
            const Poczatek poczatek{t, krok};
            p.push_back(probka(a, NEd, &poczatek));
        }
        przew.dodaj(a, p.back().t);
    }
    const auto obrot = [](const Probka& a, const Probka& b) {
        return std::atan2(a.Mx * b.My - a.My * b.Mx, a.Mx * b.Mx + a.My * b.My);
    };
    constexpr double prog = 45 * pi / 180;
    for (int runda = 0; runda < rundy; ++runda) {
        std::vector<Probka> q;
        q.reserve(2 * p.size());
        bool zmiana = false;
        for (std::size_t i = 0; i < p.size(); ++i) {
            const Probka& a = p[i];
            Probka b = p[(i + 1) % p.size()];
            if (i + 1 == p.size()) {
                b.alfa += 2 * pi;
            }
            q.push_back(a);
            const double o = obrot(a, b);
            if (std::fabs(o) > prog || o < 0) {
                const Poczatek poczatek{0.5 * (a.t + b.t),
                                        0.25 * std::fabs(b.t - a.t) + 1e-10};
                q.push_back(probka(0.5 * (a.alfa + b.alfa), NEd, &poczatek));
                zmiana = true;
            }
        }
        p = std::move(q);
        if (!zmiana) {
            break;
        }
    }
    return p;
}

// The crossings of the line of direction θ between neighbouring samples:
// a change of sign of the cross product h = My cos θ − Mx sin θ brackets
// a root of h(α), found by Brent's method. A step turns the moment by
// less than 180°: with both ends pointing away from θ it crosses only
// θ + 180°, which is left out unless both senses are asked for.
template <typename Rozwaz>
void TModelDwukierunkowy::przeciecia(const std::vector<Probka>& p, double NEd,
                                     double ct, double st, bool oba_zwroty,
                                     Rozwaz&& rozwaz) const
{
    const auto h = [&](const Probka& q) { return q.My * ct - q.Mx * st; };
    const auto rzut = [&](const Probka& q) { return q.Mx * ct + q.My * st; };
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Probka& a = p[i];
        Probka b = p[(i + 1) % p.size()];
        if (i + 1 == p.size()) {
            b.alfa += 2 * pi;
        }
        const double ha = h(a), hb = h(b);
        if (ha == 0) {
            rozwaz(a);
        }
        if (!((ha < 0 && hb > 0) || (ha > 0 && hb < 0)) ||
            (!oba_zwroty && rzut(a) <= 0 && rzut(b) <= 0)) {
            continue;
        }
        Przewidywanie przew;
        przew.dodaj(a.alfa, a.t);
        przew.dodaj(b.alfa, b.t);
        Probka ostatnia = a;
        const auto f = [&](double alfa) {
            const auto [t, krok] = przew.dla(alfa);
            const Poczatek poczatek{t, krok};
            ostatnia = probka(alfa, NEd, &poczatek);
            przew.dodaj(alfa, ostatnia.t);
            return h(ostatnia);
        };
        const double alfa = zero_brenta(f, a.alfa, b.alfa, ha, hb, tol_alfa);
        if (ostatnia.alfa != alfa) {
            f(alfa);
        }
        rozwaz(ostatnia);
    }
}

// The crossings of the direction θ: those whose moment points at θ (not
// at θ + 180°); the farthest is the resistance.
TPunktKonturu TModelDwukierunkowy::szukaj(const std::vector<Probka>& p,
                                          double NEd, double teta) const
{
    TPunktKonturu w;
    w.kat = teta * 180 / pi;
    const double ct = std::cos(teta), st = std::sin(teta);
    const auto rzut = [&](const Probka& q) { return q.Mx * ct + q.My * st; };
    przeciecia(p, NEd, ct, st, false, [&](const Probka& q) {
        const double M = std::hypot(q.Mx, q.My);
        if (rzut(q) > 0 && (!w.istnieje || M > w.MRd)) {
            w.istnieje = true;
            w.MRd = M;
            w.MRd_x = q.Mx;
            w.MRd_y = q.My;
            w.alfa = do_okregu(q.alfa);
            w.t = q.t;
        }
    });
    return w;
}

TPunktKonturu TModelDwukierunkowy::punkt(double NEd, double teta) const
{
    if (!(NEd >= NRd_min_ && NEd <= NRd_max_)) {
        TPunktKonturu w;
        w.kat = teta * 180 / pi;
        return w;
    }
    return szukaj(przeglad(NEd, 12), NEd, teta);
}

std::vector<TPunktKonturu> TModelDwukierunkowy::punkty(
    double NEd, const std::vector<double>& teta) const
{
    std::vector<TPunktKonturu> w;
    w.reserve(teta.size());
    const bool w_zakresie = NEd >= NRd_min_ && NEd <= NRd_max_;
    const std::vector<Probka> p =
        w_zakresie && !teta.empty() ? przeglad(NEd, 12) : std::vector<Probka>{};
    for (const double t : teta) {
        if (w_zakresie) {
            w.push_back(szukaj(p, NEd, t));
        } else {
            TPunktKonturu k;
            k.kat = t * 180 / pi;
            w.push_back(k);
        }
    }
    return w;
}

std::optional<double> TModelDwukierunkowy::MRd(double NEd, double teta) const
{
    const TPunktKonturu p = punkt(NEd, teta);
    if (!p.istnieje) {
        return std::nullopt;
    }
    return p.MRd;
}

std::vector<TPunktKonturu> TModelDwukierunkowy::kontur(double NEd) const
{
    constexpr int kierunki = 72;
    std::vector<TPunktKonturu> k;
    k.reserve(kierunki);
    const bool w_zakresie = NEd >= NRd_min_ && NEd <= NRd_max_;
    const std::vector<Probka> p =
        w_zakresie ? przeglad(NEd, kierunki) : std::vector<Probka>{};
    for (int i = 0; i < kierunki; ++i) {
        const double teta = 2 * pi * i / kierunki;
        if (w_zakresie) {
            k.push_back(szukaj(p, NEd, teta));
        } else {
            TPunktKonturu w;
            w.kat = teta * 180 / pi;
            k.push_back(w);
        }
        k.back().kat = 5.0 * i;
    }
    return k;
}

TStanSkosny TModelDwukierunkowy::stan(double alfa, double t) const
{
    const Rodzina r = rodzina(alfa);
    TStanSkosny s;
    s.plaszczyzna = plaszczyzna(r, t);
    s.obszar = t < 1 ? 'A' : (t <= 2 ? 'B' : 'C');
    const TPlaszczyznaSkosna& pl = s.plaszczyzna;
    const double eps_t = pl.a + pl.k * r.u_t;
    s.eps_t = eps_t / promil;
    s.eps_b = (pl.a + pl.k * (r.u_t - r.H)) / promil;
    if (pl.k == 0 && pl.a == 0) {
        // The start of B without bars: x = 0.
        s.x = 0;
    } else if (pl.k == 0) {
        s.x_skonczone = false;
    } else {
        s.x = eps_t / pl.k;
    }
    // The bars' steel alone; what they displace belongs to the concrete.
    for (const Pret& p : prety_) {
        const double e = pl.a + pl.k * (p.x * pl.sin_alfa + p.y * pl.cos_alfa);
        const double f = p.pole * prawo_stali_.sigma(e) * kN_na_MN;
        s.stal.N += f;
        s.stal.Mx += f * p.y;
        s.stal.My += f * p.x;
    }
    s.razem = sily(pl);
    s.beton = {s.razem.N - s.stal.N, s.razem.Mx - s.stal.Mx,
               s.razem.My - s.stal.My};
    return s;
}

TModelDwukierunkowy::Probka TModelDwukierunkowy::najmniejszy(
    double NEd, const TOsMomentu& os, double s, const Probka* blisko) const
{
    const auto f = [&](const Probka& q) {
        return s * (q.My * os.dx - q.Mx * os.dy);
    };
    double a = 0, b = 0;
    Probka najlepsza;
    Przewidywanie przew;
    if (blisko != nullptr) {
        // Along a convex contour M⊥ has one least and one largest value
        // half a turn apart: within 60° of where it was least at a near N
        // it is unimodal.
        a = blisko->alfa - pi / 3;
        b = blisko->alfa + pi / 3;
        przew.dodaj(blisko->alfa, blisko->t);
        const Poczatek poczatek{blisko->t, 1.0 / 64};
        najlepsza = probka(blisko->alfa, NEd, &poczatek);
    } else {
        // The least M⊥ wants a bracket, not every crossing: the samples as
        // they come.
        const std::vector<Probka> p = przeglad(NEd, 12, {}, 0);
        std::size_t i = 0;
        for (std::size_t j = 1; j < p.size(); ++j) {
            if (f(p[j]) < f(p[i])) {
                i = j;
            }
        }
        najlepsza = p[i];
        if (p.size() < 3) {
            return najlepsza;
        }
        const Probka& lewa = p[(i + p.size() - 1) % p.size()];
        const Probka& prawa = p[(i + 1) % p.size()];
        a = i == 0 ? lewa.alfa - 2 * pi : lewa.alfa;
        b = i + 1 == p.size() ? prawa.alfa + 2 * pi : prawa.alfa;
        przew.dodaj(a, lewa.t);
        przew.dodaj(najlepsza.alfa, najlepsza.t);
    }
    const auto g = [&](double alfa) {
        const auto [t, krok] = przew.dla(alfa);
        const Poczatek poczatek{t, krok};
        const Probka q = probka(alfa, NEd, &poczatek);
        przew.dodaj(alfa, q.t);
        if (f(q) < f(najlepsza)) {
            najlepsza = q;
        }
        return f(q);
    };
    minimum_brenta(g, a, b);
    return najlepsza;
}

TPunktOsi TModelDwukierunkowy::punkt_osi(const Probka& p, double NEd,
                                         const TOsMomentu& os) const
{
    return {NEd, p.Mx * os.dx + p.My * os.dy, p.My * os.dx - p.Mx * os.dy,
            p.alfa, p.t};
}

// A uniform plane whose M⊥ is zero is the end. Otherwise, with s the sign
// of its M⊥: m(N), the least s M⊥ over the contour at N, is positive at
// the uniform plane (its contour is that plane, or near it) and negative
// at NEd_a; where it is zero the line M⊥ = 0 touches the contour. Brent's
// method finds that N, the least M⊥ followed from one N to the next and,
// at the end, checked against the whole contour (and sought over the
// whole contour at every step, should that find less). Should the contour
// at the uniform plane's N already cross the line (families whose N
// passes NRd,max inside C), that N is the end.
TPunktOsi TModelDwukierunkowy::koniec_zakresu(double N_jednolity,
                                              double t_jednolity, double NEd_a,
                                              const TOsMomentu& os) const
{
    const TSilyDwukierunkowe u = sily(plaszczyzna(0.0, t_jednolity));
    const double h_u = u.My * os.dx - u.Mx * os.dy;
    if (h_u == 0) {
        return {N_jednolity, u.Mx * os.dx + u.My * os.dy, 0, 0, t_jednolity};
    }
    const double s = h_u > 0 ? 1.0 : -1.0;
    const auto wartosc = [&](const Probka& q) {
        return s * (q.My * os.dx - q.Mx * os.dy);
    };
    const Probka q_u = najmniejszy(N_jednolity, os, s, nullptr);
    if (wartosc(q_u) <= 0) {
        // The line crosses the contour between q_u and the uniform
        // plane's samples: that crossing is the end.
        std::optional<TPunktOsi> k;
        przeciecia(przeglad(N_jednolity, 12, {q_u.alfa}), N_jednolity, os.dx,
                   os.dy, true, [&](const Probka& q) {
                       if (!k) {
                           k = punkt_osi(q, N_jednolity, os);
                       }
                   });
        return k ? *k : punkt_osi(q_u, N_jednolity, os);
    }
    const Probka q_a = najmniejszy(NEd_a, os, s, nullptr);
    const double tol_N = 1e-10 * (NRd_max_ - NRd_min_);
    Probka ostatni = q_a;
    const auto sledzony = [&](double N) {
        ostatni = najmniejszy(N, os, s, &ostatni);
        return wartosc(ostatni);
    };
    double N = zero_brenta(sledzony, NEd_a, N_jednolity, wartosc(q_a),
                           wartosc(q_u), tol_N);
    Probka q = najmniejszy(N, os, s, &ostatni);
    const Probka cala = najmniejszy(N, os, s, nullptr);
    const double skala = std::fabs(wartosc(q_a)) + std::fabs(h_u);
    if (wartosc(cala) < wartosc(q) - 1e-9 * skala) {
        const auto caly = [&](double NN) {
            return wartosc(najmniejszy(NN, os, s, nullptr));
        };
        N = zero_brenta(caly, NEd_a, N_jednolity, wartosc(q_a), wartosc(q_u),
                        tol_N);
        q = najmniejszy(N, os, s, nullptr);
    }
    return punkt_osi(q, N, os);
}

// A level of N where the contour crosses M⊥ = 0: the middle of
// [NRd_min, NRd_max], then its quarters, eighths, … (where the uniform
// planes carry M⊥ the range is narrower, never empty for a section whose
// bars all lie in the concrete).
TZakresOsi TModelDwukierunkowy::zakres_osi(const TOsMomentu& os) const
{
    TZakresOsi z;
    double NEd_a = 0;
    for (int poziom = 1; poziom <= 6 && !z.istnieje; ++poziom) {
        const int n = 1 << poziom;
        for (int i = 1; i < n && !z.istnieje; i += 2) {
            NEd_a = NRd_min_ + (NRd_max_ - NRd_min_) * i / n;
            bool ujemne = false, dodatnie = false;
            for (const Probka& q : przeglad(NEd_a, 12)) {
                const double h = q.My * os.dx - q.Mx * os.dy;
                ujemne = ujemne || h < 0;
                dodatnie = dodatnie || h > 0;
            }
            z.istnieje = ujemne && dodatnie;
        }
    }
    if (!z.istnieje) {
        return z;
    }
    z.max = koniec_zakresu(NRd_max_, 3.0, NEd_a, os);
    z.min = koniec_zakresu(NRd_min_, t_poczatku(), NEd_a, os);
    return z;
}

std::optional<TPunktyOsi> TModelDwukierunkowy::przeciecia_osi(
    double NEd, const TOsMomentu& os, const TZakresOsi& z,
    const std::vector<double>& dodatkowe, int rundy) const
{
    if (!z.istnieje || !(NEd >= z.min.N && NEd <= z.max.N)) {
        return std::nullopt;
    }
    // The directions where the line touches the contour at the ends: near
    // an end the crossings lie on either side of them.
    std::vector<double> alfy = dodatkowe;
    alfy.push_back(z.min.alfa);
    alfy.push_back(z.max.alfa);
    TPunktyOsi w;
    bool jest = false;
    przeciecia(przeglad(NEd, 12, alfy, rundy), NEd, os.dx, os.dy, true,
               [&](const Probka& q) {
                   const TPunktOsi p = punkt_osi(q, NEd, os);
                   if (!jest || p.M > w.gora.M) {
                       w.gora = p;
                   }
                   if (!jest || p.M < w.dol.M) {
                       w.dol = p;
                   }
                   jest = true;
               });
    // At an end the line touches the contour at one plane, which rounding
    // may leave on either side of it.
    for (const TPunktOsi* k : {&z.min, &z.max}) {
        if (!jest && NEd == k->N) {
            w.gora = w.dol = *k;
            jest = true;
        }
    }
    if (!jest) {
        return std::nullopt;
    }
    return w;
}

std::optional<TPunktyOsi> TModelDwukierunkowy::na_osi(double NEd,
                                                      const TOsMomentu& os,
                                                      const TZakresOsi& z) const
{
    return przeciecia_osi(NEd, os, z, {}, 4);
}

std::vector<TPunktOsi> TModelDwukierunkowy::krzywa_osi(
    const TOsMomentu& os, const TZakresOsi& z) const
{
    constexpr int poziomy = 100;
    std::vector<TPunktOsi> gora, dol;
    std::vector<double> poprzednie;
    for (int i = 0; i <= poziomy; ++i) {
        const double u = 0.5 * (1 - std::cos(pi * i / poziomy));
        const double N =
            i == poziomy ? z.max.N : z.min.N + u * (z.max.N - z.min.N);
        // The crossings of the level below as samples too: the next ones
        // lie near them. Each crossing is found where the samples change
        // sign; no more are needed.
        const std::optional<TPunktyOsi> p =
            przeciecia_osi(N, os, z, poprzednie, 0);
        if (!p) {
            continue;
        }
        gora.push_back(p->gora);
        dol.push_back(p->dol);
        poprzednie = {p->gora.alfa, p->dol.alfa};
    }
    std::vector<TPunktOsi> k;
    k.reserve(gora.size() + dol.size() + 1);
    const auto dodaj = [&](const TPunktOsi& p) {
        if (k.empty() || k.back().N != p.N || k.back().M != p.M) {
            k.push_back(p);
        }
    };
    for (const TPunktOsi& p : gora) {
        dodaj(p);
    }
    for (auto p = dol.rbegin(); p != dol.rend(); ++p) {
        dodaj(*p);
    }
    if (!k.empty() &&
        (k.front().N != k.back().N || k.front().M != k.back().M)) {
        k.push_back(k.front());
    }
    return k;
}

}  // namespace kolvan
