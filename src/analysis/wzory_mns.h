#pragma once

// The method based on nominal stiffness, EN 1992-1-1 5.8.7: one function
// per step, its TKrokWzoru beside it.

#include <numbers>

#include "analysis/krok_wzoru.h"
#include "analysis/liczba.h"

namespace kolvan::wzory {

inline constexpr double pi2 = std::numbers::pi * std::numbers::pi;

// EN 1992-1-1 5.8.7.2 (2): the geometric reinforcement ratio As / Ac.
inline constexpr TKrokWzoru krok_ro{"ρ", "§5.8.7.2(2)", "A_s/A_c"};
inline Liczba ro(Liczba As, Liczba Ac)
{
    return As / Ac;
}

// EN 1992-1-1 5.8.7.2 (2), expression (5.23): k1 = sqrt(fck / 20).
inline constexpr TKrokWzoru krok_k1_MNS{"k_1", "§5.8.7.2(2), (5.23)",
                                        "√(f_ck/20)"};
inline Liczba k1_MNS(Liczba fck)
{
    return sqrt(fck / 20);
}

// EN 1992-1-1 5.8.7.2 (2), expression (5.24): k2 = n lambda / 170 <= 0.20.
inline constexpr TKrokWzoru krok_k2_MNS{"k_2", "§5.8.7.2(2), (5.24)",
                                        "min{n·λ/170; 0,20}"};
inline Liczba k2_MNS(Liczba n, Liczba lambda)
{
    const Liczba t = n * lambda / 170;
    return t >= 0.20 ? Liczba(0.20) : t;
}

// EN 1992-1-1 5.8.7.2 (2): expression (5.22) holds for rho >= 0.002; the
// program refuses a smaller ratio.
inline constexpr TKrokWzoru krok_ro_min{"ρ ≥ 0,002", "§5.8.7.2(2)", ""};
inline bool ro_wystarczajace(Liczba ro)
{
    return ro >= 0.002;
}

// EN 1992-1-1 5.8.7.2 (2), expression (5.22): Ks = 1.
inline constexpr TKrokWzoru krok_Ks{"K_s", "§5.8.7.2(2), (5.22)", ""};
inline constexpr double Ks_przyjete = 1;

// EN 1992-1-1 5.8.7.2 (2), expression (5.22): Kc = k1 k2 / (1 + phi_ef).
inline constexpr TKrokWzoru krok_Kc{"K_c", "§5.8.7.2(2), (5.22)",
                                    "k_1·k_2/(1 + φ_ef)"};
inline Liczba Kc(Liczba k1, Liczba k2, Liczba fi_ef)
{
    return k1 * k2 / (1 + fi_ef);
}

// EN 1992-1-1 5.8.6 (3), expression (5.20): Ecd = Ecm / gamma_cE, 1.2.
inline constexpr TKrokWzoru krok_Ecd{"E_cd", "§5.8.6(3), (5.20)", "E_cm/γ_cE"};
inline Liczba Ecd(Liczba Ecm)
{
    return Ecm / 1.2;
}

// EN 1992-1-1 5.8.7.2 (1), expression (5.21): EI = Kc Ecd Ic + Ks Es Is,
// in MN·m²; 1000 turns each modulus from GPa into MPa.
inline constexpr TKrokWzoru krok_EI{"EI", "§5.8.7.2(1), (5.21)",
                                    "K_c·E_cd·I_c + K_s·E_s·I_s"};
inline Liczba EI(Liczba Ecd, Liczba Kc, Liczba Ic, Liczba Es, Liczba Ks,
                 Liczba Is)
{
    return Ecd * 1000 * Kc * Ic + Es * 1000 * Ks * Is;
}

// EN 1992-1-1 5.8.7.3 (1): NB, the buckling load based on nominal
// stiffness, pi² EI / l0², in kN.
inline constexpr TKrokWzoru krok_NB{"N_B", "§5.8.7.3(1)", "π²·EI/l_0²"};
inline Liczba NB(Liczba EI, Liczba l0)
{
    return EI * 1000 * pi2 / (l0 * l0);
}

// EN 1992-1-1 5.8.7.3 (1), expressions (5.28) and (5.29): the factor
// 1 + beta / (NB / NEd - 1), with beta = pi² / c0 and c0 = 8. The symbol
// is a word the report translates.
inline constexpr TKrokWzoru krok_mnoznik{"", "§5.8.7.3(1), (5.28), (5.29)",
                                         "1 + β/(N_B/N_Ed − 1)"};
inline Liczba mnoznik(Liczba NB, Liczba NEd)
{
    const Liczba beta = pi2 / 8;
    return 1 + beta / (NB / NEd - 1);
}

// EN 1992-1-1 5.8.7.3 (1): the method needs NEd below the buckling load.
inline constexpr TKrokWzoru krok_NB_NEd{"N_B > N_Ed", "§5.8.7.3(1)", ""};

// EN 1992-1-1 5.8.7.3 (1), expression (5.28): MEd = M0Ed x the factor.
// Braced: only the moment inside the column is magnified, the end moments
// stay M0Ed1, M0Ed2. Unbraced: both end moments are, and there is no MEde.
inline constexpr TKrokWzoru krok_MEd1_MNS{"M_Ed1", "§5.8.7.3(1), (5.28)",
                                          "M_0Ed1·[1 + β/(N_B/N_Ed − 1)]"};
inline constexpr TKrokWzoru krok_MEd2_MNS{"M_Ed2", "§5.8.7.3(1), (5.28)",
                                          "M_0Ed2·[1 + β/(N_B/N_Ed − 1)]"};
inline constexpr TKrokWzoru krok_MEde_MNS{"M_Ede", "§5.8.7.3(1), (5.28)",
                                          "M_0Ede·[1 + β/(N_B/N_Ed − 1)]"};
inline constexpr TKrokWzoru krok_MEd1_MNS_koniec{"M_Ed1", "§5.8.7.3(1)",
                                                 "M_0Ed1"};
inline constexpr TKrokWzoru krok_MEd2_MNS_koniec{"M_Ed2", "§5.8.7.3(1)",
                                                 "M_0Ed2"};
inline Liczba MEd_MNS(Liczba M0Ed, Liczba mnoznik)
{
    return M0Ed * mnoznik;
}

}  // namespace kolvan::wzory
