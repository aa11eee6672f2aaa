/*
 * Traces the moment–curvature curve of a section at a fixed axial force N, one point per call, in
 * one bending direction. plaszczyzna_bez_krzywizny finds the zero-curvature plane, and the
 * constructor stores it as the first point. Each dodaj_punkt then steps the curvature and solves
 * ε0 with plaszczyzna. It appends the result through dopisz, which also integrates P. When a step
 * crosses a kink function or an ultimate strain, dopisz_zalamanie or zakoncz_na_granicy narrow the
 * crossing and place a point exactly there. deps_dkappa_ (the predictor slope), krok_ (the current
 * step), ostatnie_zalamanie_ and koniec_ carry the state from one call to the next.
 */
#include "metoda_ogolna/krzywa_mk.h"

#include <cmath>
#include <cstdint>

namespace kolvan {

namespace {

// Newton limit for the plane at a given curvature; past it plaszczyzna reports failure and the
// caller halves its step.
constexpr int iteracje_newtona = 20;
// Relative force tolerance; it is multiplied by the section's force scale, so the residual test
// does not depend on section size.
constexpr double tolerancja_sily = 1e-11;

}  // namespace

std::optional<double> plaszczyzna_bez_krzywizny(const TPrzekrojMO& p, double N)
{
    const double tol = tolerancja_sily * p.skala_sily();
    // From just above zero: there the concrete's tangent is its initial
    // one, N(ε0) is concave above, and Newton rises to the first root
    // without overshooting it.
    double eps = 1e-12;
    for (int i = 0; i < 100; ++i) {
        const TStanPrzekroju s = p.stan(eps, 0);
        const double f = s.N - N;
        if (std::fabs(f) <= tol) {
            // A converged plane is refused if it lies on a falling branch or at or past an
            // ultimate strain (od_granicy >= 0).
            if (!(s.N_eps > 0) || p.od_granicy(eps, 0).wartosc > 0) {
                return std::nullopt;
            }
            return eps;
        }
        if (!(s.N_eps > 0)) {
            return std::nullopt;  // N(ε0) has passed its peak below N
        }
        eps -= f / s.N_eps;
    }
    return std::nullopt;
}

// The base step is skala_krzywizny / kroki; with the default 24 steps it is 1/24 of the section's
// curvature scale.
TKrzywaMK::TKrzywaMK(const TPrzekrojMO& przekroj, double N, int kierunek,
                     std::optional<double> eps0_zero, TUstawieniaKrzywej u)
    : przekroj_(przekroj),
      N_(N),
      kierunek_(kierunek),
      u_(u),
      krok_bazowy_(przekroj.skala_krzywizny() / u.kroki),
      krok_(krok_bazowy_),
      tol_N_(tolerancja_sily * przekroj.skala_sily())
{
    // Without a starting plane the curve is born ended and has no points, so dodaj_punkt returns
    // false at once.
    if (!eps0_zero) {
        koniec_ = TKoniecKrzywej::brak_plaszczyzny;
        return;
    }
    dopisz(0, *eps0_zero, przekroj_.stan(*eps0_zero, 0));
}

// The plane of curvature δ·kappa carrying N, by Newton on ε0 from
// `eps0_start`; only on the rising branch dN/dε0 > 0.
bool TKrzywaMK::plaszczyzna(double kappa, double eps0_start, double& eps0,
                            TStanPrzekroju& s) const
{
    eps0 = eps0_start;
    for (int i = 0; i < iteracje_newtona; ++i) {
        s = przekroj_.stan(eps0, kierunek_ * kappa);
        // A non-positive dN/dε0 means the iteration has reached a fold or the falling branch;
        // failing here makes dodaj_punkt halve its step instead of jumping to another root.
        if (!(s.N_eps > 0)) {
            return false;
        }
        const double f = s.N - N_;
        if (std::fabs(f) <= tol_N_) {
            return true;
        }
        eps0 -= f / s.N_eps;
    }
    return false;
}

void TKrzywaMK::dopisz(double kappa, double eps0, const TStanPrzekroju& s)
{
    TPunktMK p;
    p.kappa = kappa;
    p.eps0 = eps0;
    // M and kappa both carry the direction sign δ, so their ratio dM/dκ needs no sign;
    // deps_dkappa_ below does, because only κ is flipped.
    p.M = kierunek_ * s.M;
    // Along N = const: dε0/dκ = -N_κ / N_ε.
    p.dM = s.M_kappa - s.M_eps * s.N_kappa / s.N_eps;
    p.dM_lewa = p.dM;
    if (!punkty_.empty()) {
        const TPunktMK& q = punkty_.back();
        const double h = p.kappa - q.kappa;
        // ∫ of the cubic Hermite interpolant over the interval.
        p.P = q.P + h * (q.M + p.M) / 2 + h * h * (q.dM - p.dM_lewa) / 12;
    }
    // The tangent of ε0 along the curve feeds the predictor of the next Newton start in
    // dodaj_punkt and the side offsets in dopisz_zalamanie.
    deps_dkappa_ = -kierunek_ * s.N_kappa / s.N_eps;
    punkty_.push_back(p);
}

// The curve crossed an ultimate strain between the last point and
// `kappa_za`: find the crossing (Illinois on the distance from the limit)
// and end the curve there.
void TKrzywaMK::zakoncz_na_granicy(double eps0_za, double kappa_za)
{
    const TPunktMK a0 = punkty_.back();
    double ka = a0.kappa, kb = kappa_za;
    double ea = a0.eps0, eb = eps0_za;
    TOdGranicy ga = przekroj_.od_granicy(ea, kierunek_ * ka);
    TOdGranicy gb = przekroj_.od_granicy(eb, kierunek_ * kb);
    double fa = ga.wartosc, fb = gb.wartosc;
    double kappa = kb, eps0 = eb;
    TStanPrzekroju s = przekroj_.stan(eb, kierunek_ * kb);
    TGranica rodzaj = gb.rodzaj;
    int strona = 0;
    // The bracket always has the last point inside the limit (fa < 0) and the trial plane at or
    // past it (fb >= 0). The loop runs at most 60 rounds, or until the bracket is 1e-14 of kb
    // wide.
    for (int i = 0; i < 60 && kb - ka > 1e-14 * kb; ++i) {
        // Regula falsi step; the halving of fa or fb below (Illinois) stops one end from staying
        // fixed.
        kappa = (ka * fb - kb * fa) / (fb - fa);
        if (!(kappa > ka && kappa < kb)) {
            kappa = (ka + kb) / 2;
        }
        const double start = ea + (eb - ea) * (kappa - ka) / (kb - ka);
        double e;
        TStanPrzekroju st;
        // A fold inside the interval leaves no plane to test, so kb is pulled down to the failed
        // curvature.
        if (!plaszczyzna(kappa, start, e, st)) {
            // past a fold inside the interval: shrink from above
            kb = kappa;
            continue;
        }
        const TOdGranicy g = przekroj_.od_granicy(e, kierunek_ * kappa);
        if (std::fabs(g.wartosc) < 1e-13) {
            eps0 = e;
            s = st;
            rodzaj = g.rodzaj;
            ka = kb = kappa;
            break;
        }
        if (g.wartosc < 0) {
            ka = kappa, ea = e, fa = g.wartosc;
            if (strona == -1) {
                fb /= 2;
            }
            strona = -1;
        } else {
            // The end point is taken from the outside side, so the curve ends on the limit or just
            // past it, never short of it.
            kb = kappa, eb = e, fb = g.wartosc, rodzaj = g.rodzaj;
            eps0 = e;
            s = st;
            if (strona == 1) {
                fa /= 2;
            }
            strona = 1;
        }
    }
    // The loop can stop with its last trial on the inside end. The curve is then closed at kb,
    // re-solved from eb; if that solve fails, the last outside plane is kept.
    if (kb != kappa) {
        kappa = kb;
        double e;
        TStanPrzekroju st;
        if (plaszczyzna(kappa, eb, e, st)) {
            eps0 = e;
            s = st;
        }
    }
    // A crossing that does not advance beyond the last point adds nothing; the curve still ends.
    if (kappa > a0.kappa) {
        dopisz(kappa, eps0, s);
    }
    koniec_ =
        rodzaj == TGranica::stal ? TKoniecKrzywej::stal : TKoniecKrzywej::beton;
}

bool TKrzywaMK::dodaj_punkt()
{
    if (zakonczona()) {
        return false;
    }
    // A copy, so the values survive the push_back that dopisz makes to punkty_.
    const TPunktMK ostatni = punkty_.back();
    double h = krok_;
    for (;;) {
        const double kappa = ostatni.kappa + h;
        double eps0;
        TStanPrzekroju s;
        if (plaszczyzna(kappa, ostatni.eps0 + deps_dkappa_ * h, eps0, s)) {
            // A kink inside the step wins over everything else; the point placed there restarts
            // the base step.
            if (dopisz_zalamanie(ostatni, kappa, eps0)) {
                krok_ = krok_bazowy_;
                return true;
            }
            if (przekroj_.od_granicy(eps0, kierunek_ * kappa).wartosc >= 0) {
                zakoncz_na_granicy(eps0, kappa);
                return true;
            }
            const double dM_przed = ostatni.dM;
            dopisz(kappa, eps0, s);
            // The new point is not a kink, so every kink function may be crossed again.
            ostatnie_zalamanie_ = SIZE_MAX;
            if (u_.rosnacy_krok) {
                const double zmiana = std::fabs(punkty_.back().dM - dM_przed);
                const double skala = std::fabs(punkty_.front().dM);
                // The step doubles only after a full step whose slope changed by less than 1 % of
                // the initial stiffness. It stops growing at 8 base steps (1→2→4→8). A change
                // above 5 % resets it.
                if (h == krok_ && zmiana < 0.01 * skala &&
                    krok_ < 8 * krok_bazowy_) {
                    krok_ *= 2;
                } else if (zmiana > 0.05 * skala) {
                    krok_ = krok_bazowy_;
                }
            }
            return true;
        }
        h /= 2;
        // Halving stops at 1e-9 base steps: the curve then ends with no plane carrying N.
        if (h < 1e-9 * krok_bazowy_) {
            koniec_ = TKoniecKrzywej::brak_plaszczyzny;
            return false;
        }
    }
}

// When a kink function changes sign between the point `a` and the plane
// at kappa_b, puts a point on the first crossing (inside the ultimate
// strains) with dM/dκ from each side, and says so.
bool TKrzywaMK::dopisz_zalamanie(const TPunktMK& a, double kappa_b,
                                 double eps0_b)
{
    przekroj_.zalamania(a.eps0, kierunek_ * a.kappa, f_a_);
    if (f_a_.empty()) {
        return false;
    }
    przekroj_.zalamania(eps0_b, kierunek_ * kappa_b, f_b_);
    // the first crossing, estimated linearly; a kink on `a` itself is done
    std::size_t i_min = f_a_.size();
    double t_min = 2;
    for (std::size_t i = 0; i < f_a_.size(); ++i) {
        // The function already placed at `a` is skipped, because it is zero there; so is any
        // function with the same sign at both ends.
        if (i == ostatnie_zalamanie_ || (f_a_[i] > 0) == (f_b_[i] > 0)) {
            continue;
        }
        // Linear estimate of where the sign changes, as a fraction of the step: f_a = -1, f_b = 3
        // gives t = 0.25. The smallest t is the first crossing.
        const double t = f_a_[i] / (f_a_[i] - f_b_[i]);
        if (t < t_min) {
            t_min = t, i_min = i;
        }
    }
    if (i_min == f_a_.size()) {
        return false;
    }
    // the crossing on the curve: Illinois on the kink function
    double ka = a.kappa, kb = kappa_b, ea = a.eps0, eb = eps0_b;
    double fa = f_a_[i_min], fb = f_b_[i_min];
    double kappa = ka + t_min * (kb - ka), eps0 = ea + t_min * (eb - ea);
    TStanPrzekroju s;
    double kappa_s = kappa;  // where s and eps0 were solved
    int strona = 0;
    for (int it = 0; it < 100; ++it) {
        double e;
        const double start = ea + (eb - ea) * (kappa - ka) / (kb - ka);
        // A fold before the kink is left to dodaj_punkt, which halves its step.
        if (!plaszczyzna(kappa, start, e, s)) {
            return false;  // a fold first: leave it to the caller
        }
        przekroj_.zalamania(e, kierunek_ * kappa, f_b_);
        const double f = f_b_[i_min];
        eps0 = e;
        kappa_s = kappa;
        // Stops on a residual under 1e-13 or a bracket of 1e-10 of kb.
        if (std::fabs(f) < 1e-13 || kb - ka < 1e-10 * kb) {
            break;
        }
        if ((f > 0) == (fa > 0)) {
            ka = kappa, ea = e, fa = f;
            if (strona == -1) {
                fb /= 2;
            }
            strona = -1;
        } else {
            kb = kappa, eb = e, fb = f;
            if (strona == 1) {
                fa /= 2;
            }
            strona = 1;
        }
        kappa = (ka * fb - kb * fa) / (fb - fa);
        if (!(kappa > ka && kappa < kb)) {
            kappa = (ka + kb) / 2;
        }
    }
    // When the loop runs out, kappa has already moved past the last solve; kappa_s is where eps0
    // and s belong.
    kappa = kappa_s;
    // A crossing within 1e-6 of the step from `a`, or one lying at or past an ultimate strain, is
    // not placed. The caller then treats the step as an ordinary point or the end.
    if (!(kappa - a.kappa > 1e-6 * (kappa_b - a.kappa)) ||
        przekroj_.od_granicy(eps0, kierunek_ * kappa).wartosc >= 0) {
        return false;
    }
    // dM/dκ on each side, a hair away along the curve
    const double d = 1e-8 * krok_bazowy_;
    // Planes a hair before and after the kink give the slope from each side, taken along the
    // tangent.
    const TStanPrzekroju sl =
        przekroj_.stan(eps0 - deps_dkappa_ * d, kierunek_ * (kappa - d));
    const TStanPrzekroju sp =
        przekroj_.stan(eps0 + deps_dkappa_ * d, kierunek_ * (kappa + d));
    // dopisz takes the right side's slope and tangent. M is then reset to the plane on the kink,
    // dM_lewa to the left side's slope, and P is recomputed with that left slope.
    dopisz(kappa, eps0, sp);
    ostatnie_zalamanie_ = i_min;
    TPunktMK& p = punkty_.back();
    p.M = kierunek_ * s.M;
    p.dM_lewa = sl.M_kappa - sl.M_eps * sl.N_kappa / sl.N_eps;
    const TPunktMK& q = punkty_[punkty_.size() - 2];
    const double h = p.kappa - q.kappa;
    p.P = q.P + h * (q.M + p.M) / 2 + h * h * (q.dM - p.dM_lewa) / 12;
    return true;
}

// Past the last point the values are those of that point. Between points the right end uses
// dM_lewa, so a kink's left slope shapes the interval that ends on it.
TKrzywaMK::TWartosc TKrzywaMK::wartosc(std::size_t j, double kappa) const
{
    const TPunktMK& a = punkty_[j];
    if (j + 1 >= punkty_.size()) {
        return {a.M, a.dM, a.P};
    }
    const TPunktMK& b = punkty_[j + 1];
    const double h = b.kappa - a.kappa;
    const double t = (kappa - a.kappa) / h;
    const double t2 = t * t, t3 = t2 * t, t4 = t3 * t;
    const double h00 = 2 * t3 - 3 * t2 + 1, h10 = t3 - 2 * t2 + t;
    const double h01 = -2 * t3 + 3 * t2, h11 = t3 - t2;
    const double d00 = 6 * t2 - 6 * t, d10 = 3 * t2 - 4 * t + 1;
    const double d01 = -6 * t2 + 6 * t, d11 = 3 * t2 - 2 * t;
    // At t = 1 the integral weights are 1/2, 1/12, 1/2 and -1/12. They give the same P as dopisz.
    const double c00 = t4 / 2 - t3 + t, c10 = t4 / 4 - 2 * t3 / 3 + t2 / 2;
    const double c01 = -t4 / 2 + t3, c11 = t4 / 4 - t3 / 3;
    TWartosc w;
    w.M = h00 * a.M + h10 * h * a.dM + h01 * b.M + h11 * h * b.dM_lewa;
    w.dM = (d00 * a.M + d01 * b.M) / h + d10 * a.dM + d11 * b.dM_lewa;
    w.P = a.P +
          h * (c00 * a.M + c10 * h * a.dM + c01 * b.M + c11 * h * b.dM_lewa);
    return w;
}

}  // namespace kolvan
