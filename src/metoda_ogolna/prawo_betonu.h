#pragma once

namespace kolvan {

// Strains of the laws below: εc1 and εcu1 in per mille, as Table 3.1
// prints them; the argument of `naprezenie` and `sztywnosc` is a plain
// strain (compression positive).

// EN 1992-1-1 Table 3.1: εc1 [‰] = 0.7 fcm^0.31, at most 2.8.
double eps_c1(double fcm);

// EN 1992-1-1 Table 3.1: εcu1 [‰] = 3.5 for fck <= 50 MPa (the value the
// table prints up to C50/60), 2.8 + 27 [(98 - fcm)/100]^4 above.
double eps_cu1(double fck, double fcm);

// EN 1992-1-1 5.8.6 (3): design modulus for overall analysis,
// Ecd = Ecm / γcE with γcE = 1.2 [GPa].
double Ecd_mo(double Ecm);

// EN 1992-1-1 3.1.5 (1), expression (3.14) with fcm -> fcd and
// Ecm -> Ecd (5.8.6 (3)): k = 1.05 Ecd |εc1| / fcd (GPa · ‰ / MPa).
double wsp_k(double Ecd, double eps_c1, double fcd);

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

}  // namespace kolvan
