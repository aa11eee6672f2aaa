#pragma once

#include <array>
#include <string>
#include <string_view>

#include "analysis/dziedzina.h"
#include "analysis/unt_struktury.h"
#include "analysis/wczytaj_dane.h"
#include "language/unt_language.h"

namespace kolvan {

// The caption of an input field: a fixed text, the same in both languages
// ("fck [MPa]"), or a pair of the language table, which stays the only
// home of the translated captions.
struct TPodpis {
    constexpr TPodpis(const char* staly_tekst) : staly(staly_tekst) {}
    constexpr TPodpis(TPara para_tabeli) : para(para_tabeli) {}

    std::string_view tekst(TJezyk jezyk) const;

    const char* staly = nullptr;  // nullptr: the pair below
    TPara para = para_tytul_aplikacji;
};

// One input field of the window: the text of TTekstyDanych it holds, the
// objectName of its control, its caption at start-up (the dimension and
// k1, k2 captions change with the shape tab and the k1, k2 box:
// podpis_pola), the text it opens with, the values it accepts and, for a
// dimension, the dimension it gives and the value a text that is not a
// number gives while the shape does not use it (the number of the initial
// text).
struct TPoleWejscia {
    std::string TTekstyDanych::*tekst;
    const char* kontrolka;
    TPodpis podpis;
    const char* poczatkowy;
    TDziedzina dziedzina;
    double TPrzekroj::*wymiar = nullptr;  // nullptr: not a dimension
    double zastepcza = 0;                 // dimensions and M0e only
};

// The domains. A dimension above 0 up to 20 m; forces and moments far
// beyond any column's, only to keep every figure a real.
namespace dziedziny {
inline constexpr TDziedzina wymiar = przedzial_od_powyzej(0, 20);  // m
// EN 1992-1-1 3.1.2 (2): C12/15 to C90/105.
inline constexpr TDziedzina fck = przedzial_domkniety(12, 90);  // MPa
inline constexpr TDziedzina wsp = przedzial_domkniety(1, 3);
inline constexpr TDziedzina fyd = przedzial_od_powyzej(0, 600);  // MPa
inline constexpr TDziedzina Es = przedzial_domkniety(100, 300);  // GPa
inline constexpr TDziedzina moment =
    przedzial_domkniety(-10'000'000, 10'000'000);                 // kNm
inline constexpr TDziedzina obrot = przedzial_od_powyzej(0, 10);  // rad
// Typed k1, k2: 0 a fixed end, a very large k a pinned one.
inline constexpr TDziedzina k = przedzial_domkniety(0, 1'000'000);
inline constexpr TDziedzina L = przedzial_od_powyzej(0, 300);  // m
// A compression force: no buckling check applies otherwise.
inline constexpr TDziedzina NEd = przedzial_od_powyzej(0, 10'000'000);  // kN
inline constexpr TDziedzina Md_Mc = przedzial_domkniety(0, 1);
inline constexpr TDziedzina pelz = przedzial_domkniety(0, 10);
// The lower bound is the rule that M0e be positive (0.00001 passes).
inline constexpr TDziedzina M0e =
    przedzial_domkniety(0.00001, 10'000'000);  // kNm
inline constexpr TDziedzina licz_pret = przedzial_domkniety(1, maks_pretow);
// A bar's centre within the largest section; with an area it must lie in
// the concrete besides.
inline constexpr TDziedzina wspolrzedna_preta = przedzial_domkniety(-10, 10);
inline constexpr TDziedzina pole_preta = przedzial_domkniety(0, 100);  // cm²
}  // namespace dziedziny

// Every input field, in the order of the data file: lines 5 to 24 are the
// first 20 rows, line 25 the bar count. Saved files rely on this order.
inline constexpr std::array<TPoleWejscia, 21> pola_wejscia = {{
    {&TTekstyDanych::fck, "lbe_fck_", "fck [MPa]", "50", dziedziny::fck},
    {&TTekstyDanych::wsp, "lbe_wsp_", para_wsp_czesciowy, "1,4",
     dziedziny::wsp},
    {&TTekstyDanych::bd1, "lbe_bd1_", "b [m]", "0,4", dziedziny::wymiar,
     &TPrzekroj::bd1, 0.4},
    {&TTekstyDanych::h, "lbe_h_", "h [m]", "0,6", dziedziny::wymiar,
     &TPrzekroj::h, 0.6},
    {&TTekstyDanych::bs, "lbe_bs_", "bs [m]", "0,2", dziedziny::wymiar,
     &TPrzekroj::bs, 0.2},
    {&TTekstyDanych::t1, "lbe_t1_", "t1 [m]", "0,1", dziedziny::wymiar,
     &TPrzekroj::t1, 0.1},
    {&TTekstyDanych::bd2, "lbe_bd2_", "bd2 [m]", "0,4", dziedziny::wymiar,
     &TPrzekroj::bd2, 0.4},
    {&TTekstyDanych::t2, "lbe_t2_", "t2 [m]", "0,1", dziedziny::wymiar,
     &TPrzekroj::t2, 0.1},
    {&TTekstyDanych::r, "lbe_r_", "r [m]", "0,3", dziedziny::wymiar,
     &TPrzekroj::r, 0.3},
    {&TTekstyDanych::M01, "lbe_M01_", "M01 [kNm]", "10", dziedziny::moment},
    {&TTekstyDanych::M02, "lbe_M02_", "M02 [kNm]", "30", dziedziny::moment},
    {&TTekstyDanych::Teta1_K1, "lbe_Teta1_K1_", "teta1 [rad]", "0,1",
     dziedziny::obrot},
    {&TTekstyDanych::Teta2_K2, "lbe_Teta2_K2_", "teta2 [rad]", "0,1",
     dziedziny::obrot},
    {&TTekstyDanych::L, "lbe_L_", "L [m]", "5", dziedziny::L},
    {&TTekstyDanych::NEd, "lbe_NEd_", "NEd [kN]", "300", dziedziny::NEd},
    {&TTekstyDanych::Md_Mc, "lbe_Md_Mc_", "M0Eqp / M0Ed", "0,7",
     dziedziny::Md_Mc},
    {&TTekstyDanych::pelz, "lbe_pelz_", para_pelzanie, "1,5", dziedziny::pelz},
    {&TTekstyDanych::M0e, "lbe_M0e_", "M0e [kNm]", "0", dziedziny::M0e, nullptr,
     0},
    {&TTekstyDanych::fyd, "lbe_fyd_", "fyd [MPa]", "435", dziedziny::fyd},
    {&TTekstyDanych::Es, "lbe_Es_", "Es [GPa]", "200", dziedziny::Es},
    {&TTekstyDanych::licz_pret, "lbe_licz_pret_", para_liczba_pretow, "1",
     dziedziny::licz_pret},
}};

// One input of bending about y (the second plane's dialog): the text it
// holds, the field about x whose rules it follows (its domain; typed k
// as there), the objectName of its control, its caption (the end fields'
// change with the dialog's k1, k2 box: podpis_pola_y), the text it opens
// with and its name in the data file's block about y.
struct TPoleKierunkuY {
    std::string TTekstyKierunkuY::*tekst;
    std::string TTekstyDanych::*pole_x;
    const char* kontrolka;
    const char* podpis;
    const char* poczatkowy;
    const char* nazwa_w_pliku;
};

// The six texts about y, in the order of the data file's block. The ends
// open as typed k1 = k2 = 1 with no end moments: the dialog's values then
// run as they stand (k from a rotation needs a moment at its end).
inline constexpr std::array<TPoleKierunkuY, 6> pola_kierunku_y = {{
    {&TTekstyKierunkuY::M01, &TTekstyDanych::M01, "lbe_M01y_", "M01y [kNm]",
     "0", "M01"},
    {&TTekstyKierunkuY::M02, &TTekstyDanych::M02, "lbe_M02y_", "M02y [kNm]",
     "0", "M02"},
    {&TTekstyKierunkuY::Teta1_K1, &TTekstyDanych::Teta1_K1, "lbe_Teta1y_K1y_",
     "teta1y [rad]", "1", "Teta1_K1"},
    {&TTekstyKierunkuY::Teta2_K2, &TTekstyDanych::Teta2_K2, "lbe_Teta2y_K2y_",
     "teta2y [rad]", "1", "Teta2_K2"},
    {&TTekstyKierunkuY::M0e, &TTekstyDanych::M0e, "lbe_M0ey_", "M0e,y [kNm]",
     "0", "M0e"},
    {&TTekstyKierunkuY::Md_Mc, &TTekstyDanych::Md_Mc, "lbe_Md_Mcy_",
     "M0Eqp / M0Ed (y)", "0,7", "Md_Mc"},
}};

// The row about y of a field about x (its counterpart), or nullptr.
const TPoleKierunkuY* pole_kierunku_y(std::string TTekstyDanych::*pole_x);

// The caption of a field about y as the dialog shows it for its k1, k2
// box ("k1y [-]" for typed k1y); the counterpart about x names it.
std::string_view podpis_pola_y(std::string TTekstyDanych::*pole_x,
                               bool k1k2_podane);

// The field of a text of TTekstyDanych; raises std::invalid_argument for a
// member that is no input field.
const TPoleWejscia& pole_wejscia(std::string TTekstyDanych::*tekst);

// The field whose control has this objectName, or nullptr.
const TPoleWejscia* pole_kontrolki(std::string_view kontrolka);

// The caption of a field as the window shows it for the shape and the
// k1, k2 box: "bd [m]" for the T-section's flange, "k1 [-]" for typed k1.
std::string_view podpis_pola(std::string TTekstyDanych::*tekst,
                             std::uint8_t ksztalt, bool k1k2_podane,
                             TJezyk jezyk);

// What a field accepts, for its hint: "[12; 90]"; the two end fields give
// both the rotation's and the typed k's.
std::string podpowiedz_pola(std::string TTekstyDanych::*tekst, TJezyk jezyk);

// What a column of the bar table accepts, for its hint.
std::string podpowiedz_preta(TKolumnaPreta kolumna, TJezyk jezyk);

// The texts and flags of the window as it opens: every field's initial
// text, the bar rows "0", k1, k2 computed, no transverse load, Polish;
// bending about x alone, the inputs about y at their initial texts
// (typed k, braced, no transverse load).
TTekstyDanych teksty_startowe();

namespace detail {
consteval TPoleWymiaru pole_wymiaru(double TPrzekroj::*wymiar)
{
    for (const TPoleWejscia& p : pola_wejscia) {
        if (p.wymiar == wymiar) {
            return {p.tekst, p.wymiar, p.zastepcza};
        }
    }
    throw "no input field gives this dimension";  // fails the compilation
}
}  // namespace detail

namespace detail {
constexpr std::array<TPoleDanych, 20> pola_danych()
{
    std::array<TPoleDanych, 20> p{};
    for (std::size_t i = 0; i < p.size(); ++i) {
        const TPoleWejscia& w = pola_wejscia[i];
        p[i] = {w.tekst, w.dziedzina, w.wymiar, w.zastepcza};
    }
    return p;
}
inline constexpr std::array<TPoleDanych, 20> pola_danych_tabeli = pola_danych();
}  // namespace detail

// What the reading of the input checks every text against (wczytaj_dane).
inline constexpr TRegulyWejscia reguly_wejscia{
    detail::pola_danych_tabeli, dziedziny::k, dziedziny::licz_pret,
    dziedziny::wspolrzedna_preta, dziedziny::pole_preta};

// The seven dimension fields with their fallbacks, in the order the
// section's dimensions are read (the order of TPrzekroj).
inline constexpr std::array<TPoleWymiaru, 7> pola_wymiarow = {
    detail::pole_wymiaru(&TPrzekroj::bd1),
    detail::pole_wymiaru(&TPrzekroj::bd2),
    detail::pole_wymiaru(&TPrzekroj::bs),
    detail::pole_wymiaru(&TPrzekroj::h),
    detail::pole_wymiaru(&TPrzekroj::t1),
    detail::pole_wymiaru(&TPrzekroj::t2),
    detail::pole_wymiaru(&TPrzekroj::r)};

}  // namespace kolvan
