#pragma once

#include <span>

#include "analysis/wczytaj_dane.h"
#include "pola/pola_wejscia.h"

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

// Lines 5 to 24: the texts of the first 20 input fields, in the order of
// pola_wejscia; line 25 is its last row, the bar count.
inline constexpr std::span<const TPoleWejscia, 20> pola_linii =
    std::span(pola_wejscia).first<20>();
static_assert(pola_wejscia.size() == pola_linii.size() + 1 &&
              pola_wejscia.back().tekst == &TTekstyDanych::licz_pret);

// The line of column kolumna (0 X, 1 Y, 2 area) of bar i (0-based).
constexpr int wiersz_preta(int i, int kolumna)
{
    return wiersz_licz_pret + 1 + 3 * i + kolumna;
}

}  // namespace kolvan
