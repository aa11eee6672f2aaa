// Biaxial bending at NEd: the planes in any direction against the uniaxial
// model, against quarter turns and rotations of the section, against an
// independent integration, and the contour where it is not convex or does
// not reach every direction.

#include "nosnosc/dwukierunkowa.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "analysis/przekroj.h"
#include "nosnosc/brent.h"
#include "nosnosc/nosnosc.h"
#include "nosnosc/pomoc.h"

namespace kolvan {
namespace {

constexpr double pi = std::numbers::pi;
constexpr double stopien = pi / 180;

using test::dane;
using test::dwuteownik;
using test::kolo;
using test::prostokat;
using test::teownik;

void blisko(double v, double oczekiwane, double wzgl, double bezwzgl = 0)
{
    EXPECT_NEAR(v, oczekiwane, std::max(wzgl * std::fabs(oczekiwane), bezwzgl));
}

struct Przekroj {
    std::string opis;
    TDane d;
};

// Sections symmetric about X = 0 (the bars too), so that the top and the
// bottom families bend about the horizontal axis alone.
std::vector<Przekroj> symetryczne()
{
    return {
        {"rectangle, more steel below",
         dane(prostokat(0.4, 0.6), {{-0.15, 0.25, 4e-4},
                                    {0.15, 0.25, 4e-4},
                                    {-0.15, -0.25, 10e-4},
                                    {0.15, -0.25, 10e-4},
                                    {0, -0.25, 5e-4}})},
        {"T", dane(teownik(0.8, 0.25, 0.6, 0.12), {{-0.08, 0.25, 4e-4},
                                                   {0.08, 0.25, 4e-4},
                                                   {-0.08, -0.25, 8e-4},
                                                   {0.08, -0.25, 8e-4}})},
        {"I, unequal flanges, fck 70",
         dane(dwuteownik(0.6, 0.35, 0.2, 0.8, 0.15, 0.1),
              {{-0.2, 0.34, 5e-4}, {0.2, 0.34, 5e-4}, {0, -0.35, 6e-4}}, 70)},
        {"circle, bars in the upper half",
         dane(kolo(0.3),
              {{-0.2, 0.1, 5e-4}, {0.2, 0.1, 5e-4}, {0, 0.24, 5e-4}})},
    };
}

// α = 0 and α = 180° are the top and bottom families of the uniaxial
// model, plane for plane through A, B and C; their points at NEd are
// MRd_gora and −MRd_dol, both with the flange compressed and in tension.
TEST(Dwukierunkowa, TopAndBottomAreTheUniaxialResistance)
{
    for (const Przekroj& p : symetryczne()) {
        SCOPED_TRACE(p.opis);
        const double e_c = oblicz_os_obojetna(p.d.przekroj);
        const TModelNosnosci jeden(p.d, e_c);
        const TModelDwukierunkowy dwa(p.d, e_c);
        const double skala =
            std::fabs(dwa.NRd_max()) + std::fabs(dwa.NRd_min());
        for (const double t : {0.2, 0.9, 1.0, 1.5, 2.0, 2.6, 3.0}) {
            SCOPED_TRACE(t);
            const TSily g = jeden.sily(TKierunek::gora, t);
            const TSilyDwukierunkowe g2 = dwa.sily(0, t);
            blisko(g2.N, g.N, 1e-12, 1e-13 * skala);
            blisko(g2.Mx, g.M, 1e-12, 1e-13 * skala);
            EXPECT_NEAR(g2.My, 0, 1e-13 * skala);
            const TSily d = jeden.sily(TKierunek::dol, t);
            const TSilyDwukierunkowe d2 = dwa.sily(pi, t);
            blisko(d2.N, d.N, 1e-12, 1e-13 * skala);
            blisko(d2.Mx, d.M, 1e-12, 1e-13 * skala);
            EXPECT_NEAR(d2.My, 0, 1e-12 * skala);
        }
        const TNosnosc zakres = oblicz_nosnosc(p.d, e_c, 0);
        blisko(dwa.NRd_min(), zakres.NRd_min, 1e-14);
        blisko(dwa.NRd_max(), zakres.NRd_max, 1e-14);
        for (const double u : {0.2, 0.45, 0.7, 0.9}) {
            const double NEd =
                zakres.NRd_min + u * (zakres.NRd_max - zakres.NRd_min);
            SCOPED_TRACE(NEd);
            const TNosnosc n = oblicz_nosnosc(p.d, e_c, NEd);
            ASSERT_EQ(n.powod, TPowodNosnosci::brak);
            const TPunktKonturu g = dwa.punkt(NEd, 0);
            ASSERT_TRUE(g.istnieje);
            blisko(g.MRd, n.MRd_gora, 1e-9);
            blisko(g.MRd_x, n.MRd_gora, 1e-9);
            const TPunktKonturu d = dwa.punkt(NEd, pi);
            ASSERT_TRUE(d.istnieje);
            blisko(d.MRd, n.MRd_dol, 1e-9);
            blisko(d.MRd_x, -n.MRd_dol, 1e-9);
        }
    }
}

// A positive My compresses X > 0: the rectangle b × h turned a quarter
// anticlockwise, (X, Y) → (−Y, X), puts that side on top, so MRd(90°) is
// the turned section's MRd_gora and MRd(270°) its MRd_dol. The bars are
// symmetric about Y = 0 and not about X = 0.
TEST(Dwukierunkowa, QuarterTurnGivesTheResistanceAboutTheVerticalAxis)
{
    const std::vector<TPret> prety = {{0.15, 0.25, 9e-4},
                                      {0.15, -0.25, 9e-4},
                                      {0.15, 0, 6e-4},
                                      {-0.15, 0.25, 3e-4},
                                      {-0.15, -0.25, 3e-4}};
    std::vector<TPret> obrocone;
    for (const TPret& p : prety) {
        obrocone.push_back({-p.y, p.x, p.pole});
    }
    const TDane d = dane(prostokat(0.4, 0.6), prety);
    const TDane d_obr = dane(prostokat(0.6, 0.4), obrocone);
    const TModelDwukierunkowy m(d, 0);
    for (const double NEd : {-500.0, 0.0, 1500.0, 3500.0}) {
        SCOPED_TRACE(NEd);
        const TNosnosc n = oblicz_nosnosc(d_obr, 0, NEd);
        ASSERT_EQ(n.powod, TPowodNosnosci::brak);
        const TPunktKonturu p90 = m.punkt(NEd, pi / 2);
        const TPunktKonturu p270 = m.punkt(NEd, 1.5 * pi);
        ASSERT_TRUE(p90.istnieje && p270.istnieje);
        blisko(p90.MRd_y, n.MRd_gora, 1e-9);
        blisko(p270.MRd_y, -n.MRd_dol, 1e-9);
        EXPECT_GT(std::fabs(p90.MRd - p270.MRd), 0.05 * p90.MRd);
    }
}

// The circle's concrete is the same in every direction: with 12 bars
// evenly on a ring the contour repeats every 30°; with three bars on one
// side, turning the bars by β turns the contour by β (in tension, with
// the steel all on one side, the contour need not enclose M = 0: the
// directions without a point turn too).
TEST(Dwukierunkowa, CircleTurnsWithItsBars)
{
    std::vector<TPret> pierscien;
    for (int i = 0; i < 12; ++i) {
        const double fi = 2 * pi * i / 12 + 0.2;
        pierscien.push_back({0.24 * std::cos(fi), 0.24 * std::sin(fi), 3e-4});
    }
    const TModelDwukierunkowy m12(dane(kolo(0.3), pierscien, 70), 0);
    for (const double NEd : {-300.0, 1000.0, 4000.0}) {
        for (const double teta : {0.0, 7.0, 19.0, 45.0, 200.0}) {
            SCOPED_TRACE(testing::Message() << "NEd " << NEd << " θ " << teta);
            const auto a = m12.MRd(NEd, teta * stopien);
            const auto b = m12.MRd(NEd, (teta + 30) * stopien);
            ASSERT_TRUE(a && b);
            blisko(*b, *a, 1e-9);
        }
    }

    const std::vector<TPret> z_boku = {
        {0.2, 0.1, 6e-4}, {0.22, -0.05, 4e-4}, {0.1, 0.2, 3e-4}};
    const TModelDwukierunkowy m(dane(kolo(0.3), z_boku), 0);
    int istnieje = 0;
    for (const double beta : {30.0, 137.0}) {
        const double cb = std::cos(beta * stopien),
                     sb = std::sin(beta * stopien);
        std::vector<TPret> obrocone;
        for (const TPret& p : z_boku) {
            // (X, Y) turned by β anticlockwise.
            obrocone.push_back(
                {p.x * cb - p.y * sb, p.x * sb + p.y * cb, p.pole});
        }
        const TModelDwukierunkowy mb(dane(kolo(0.3), obrocone), 0);
        for (const double NEd : {-200.0, 800.0, 3000.0}) {
            for (const double teta : {0.0, 100.0, 250.0}) {
                SCOPED_TRACE(testing::Message() << "β " << beta << " NEd "
                                                << NEd << " θ " << teta);
                const TPunktKonturu p = m.punkt(NEd, teta * stopien);
                // θ is measured from Mx towards My, the opposite sense to
                // the turn of the bars in (X, Y): (Mx, My) ∝ (Y, X).
                const TPunktKonturu q = mb.punkt(NEd, (teta - beta) * stopien);
                ASSERT_EQ(q.istnieje, p.istnieje);
                if (p.istnieje) {
                    blisko(q.MRd, p.MRd, 1e-9);
                    ++istnieje;
                }
            }
        }
    }
    EXPECT_GE(istnieje, 12);
}

// An independent route to the resultant of a plane, in long double: each
// rectangle integrated over X in closed form from the antiderivatives of
// the concrete law, F1 = ∫ σ dε and F2 = ∫ σ ε dε, and over Y by
// 16-point Gauss–Legendre on 12 equal parts between the heights where a
// vertical side's strain crosses 0 or εc2; the bars summed here.
class Odniesienie {
public:
    Odniesienie(const TDane& d, double e_c) : d_(d), e_c_(e_c)
    {
        const TParametryBetonu b = parametry_betonu(d.fck, d.wsp);
        fcd_ = b.fcd;
        ec2_ = b.eps_c2 / 1000;
        ecu2_ = b.eps_cu2 / 1000;
        n_ = b.n;
        const TPrzekroj& p = d.przekroj;
        const double h2 = p.h / 2;
        if (p.ksztalt == ksztalt_dwuteownik) {
            prost_ = {{-p.bd2 / 2, p.bd2 / 2, -h2, -h2 + p.t2},
                      {-p.bs / 2, p.bs / 2, -h2 + p.t2, h2 - p.t1},
                      {-p.bd1 / 2, p.bd1 / 2, h2 - p.t1, h2}};
        } else {
            prost_ = {{-p.bs / 2, p.bs / 2, -h2, h2 - p.t1},
                      {-p.bd1 / 2, p.bd1 / 2, h2 - p.t1, h2}};
        }
    }

