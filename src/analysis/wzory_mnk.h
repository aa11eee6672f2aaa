#pragma once

// The method based on nominal curvature, EN 1992-1-1 5.8.8: one function
// per step, its TKrokWzoru beside it.

#include "analysis/krok_wzoru.h"
#include "analysis/liczba.h"

namespace kolvan::wzory {

// EN 1992-1-1 5.8.8.3 (2): i_s, the radius of gyration of the total
// reinforcement area.
inline constexpr TKrokWzoru krok_i_s{"i_s", "§5.8.8.3(2)", "√(I_s/A_s)"};
inline Liczba i_s(Liczba Is, Liczba As)
{
    return sqrt(Is / As);
}

// The method needs reinforcement: i_s = sqrt(Is/As) does not exist for
// As = 0 (the nominal curvature of 5.8.8.3 is that of yielding bars).
inline constexpr const char* komunikat_brak_zbrojenia = "As = 0";
inline constexpr TKrokWzoru krok_As_dodatnie{"A_s > 0", "§5.8.8.3(2)", ""};
inline bool ma_zbrojenie(Liczba As)
{
    return As > 0;
}

// EN 1992-1-1 5.8.8.3 (2), expression (5.35): d = h/2 + i_s, with h the
// section's depth in the plane of bending: 2 r for the circle (d = r +
// i_s).
inline constexpr TKrokWzoru krok_d{"d", "§5.8.8.3(2), (5.35)", "h/2 + i_s"};
inline constexpr TKrokWzoru krok_d_kola{"d", "§5.8.8.3(2), (5.35)", "r + i_s"};
// Of the section turned a quarter its depth is the full width w.
inline constexpr TKrokWzoru krok_d_y{"d", "§5.8.8.3(2), (5.35)", "w/2 + i_s"};
inline Liczba d(Liczba h, Liczba i_s)
{
    return 0.5 * h + i_s;
}

// EN 1992-1-1 5.8.8.3 (3): omega = As fyd / (Ac fcd), the function of
// wzory_smuklosci.h.
inline constexpr TKrokWzoru krok_omega{"ω", "§5.8.8.3(3)",
                                       "A_s·f_yd/(A_c·f_cd)"};

// EN 1992-1-1 5.8.8.3 (3): n_u = 1 + omega.
inline constexpr TKrokWzoru krok_nu{"n_u", "§5.8.8.3(3)", "1 + ω"};
inline Liczba nu(Liczba omega)
{
    return 1 + omega;
}

// EN 1992-1-1 5.8.8.3 (3): n_bal = 0.4, the value of maximum moment
// resistance.
inline constexpr TKrokWzoru krok_n_bal{"n_bal", "§5.8.8.3(3)", ""};
inline constexpr double n_bal_przyjete = 0.4;

// EN 1992-1-1 5.8.8.3 (3): nu = 1 + omega is the relative axial
// resistance of the section, (Ac fcd + As fyd) / (Ac fcd). An axial force
// above it (n > nu) would give Kr < 0, a curvature against the bending:
// the section cannot carry NEd and the method refuses.
inline constexpr const char* komunikat_n_ponad_nu = "NEd > Ac·fcd + As·fyd";
inline constexpr TKrokWzoru krok_n_nu{"n ≤ n_u", "§5.8.8.3(3)", ""};
inline bool przekroj_przenosi(Liczba n, Liczba nu)
{
    return !(n > nu);
}

// EN 1992-1-1 5.8.8.3 (3), expression (5.36):
// Kr = (nu - n) / (nu - n_bal) <= 1; n <= nu keeps it from going below 0.
inline constexpr TKrokWzoru krok_Kr{"K_r", "§5.8.8.3(3), (5.36)",
                                    "min{(n_u − n)/(n_u − n_bal); 1}"};
inline Liczba Kr(Liczba nu, Liczba n, Liczba n_bal)
{
    const Liczba t = (nu - n) / (nu - n_bal);
    return t >= 1 ? Liczba(1) : t;
}

// EN 1992-1-1 5.8.8.3 (4), expression (5.37):
// beta = 0.35 + fck/200 - lambda/150.
inline constexpr TKrokWzoru krok_beta{"β", "§5.8.8.3(4), (5.37)",
                                      "0,35 + f_ck/200 − λ/150"};
inline Liczba beta(Liczba fck, Liczba lambda)
{
    return fck / 200 + 0.35 - lambda / 150;
}

// EN 1992-1-1 5.8.8.3 (4), expression (5.37): Kfi = 1 + beta phi_ef >= 1.
inline constexpr TKrokWzoru krok_Kfi{"K_φ", "§5.8.8.3(4), (5.37)",
                                     "max{1 + β·φ_ef; 1}"};
inline Liczba Kfi(Liczba beta, Liczba fi_ef)
{
    const Liczba t = 1 + beta * fi_ef;
    return t <= 1 ? Liczba(1) : t;
}

// EN 1992-1-1 5.8.8.3 (1): 1/r0 = eps_yd / (0.45 d); eps_yd in per mille.
inline constexpr TKrokWzoru krok_krzywizna0{"1/r_0", "§5.8.8.3(1)",
                                            "ε_yd/(0,45·d)"};
inline Liczba krzywizna0(Liczba eps_yd, Liczba d)
{
    return (eps_yd / 1000) / (0.45 * d);
}

// EN 1992-1-1 5.8.8.3 (1), expression (5.34): 1/r = Kr Kfi 1/r0.
inline constexpr TKrokWzoru krok_krzywizna{"1/r", "§5.8.8.3(1), (5.34)",
                                           "K_r·K_φ·1/r_0"};
inline Liczba krzywizna(Liczba Kr, Liczba Kfi, Liczba krzywizna0)
{
    return Kr * Kfi * krzywizna0;
}

// EN 1992-1-1 5.8.8.2 (3), under expression (5.33): the deflection
// e2 = (1/r) l0² / c, c = 10.
inline constexpr TKrokWzoru krok_e2{"e_2", "§5.8.8.2(3), (5.33)",
                                    "(1/r)·l_0²/c"};
inline Liczba e2(Liczba krzywizna, Liczba l0)
{
    return krzywizna * l0 * l0 / 10;
}

// EN 1992-1-1 5.8.8.2 (3), expression (5.33): the nominal second-order
// moment M2 = NEd e2.
inline constexpr TKrokWzoru krok_M2{"M_2", "§5.8.8.2(3), (5.33)", "N_Ed·e_2"};
inline Liczba M2(Liczba NEd, Liczba e2)
{
    return NEd * e2;
}

// EN 1992-1-1 5.8.8.2 (1), expression (5.31): MEd = M0Ed + M2. Braced:
// only the moment inside the column receives M2, the end moments stay
// M0Ed1, M0Ed2. Unbraced: both end moments do, and there is no MEde.
inline constexpr TKrokWzoru krok_MEd1_MNK{"M_Ed1", "§5.8.8.2(1), (5.31)",
                                          "M_0Ed1 + M_2"};
inline constexpr TKrokWzoru krok_MEd2_MNK{"M_Ed2", "§5.8.8.2(1), (5.31)",
                                          "M_0Ed2 + M_2"};
inline constexpr TKrokWzoru krok_MEde_MNK{"M_Ede", "§5.8.8.2(1), (5.31)",
                                          "M_0Ede + M_2"};
inline constexpr TKrokWzoru krok_MEd1_MNK_koniec{"M_Ed1", "§5.8.8.2(1)",
                                                 "M_0Ed1"};
inline constexpr TKrokWzoru krok_MEd2_MNK_koniec{"M_Ed2", "§5.8.8.2(1)",
                                                 "M_0Ed2"};
inline Liczba MEd_MNK(Liczba M0Ed, Liczba M2)
{
    return M0Ed + M2;
}

}  // namespace kolvan::wzory
