#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "analysis/wczytaj_dane.h"
#include "pola/pola_wejscia.h"

namespace kolvan {

// The line layout of the data file (1-based line numbers):
//   1 shape index, 2 braced flag (1/0), 3 no transverse load, 4 k1, k2
//   given (TRUE/FALSE), 5..24 the field texts below, 25 the bar count,
//   then X, Y and area of each bar, three lines a bar. With bending about
//   both axes, the block about y follows the last bar: the line
//   "[kierunek y]", then one line "name=text" for each of wpisy_kierunku_y
//   (texts as typed, flags TRUE/FALSE). A file without it is bending
//   about x alone. With load combinations, the block of combinations
//   follows (after the block about y when both are saved): the line
//   "[kombinacje]", one line naming the columns (kolumny_kombinacji's
//   names, separated by '|'), then one line a combination, its texts as
//   typed separated by '|'. Lines 5 to 24 keep the fields' texts as
//   always (the window keeps the current combination's loads there).

inline constexpr int wiersz_licz_pret = 25;

inline constexpr int najwiekszy_ksztalt = 3;

// The most bytes a data file may have. Without combinations a file the
// program writes has at most 185 lines of at most najdluzszy_tekst
// characters (and a name): far below. A thousand combinations of a few
// dozen characters each stay below too; saving refuses the rare file of
// very long combination texts that would not.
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

// The header line of the block about y.
inline constexpr std::string_view naglowek_kierunku_y = "[kierunek y]";

// The header line of the block of load combinations, and the character
// between the texts of its lines.
inline constexpr std::string_view naglowek_kombinacji = "[kombinacje]";
inline constexpr char separator_kombinacji = '|';

// One line of the block about y: its name before the '=' and the text or
// the flag of TTekstyKierunkuY after it (the other member nullptr).
struct TWpisKierunkuY {
    std::string_view nazwa;
    std::string TTekstyKierunkuY::*tekst = nullptr;
    bool TTekstyKierunkuY::*flaga = nullptr;
};

// The lines of the block in the order they are written: the end moments
// and ends, the three flags, then M0e and M0Eqp / M0Ed. The texts take
// their names from the input fields' table. Saved files rely on the names.
inline constexpr std::array<TWpisKierunkuY, 9> wpisy_kierunku_y = {{
    {pola_kierunku_y[0].nazwa_w_pliku, pola_kierunku_y[0].tekst},
    {pola_kierunku_y[1].nazwa_w_pliku, pola_kierunku_y[1].tekst},
    {pola_kierunku_y[2].nazwa_w_pliku, pola_kierunku_y[2].tekst},
    {pola_kierunku_y[3].nazwa_w_pliku, pola_kierunku_y[3].tekst},
    {"k1k2_podane", nullptr, &TTekstyKierunkuY::k1k2_podane},
    {"usztywniony", nullptr, &TTekstyKierunkuY::usztywniony},
    {"bez_obc_poprz", nullptr, &TTekstyKierunkuY::bez_obc_poprz},
    {pola_kierunku_y[4].nazwa_w_pliku, pola_kierunku_y[4].tekst},
    {pola_kierunku_y[5].nazwa_w_pliku, pola_kierunku_y[5].tekst},
}};

}  // namespace kolvan
