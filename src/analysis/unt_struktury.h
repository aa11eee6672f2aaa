#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kolvan {

// Units throughout the core: lengths in m, bar areas in m² (typed in cm²),
// stresses in MPa, moduli in GPa, forces in kN, moments in kNm.

// Section geometry. Frame: origin at the middle of the bounding box,
// X to the right, Y upward. T: flange at the top. I: flange bd1 x t1 at
// the top, bd2 x t2 at the bottom. Both symmetric about Y.
struct TPrzekroj {
    std::uint8_t ksztalt = 0;  // 0 rectangle, 1 T, 2 I, 3 circle
    double bd1 = 0;  // rectangle width b; T flange width; I top flange width
    double bd2 = 0;  // I bottom flange width
    double bs = 0;   // web width of the T and the I
    double h = 0;    // total height of rectangle, T and I
    double t1 = 0;   // T flange thickness; I top flange thickness
    double t2 = 0;   // I bottom flange thickness
    double r = 0;    // circle radius
    // The section turned a quarter anticlockwise, for bending about its
    // vertical axis: the depth runs along the drawing's X (X > 0 at the
    // top of the turned section), the width along Y. The dimensions stay
    // those of the drawing; the bars of such a section are given in the
    // turned frame (turned_x = -Y, turned_y = X).
    bool obrocony = false;
};

inline constexpr std::uint8_t ksztalt_prostokat = 0;
inline constexpr std::uint8_t ksztalt_teownik = 1;
inline constexpr std::uint8_t ksztalt_dwuteownik = 2;
inline constexpr std::uint8_t ksztalt_kolo = 3;

// One reinforcing bar.
struct TPret {
    double x = 0;     // m, section frame
    double y = 0;     // m, upward from mid-height
    double pole = 0;  // m²
};

// The design input set.
struct TDane {
    TPrzekroj przekroj;
    double fck = 0;       // MPa
    double wsp = 0;       // partial factor for concrete
    double fyd = 0;       // MPa
    double Es = 0;        // GPa
    double M01 = 0;       // kNm, signed
    double M02 = 0;       // kNm, signed
    double teta1_k1 = 0;  // rad, or k1 when k1k2_podane
    double teta2_k2 = 0;  // rad, or k2 when k1k2_podane
    bool k1k2_podane = false;
    double L = 0;                // m
    double NEd = 0;              // kN, compression positive
    double pelz = 0;             // creep coefficient phi(inf, t0)
    double Md_Mc = 0;            // M0Eqp / M0Ed
    double M0e = 0;              // kNm, typed equivalent moment
    bool bez_obc_poprz = false;  // no transverse load
    bool usztywniony = false;    // braced column
    std::int32_t licz_pret = 0;
    std::vector<TPret> prety;
};

// Which rule of EN 1992-1-1 5.8.3.1 (1) gives the factor C of the
// slenderness limit: 1.7 - rm, or rm = 1 (C = 0.7) for an unbraced
// column, for a braced one with transverse load, and for end moments
// that are both 0 (moments from imperfections only).
enum class TRegulaC {
    rm,
    nieusztywniony,
    obciazenie_poprzeczne,
    momenty_zerowe
};

// Values derived from one input set.
struct TWlasnosci {
    double fcd = 0;     // MPa
    double fcm = 0;     // MPa
    double Ecm = 0;     // GPa
    double eps_yd = 0;  // per mille
    double e_c = 0;     // m, centroid above mid-height
    double Ac = 0;      // m²
    double As = 0;      // m²
    double Ic = 0;      // m⁴
    double Is = 0;      // m⁴
    double k1 = 0;
    double k2 = 0;
    double l0 = 0;  // m
    double ei = 0;  // m
    double fi_ef = 0;
    double A = 0;
    double omega = 0;  // mechanical reinforcement ratio, for B
    double B = 0;
    double rm = 0;  // M01 / M02; not computed when both are 0
    double C = 0;
    double n = 0;
    double lambda_lim = 0;
    double i = 0;  // m
    double lambda = 0;
    double M0e_obl = 0;  // kNm
    // The rule that gave C; the one field that is no real.
    TRegulaC regula_C = TRegulaC::rm;
};

// Intermediate values of the nominal stiffness method.
struct TPosrednieMNS {
    double ro = 0;
    double k1_MNS = 0;
    double k2_MNS = 0;
    double Ks = 0;
    double Kc = 0;
    double Ecd = 0;      // GPa
    double EI = 0;       // MN·m²
    double NB = 0;       // kN
    double mnoznik = 0;  // moment magnification factor
};

// Intermediate values of the nominal curvature method.
struct TPosrednieMNK {
    double i_s = 0;  // m
    double d = 0;    // m
    double omega = 0;
    double nu = 0;
    double n_bal = 0;
    double Kr = 0;
    double beta = 0;
    double Kfi = 0;
    double krzywizna0 = 0;  // 1/m
    double krzywizna = 0;   // 1/m
    double e2 = 0;          // m
    double M2 = 0;          // kNm, nominal second-order moment
};

enum class TRodzajWyniku { niesmukly, smukly, blad };

// Outcome of one analysis run; fields not set for a kind are 0. Each
// method of a slender column runs whatever the other did: `blad` names
// the first that stopped, and the moments of one that finished are kept.
struct TWyniki {
    TRodzajWyniku rodzaj = TRodzajWyniku::niesmukly;
    double MEd1_I = 0;
    double MEd2_I = 0;
    double MEd1_MNS = 0;
    double MEd2_MNS = 0;
    double MEde_MNS = 0;
    double MEd1_MNK = 0;
    double MEd2_MNK = 0;
    double MEde_MNK = 0;
    // blad: the message of the first method that stopped.
    std::string komunikat;
    // smukly, blad: whether each method finished, and the message of one
    // that did not.
    bool MNS_gotowe = false;
    bool MNK_gotowe = false;
    std::string komunikat_MNS;
    std::string komunikat_MNK;
};

// The records of one analysis together: one input set with its derived
// values and the intermediate values of both methods. Each run has its
// own; the program keeps no set of its own.
struct TStruktury {
    TDane dane;
    TWlasnosci wlasnosci;
    TPosrednieMNS mns;
    TPosrednieMNK mnk;
};

}  // namespace kolvan
