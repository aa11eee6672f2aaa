#pragma once

#include <array>
#include <optional>
#include <vector>

#include "analysis/unt_struktury.h"
#include "nosnosc/prawo.h"

namespace kolvan {

// Section resistance to biaxial bending at N = NEd, EN 1992-1-1 6.1, with
// the laws of the uniaxial resistance (nosnosc.h): parabola-rectangle
// concrete (3.1.7), bilinear steel (3.2.7), εud = 45 ‰, bars displacing
// the concrete they lie in.
//
// Axes, in the section frame (metres, Y upward): Mx is the moment about
// the horizontal axis through the gross concrete centroid,
// Mx = ∫ σ (Y − e_c) dA, positive when it compresses the fibres above that
// axis (the M of TModelNosnosci); My is the moment about the vertical axis
// X = 0, My = ∫ σ X dA, positive when it compresses the fibres with X > 0.
// Compression positive; N in kN, moments in kNm. The direction of a moment
// is θ = atan2(My, Mx): θ = 0 compresses the top, θ = 90° the right side.
//
// A strain plane is ε = a + k u with u = X sin α + (Y − e_c) cos α: the
// unit vector n = (sin α, cos α) points to the compressed side and the
// neutral axis is perpendicular to it. α = 0 compresses the top (the top
// family of TModelNosnosci), α = 180° the bottom, α = 90° the right side,
// so that α is close to the direction θ of the plane's moment.

// A plane ε = a + k u, u = X sin α + (Y − e_c) cos α (ε dimensionless).
struct TPlaszczyznaSkosna {
    double sin_alfa = 0;
    double cos_alfa = 1;
    double a = 0;
    double k = 0;  // 1/m
};

// A resultant: N [kN] and the moments Mx, My [kNm] as above.
struct TSilyDwukierunkowe {
    double N = 0;
    double Mx = 0;
    double My = 0;
};

// The point of the contour at NEd in one direction θ.
struct TPunktKonturu {
    double kat = 0;  // θ [deg]
    bool istnieje = false;
    double MRd = 0;               // kNm, |(MRd_x, MRd_y)|
    double MRd_x = 0, MRd_y = 0;  // kNm
    double alfa = 0;              // rad, the direction n of its plane
    double t = 0;                 // the plane's parameter in its family
};

// The axis of a bending about one axis alone: the unit vector (dx, dy) in
// the (Mx, My) plane of a positive moment about it. The moment about the
// axis is M∥ = Mx dx + My dy, the other moment M⊥ = My dx − Mx dy.
struct TOsMomentu {
    double dx = 1;
    double dy = 0;
};
// About x (θ = 0: a positive moment compresses the top) and about y
// (θ = 90°: it compresses X > 0).
inline constexpr TOsMomentu os_momentu_x{1, 0};
inline constexpr TOsMomentu os_momentu_y{0, 1};

// A plane of the family of direction α with M⊥ = 0, and its resultant.
struct TPunktOsi {
    double N = 0;       // kN
    double M = 0;       // kNm, M∥
    double M_inny = 0;  // kNm, M⊥ (zero to the solver's accuracy)
    double alfa = 0;    // rad, the direction n of its plane (any turn)
    double t = 0;       // the plane's parameter in its family
};

// The range of N of the planes with M⊥ = 0 whose N the contour reaches:
// the plane of the smallest and of the largest such N, where the line
// M⊥ = 0 touches the contour (or a uniform plane, when its M⊥ is zero).
struct TZakresOsi {
    bool istnieje = false;  // some plane of the contours has M⊥ = 0
    TPunktOsi min, max;
};

// The two planes at one NEd with M⊥ = 0: the largest and the smallest M∥.
struct TPunktyOsi {
    TPunktOsi gora, dol;
};

// A plane of a family with what the report shows of it.
struct TStanSkosny {
    TPlaszczyznaSkosna plaszczyzna;
    char obszar = 'B';  // 'A', 'B' or 'C' of the family
    bool x_skonczone = true;
    double x = 0;  // m, neutral axis depth along n from the compressed fibre
    // ‰, the compressed fibre (the largest u) and the fibre farthest from
    // it along n.
    double eps_t = 0, eps_b = 0;
    // The concrete less the bars' holes, and the bars' steel.
    TSilyDwukierunkowe beton, stal, razem;
};

// One section prepared for biaxial bending. Build it only for input
// without a reason (`blad_danych_nosnosci` gives `brak`).
class TModelDwukierunkowy {
public:
    TModelDwukierunkowy(const TDane& dane, double e_c);

