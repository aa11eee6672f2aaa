/*
 * Looks up a column of the load combinations' table either by its exact data-file name or by a
 * header cell compared loosely, and joins all the names for a refusal. A compile-time check ties
 * the table's order to TKolumna, so that kolumna_kombinacji can index the table directly.
 */
#include "datafile/kolumny_kombinacji.h"

#include <cstddef>

namespace kolvan {

namespace {

constexpr bool w_kolejnosci()
{
    for (std::size_t i = 0; i < kolumny_kombinacji.size(); ++i) {
        if (kolumny_kombinacji[i].kolumna != static_cast<TKolumna>(i)) {
            return false;
        }
    }
    return true;
}
// Compilation fails if an entry of kolumny_kombinacji is moved out of TKolumna's order.
static_assert(w_kolejnosci(), "kolumna_kombinacji indexes the table");

// A header cell as compared: a unit in brackets at the end dropped, no
// blanks, ASCII letters small.
std::string porownywany(std::string_view komorka)
{
    // For example, in "M01 [kNm] " the last non-blank is ']' and the '[' before it leaves "M01 ",
    // which becomes "m01". Without a '[', the cell is kept whole.
    std::string_view bez_jednostki = komorka;
    const std::size_t b = komorka.find_last_not_of(" \t");
    if (b != std::string_view::npos && komorka[b] == ']') {
        const std::size_t otwarcie = komorka.rfind('[', b);
        if (otwarcie != std::string_view::npos) {
            bez_jednostki = komorka.substr(0, otwarcie);
        }
    }
    std::string wynik;
    for (const char c : bez_jednostki) {
        if (c == ' ' || c == '\t') {
            continue;
        }
        // Only ASCII letters are lowered, so the bytes of UTF-8 characters pass through unchanged.
        wynik += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return wynik;
}

}  // namespace

std::optional<TKolumna> kolumna_o_nazwie(std::string_view nazwa)
{
    for (const TKolumnaKombinacji& k : kolumny_kombinacji) {
        if (k.nazwa == nazwa) {
            return k.kolumna;
        }
    }
    return std::nullopt;
}

std::optional<TKolumna> kolumna_naglowka(std::string_view komorka)
{
    const std::string szukany = porownywany(komorka);
    // A blank cell, or one holding only a unit such as "[kN]", matches no column.
    if (szukany.empty()) {
        return std::nullopt;
    }
    if (szukany == "name") {
        return TKolumna::nazwa;
    }
    for (const TKolumnaKombinacji& k : kolumny_kombinacji) {
        // The name column's caption is empty, so it is matched by its name only.
        if (porownywany(k.nazwa) == szukany ||
            (!k.podpis.empty() && porownywany(k.podpis) == szukany)) {
            return k.kolumna;
        }
    }
    return std::nullopt;
}

std::string nazwy_kolumn()
{
    std::string nazwy;
    for (const TKolumnaKombinacji& k : kolumny_kombinacji) {
        nazwy += (nazwy.empty() ? "" : ", ") + std::string(k.nazwa);
    }
    return nazwy;
}

}  // namespace kolvan