    struct Wynik {
        long double N = 0, Mx = 0, My = 0;
    };

    // EN 1992-1-1 6.1 (3), Figure 6.1, written from the figure: the
    // strain εt at the fibre farthest along n and the curvature κ.
    std::array<long double, 2> plaszczyzna(long double alfa,
                                           long double t) const
    {
        const long double s = std::sin(alfa), c = std::cos(alfa);
        long double u_t = -1e30L, u_b = 1e30L, u_s = 1e30L;
        for (const auto& r : prost_) {
            for (const double x : {r[0], r[1]}) {
                for (const double y : {r[2], r[3]}) {
                    u_t = std::max(u_t, x * s + (y - e_c_) * c);
                    u_b = std::min(u_b, x * s + (y - e_c_) * c);
                }
            }
        }
        for (const TPret& p : d_.prety) {
            u_s = std::min(u_s, p.x * s + (p.y - e_c_) * c);
        }
        const long double H = u_t - u_b, d = u_t - u_s;
        const long double eud = 0.045L;
        long double et, k;
        if (t < 1) {
            et = -eud + t * (ecu2_ + eud);
            k = (et + eud) / d;
        } else if (t <= 2) {
            const long double x0 = ecu2_ * d / (ecu2_ + eud);
            et = ecu2_;
            k = ecu2_ / (x0 + (t - 1) * (H - x0));
        } else {
            k = (3 - t) * ecu2_ / H;
            et = ec2_ + k * (1 - ec2_ / ecu2_) * H;
        }
        return {et - k * u_t, k};
    }