    // EN 1992-1-1 6.1 (3): NRd,min at uniform −εud (every bar yielded in
    // tension), NRd,max at uniform εc2 [kN], the planes where every family
    // starts and ends, so that each reaches every NEd between them. NRd,max
    // is also the least of the families' largest N, as in the uniaxial
    // model: of two opposite families at least one rises to the end of C,
    // since the pivots of C lie less than H / 2 from their compressed
    // fibres.
    double NRd_min() const { return NRd_min_; }
    double NRd_max() const { return NRd_max_; }
    // Where the families start: 0, or 1 without bars.
    double t_poczatku() const { return prety_.empty() ? 1.0 : 0.0; }

    // The ultimate strain plane of the family of direction α at t in
    // [t_poczatku, 3], EN 1992-1-1 6.1 (3), Figure 6.1, with the depths
    // measured along n: A, t in [0, 1], the bar farthest into tension at
    // −εud; B, t in [1, 2], the compressed fibre at εcu2, the neutral axis
    // depth from εcu2 d / (εcu2 + εud) to H(α); C, t in [2, 3], εc2 at
    // (1 − εc2/εcu2) H(α) from the compressed fibre. H(α) is the depth of
    // the concrete along n, d(α) the compressed fibre to the farthest bar.
    TPlaszczyznaSkosna plaszczyzna(double alfa, double t) const;
    // The resultant of concrete and bars.
    TSilyDwukierunkowe sily(const TPlaszczyznaSkosna& pl) const;
    TSilyDwukierunkowe sily(double alfa, double t) const;
    // The plane of the family of direction α whose N is NEd, NEd in
    // [NRd_min, NRd_max].
    double t_przy(double alfa, double NEd) const;

    // The resistance in the direction θ [rad, any value] at NEd: the point
    // of the contour of the planes with N = NEd whose moment points at θ,
    // the farthest one when several do. Not there (`istnieje` false) when
    // NEd lies outside [NRd_min, NRd_max] or the contour does not reach
    // the direction (it need not enclose M = 0 near NRd,max).
    TPunktKonturu punkt(double NEd, double teta) const;
    // |M| of that point [kNm], or nothing.
    std::optional<double> MRd(double NEd, double teta) const;
    // The same for several directions at one NEd, the contour sampled
    // once for all of them.
    std::vector<TPunktKonturu> punkty(double NEd,
                                      const std::vector<double>& teta) const;
    // The points in the 72 directions θ = 0°, 5°, …, 355°.
    std::vector<TPunktKonturu> kontur(double NEd) const;

    // The plane of the family of direction α at t with its values.
    TStanSkosny stan(double alfa, double t) const;

