#pragma once

// Effective length, imperfection, the slenderness criterion and the
// first-order moments: one function per step, its TKrokWzoru beside it.

#include "analysis/krok_wzoru.h"
#include "analysis/liczba.h"
#include "analysis/unt_struktury.h"

namespace kolvan::wzory {

// EN 1992-1-1 5.8.3.2 (3): k = (theta / M) (EI / l), with EI = Ecm Ic of
// the gross concrete section; 10^6 turns Ecm [GPa] into kN/m². The moment
// is taken as an absolute value, the rotation keeps its sign. Lower bound
// 0.1 (5.8.3.2 (3), note).
inline constexpr TKrokWzoru krok_k1{"k_1", "§5.8.3.2(3)",
                                    "max{θ_1/|M_01|·E_cm·I_c/L·10⁶; 0,1}"};
inline constexpr TKrokWzoru krok_k2{"k_2", "§5.8.3.2(3)",
                                    "max{θ_2/|M_02|·E_cm·I_c/L·10⁶; 0,1}"};
inline Liczba k(Liczba teta, Liczba M, Liczba Ecm, Liczba Ic, Liczba L)
{
    const Liczba k = teta / abs(M) * Ecm * Ic / L * 1e6;
    return k > 0.1 ? k : Liczba(0.1);
}

// EN 1992-1-1 5.8.3.2 (3), expression (5.15): braced members.
inline constexpr TKrokWzoru krok_l0_usztywniony{
    "l_0", "§5.8.3.2(3), (5.15)",
    "0,5·L·√((1 + k_1/(0,45 + k_1))·(1 + k_2/(0,45 + k_2)))"};
inline Liczba l0_usztywniony(Liczba L, Liczba k1, Liczba k2)
{
    return 0.5 * L * sqrt((1 + k1 / (0.45 + k1)) * (1 + k2 / (0.45 + k2)));
}

// EN 1992-1-1 5.8.3.2 (3), expression (5.16): unbraced members.
inline constexpr TKrokWzoru krok_l0_nieusztywniony{
    "l_0", "§5.8.3.2(3), (5.16)",
    "L·max{√(1 + 10·k_1·k_2/(k_1 + k_2)); (1 + k_1/(1 + k_1))·(1 + k_2/(1 + "
    "k_2))}"};
inline Liczba l0_nieusztywniony(Liczba L, Liczba k1, Liczba k2)
{
    // k1 = k2 = 0 (both ends fixed): 10 k1 k2 / (k1 + k2) tends to 0, the
    // limit of the first term is 1.
    const Liczba pierwszy =
        k1 == 0 && k2 == 0 ? Liczba(1) : sqrt(1 + 10 * k1 * k2 / (k1 + k2));
    const Liczba drugi = (1 + k1 / (1 + k1)) * (1 + k2 / (1 + k2));
    return L * max(pierwszy, drugi);
}

// EN 1992-1-1 5.2 (7), expression (5.2): ei = theta_i l0 / 2 with
// theta_i = 1/200 taken without reduction.
inline constexpr TKrokWzoru krok_ei{"e_i", "§5.2(7), (5.2)",
                                    "θ_i·l_0/2 = l_0/400"};
inline Liczba ei(Liczba l0)
{
    return l0 / 400;
}

// EN 1992-1-1 5.8.4 (2), expression (5.19).
inline constexpr TKrokWzoru krok_fi_ef{"φ_ef", "§5.8.4(2), (5.19)",
                                       "φ(∞,t_0)·M_0Eqp/M_0Ed"};
inline Liczba fi_ef(Liczba pelz, Liczba Md_Mc)
{
    return pelz * Md_Mc;
}

// EN 1992-1-1 5.8.3.1 (1): A = 1 / (1 + 0.2 phi_ef).
inline constexpr TKrokWzoru krok_A{"A", "§5.8.3.1(1)", "1/(1 + 0,2·φ_ef)"};
inline Liczba A(Liczba fi_ef)
{
    return 1 / (1 + 0.2 * fi_ef);
}

// EN 1992-1-1 5.8.3.1 (1): the mechanical reinforcement ratio
// omega = As fyd / (Ac fcd); the same ratio as 5.8.8.3 (3).
inline constexpr TKrokWzoru krok_omega_B{"ω", "§5.8.3.1(1)",
                                         "A_s·f_yd/(A_c·f_cd)"};
inline Liczba omega(Liczba As, Liczba fyd, Liczba Ac, Liczba fcd)
{
    return As * fyd / (Ac * fcd);
}

// EN 1992-1-1 5.8.3.1 (1): B = sqrt(1 + 2 omega).
inline constexpr TKrokWzoru krok_B{"B", "§5.8.3.1(1)", "√(1 + 2·ω)"};
inline Liczba B(Liczba omega)
{
    return sqrt(1 + 2 * omega);
}

// EN 1992-1-1 5.8.3.1 (1): rm = M01 / M02, signed.
inline constexpr TKrokWzoru krok_rm{"r_m", "§5.8.3.1(1)", "M_01/M_02"};
inline Liczba rm(Liczba M01, Liczba M02)
{
    return M01 / M02;
}

// EN 1992-1-1 5.8.3.1 (1): C = 1.7 - rm, and C = 0.7 (rm = 1) for an
// unbraced member, for a braced one whose first-order moments arise from
// transverse load, and when they arise from imperfections only (M01 =
// M02 = 0).
inline constexpr TKrokWzoru krok_C{"C", "§5.8.3.1(1)", "1,7 − r_m"};
inline constexpr TKrokWzoru krok_C_07{"C", "§5.8.3.1(1)", "0,7 (r_m = 1)"};
inline Liczba C(Liczba rm)
{
    return 1.7 - rm;
}
inline constexpr double C_rm_1 = 0.7;

// Which rule of 5.8.3.1 (1) gives C, in the order checked.
inline TRegulaC regula_C(bool usztywniony, bool bez_obc_poprz, Liczba M01,
                         Liczba M02)
{
    if (!usztywniony) {
        return TRegulaC::nieusztywniony;
    }
    if (!bez_obc_poprz) {
        return TRegulaC::obciazenie_poprzeczne;
    }
    if (M01 == 0 && M02 == 0) {
        return TRegulaC::momenty_zerowe;
    }
    return TRegulaC::rm;
}

// EN 1992-1-1 5.8.3.1 (1): n = NEd / (Ac fcd); 1000 turns m² x MPa into kN.
inline constexpr TKrokWzoru krok_n{"n", "§5.8.3.1(1)", "N_Ed/(A_c·f_cd)"};
inline Liczba n(Liczba NEd, Liczba Ac, Liczba fcd)
{
    return NEd / (Ac * fcd * 1000);
}

// EN 1992-1-1 5.8.3.1 (1), expression (5.13N).
inline constexpr TKrokWzoru krok_lambda_lim{"λ_lim", "§5.8.3.1(1), (5.13N)",
                                            "20·A·B·C/√n"};
inline Liczba lambda_lim(Liczba A, Liczba B, Liczba C, Liczba n)
{
    return 20 * A * B * C / sqrt(n);
}

// EN 1992-1-1 5.8.3.2 (1): i, the radius of gyration of the uncracked
// concrete section.
inline constexpr TKrokWzoru krok_i{"i", "§5.8.3.2(1)", "√(I_c/A_c)"};
inline Liczba i(Liczba Ic, Liczba Ac)
{
    return sqrt(Ic / Ac);
}

// EN 1992-1-1 5.8.3.2 (1), expression (5.14): lambda = l0 / i.
inline constexpr TKrokWzoru krok_lambda{"λ", "§5.8.3.2(1), (5.14)", "l_0/i"};
inline Liczba lambda(Liczba l0, Liczba i)
{
    return l0 / i;
}

// EN 1992-1-1 5.8.8.2 (2), expression (5.32), taken in absolute values.
inline constexpr TKrokWzoru krok_M0e{"M_0e", "§5.8.8.2(2), (5.32)",
                                     "max{|0,6·M_02 + 0,4·M_01|; |0,4·M_02|}"};
inline Liczba M0e(Liczba M01, Liczba M02)
{
    return max(abs(0.6 * M02 + 0.4 * M01), abs(0.4 * M02));
}

// EN 1992-1-1 5.8.3.1 (1): second-order effects may be ignored when
// lambda <= lambda_lim; equality is not slender.
inline constexpr TKrokWzoru krok_werdykt{"λ > λ_lim", "§5.8.3.1(1)", ""};
inline bool smukly(Liczba lambda, Liczba lambda_lim)
{
    return lambda > lambda_lim;
}

// EN 1992-1-1 5.2 (7): a first-order moment with the imperfection, the
// moment taken in its absolute value plus NEd ei. The not-slender outcome
// shows MEd1, MEd2; both methods start from M0Ed1, M0Ed2, M0Ede.
inline constexpr TKrokWzoru krok_MEd1_I{"M_Ed1", "§5.2(7)",
                                        "|M_01| + N_Ed·e_i"};
inline constexpr TKrokWzoru krok_MEd2_I{"M_Ed2", "§5.2(7)",
                                        "|M_02| + N_Ed·e_i"};
inline constexpr TKrokWzoru krok_M0Ed1{"M_0Ed1", "§5.2(7)",
                                       "|M_01| + N_Ed·e_i"};
inline constexpr TKrokWzoru krok_M0Ed2{"M_0Ed2", "§5.2(7)",
                                       "|M_02| + N_Ed·e_i"};
inline constexpr TKrokWzoru krok_M0Ede{"M_0Ede", "§5.2(7)",
                                       "|M_0e| + N_Ed·e_i"};
inline Liczba M0Ed(Liczba M0, Liczba NEd, Liczba ei)
{
    return abs(M0) + NEd * ei;
}

}  // namespace kolvan::wzory