    Wynik sily(long double alfa, long double t) const
    {
        const auto [a, k] = plaszczyzna(alfa, t);
        const long double s = std::sin(alfa), c = std::cos(alfa);
        const TGauss g = gauss_legendre(16);
        Wynik w;
        for (const auto& r : prost_) {
            if (k == 0) {
                const long double n =
                    sigma_c(a) * (r[1] - r[0]) * (r[3] - r[2]);
                w.N += n;
                w.Mx += n * ((r[2] + r[3]) / 2 - e_c_);
                continue;
            }
            // ε = e0(Y) + q X.
            const long double q = k * s;
            const auto e0 = [&](long double y) {
                return a + k * c * (y - e_c_);
            };
            std::vector<long double> y = {r[2], r[3]};
            for (const double x : {r[0], r[1]}) {
                for (const long double e : {0.0L, ec2_}) {
                    const long double yy = e_c_ + (e - a - q * x) / (k * c);
                    if (yy > r[2] && yy < r[3]) {
                        y.push_back(yy);
                    }
                }
            }
            std::sort(y.begin(), y.end());
            for (std::size_t i = 0; i + 1 < y.size(); ++i) {
                constexpr int czesci = 12;
                const long double h = (y[i + 1] - y[i]) / czesci;
                for (int j = 0; j < czesci; ++j) {
                    for (int m = 0; m < g.n; ++m) {
                        const long double yy =
                            y[i] + h * (j + 0.5L + 0.5L * g.wezly[m]);
                        const long double wg = 0.5L * h * g.wagi[m];
                        const long double ea = e0(yy) + q * r[0];
                        const long double eb = e0(yy) + q * r[1];
                        const long double n = (F1(eb) - F1(ea)) / q;
                        const long double mx =
                            ((F2(eb) - F2(ea)) - e0(yy) * (F1(eb) - F1(ea))) /
                            (q * q);
                        w.N += wg * n;
                        w.Mx += wg * n * (yy - e_c_);
                        w.My += wg * mx;
                    }
                }
            }
        }
        for (const TPret& p : d_.prety) {
            const long double e = a + k * (p.x * s + (p.y - e_c_) * c);
            const long double sg =
                std::clamp(200000.0L * e, -435.0L, 435.0L) - sigma_c(e);
            w.N += p.pole * sg;
            w.Mx += p.pole * sg * (p.y - e_c_);
            w.My += p.pole * sg * p.x;
        }
        w.N *= 1000;
        w.Mx *= 1000;
        w.My *= 1000;
        return w;
    }

private:
    // EN 1992-1-1 (3.17), (3.18).
    long double sigma_c(long double e) const
    {
        if (e <= 0) {
            return 0;
        }
        return e >= ec2_ ? fcd_ : fcd_ * (1 - std::pow(1 - e / ec2_, n_));
    }
    // ∫₀^ε σ dε and ∫₀^ε σ ε dε, with z = 1 − ε/εc2 on the parabola.
    long double F1(long double e) const
    {
        if (e <= 0) {
            return 0;
        }
        const long double z = 1 - std::min(e, ec2_) / ec2_;
        const long double p =
            fcd_ *
            (std::min(e, ec2_) - ec2_ * (1 - std::pow(z, n_ + 1)) / (n_ + 1));
        return e > ec2_ ? p + fcd_ * (e - ec2_) : p;
    }
    long double F2(long double e) const
    {
        if (e <= 0) {
            return 0;
        }
        const long double em = std::min(e, ec2_);
        const long double z = 1 - em / ec2_;
        const long double p =
            fcd_ * (em * em / 2 - ec2_ * ec2_ *
                                      ((1 - std::pow(z, n_ + 1)) / (n_ + 1) -
                                       (1 - std::pow(z, n_ + 2)) / (n_ + 2)));
        return e > ec2_ ? p + fcd_ * (e * e - ec2_ * ec2_) / 2 : p;
    }

