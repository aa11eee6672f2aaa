#pragma once

#include <array>
#include <string>
#include <vector>

#include "analysis/krok_wzoru.h"
#include "analysis/unt_struktury.h"
#include "analysis/wzory_materialow.h"
#include "language/unt_language.h"
#include "nosnosc/geometria.h"
#include "nosnosc/prawo.h"

namespace kolvan {

// Section resistance to bending with axial force, EN 1992-1-1 6.1, with
// the parabola-rectangle diagram of concrete (3.1.7) and the bilinear
// steel diagram with a horizontal top branch (3.2.7): the N–M interaction
// diagram of the section and its resistance MRd at NEd in both senses.
//
// Bending about the horizontal axis through the gross concrete centroid
// (y = e_c), as Ic and Is. Compression positive. N in kN, M in kNm,
// positive when the compression acts above the axis.

// εud, the design limit of the steel strain: 0.9 εuk for class B
// (εuk = 50 ‰), the recommended value of EN 1992-1-1 3.2.7 (2) [‰].
inline constexpr double eps_ud_promil = 45;

// The steps of the resistance, each beside what computes it: its symbol,
// clause of EN 1992-1-1 and expression (see TKrokWzoru).
namespace krok_nosnosci {
inline constexpr TKrokWzoru eps_ud{"ε_ud", "§3.2.7(2)", "0,9 ε_uk"};
// fyd / Es: the core's step (wzory::eps_yd), one citation wherever shown.
inline constexpr const TKrokWzoru& eps_yd = wzory::krok_eps_yd;
}  // namespace krok_nosnosci

// The concrete parameters of the parabola-rectangle diagram.
struct TParametryBetonu {
    double fcd = 0;          // MPa, fck / γc (αcc = 1)
    double eps_c2 = 0;       // ‰, after εc2 ≤ εcu2
    double eps_cu2 = 0;      // ‰
    double n = 0;            // exponent of the parabola
    double eps_c2_wzor = 0;  // ‰, εc2 as the Table 3.1 expression gives it
};

namespace krok_nosnosci {
inline constexpr TTekstDwujezyczny tablica_3_1{"§3.1.7, tabl. 3.1",
                                               "§3.1.7, Table 3.1"};
}  // namespace krok_nosnosci

// EN 1992-1-1 Table 3.1: εc2 [‰] = 2.0 for fck ≤ 50 MPa, else
// 2.0 + 0.085 (fck − 50)^0.53.
double eps_c2_tablica(double fck);
// EN 1992-1-1 Table 3.1: εcu2 [‰] = 3.5 for fck ≤ 50 MPa, else
// 2.6 + 35 [(90 − fck) / 100]⁴.
double eps_cu2_tablica(double fck);
// EN 1992-1-1 Table 3.1: n = 2.0 for fck ≤ 50 MPa, else
// 1.4 + 23.4 [(90 − fck) / 100]⁴.
double n_tablica(double fck);
namespace krok_nosnosci {
inline constexpr TKrokWzoruDwujezyczny eps_c2{w_obu("ε_c2"), tablica_3_1,
                                              w_obu("")};
// εc2 of the table's expression above εcu2 ({}: that value).
inline constexpr TKrokWzoruDwujezyczny eps_c2_ograniczone{
    w_obu("ε_c2"), tablica_3_1, w_obu("min({}; ε_cu2)")};
inline constexpr TKrokWzoruDwujezyczny eps_cu2{w_obu("ε_cu2"), tablica_3_1,
                                               w_obu("")};
inline constexpr TKrokWzoruDwujezyczny n{w_obu("n"), tablica_3_1, w_obu("")};
}  // namespace krok_nosnosci

// The three with fcd = fck / wsp and εc2 taken as min(εc2, εcu2) (the
// expression gives 2.6005 ‰ > 2.6 ‰ just below 90 MPa). 0 < fck ≤ 90.
TParametryBetonu parametry_betonu(double fck, double wsp);
namespace krok_nosnosci {
// fck / γc: the core's step (wzory::fcd), one citation wherever shown.
inline constexpr const TKrokWzoru& fcd = wzory::krok_fcd;
}  // namespace krok_nosnosci

// Why the resistance was not computed (or `brak`: it was).
enum class TPowodNosnosci {
    brak,
    fck_poza_zakresem,   // fck outside (0; 90] MPa
    wymiar_niedodatni,   // a dimension of the shape ≤ 0
    polka_za_gruba,      // t1 (T) or t1 + t2 (I) not less than h
    wsp_niedodatni,      // γc ≤ 0
    fyd_niedodatnie,     // fyd ≤ 0
    Es_niedodatni,       // Es ≤ 0
    ujemne_pole,         // a bar of negative area
    fyd_ponad_Es_eud,    // fyd > Es εud: the steel never yields
    brak_preta_ponizej,  // d ≤ 0 in a sense
    granica_AB_poza,     // εcu2 d / (εcu2 + εud) ≥ H in a sense
    NEd_poza_zakresem,   // NEd outside [NRd,min, NRd,max]
    opor_niedodatni,     // MRd ≤ 0 in a sense at NEd
};

// The program's message for a reason, in the language given.
std::string komunikat_nosnosci(TPowodNosnosci powod, TJezyk jezyk);

// The first reason in the list above for which the model does not cover
// the input (before NEd is looked at), or `brak`.
TPowodNosnosci blad_danych_nosnosci(const TDane& dane);

// The compressed fibre of a family of strain planes.
enum class TKierunek { gora, dol };

// The ultimate strain planes of one family, EN 1992-1-1 6.1 (3),
// Figure 6.1, on one parameter t:
//   A, t in [0, 1]: the lowest bar (seen from the compressed fibre) at
//      −εud, the compressed fibre from −εud to εcu2;
//   B, t in [1, 2]: the compressed fibre at εcu2, the neutral axis depth
//      x from εcu2 d / (εcu2 + εud) to H, linear in t;
//   C, t in [2, 3]: the strain εc2 at the depth (1 − εc2/εcu2) H below
//      the compressed fibre, the curvature from εcu2 / H down to 0
//      (uniform εc2), linear in t.
// Without bars A is absent (t from 1, x from 0). N rises through A and B.

// The plane of the family at t, with the values that describe it.
struct TStanPlaszczyzny {
    char obszar = 'B';  // 'A', 'B' or 'C'
    double t = 0;
    TPlaszczyzna plaszczyzna;
    bool x_skonczone = true;  // false for uniform strain
    double x = 0;             // m, neutral axis below the compressed fibre
    double eps_gora = 0;      // ‰, top fibre of the concrete
    double eps_dol = 0;       // ‰, bottom fibre of the concrete
    double Fc = 0, Mc = 0;    // concrete, less the bars' holes [kN, kNm]
    double Fs = 0, Ms = 0;    // the bars' steel [kN, kNm]
    double N = 0, M = 0;      // total [kN, kNm]
    // A plane of the exact model of bending about both axes, its neutral
    // axis turned so that the moment about the other axis is zero (see
    // TNosnosc::skosna): `plaszczyzna`, `eps_gora` and `eps_dol` are not
    // set; x is measured along its direction of compression.
    bool skosna = false;
    double kat_n = 0;   // deg, that direction in the section as
                        // drawn: 0 the top, 90 the side X > 0
    double eps_t = 0;   // ‰, the most compressed fibre
    double eps_b = 0;   // ‰, the fibre farthest from it
    double M_inny = 0;  // kNm, the moment about the other axis
};

namespace krok_nosnosci {
inline constexpr TKrokWzoruDwujezyczny obszar{
    {"obszar", "region"},
    {"§6.1(3), rys. 6.1", "§6.1(3), Fig. 6.1"},
    w_obu("")};
inline constexpr TKrokWzoruDwujezyczny x{
    w_obu("x"),
    w_obu("§6.1(3)"),
    {"głębokość osi obojętnej", "neutral axis depth"}};
inline constexpr TKrokWzoruDwujezyczny eps_gora{
    w_obu("ε_top"), w_obu("§6.1(3)"), {"włókno górne", "top fibre"}};
inline constexpr TKrokWzoruDwujezyczny eps_dol{
    w_obu("ε_bot"), w_obu("§6.1(3)"), {"włókno dolne", "bottom fibre"}};
inline constexpr TKrokWzoruDwujezyczny Fc{
    w_obu("F_c"),
    w_obu("§3.1.7(1)"),
    {"beton (bez otworów prętów)", "concrete (less the bars' holes)"}};
inline constexpr TKrokWzoruDwujezyczny Fs{
    w_obu("F_s"), w_obu("§3.2.7(2)"), {"stal", "steel"}};
inline constexpr TKrokWzoru N{"N", "§6.1", "F_c + F_s = N_Ed"};
// A turned plane ({}: the other moment, M_y about x, M_x about y).
inline constexpr TKrokWzoruDwujezyczny kat_n{
    w_obu("α_n"),
    w_obu("§6.1(3)"),
    {"kierunek ściskania (0° góra, 90° strona X > 0), taki że {} = 0",
     "direction of compression (0° top, 90° side X > 0) such that {} = 0"}};
inline constexpr TKrokWzoruDwujezyczny x_n{
    w_obu("x"),
    w_obu("§6.1(3)"),
    {"głębokość osi obojętnej wzdłuż α_n", "neutral axis depth along α_n"}};
inline constexpr TKrokWzoruDwujezyczny eps_t{
    w_obu("ε_t"),
    w_obu("§6.1(3)"),
    {"najbardziej ściskane włókno", "most compressed fibre"}};
inline constexpr TKrokWzoruDwujezyczny eps_b{
    w_obu("ε_b"),
    w_obu("§6.1(3)"),
    {"włókno najdalsze od niego wzdłuż α_n",
     "fibre farthest from it along α_n"}};
// The moment about the other axis of a turned plane: M_y about x, M_x
// about y.
inline constexpr TKrokWzoruDwujezyczny M_y{
    w_obu("M_y"),
    w_obu("§6.1"),
    {"moment względem osi pionowej X = 0",
     "moment about the vertical axis X = 0"}};
inline constexpr TKrokWzoruDwujezyczny M_x{
    w_obu("M_x"),
    w_obu("§6.1"),
    {"moment względem osi poziomej (e_c)",
     "moment about the horizontal axis (e_c)"}};
}  // namespace krok_nosnosci

// One section prepared for the resistance: laws, outline, bars. Build it
// only for input without a reason (`blad_danych_nosnosci` gives `brak`).
class TModelNosnosci {
public:
    TModelNosnosci(const TDane& dane, double e_c);

