#pragma once

#include <optional>
#include <string_view>

#include "analysis/bledy.h"
#include "analysis/dziedzina.h"
#include "analysis/unt_struktury.h"
#include "analysis/wczytaj_dane.h"
#include "analysis/wzory_materialow.h"
#include "language/unt_language.h"

namespace kolvan {

// The creep coefficient phi(inf, t0) of EN 1992-1-1 Annex B (B.1) for a
// section of the window: the notional size from its area and the perimeter
// exposed to drying, then phi0 = phi_RH·beta(fcm)·beta(t0). At t = inf
// beta_c(t, t0) = 1, so phi(inf, t0) = phi0. The age at loading is
// adjusted for the cement class (B.9); there is no temperature adjustment
// (B.10): t0,T = t0.

// Cement class of EN 1992-1-1 3.1.2(6): slow (S), normal (N), rapid (R).
enum class TKlasaCementu { S, N, R };

// "S", "N", "R".
std::string_view nazwa_klasy(TKlasaCementu klasa);
// The class named by "S", "N" or "R" (exactly, upper case); nothing else.
std::optional<TKlasaCementu> klasa_z_nazwy(std::string_view nazwa);

// What the user gives.
struct TDanePelzania {
    double RH = 50;  // relative humidity of the ambient environment, %
    double t0 = 28;  // age of concrete at loading, days
    TKlasaCementu klasa = TKlasaCementu::N;
    // Perimeter exposed to drying [m]; without it, the shape's whole
    // perimeter (obwod_przekroju).
    std::optional<double> u;
};

// Every value of one calculation, in the order of the steps.
struct TPelzanie {
    TDanePelzania dane;
    std::uint8_t ksztalt = 0;  // the shape the section had
    double fck = 0;            // MPa
    double Ac = 0;             // m²
    double u = 0;              // m, the perimeter used
    double h0 = 0;             // mm
    double fcm = 0;            // MPa
    double alfa1 = 0;          // (B.8c); used in phi_RH only when fcm > 35 MPa
    double alfa2 = 0;
    double alfa3 = 0;  // enters only beta_H (B.8b), which phi(inf) needs not
    double phi_RH = 0;
    double beta_fcm = 0;
    double t0_skor = 0;  // days, the age adjusted for the cement class
    double beta_t0 = 0;
    double phi0 = 0;
    double phi = 0;  // phi(inf, t0)
};

// The values the user gives that the calculation accepts: RH within
// [0; 100] %, t0 within (0; 36500] days (a hundred years) and a given u
// within (0; 1000] m (a section's whole perimeter is below 200 m). Past
// the upper ends no column is meant, and a step would overflow.
enum class TWielkoscPelzania { RH, t0, u };
TDziedzina dziedzina_pelzania(TWielkoscPelzania wielkosc);
// "relative humidity RH must lie in [0; 100] %", "age of concrete at
// loading t0 must lie in (0; 36500] days", "perimeter exposed to drying u
// must lie in (0; 1000] m", in the language.
std::string komunikat_pelzania(TWielkoscPelzania wielkosc, TJezyk jezyk);

// Input the calculation refuses; what() is the message in the language
// asked for.
class BladDanychPelzania : public Blad {
public:
    using Blad::Blad;
};

// The input checks, in this order: RH, t0 and a given u within their
// intervals (dziedzina_pelzania). Returns the message of the first that
// fails.
std::optional<std::string> sprawdz_dane_pelzania(const TDanePelzania& d,
                                                 TJezyk jezyk);

// The whole calculation for the active shape of `p` and the concrete
// `fck`. Raises BladDanychPelzania for refused input (the checks above,
// then a section whose dimensions describe no shape or have no area), and
// the arithmetic errors of Liczba (for example fck <= -8).
TPelzanie oblicz_pelzanie(const TPrzekroj& p, double fck,
                          const TDanePelzania& d, TJezyk jezyk);

// The same for the input as typed: the active shape `ksztalt` with the
// dimensions read from their fields `wymiary` and fck from its field, as
// the section refresh and the input reading read them (a text that is not
// a number gives the field's fallback).
TPelzanie pelzanie_tekstow(std::uint8_t ksztalt, const TTekstyDanych& teksty,
                           TPolaWymiarow wymiary, const TDanePelzania& d,
                           TJezyk jezyk);

// The Annex B part from the notional size h0 [mm] on: fcm from fck, the
// coefficients, phi_RH, beta(fcm), the adjusted t0, beta(t0), phi0. The
// fields Ac and u are left at 0. No input checks.
TPelzanie pelzanie_z_h0(double h0, double fck, const TDanePelzania& d);

// A step of the calculation: its symbol, clause and expression of
// EN 1992-1-1, and the unit of its value. Symbols and expressions are
// marked: '_' starts a subscript, '^' a superscript.
struct TOpisKroku {
    std::string_view symbol;
    std::string_view klauzula;
    std::string_view wzor;
    std::string_view jednostka;
};

namespace krok_pelzania {
inline constexpr TOpisKroku Ac{"A_c", "—", "", "m²"};
inline constexpr TOpisKroku u{"u", "B.1 (1)", "", "m"};
inline constexpr TOpisKroku h0{"h_0", "B.1 (1), (B.6)", "2·A_c/u", "mm"};
// The core's step (wzory::fcm), cited in the creep printout's short form.
inline constexpr TOpisKroku fcm{wzory::krok_fcm.symbol, "Tab. 3.1",
                                wzory::krok_fcm.wyrazenie, "MPa"};
inline constexpr TOpisKroku alfa1{"α_1", "B.1 (1), (B.8c)", "(35/f_cm)^0,7",
                                  ""};
inline constexpr TOpisKroku alfa2{"α_2", "B.1 (1), (B.8c)", "(35/f_cm)^0,2",
                                  ""};
inline constexpr TOpisKroku alfa3{"α_3", "B.1 (1), (B.8c)", "(35/f_cm)^0,5",
                                  ""};
inline constexpr TOpisKroku phi_RH_a{"φ_RH", "B.1 (1), (B.3a)",
                                     "1 + (1 − RH/100)/(0,1·∛h_0)", ""};
inline constexpr TOpisKroku phi_RH_b{
    "φ_RH", "B.1 (1), (B.3b)", "[1 + (1 − RH/100)/(0,1·∛h_0)·α_1]·α_2", ""};
inline constexpr TOpisKroku beta_fcm{"β(f_cm)", "B.1 (1), (B.4)", "16,8/√f_cm",
                                     ""};
inline constexpr TOpisKroku t0_skor{
    "t_0", "B.1 (2), (B.9)", "t_0,T·(9/(2 + t_0,T^1,2) + 1)^α ≥ 0,5", "d"};
inline constexpr TOpisKroku beta_t0{"β(t_0)", "B.1 (1), (B.5)",
                                    "1/(0,1 + t_0^0,20)", ""};
inline constexpr TOpisKroku phi0{"φ_0", "B.1 (1), (B.2)", "φ_RH·β(f_cm)·β(t_0)",
                                 ""};
inline constexpr TOpisKroku phi{"φ(∞,t_0)", "B.1 (1), (B.1), β_c(∞,t_0) = 1",
                                "φ_0", ""};
}  // namespace krok_pelzania

// The exponent alpha of (B.9): -1 for S, 0 for N, 1 for R.
int alfa_cementu(TKlasaCementu klasa);

}  // namespace kolvan
