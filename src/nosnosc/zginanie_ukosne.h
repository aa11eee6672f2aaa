#pragma once

// Biaxial bending, EN 1992-1-1 5.8.9: the conditions under which the two
// planes may be designed apart, (5.38a) and (5.38b), and the simplified
// check (5.39) with its exponent. Each step beside what computes it.

#include <cstdint>

#include "analysis/krok_wzoru.h"
#include "analysis/unt_struktury.h"

namespace kolvan {

namespace krok_ukosnego {
inline constexpr TKrokWzoru warunek_538a{"λ_x/λ_y", "§5.8.9(3), (5.38a)",
                                         "λ_x/λ_y ≤ 2 ∧ λ_y/λ_x ≤ 2"};
inline constexpr TKrokWzoru e_Y{"e_Y", "§5.8.9(3)", "M_Ed,x / N_Ed"};
inline constexpr TKrokWzoru e_X{"e_X", "§5.8.9(3)", "M_Ed,y / N_Ed"};
inline constexpr TKrokWzoru h_eq{"h_eq", "§5.8.9(3)", "i_x·√12"};
inline constexpr TKrokWzoru b_eq{"b_eq", "§5.8.9(3)", "i_y·√12"};
inline constexpr TKrokWzoru warunek_538b{
    "e_Y/h_eq : e_X/b_eq", "§5.8.9(3), (5.38b)",
    "(e_Y/h_eq)/(e_X/b_eq) ≤ 0,2 ∨ (e_X/b_eq)/(e_Y/h_eq) ≤ 0,2"};
inline constexpr TKrokWzoru NRd{"N_Rd", "§5.8.9(4)", "A_c·f_cd + A_s·f_yd"};
inline constexpr TKrokWzoruDwujezyczny a{
    w_obu("a"),
    w_obu("§5.8.9(4)"),
    {"koło: 2; N_Ed/N_Rd ≤ 0,1: 1; 0,7: 1,5; ≥ 1,0: 2; liniowo pomiędzy",
     "circle: 2; N_Ed/N_Rd ≤ 0,1: 1; 0,7: 1,5; ≥ 1,0: 2; linear between"}};
inline constexpr TKrokWzoru suma_539{"(5.39)", "§5.8.9(4), (5.39)",
                                     "(M_Edx/M_Rdx)^a + (M_Edy/M_Rdy)^a ≤ 1"};
inline constexpr TKrokWzoruDwujezyczny MRd_kierunek{
    w_obu("M_Rd(θ)"),
    w_obu("§5.8.9(4), §6.1"),
    {"największy moment przekroju przy N_Ed w kierunku θ momentu",
     "the section's largest moment at N_Ed in the moment's direction θ"}};
inline constexpr TKrokWzoru eta_dokladne{"η", "§5.8.9(4)", "|M_Ed| / M_Rd(θ)"};
}  // namespace krok_ukosnego

// EN 1992-1-1 5.8.9 (3), expression (5.38a): the slenderness ratios of the
// two planes within a factor of 2.
bool warunek_538a(double lambda_x, double lambda_y);

// EN 1992-1-1 5.8.9 (3): a plane's eccentricity |MEd| / NEd [m] (eY from
// MEd,x, eX from MEd,y).
double mimosrod_538b(double MEd, double NEd);

// EN 1992-1-1 5.8.9 (3): the equivalent depth i·√12 [m] of a plane (h_eq
// from i_x, b_eq from i_y).
double wymiar_zastepczy(double i);

// EN 1992-1-1 5.8.9 (3), expression (5.38b): the relative eccentricities
// eY / h_eq and eX / b_eq, one at most 0,2 of the other. A zero
// eccentricity satisfies it.
bool warunek_538b(double MEd_x, double MEd_y, double NEd, double i_x,
                  double i_y);

// EN 1992-1-1 5.8.9 (4): NRd = Ac fcd + As fyd [kN] (m², MPa).
double NRd_ukosne(double Ac, double fcd, double As, double fyd);

// EN 1992-1-1 5.8.9 (4): the exponent a of (5.39): 2 for a circular
// section; for a rectangular one 1 up to NEd/NRd = 0,1, 1,5 at 0,7, 2 from
// 1,0, linear between. The T and I have no exponent of their own in the
// standard: the rectangle's.
double wykladnik_539(std::uint8_t ksztalt, double NEd, double NRd);

// EN 1992-1-1 5.8.9 (4), expression (5.39): its left-hand side.
double suma_539(double MEd_x, double MRd_x, double MEd_y, double MRd_y,
                double a);

}  // namespace kolvan