    const TParametryBetonu& beton() const { return beton_; }
    const TGeometria& geometria() const { return geometria_; }
    // The bars of non-zero area, those at one height that displace alike
    // merged into one.
    const std::vector<TPretNosny>& prety() const { return prety_; }
    const TPrawo& prawo_betonu() const { return prawo_betonu_; }
    const TPrawo& prawo_stali() const { return prawo_stali_; }
    double e_c() const { return e_c_; }
    double H() const { return geometria_.y_gora - geometria_.y_dol; }
    // d of a family: its compressed fibre to the farthest bar [m].
    double d(TKierunek k) const
    {
        return k == TKierunek::gora ? d_gora_ : d_dol_;
    }
    // εcu2 d / (εcu2 + εud), the depth x at the A/B boundary [m].
    double x_AB(TKierunek k) const;
    // Where the family starts: 0, or 1 without bars.
    double t_poczatku() const { return prety_.empty() ? 1.0 : 0.0; }

    // The plane of a family at t in [t_poczatku, 3].
    TPlaszczyzna plaszczyzna(TKierunek k, double t) const;
    // Resultant of concrete and bars about y = e_c.
    TSily sily(const TPlaszczyzna& pl) const;
    TSily sily(TKierunek k, double t) const;
    // The plane at t with its strains and forces.
    TStanPlaszczyzny stan(TKierunek k, double t) const;

