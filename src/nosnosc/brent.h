#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace kolvan {

// Brent's bracketing root finder (R. P. Brent, "Algorithms for
// Minimization without Derivatives", 1973, ch. 4, procedure zero): the
// root of f in [a, b] given f(a) and f(b) of opposite signs (or one of
// them zero), to the last bits of t: the interval shrinks to
// 4 ε |t| + 1e-300, or to `tol_bezwzgl` when that is larger (a root wanted only
// to a given absolute accuracy). Inverse quadratic interpolation and
// secant steps, bisection whenever they do not shrink the bracket fast
// enough.
template <typename F>
double zero_brenta(F&& f, double a, double b, double fa, double fb,
                   double tol_bezwzgl = 0)
{
    constexpr double eps = std::numeric_limits<double>::epsilon();
    if (fa == 0) {
        return a;
    }
    if (fb == 0) {
        return b;
    }
    double c = a, fc = fa, d = b - a, e = d;
    for (int krok = 0; krok < 200; ++krok) {
        if ((fb > 0) == (fc > 0)) {
            c = a;
            fc = fa;
            d = e = b - a;
        }
        if (std::fabs(fc) < std::fabs(fb)) {
            a = b;
            b = c;
            c = a;
            fa = fb;
            fb = fc;
            fc = fa;
        }
        const double tol =
            std::max(2 * eps * std::fabs(b) + 0.5e-300, 0.5 * tol_bezwzgl);
        const double m = 0.5 * (c - b);
        if (std::fabs(m) <= tol || fb == 0) {
            return b;
        }
        if (std::fabs(e) >= tol && std::fabs(fa) > std::fabs(fb)) {
            double p, q;
            const double s = fb / fa;
            if (a == c) {
                p = 2 * m * s;
                q = 1 - s;
            } else {
                const double qq = fa / fc, r = fb / fc;
                p = s * (2 * m * qq * (qq - r) - (b - a) * (r - 1));
                q = (qq - 1) * (r - 1) * (s - 1);
            }
            if (p > 0) {
                q = -q;
            } else {
                p = -p;
            }
            if (2 * p < 3 * m * q - std::fabs(tol * q) &&
                p < std::fabs(0.5 * e * q)) {
                e = d;
                d = p / q;
            } else {
                d = e = m;
            }
        } else {
            d = e = m;
        }
        a = b;
        fa = fb;
        b += std::fabs(d) > tol ? d : (m > 0 ? tol : -tol);
        fb = f(b);
    }
    return b;
}

// Brent's minimiser (same book, ch. 5, procedure localmin) of f on [a, b]
// for a unimodal f: golden section and parabolic steps, to a relative
// tolerance of √ε in the argument (so the value to about ε). Returns the
// argument and the value.
template <typename F>
std::pair<double, double> minimum_brenta(F&& f, double a, double b)
{
    constexpr double zloty = 0.3819660112501051;  // (3 − √5) / 2
    const double eps = std::sqrt(std::numeric_limits<double>::epsilon());
    double v = a + zloty * (b - a), w = v, x = v;
    double fx = f(x), fv = fx, fw = fx;
    double d = 0, e = 0;
    for (int krok = 0; krok < 200; ++krok) {
        const double m = 0.5 * (a + b);
        const double tol = eps * std::fabs(x) + 1e-12;
        const double t2 = 2 * tol;
        if (std::fabs(x - m) <= t2 - 0.5 * (b - a)) {
            break;
        }
        double p = 0, q = 0, r = 0;
        if (std::fabs(e) > tol) {
            r = (x - w) * (fx - fv);
            q = (x - v) * (fx - fw);
            p = (x - v) * q - (x - w) * r;
            q = 2 * (q - r);
            if (q > 0) {
                p = -p;
            } else {
                q = -q;
            }
            r = e;
            e = d;
        }
        if (std::fabs(p) < std::fabs(0.5 * q * r) && p > q * (a - x) &&
            p < q * (b - x)) {
            d = p / q;
            const double u = x + d;
            if (u - a < t2 || b - u < t2) {
                d = x < m ? tol : -tol;
            }
        } else {
            e = (x < m ? b : a) - x;
            d = zloty * e;
        }
        const double u = x + (std::fabs(d) >= tol ? d : (d > 0 ? tol : -tol));
        const double fu = f(u);
        if (fu <= fx) {
            if (u < x) {
                b = x;
            } else {
                a = x;
            }
            v = w;
            fv = fw;
            w = x;
            fw = fx;
            x = u;
            fx = fu;
        } else {
            if (u < x) {
                a = u;
            } else {
                b = u;
            }
            if (fu <= fw || w == x) {
                v = w;
                fv = fw;
                w = u;
                fw = fu;
            } else if (fu <= fv || v == x || v == w) {
                v = u;
                fv = fu;
            }
        }
    }
    return {x, fx};
}

}  // namespace kolvan
