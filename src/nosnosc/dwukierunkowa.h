#pragma once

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
    std::vector<Probka> przeglad(double NEd, int na_okrag) const;
    TPunktKonturu szukaj(const std::vector<Probka>& p, double NEd,
                         double teta) const;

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