    // The largest N of a family and where it is. N rises through A and B;
    // in C it rises to its end or to a maximum and falls back (N is
    // concave in the curvature there when the bars lie in the concrete).
    struct TMaksimum {
        double t = 3;
        double N = 0;
    };
    TMaksimum maksimum(TKierunek k) const;

    // The first plane of the family whose N equals NEd, on the rising part
    // (t up to the maximum); NEd within [N(t_poczatku), max N].
    double t_przy(TKierunek k, double NEd, const TMaksimum& m) const;

private:
    // ηt − min η over the bars (ηt itself without bars) [m].
    double odleglosc_pretow(TKierunek k) const;

    TParabolaProstokat prawo_betonu_;
    TStalDwuliniowa prawo_stali_;
    TParametryBetonu beton_;
    TGeometria geometria_;
    std::vector<TPretNosny> prety_;
    double e_c_ = 0;
    double eps_cu2_ = 0, eps_c2_ = 0, eps_ud_ = 0;  // dimensionless
    // d of both families, found once: every plane of a family needs it.
    double d_gora_ = 0, d_dol_ = 0;  // m
};

// The resistance at NEd with every value on the way.
//
// The resistance to a moment about one axis is the section's with the
// moment about the other axis zero. Where the section is its own mirror
// image under X -> -X (`lustrzany_wzgledem_pionu`; the section turned a
// quarter for bending about y) every plane of the two families above
// gives that: they are the resistance. Otherwise (`skosna`) the planes
// are the exact model's of bending about both axes
// (TModelDwukierunkowy::na_osi), their neutral axis turned so that the
// other moment is zero; NRd,min and NRd,max are then the ends of the range
// of N such planes reach (the uniform strains carry a moment about the
// other axis there and are left out), and the families' largest N
// (Nmax_*, t_max_*) are not set.
struct TNosnosc {
    TPowodNosnosci powod = TPowodNosnosci::brak;
    bool skosna = false;
    bool ma_parametry = false;  // fck in (0; 90]: `beton` is set
    TParametryBetonu beton;
    double fyd = 0;                      // MPa
    double Es = 0;                       // GPa
    double eps_yd = 0;                   // ‰
    double eps_ud = eps_ud_promil;       // ‰
    double H = 0;                        // m
    double d_gora = 0, d_dol = 0;        // m
    double x_AB_gora = 0, x_AB_dol = 0;  // m
    // NRd,min = N at uniform −εud; NRd,max = the smaller of the families'
    // largest N.
    bool ma_zakres = false;
    double NRd_min = 0, NRd_max = 0;     // kN
    double Nmax_gora = 0, Nmax_dol = 0;  // kN
    double t_max_gora = 3, t_max_dol = 3;
    // MRd at NEd, signed: MRd_gora the top family's moment, MRd_dol minus
    // the bottom family's (each positive when it compresses its side).
    bool ma_MRd = false;
    double MRd_gora = 0, MRd_dol = 0;  // kNm
    TStanPlaszczyzny przy_NEd_gora, przy_NEd_dol;
};

// The resistance of the input's section at NEd [kN]. Raises
// BladArytmetyczny when a value overflows.
TNosnosc oblicz_nosnosc(const TDane& dane, double e_c, double NEd);
namespace krok_nosnosci {
inline constexpr TKrokWzoru NRd_min{"N_Rd,min", "§6.1(3)",
                                    "−f_yd ΣA_s (ε = −ε_ud)"};
// {}: the largest N of each family.
inline constexpr TKrokWzoruDwujezyczny NRd_max{
    w_obu("N_Rd,max"),
    w_obu("§6.1(3)"),
    {"min(max N rodziny górnej {}; dolnej {})",
     "min(max N top family {}; bottom {})"}};
// Of a section that is not its own mirror image ({}: the other moment).
inline constexpr TKrokWzoruDwujezyczny NRd_min_skosne{
    w_obu("N_Rd,min"),
    w_obu("§6.1(3)"),
    {"najmniejsze N płaszczyzny granicznej z {} = 0",
     "least N of an ultimate plane with {} = 0"}};
inline constexpr TKrokWzoruDwujezyczny NRd_max_skosne{
    w_obu("N_Rd,max"),
    w_obu("§6.1(3)"),
    {"największe N płaszczyzny granicznej z {} = 0",
     "largest N of an ultimate plane with {} = 0"}};
inline constexpr TKrokWzoru MRd_gora{"M_Rd,top", "§6.1", "M_c + M_s"};
inline constexpr TKrokWzoru MRd_dol{"M_Rd,bot", "§6.1", "−(M_c + M_s)"};
}  // namespace krok_nosnosci

// The family parameters t at which the diagram is drawn: A at 40 points
// drawn towards its end (t = 1 − (1 − i/40)³), B at 51, C at 50 after
// B's end (without bars B at 101); the ends and the A/B and B/C
// boundaries included.
std::vector<double> punkty_krzywej(const TModelNosnosci& m);

// The N–M interaction diagram of the uniaxial families: [N, M] pairs going
// round once, the top family from uniform −εud up to uniform εc2, then the
// bottom family back down (uniform εc2, where they meet, once); the first and
// the last pair are both uniform −εud, so the curve is closed. A pair equal to
// the one before it is left out; every family keeps at least 101 distinct
// points.
std::vector<std::array<double, 2>> krzywa_interakcji(const TModelNosnosci& m);

// The N–M diagram of the input's section about its axis of bending, the
// moment about the other axis zero (see TNosnosc): krzywa_interakcji of
// its families when the section is its own mirror image under X -> -X,
// otherwise TModelDwukierunkowy::krzywa_osi. Empty where the section
// reaches no such plane. Build it only for input without a reason.
std::vector<std::array<double, 2>> krzywa_nosnosci(const TDane& dane,
                                                   double e_c);

// The check of the design moments of one outcome.
struct TWytezenie {
    bool obecne = false;  // the run produced this outcome
    double MEd = 0;       // kNm, max(|MEd1|, |MEd2|, |MEde|, NEd e0), MEde of a
                          // braced column only
    bool z_e0 = false;    // NEd e0 is the largest: the minimum eccentricity
                          // of 6.1 (4) governs MEd
    bool ma_eta = false;
    double eta = 0;  // MEd / min(MRd_gora, MRd_dol)
};

struct TSprawdzenieNosnosci {
    double NEd = 0;  // kN
    double e0 = 0;   // m, max(h / 30, 0.02), EN 1992-1-1 6.1 (4)
    TWytezenie I, MNS, MNK;
    TNosnosc nosnosc;
    std::string komunikat;  // why there is no η; "" when there is
};

// e0 = max(h / 30, 0.02 m), EN 1992-1-1 6.1 (4); h = 2 r for the circle.
double e0_minimalne(const TPrzekroj& p);
namespace krok_nosnosci {
inline constexpr TKrokWzoru e0{"e_0", "§6.1(4)", "max(h / 30; 0,02 m)"};
// Of the section turned a quarter: its depth is the full width w.
inline constexpr TKrokWzoru e0_y{"e_0", "§6.1(4)", "max(w / 30; 0,02 m)"};
}  // namespace krok_nosnosci

// The resistance and the utilisation of each outcome of a run
// (niesmukly: the first-order outcome; smukly, blad: each method that
// finished). An
// arithmetic error in the resistance (only with extreme input) becomes
// the message, without a resistance.
TSprawdzenieNosnosci sprawdz_nosnosc(const TDane& dane, const TWlasnosci& w,
                                     const TWyniki& wyniki, TJezyk jezyk);
namespace krok_nosnosci {
// MEd of an outcome; MEde counts for a braced column's second-order
// outcomes only.
inline constexpr TKrokWzoru MEd{"M_Ed", "§6.1(4)",
                                "max(|M_Ed1|, |M_Ed2|, N_Ed e_0)"};
inline constexpr TKrokWzoru MEd_z_MEde{
    "M_Ed", "§6.1(4)", "max(|M_Ed1|, |M_Ed2|, |M_Ede|, N_Ed e_0)"};
inline constexpr TKrokWzoru eta{"η", "—", "M_Ed / min(M_Rd,top; M_Rd,bot)"};
}  // namespace krok_nosnosci

}  // namespace kolvan
