/*
 * Computes the separate parts of the biaxial bending check: the slenderness and eccentricity
 * conditions under which the two planes may be designed apart, the axial resistance, the exponent
 * a and the left-hand side of (5.39). The functions share no state, and the exponent from
 * wykladnik_539 is the a that suma_539 raises both moment ratios to.
 */
#include "nosnosc/zginanie_ukosne.h"

#include <cmath>

#include "analysis/liczba.h"

namespace kolvan {

bool warunek_538a(double lambda_x, double lambda_y)
{
    return lambda_x <= 2 * lambda_y && lambda_y <= 2 * lambda_x;
}

double mimosrod_538b(double MEd, double NEd)
{
    return std::fabs(MEd) / NEd;
}

double wymiar_zastepczy(double i)
{
    // For a rectangle i = h/√12, so this gives back the depth: i = 0,1155 m gives 0,400 m.
    return i * std::sqrt(12.0);
}

bool warunek_538b(double MEd_x, double MEd_y, double NEd, double i_x,
                  double i_y)
{
    const double wzgl_Y = mimosrod_538b(MEd_x, NEd) / wymiar_zastepczy(i_x);
    const double wzgl_X = mimosrod_538b(MEd_y, NEd) / wymiar_zastepczy(i_y);
    // A zero relative eccentricity means bending in one plane only. Returning here also keeps the
    // ratios below from dividing by zero.
    if (wzgl_Y == 0 || wzgl_X == 0) {
        return true;
    }
    // Example: 0,1 and 0,6 give 0,1/0,6 = 0,167 ≤ 0,2, so the check holds.
    return wzgl_Y / wzgl_X <= 0.2 || wzgl_X / wzgl_Y <= 0.2;
}

double NRd_ukosne(double Ac, double fcd, double As, double fyd)
{
    // MPa · m² = MN.
    return (Liczba(Ac) * fcd + Liczba(As) * fyd).v() * 1000;
}

double wykladnik_539(std::uint8_t ksztalt, double NEd, double NRd)
{
    if (ksztalt == ksztalt_kolo) {
        return 2;
    }
    // Any n ≤ 0,1 gives 1, including a zero or negative NEd.
    const double n = NEd / NRd;
    if (n <= 0.1) {
        return 1;
    }
    if (n <= 0.7) {
        // Example: n = 0,4 gives 1 + 0,5·0,3/0,6 = 1,25, and n = 0,85 in the next branch gives 1,5
        // + 0,5·0,15/0,3 = 1,75.
        return 1 + 0.5 * (n - 0.1) / 0.6;
    }
    if (n < 1.0) {
        return 1.5 + 0.5 * (n - 0.7) / 0.3;
    }
    return 2;
}

double suma_539(double MEd_x, double MRd_x, double MEd_y, double MRd_y,
                double a)
{
    return std::pow(std::fabs(MEd_x) / MRd_x, a) +
           std::pow(std::fabs(MEd_y) / MRd_y, a);
}

}  // namespace kolvan
