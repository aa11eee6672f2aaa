#include "wykresy/podzialka.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kolvan {

double TPodzialka::kreska(int i) const
{
    return static_cast<double>(pierwsza + i) * krok;
}

TPodzialka podzialka(double a, double b, int najwiecej)
{
    if (b < a) {
        std::swap(a, b);
    }
    if (!(b > a)) {
        const double d = a == 0 ? 1 : std::fabs(a) / 10;
        a -= d;
        b += d;
    }
    najwiecej = std::max(najwiecej, 3);
    // A tick a hair off a multiple of the step (a quotient of reals) still
    // counts as on it.
    constexpr double tolerancja = 1e-9;
    const int potega =
        static_cast<int>(std::floor(std::log10((b - a) / (najwiecej - 1))));
    // From a tenth of the even step upwards, the first round step that
    // fits. Ten times the even step always does: then [a, b] spans less
    // than a step and so touches at most two.
    for (int n = potega - 1;; ++n) {
        for (const double m : {1.0, 2.0, 2.5, 5.0}) {
            const double krok = m * std::pow(10.0, n);
            const double od = std::floor(a / krok + tolerancja);
            const double do_ = std::ceil(b / krok - tolerancja);
            const double przedzialy = do_ - od;
            if (przedzialy + 1 <= najwiecej) {
                TPodzialka p;
                p.krok = krok;
                p.pierwsza = static_cast<long long>(od);
                p.kreski = static_cast<int>(przedzialy) + 1;
                // 2,5 · 10ⁿ has one decimal more than 10ⁿ below 10.
                p.miejsca = std::max(0, -n) + (m == 2.5 && n <= 0 ? 1 : 0);
                return p;
            }
        }
    }
}

}  // namespace kolvan
