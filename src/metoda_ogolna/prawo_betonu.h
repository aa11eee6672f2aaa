#pragma once

#include "analysis/krok_wzoru.h"
#include "analysis/wzory_materialow.h"
#include "analysis/wzory_smuklosci.h"

namespace kolvan {

// Strains of the laws below: εc1 and εcu1 in per mille, as Table 3.1
// prints them; the argument of `naprezenie` and `sztywnosc` is a plain
// strain (compression positive).

// The steps of the general method, each beside what computes it: its
// symbol, clause of EN 1992-1-1 and expression (see TKrokWzoru).
namespace krok_metody_ogolnej {
inline constexpr TTekstDwujezyczny tablica_3_1{"§3.1.3, tabl. 3.1",
                                               "§3.1.3, Table 3.1"};
}  // namespace krok_metody_ogolnej

// EN 1992-1-1 Table 3.1: εc1 [‰] = 0.7 fcm^0.31, at most 2.8.
double eps_c1(double fcm);
namespace krok_metody_ogolnej {
inline constexpr TKrokWzoruDwujezyczny eps_c1{w_obu("ε_c1"), tablica_3_1,
                                              w_obu("min(0,7 f_cm^0,31; 2,8)")};
}  // namespace krok_metody_ogolnej

// EN 1992-1-1 Table 3.1: εcu1 [‰] = 3.5 for fck <= 50 MPa (the value the
// table prints up to C50/60), 2.8 + 27 [(98 - fcm)/100]^4 above.
double eps_cu1(double fck, double fcm);
namespace krok_metody_ogolnej {
inline constexpr TKrokWzoruDwujezyczny eps_cu1_do_50{
    w_obu("ε_cu1"), tablica_3_1, w_obu("3,5 (f_ck ≤ 50 MPa)")};
inline constexpr TKrokWzoruDwujezyczny eps_cu1_ponad_50{
    w_obu("ε_cu1"), tablica_3_1, w_obu("2,8 + 27 [(98 − f_cm)/100]^4")};
}  // namespace krok_metody_ogolnej

// EN 1992-1-1 5.8.6 (3): design modulus for overall analysis,
// Ecd = Ecm / γcE with γcE = 1.2 [GPa].
double Ecd_mo(double Ecm);
namespace krok_metody_ogolnej {
inline constexpr TKrokWzoru Ecd{"E_cd", "§5.8.6(3), (5.20)", "E_cm / γ_cE"};
}  // namespace krok_metody_ogolnej

// EN 1992-1-1 3.1.5 (1), expression (3.14) with fcm -> fcd and
// Ecm -> Ecd (5.8.6 (3)): k = 1.05 Ecd |εc1| / fcd (GPa · ‰ / MPa).
double wsp_k(double Ecd, double eps_c1, double fcd);
namespace krok_metody_ogolnej {
inline constexpr TKrokWzoru k{"k", "§3.1.5(1), (3.14)",
                              "1,05 E_cd |ε_c1| / f_cd"};
}  // namespace krok_metody_ogolnej

// Concrete for the general method, EN 1992-1-1 5.8.6 (3) and (4):
// expression (3.14) with fcd and Ecd, creep by stretching every strain of
// the diagram by (1 + φef): σ(ε) = σ0(ε / (1 + φef)). No tension.
struct TPrawoBetonu {
    double fcd = 0;      // MPa
    double Ecd = 0;      // GPa
    double eps_c1 = 0;   // ‰, before creep
    double eps_cu1 = 0;  // ‰, before creep
    double k = 0;        // of (3.14), from the law before creep
    double fi_ef = 0;    // effective creep ratio

    // σc [MPa] at the strain ε; 0 for ε <= 0.
    double naprezenie(double eps) const;
    // dσc/dε [MPa]; 0 for ε <= 0.
    double sztywnosc(double eps) const;
    // Both at once: σc [MPa] into `sigma`, dσc/dε into `d`.
    void naprezenie_i_sztywnosc(double eps, double& sigma, double& d) const;
    // The ultimate strain εcu1 (1 + φef) as a plain strain.
    double eps_graniczne() const;
};

namespace krok_metody_ogolnej {
// fcd and φef of the core (wzory::fcd, wzory::fi_ef), taken as they are:
// one citation wherever shown.
inline constexpr const TKrokWzoru& fcd = wzory::krok_fcd;
inline constexpr TKrokWzoruDwujezyczny fi_ef{
    w_obu(wzory::krok_fi_ef.symbol),
    w_obu(wzory::krok_fi_ef.klauzula),
    {"efektywny współczynnik pełzania", "effective creep ratio"}};
inline constexpr TKrokWzoru sigma_c{
    "σ_c", "§3.1.5(1), (3.14), §5.8.6(4)",
    "f_cd (k η − η²) / (1 + (k − 2) η), η = ε_c / (ε_c1 (1 + φ_ef))"};
// eps_graniczne; {}: εcu1 and φef.
inline constexpr TKrokWzoru eps_graniczne{"ε_cu1 (1 + φ_ef)", "§5.8.6(4)",
                                          "{} · (1 + {})"};
}  // namespace krok_metody_ogolnej

// The law for the given concrete: fcm = fck + 8 (Table 3.1), Ecm in GPa.
TPrawoBetonu prawo_betonu(double fck, double fcd, double Ecm, double fi_ef);

// Whether (3.14) describes a concrete up to its ultimate strain: fcd, Ecd
// and 1 + φef positive, k > 1, and on 0 < η <= εcu1/εc1 a positive
// denominator 1 + (k - 2) η and a stress not below zero (η <= k).
bool prawo_wazne(const TPrawoBetonu& p);

// Reinforcing steel, EN 1992-1-1 3.2.7 (2), Figure 3.8 curve B with a
// horizontal top branch: σs = Es εs limited to ±fyd; εud = 45 ‰.
struct TStal {
    double fyd = 0;  // MPa
    double Es = 0;   // GPa
    double eps_ud = 0.045;

    double naprezenie(double eps) const;
    double sztywnosc(double eps) const;
};

namespace krok_metody_ogolnej {
// {}: Es.
inline constexpr TKrokWzoru sigma_s{"σ_s", "§3.2.7(2)",
                                    "E_s ε_s, |σ_s| ≤ f_yd; E_s = {} GPa"};
inline constexpr TKrokWzoru eps_ud{"ε_ud", "§3.2.7(2)", ""};
}  // namespace krok_metody_ogolnej

}  // namespace kolvan