    // Bending about one axis alone (the other moment M⊥ zero): the planes
    // of the contours where they cross the line M⊥ = 0, their neutral axis
    // turned as far as that takes. The range of N is where the contour
    // reaches the line: from the uniform strains (NRd_min, NRd_max) when
    // their M⊥ is zero, otherwise the N where the line touches the
    // contour, found by Brent's method on the least M⊥ over the contour.
    TZakresOsi zakres_osi(const TOsMomentu& os) const;
    // The planes at NEd with M⊥ = 0 of the largest and the smallest M∥
    // (the contour's crossings of the line in both senses); nothing where
    // NEd lies outside the range or the contour does not reach the line.
    std::optional<TPunktyOsi> na_osi(double NEd, const TOsMomentu& os,
                                     const TZakresOsi& z) const;
    // The N–M∥ diagram with M⊥ = 0, its planes going round once: from the
    // end of the smallest N up through the planes of the largest M∥ at 99
    // levels of N (drawn to both ends, N = (1 − cos(π i / 100)) / 2 of the
    // range), the end of the largest N, and back down through those of the
    // smallest M∥; the first and the last are the same. A point whose N and
    // M∥ equal the one's before it is left out.
    std::vector<TPunktOsi> krzywa_osi(const TOsMomentu& os,
                                      const TZakresOsi& z) const;

private:
    // One rectangle of the outline: |X − xc| ≤ bx, |Y − e_c − yc| ≤ by.
    struct Prostokat {
        double xc, yc, bx, by;
    };
    // A bar: X, Y − e_c, area [m²], whether it displaces concrete.
    struct Pret {
        double x, y, pole;
        bool wypiera;
    };
    // The depths of the family of direction α.
    struct Rodzina {
        double s, c;  // sin α, cos α
        double u_t;   // u of the compressed fibre [m]
        double H;     // depth of the concrete along n [m]
        double d;     // compressed fibre to the farthest bar [m]
    };
    // A sample of the contour at NEd: direction α, its t and moment.
    struct Probka {
        double alfa, t, Mx, My;
    };
    // Where the search for t starts: a guess and how far from it the
    // plane sought is likely to be.
    struct Poczatek {
        double t, krok;
    };

    Rodzina rodzina(double alfa) const;
    TPlaszczyznaSkosna plaszczyzna(const Rodzina& r, double t) const;
    double t_przy(const Rodzina& r, double NEd, const Poczatek* p) const;
    Probka probka(double alfa, double NEd, const Poczatek* p) const;
    // The samples of the contour at NEd; `dodatkowe` directions besides
    // the corners' and the even ones, `rundy` rounds of halving the steps
    // that turn the moment too far.
    std::vector<Probka> przeglad(double NEd, int na_okrag,
                                 const std::vector<double>& dodatkowe = {},
                                 int rundy = 4) const;
    // Every crossing of the line through M = 0 in the direction (ct, st)
    // between neighbouring samples, passed to `rozwaz`; `oba_zwroty`
    // false leaves out the steps that can cross only its opposite sense.
    template <typename Rozwaz>
    void przeciecia(const std::vector<Probka>& p, double NEd, double ct,
                    double st, bool oba_zwroty, Rozwaz&& rozwaz) const;
    TPunktKonturu szukaj(const std::vector<Probka>& p, double NEd,
                         double teta) const;
    // The plane of the contour at NEd where s M⊥ is least: the least of
    // the samples of the whole contour, refined by Brent's minimiser
    // between its neighbours; given where it was least at a near N
    // (`blisko`), Brent's minimiser within 60° of that direction.
    Probka najmniejszy(double NEd, const TOsMomentu& os, double s,
                       const Probka* blisko) const;
    TPunktOsi punkt_osi(const Probka& p, double NEd,
                        const TOsMomentu& os) const;
    // na_osi with the samples of przeglad(NEd, 12, dodatkowe, rundy).
    std::optional<TPunktyOsi> przeciecia_osi(
        double NEd, const TOsMomentu& os, const TZakresOsi& z,
        const std::vector<double>& dodatkowe, int rundy) const;
    // The end of the range on the side of the uniform plane at t_jednolity
    // (its N N_jednolity), sought from NEd_a, where the contour crosses
    // M⊥ = 0.
    TPunktOsi koniec_zakresu(double N_jednolity, double t_jednolity,
                             double NEd_a, const TOsMomentu& os) const;

    TParabolaProstokat prawo_betonu_;
    TStalDwuliniowa prawo_stali_;
    bool kolo_ = false;
    double r_ = 0;  // circle, centred at X = 0, Y = 0
    double e_c_ = 0;
    std::vector<Prostokat> prostokaty_;
    std::vector<Pret> prety_;
    // The directions α where the compressed fibre, the deepest fibre or
    // the farthest bar passes from one corner to another: the contour has
    // a corner there, so the search samples them.
    std::vector<double> katy_naroznikow_;
    double eps_cu2_ = 0, eps_c2_ = 0, eps_ud_ = 0;  // dimensionless
    double NRd_min_ = 0, NRd_max_ = 0;
};

}  // namespace kolvan
