#pragma once

#include <array>
#include <string>

#include "analysis/wczytaj_dane.h"

namespace kolvan {

// The line layout of the data file (1-based line numbers):
//   1 shape index, 2 braced flag (1/0), 3 no transverse load, 4 k1, k2
//   given (TRUE/FALSE), 5..24 the field texts below, 25 the bar count,
//   then X, Y and area of each bar, three lines a bar.

inline constexpr int wiersz_licz_pret = 25;

inline constexpr int najwiekszy_ksztalt = 3;

// The most bytes a data file may have. A file the program writes has at
// most 175 lines of at most najdluzszy_tekst characters: far below.
inline constexpr long long najwiekszy_plik_danych = 1024 * 1024;

// The most characters a field or bar text may have: in a file read, in a
// file written and in the window's fields (their maxLength), so that the
// window and kolvan-cli always compute from the same texts.
inline constexpr int najdluzszy_tekst = 1000;

// One field text of lines 5 to 24: where it lives in TTekstyDanych and
// the objectName of the window's field that shows it.
struct TPolePliku {
    std::string TTekstyDanych::*tekst;
    const char* kontrolka;
};

// Lines 5 to 24 in file order (not the window's order).
inline constexpr std::array<TPolePliku, 20> pola_pliku = {{
    {&TTekstyDanych::fck, "lbe_fck_"},
    {&TTekstyDanych::wsp, "lbe_wsp_"},
    {&TTekstyDanych::bd1, "lbe_bd1_"},
    {&TTekstyDanych::h, "lbe_h_"},
    {&TTekstyDanych::bs, "lbe_bs_"},
    {&TTekstyDanych::t1, "lbe_t1_"},
    {&TTekstyDanych::bd2, "lbe_bd2_"},
    {&TTekstyDanych::t2, "lbe_t2_"},
    {&TTekstyDanych::r, "lbe_r_"},
    {&TTekstyDanych::M01, "lbe_M01_"},
    {&TTekstyDanych::M02, "lbe_M02_"},
    {&TTekstyDanych::Teta1_K1, "lbe_Teta1_K1_"},
    {&TTekstyDanych::Teta2_K2, "lbe_Teta2_K2_"},
    {&TTekstyDanych::L, "lbe_L_"},
    {&TTekstyDanych::NEd, "lbe_NEd_"},
    {&TTekstyDanych::Md_Mc, "lbe_Md_Mc_"},
    {&TTekstyDanych::pelz, "lbe_pelz_"},
    {&TTekstyDanych::M0e, "lbe_M0e_"},
    {&TTekstyDanych::fyd, "lbe_fyd_"},
    {&TTekstyDanych::Es, "lbe_Es_"},
}};

// The line of column kolumna (0 X, 1 Y, 2 area) of bar i (0-based).
constexpr int wiersz_preta(int i, int kolumna)
{
    return wiersz_licz_pret + 1 + 3 * i + kolumna;
}

}  // namespace kolvan