    TDane d_;
    long double e_c_, fcd_, ec2_, ecu2_, n_;
    std::vector<std::array<double, 4>> prost_;  // x0, x1, y0, y1
};

// A T and an I with bars not symmetric, at skew directions, fck 30 and 70:
// the resultants of planes of every region, and MRd(θ) with its plane
// solved again on the independent integration, agree to 1e-9 (they agree
// to about 1e-13).
TEST(Dwukierunkowa, SkewResistanceMatchesAnIndependentIntegration)
{
    const std::vector<TPret> prety = {{-0.25, 0.33, 5e-4},
                                      {0.1, 0.33, 3e-4},
                                      {-0.05, -0.1, 2e-4},
                                      {0.08, -0.35, 9e-4},
                                      {-0.1, -0.36, 4e-4}};
    const Przekroj przekroje[] = {
        {"T fck 30", dane(teownik(0.7, 0.25, 0.8, 0.14), prety)},
        {"I fck 70",
         dane(dwuteownik(0.6, 0.35, 0.2, 0.8, 0.15, 0.1), prety, 70)},
    };
    for (const Przekroj& p : przekroje) {
        SCOPED_TRACE(p.opis);
        const double e_c = oblicz_os_obojetna(p.d.przekroj);
        const TModelDwukierunkowy m(p.d, e_c);
        const Odniesienie o(p.d, e_c);
        const double skala = m.NRd_max();
        for (const double alfa : {20.0, 131.0, 250.0}) {
            for (const double t : {0.4, 1.3, 1.9, 2.5}) {
                SCOPED_TRACE(testing::Message() << "α " << alfa << " t " << t);
                const TSilyDwukierunkowe s = m.sily(alfa * stopien, t);
                const Odniesienie::Wynik w = o.sily(alfa * stopien, t);
                blisko(s.N, w.N, 1e-11, 1e-12 * skala);
                blisko(s.Mx, w.Mx, 1e-11, 1e-12 * skala);
                blisko(s.My, w.My, 1e-11, 1e-12 * skala);
            }
        }
        for (const double NEd : {300.0, 0.6 * m.NRd_max()}) {
            for (const double teta : {30.0, 217.0}) {
                SCOPED_TRACE(testing::Message()
                             << "NEd " << NEd << " θ " << teta);
                const TPunktKonturu pk = m.punkt(NEd, teta * stopien);
                ASSERT_TRUE(pk.istnieje);
                const double ct = std::cos(teta * stopien);
                const double st = std::sin(teta * stopien);
                // The plane of N = NEd at α, and its moment's side of θ.
                const auto punkt = [&](double alfa) {
                    const auto f = [&](double t) {
                        return double(o.sily(alfa, t).N) - NEd;
                    };
                    double ta = 0, fa = f(0), t = 3;
                    for (const double tb : {1.0, 2.0, 3.0}) {
                        const double fb = f(tb);
                        if (fb >= 0) {
                            t = zero_brenta(f, ta, tb, fa, fb);
                            break;
                        }
                        ta = tb;
                        fa = fb;
                    }
                    return o.sily(alfa, t);
                };
                const auto h = [&](double alfa) {
                    const Odniesienie::Wynik w = punkt(alfa);
                    return double(w.My * ct - w.Mx * st);
                };
                const double a0 = pk.alfa - 3 * stopien,
                             a1 = pk.alfa + 3 * stopien;
                const double h0 = h(a0), h1 = h(a1);
                ASSERT_LT(h0 * h1, 0);
                const Odniesienie::Wynik w =
                    punkt(zero_brenta(h, a0, a1, h0, h1));
                blisko(pk.MRd, double(std::hypot(w.Mx, w.My)), 1e-9);
            }
        }
    }
}

// The T at 0.8 NRd,max: where the compressed fibre passes from the
// flange's corner to the web's, the contour turns inwards, a point lies on
// the origin's side of the chord of its neighbours. MRd(θ) there is the
// crossing found by a dense scan of α refined by bisection.
TEST(Dwukierunkowa, NonConvexContourIsSolvedAtItsReflexCorner)
{
    const TDane d = dane(teownik(0.8, 0.25, 0.6, 0.12), {{-0.08, 0.25, 4e-4},
                                                         {0.08, 0.25, 4e-4},
                                                         {-0.08, -0.25, 8e-4},
                                                         {0.08, -0.25, 8e-4}});
    const TModelDwukierunkowy m(d, oblicz_os_obojetna(d.przekroj));
    const double NEd = 0.8 * m.NRd_max();
    const std::vector<TPunktKonturu> k = m.kontur(NEd);
    ASSERT_EQ(k.size(), 72u);
    std::size_t wklesly = k.size();
    for (std::size_t i = 0; i < k.size(); ++i) {
        ASSERT_TRUE(k[i].istnieje);
        const TPunktKonturu& a = k[(i + k.size() - 1) % k.size()];
        const TPunktKonturu& b = k[i];
        const TPunktKonturu& c = k[(i + 1) % k.size()];
        const double skret = (b.MRd_x - a.MRd_x) * (c.MRd_y - b.MRd_y) -
                             (b.MRd_y - a.MRd_y) * (c.MRd_x - b.MRd_x);
        if (skret < 0) {
            wklesly = i;
            break;
        }
    }
    ASSERT_LT(wklesly, k.size());
    const TPunktKonturu& p = k[wklesly];
    SCOPED_TRACE(p.kat);
    const double ct = std::cos(p.kat * stopien), st = std::sin(p.kat * stopien);
    const auto moment = [&](double alfa) {
        return m.sily(alfa, m.t_przy(alfa, NEd));
    };
    const auto h = [&](double alfa) {
        const TSilyDwukierunkowe s = moment(alfa);
        return s.My * ct - s.Mx * st;
    };
    double najwiekszy = -1;
    constexpr int gesto = 3600;
    for (int i = 0; i < gesto; ++i) {
        double a0 = 2 * pi * i / gesto, a1 = 2 * pi * (i + 1) / gesto;
        double h0 = h(a0), h1 = h(a1);
        if (h0 * h1 > 0) {
            continue;
        }
        for (int krok = 0; krok < 60; ++krok) {
            const double am = 0.5 * (a0 + a1), hm = h(am);
            (hm * h0 > 0 ? a0 : a1) = am;
            (hm * h0 > 0 ? h0 : h1) = hm;
        }
        const TSilyDwukierunkowe s = moment(a0);
        if (s.Mx * ct + s.My * st > 0) {
            najwiekszy = std::max(najwiekszy, std::hypot(s.Mx, s.My));
        }
    }
    blisko(p.MRd, najwiekszy, 1e-10);
}

// Bars all on the right face: compressing that face, A shrinks to the bars
// alone (d → 0), so at NEd within their elastic range the contour has a
// corner at θ = 90° where NEd acts at the face, My = NEd b / 2; the bars
// are symmetric about Y = 0, and so is the contour either side of it.
TEST(Dwukierunkowa, BarsOnOneFaceCarryNEdAloneTowardsIt)
{
    const TModelDwukierunkowy m(
        dane(prostokat(0.4, 0.6), {{0.2, 0.2, 10e-4}, {0.2, -0.2, 10e-4}}), 0);
    for (const double NEd : {200.0, 500.0}) {
        SCOPED_TRACE(NEd);
        const TPunktKonturu p = m.punkt(NEd, pi / 2);
        ASSERT_TRUE(p.istnieje);
        blisko(p.MRd_y, NEd * 0.2, 1e-7);
        for (const double teta : {80.0, 87.0}) {
            const auto a = m.MRd(NEd, teta * stopien);
            const auto b = m.MRd(NEd, (180 - teta) * stopien);
            ASSERT_TRUE(a && b);
            blisko(*a, *b, 1e-7);
        }
    }
}

// All the steel at the top: near NRd,max the contour is a small loop round
// the moment of uniform compression, Mx > 0, so compressing the bottom has
// no point; beyond [NRd,min, NRd,max] no direction has one.
TEST(Dwukierunkowa, NoResistanceWhereTheContourDoesNotReach)
{
    const TModelDwukierunkowy m(
        dane(prostokat(0.4, 0.6), {{-0.15, 0.25, 10e-4}, {0.15, 0.25, 10e-4}}),
        0);
    const std::vector<TPunktKonturu> blisko_max = m.kontur(m.NRd_max() - 20);
    EXPECT_TRUE(blisko_max[0].istnieje);
    EXPECT_FALSE(blisko_max[36].istnieje);
    EXPECT_FALSE(m.MRd(m.NRd_max() - 20, pi));
    for (const double NEd : {m.NRd_min() - 1, m.NRd_max() + 1}) {
        SCOPED_TRACE(NEd);
        for (const TPunktKonturu& p : m.kontur(NEd)) {
            EXPECT_FALSE(p.istnieje);
        }
        EXPECT_FALSE(m.MRd(NEd, 0.3));
    }
}

}  // namespace
}  // namespace kolvan
