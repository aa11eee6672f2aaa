#pragma once

#include <string>

#include "analysis/unt_struktury.h"
#include "language/unt_language.h"
#include "metoda_ogolna/prawo_betonu.h"
#include "metoda_ogolna/slup.h"

namespace kolvan {

// Why the general method gives no design moment.
enum class TPowodMO {
    brak,               // it ran and the column carries the design load
    fck_poza_zakresem,  // fck outside (0; 90] MPa: Table 3.1 ends there
    prawo_niewazne,     // (3.14) does not describe the concrete (k <= 1 ...)
    dane_poza_modelem,  // a dimension, fyd, Es, l0 or NEd not positive,
                        // flanges not thinner than h, a negative bar area
    bez_zbrojenia,      // no bars with an area: a plain concrete member
    brak_rownowagi,     // γu < 1: the column cannot carry the design load
};

// The general method, EN 1992-1-1 5.8.6, on the model column (slup.h)
// with the laws of prawo_betonu.h, solved for both senses of M0; the sense
// with the smaller γu governs and its results are the method's.
struct TMetodaOgolna {
    TPowodMO powod = TPowodMO::dane_poza_modelem;
    bool uruchomiona = false;  // the column was solved (γu known)
    // The section is not its own mirror image under X -> -X
    // (lustrzany_wzgledem_pionu; about y, the section turned a quarter):
    // its moment–curvature law, which takes the neutral axis parallel to
    // the axis of bending, leaves out the moment about the other axis that
    // such planes carry.
    bool os_rownolegla_niesymetryczna = false;
    TPrawoBetonu beton;
    TStal stal;
    double l0 = 0;   // m
    double NEd = 0;  // kN
    // The first-order moment of the model: M0Ed of 5.8.8.2 (2) with NEd ei
    // for a braced column, abs(M02) + NEd ei for an unbraced one [kNm].
    double M0 = 0;
    TWynikSlupa gora;  // M0 compressing the top
    TWynikSlupa dol;   // M0 compressing the bottom
    int zwrot = 1;     // the governing sense: +1 top, -1 bottom
    double gamma_u = 0;
    // At γ = 1 in the governing sense (when powod is brak):
    double v = 0;    // deflection at mid-length [m]
    double M2 = 0;   // NEd v [kNm]
    double MEd = 0;  // M0 + M2 [kNm]
};

namespace krok_metody_ogolnej {
inline constexpr TKrokWzoruDwujezyczny l0{
    w_obu("l_0"), w_obu("§5.8.3.2"), {"długość efektywna", "effective length"}};
inline constexpr TKrokWzoruDwujezyczny NEd{
    w_obu("N_Ed"), w_obu("§5.8.6"), {"siła podłużna", "axial force"}};
// γu of each sense, then what bounds it.
inline constexpr TKrokWzoruDwujezyczny gamma_u_gora{
    w_obu("γ_u,top"), w_obu("§5.8.6"), {"ściskana góra", "top compressed"}};
inline constexpr TKrokWzoruDwujezyczny gamma_u_dol{
    w_obu("γ_u,bot"), w_obu("§5.8.6"), {"ściskany dół", "bottom compressed"}};
inline constexpr TKrokWzoruDwujezyczny kappa_m{
    w_obu("κ_m"),
    w_obu("§5.8.6"),
    {"krzywizna w środku długości", "curvature at mid-length"}};
inline constexpr TKrokWzoruDwujezyczny v{
    w_obu("v"),
    w_obu("§5.8.6"),
    {"ugięcie w środku długości, v(l_0/2)",
     "deflection at mid-length, v(l_0/2)"}};
inline constexpr TKrokWzoru M2{"M_2", "§5.8.6", "N_Ed v"};
inline constexpr TKrokWzoru MEd{"M_Ed", "§5.8.6", "M_0 + M_2"};
inline constexpr TKrokWzoruDwujezyczny gamma_u{
    w_obu("γ_u"),
    w_obu("§5.8.6"),
    {"mnożnik obciążenia granicznego", "ultimate load factor"}};
}  // namespace krok_metody_ogolnej

// The first-order moment of the model column [kNm].
double M0_metody_ogolnej(const TDane& dane, const TWlasnosci& w);
namespace krok_metody_ogolnej {
inline constexpr TKrokWzoru M0_usztywniony{"M_0", "§5.8.8.2(2), §5.2(7)",
                                           "M_0e + N_Ed e_i"};
inline constexpr TKrokWzoru M0_nieusztywniony{"M_0", "§5.2(7)",
                                              "|M_02| + N_Ed e_i"};
}  // namespace krok_metody_ogolnej

// Runs the method on a run's input and derived values (after analiza,
// for a slender column). Raises nothing of its own: a refusal is `powod`.
TMetodaOgolna metoda_ogolna(const TDane& dane, const TWlasnosci& w,
                            TUstawieniaSlupa u = {});

// Why the method gives no moment, in the given language ("" for brak):
// "przekrój bez zbrojenia (As = 0)", to stand under the method's heading.
std::string powod_metody_ogolnej(TPowodMO powod, TJezyk jezyk);

// The same as a message that stands alone (the JSON output's, the run's):
// "metoda ogólna: przekrój bez zbrojenia (As = 0)".
std::string komunikat_metody_ogolnej(TPowodMO powod, TJezyk jezyk);

// "Metoda ogólna" / "General method".
std::string naglowek_metody_ogolnej(TJezyk jezyk);

}  // namespace kolvan
