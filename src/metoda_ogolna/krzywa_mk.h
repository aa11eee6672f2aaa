#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "analysis/krok_wzoru.h"
#include "metoda_ogolna/przekroj_mo.h"

namespace kolvan {

// One point of a moment–curvature curve, in the curve's own direction:
// kappa = δ κ >= 0 and M = δ M with δ = +1 (κ compressing the top) or
// -1 (the bottom), so that every curve rises from kappa = 0.
struct TPunktMK {
    double kappa = 0;    // 1/m
    double eps0 = 0;     // strain at the bending axis
    double M = 0;        // kNm
    double dM = 0;       // dM/dκ at the constant axial force [kN·m²]
    double dM_lewa = 0;  // the same from below: differs on a kink
    double P = 0;        // ∫ M dκ from 0 to kappa [kN]
};

// Why a curve ends.
enum class TKoniecKrzywej {
    trwa,              // not yet ended
    beton,             // the concrete reaches its ultimate strain
    stal,              // a bar reaches εud
    brak_plaszczyzny,  // no plane carries the axial force any more
};

namespace krok_metody_ogolnej {
// The last point of a curve.
inline constexpr TKrokWzoruDwujezyczny koniec_krzywej{
    w_obu("κ_u, M_u"),
    w_obu("§5.8.6"),
    {"koniec krzywej przy N_Ed", "end of the curve at N_Ed"}};
}  // namespace krok_metody_ogolnej

// The strain plane without curvature that carries N: ε0 on the rising
// branch of N(ε0), reached from ε0 = 0, and within the ultimate strains;
// nothing when no such plane exists.
std::optional<double> plaszczyzna_bez_krzywizny(const TPrzekrojMO& p, double N);

// Settings of the tracer: the base step is skala_krzywizny / kroki; with
// `rosnacy_krok` the step doubles (up to 8 base steps) where the tangent
// stiffness hardly changes.
struct TUstawieniaKrzywej {
    int kroki = 24;
    bool rosnacy_krok = true;
};

// The moment–curvature curve of a section at a constant axial force N,
// from κ = 0 in one direction, built point by point on demand: each point
// the plane with N at its curvature, followed continuously from the one
// before (Newton on ε0 from the tangent's prediction, accepted only on the
// rising branch dN/dε0 > 0, so it never jumps to the second root that a
// high N has). Every kink the section names (TPrzekrojMO::zalamania) is a
// point of its own, with dM/dκ from each side; between points the curve is
// the cubic Hermite interpolant of M and dM/dκ.
class TKrzywaMK {
public:
    // `eps0_zero` from plaszczyzna_bez_krzywizny; nothing gives an empty,
    // ended curve.
    TKrzywaMK(const TPrzekrojMO& przekroj, double N, int kierunek,
              std::optional<double> eps0_zero, TUstawieniaKrzywej u);

    // Adds the next point; false when the curve has ended.
    bool dodaj_punkt();

    bool zakonczona() const { return koniec_ != TKoniecKrzywej::trwa; }
    TKoniecKrzywej koniec() const { return koniec_; }
    const std::vector<TPunktMK>& punkty() const { return punkty_; }
    double N() const { return N_; }
    int kierunek() const { return kierunek_; }

    // The interpolant on the interval [kappa_j, kappa_j+1].
    struct TWartosc {
        double M, dM, P;
    };
    TWartosc wartosc(std::size_t j, double kappa) const;

private:
    bool plaszczyzna(double kappa, double eps0_start, double& eps0,
                     TStanPrzekroju& s) const;
    void dopisz(double kappa, double eps0, const TStanPrzekroju& s);
    bool dopisz_zalamanie(const TPunktMK& a, double kappa_b, double eps0_b);
    bool zalamanie_newtonem(std::size_t i, double ka, double kb, double& kappa,
                            double& eps0, TStanPrzekroju& s) const;
    void zakoncz_na_granicy(double eps0_przewidywane, double kappa_za);

    const TPrzekrojMO& przekroj_;
    double N_;
    int kierunek_;
    TUstawieniaKrzywej u_;
    double krok_bazowy_;
    double krok_;
    double tol_N_;
    double deps_dkappa_ = 0;  // slope of ε0 along the curve at the last point
    std::vector<TPunktMK> punkty_;
    std::vector<double> f_a_, f_b_;    // kink functions at two planes
    mutable std::vector<double> f_0_;  // and at the three unit planes
    // the kink function of the last point when it is a kink: done
    std::size_t ostatnie_zalamanie_ = SIZE_MAX;
    TKoniecKrzywej koniec_ = TKoniecKrzywej::trwa;
};

}  // namespace kolvan
