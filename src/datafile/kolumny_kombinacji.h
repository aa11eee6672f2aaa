#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "analysis/wczytaj_dane.h"
#include "pola/pola_wejscia.h"

namespace kolvan {

// The columns of the load combinations' table, in the order the data
// file's block [kombinacje], a CSV file and the dialog write them.
enum class TKolumna : std::uint8_t {
    nazwa,
    NEd,
    M01,
    M02,
    M01y,
    M02y,
    M0e,
    M0e_y,
    Md_Mc,
    Md_Mc_y,
};

// When the data file has a column: always, with bending about both axes,
// or when a combination has a text there (any column with a text is
// written, so that nothing typed is lost).
enum class TObecnosc : std::uint8_t { zawsze, dwukierunkowe, gdy_wpisana };

// One column: its name in the data file and in a CSV header, the text of
// TKombinacja it holds, the caption of its input field (a header may name
// the column by it), whether it holds a number (all but the name), when
// the data file has it, and whether it is a load about y.
struct TKolumnaKombinacji {
    TKolumna kolumna;
    std::string_view nazwa;
    std::string TKombinacja::*tekst;
    std::string_view podpis;
    bool liczba;
    TObecnosc obecnosc;
    bool kierunku_y;
};

namespace detail {
consteval std::string_view podpis_pola_x(std::string TTekstyDanych::*tekst)
{
    for (const TPoleWejscia& p : pola_wejscia) {
        if (p.tekst == tekst) {
            return p.podpis.staly;
        }
    }
    throw "no input field holds this text";  // fails the compilation
}

consteval std::string_view podpis_pola_y(std::string TTekstyKierunkuY::*tekst)
{
    for (const TPoleKierunkuY& p : pola_kierunku_y) {
        if (p.tekst == tekst) {
            return p.podpis;
        }
    }
    throw "no input about y holds this text";  // fails the compilation
}
}  // namespace detail

// Saved files rely on the names; the order is that of TKolumna.
inline constexpr std::array<TKolumnaKombinacji, 10> kolumny_kombinacji = {{
    {TKolumna::nazwa, "nazwa", &TKombinacja::nazwa, "", false,
     TObecnosc::zawsze, false},
    {TKolumna::NEd, "NEd", &TKombinacja::NEd,
     detail::podpis_pola_x(&TTekstyDanych::NEd), true, TObecnosc::zawsze,
     false},
    {TKolumna::M01, "M01", &TKombinacja::M01,
     detail::podpis_pola_x(&TTekstyDanych::M01), true, TObecnosc::zawsze,
     false},
    {TKolumna::M02, "M02", &TKombinacja::M02,
     detail::podpis_pola_x(&TTekstyDanych::M02), true, TObecnosc::zawsze,
     false},
    {TKolumna::M01y, "M01y", &TKombinacja::M01y,
     detail::podpis_pola_y(&TTekstyKierunkuY::M01), true,
     TObecnosc::dwukierunkowe, true},
    {TKolumna::M02y, "M02y", &TKombinacja::M02y,
     detail::podpis_pola_y(&TTekstyKierunkuY::M02), true,
     TObecnosc::dwukierunkowe, true},
    {TKolumna::M0e, "M0e", &TKombinacja::M0e,
     detail::podpis_pola_x(&TTekstyDanych::M0e), true, TObecnosc::gdy_wpisana,
     false},
    {TKolumna::M0e_y, "M0e_y", &TKombinacja::M0e_y,
     detail::podpis_pola_y(&TTekstyKierunkuY::M0e), true,
     TObecnosc::gdy_wpisana, true},
    {TKolumna::Md_Mc, "Md_Mc", &TKombinacja::Md_Mc,
     detail::podpis_pola_x(&TTekstyDanych::Md_Mc), true, TObecnosc::gdy_wpisana,
     false},
    {TKolumna::Md_Mc_y, "Md_Mc_y", &TKombinacja::Md_Mc_y,
     detail::podpis_pola_y(&TTekstyKierunkuY::Md_Mc), true,
     TObecnosc::gdy_wpisana, true},
}};

constexpr const TKolumnaKombinacji& kolumna_kombinacji(TKolumna k)
{
    return kolumny_kombinacji[static_cast<std::size_t>(k)];
}

// The column a data file names exactly so ("M0e_y"), or nothing.
std::optional<TKolumna> kolumna_o_nazwie(std::string_view nazwa);

// The column a spreadsheet's or a CSV file's header cell names: its name or
// its field's caption ("NEd [kN]", "M0Eqp / M0Ed (y)"), in any letter
// case, blanks and a unit in brackets at the end ignored ("ned", "M01
// [kNm]", "Nazwa"); "name" names the name too. Nothing for anything else.
std::optional<TKolumna> kolumna_naglowka(std::string_view komorka);

// "nazwa, NEd, M01, ..., Md_Mc_y": the names for a refusal.
std::string nazwy_kolumn();

}  // namespace kolvan
