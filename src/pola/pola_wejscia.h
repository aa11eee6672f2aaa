#pragma once

#include <array>
#include <string>
#include <string_view>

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
// k1, k2 captions change with the shape tab and the k1, k2 box), the text
// it opens with and, for a dimension, the dimension it gives and the value
// a text that is not a number gives (the number of the initial text).
struct TPoleWejscia {
    std::string TTekstyDanych::*tekst;
    const char* kontrolka;
    TPodpis podpis;
    const char* poczatkowy;
    double TPrzekroj::*wymiar = nullptr;  // nullptr: not a dimension
    double zastepcza = 0;                 // dimensions only
};

// Every input field, in the order of the data file: lines 5 to 24 are the
// first 20 rows, line 25 the bar count. Saved files rely on this order.
inline constexpr std::array<TPoleWejscia, 21> pola_wejscia = {{
    {&TTekstyDanych::fck, "lbe_fck_", "fck [MPa]", "50"},
    {&TTekstyDanych::wsp, "lbe_wsp_", para_wsp_czesciowy, "1,4"},
    {&TTekstyDanych::bd1, "lbe_bd1_", "b [m]", "0,4", &TPrzekroj::bd1, 0.4},
    {&TTekstyDanych::h, "lbe_h_", "h [m]", "0,6", &TPrzekroj::h, 0.6},
    {&TTekstyDanych::bs, "lbe_bs_", "bs [m]", "0,2", &TPrzekroj::bs, 0.2},
    {&TTekstyDanych::t1, "lbe_t1_", "t1 [m]", "0,1", &TPrzekroj::t1, 0.1},
    {&TTekstyDanych::bd2, "lbe_bd2_", "bd2 [m]", "0,4", &TPrzekroj::bd2, 0.4},
    {&TTekstyDanych::t2, "lbe_t2_", "t2 [m]", "0,1", &TPrzekroj::t2, 0.1},
    {&TTekstyDanych::r, "lbe_r_", "r [m]", "0,3", &TPrzekroj::r, 0.3},
    {&TTekstyDanych::M01, "lbe_M01_", "M01 [kNm]", "10"},
    {&TTekstyDanych::M02, "lbe_M02_", "M02 [kNm]", "30"},
    {&TTekstyDanych::Teta1_K1, "lbe_Teta1_K1_", "teta1 [rad]", "0,1"},
    {&TTekstyDanych::Teta2_K2, "lbe_Teta2_K2_", "teta2 [rad]", "0,1"},
    {&TTekstyDanych::L, "lbe_L_", "L [m]", "5"},
    {&TTekstyDanych::NEd, "lbe_NEd_", "NEd [kN]", "300"},
    {&TTekstyDanych::Md_Mc, "lbe_Md_Mc_", "M0Eqp / M0Ed", "0,7"},
    {&TTekstyDanych::pelz, "lbe_pelz_", para_pelzanie, "1,5"},
    {&TTekstyDanych::M0e, "lbe_M0e_", "M0e [kNm]", "0"},
    {&TTekstyDanych::fyd, "lbe_fyd_", "fyd [MPa]", "435"},
    {&TTekstyDanych::Es, "lbe_Es_", "Es [GPa]", "200"},
    {&TTekstyDanych::licz_pret, "lbe_licz_pret_", para_liczba_pretow, "1"},
}};

// The field of a text of TTekstyDanych; raises std::invalid_argument for a
// member that is no input field.
const TPoleWejscia& pole_wejscia(std::string TTekstyDanych::*tekst);

// The field whose control has this objectName, or nullptr.
const TPoleWejscia* pole_kontrolki(std::string_view kontrolka);

// The texts and flags of the window as it opens: every field's initial
// text, the bar rows "0", k1, k2 computed, no transverse load, Polish.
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
