#pragma once

// The material values: one function per step, its TKrokWzoru beside it.

#include "analysis/krok_wzoru.h"
#include "analysis/liczba.h"

namespace kolvan::wzory {

// EN 1992-1-1 3.1.6 (1), expression (3.15), with alpha_cc = 1.
inline constexpr TKrokWzoru krok_fcd{"f_cd", "§3.1.6(1), (3.15), α_cc = 1",
                                     "f_ck / γ_c"};
inline Liczba fcd(Liczba fck, Liczba gamma_c)
{
    return fck / gamma_c;
}

// EN 1992-1-1 Table 3.1: fcm = fck + 8 MPa.
inline constexpr TKrokWzoru krok_fcm{"f_cm", "Table 3.1", "f_ck + 8"};
inline Liczba fcm(Liczba fck)
{
    return fck + 8;
}

// EN 1992-1-1 Table 3.1: Ecm = 22 (fcm / 10)^0.3, in GPa.
inline constexpr TKrokWzoru krok_Ecm{"E_cm", "Table 3.1", "22·(f_cm/10)^0,3"};
inline Liczba Ecm(Liczba fcm)
{
    return 22 * pow(0.1 * fcm, 0.3);
}

// EN 1992-1-1 5.8.8.3 (1): the design yield strain eps_yd = fyd / Es;
// MPa over GPa gives per mille.
inline constexpr TKrokWzoru krok_eps_yd{"ε_yd", "§5.8.8.3(1)", "f_yd / E_s"};
inline Liczba eps_yd(Liczba fyd, Liczba Es)
{
    return fyd / Es;
}

}  // namespace kolvan::wzory
