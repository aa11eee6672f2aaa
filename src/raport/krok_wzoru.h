#pragma once

// A step of the core (its TKrokWzoru) as a line of the report.

#include <initializer_list>
#include <string>
#include <string_view>

#include "analysis/krok_wzoru.h"
#include "language/unt_language.h"
#include "raport/kroki.h"
#include "raport/wyrazenia.h"

namespace kolvan {

// The step's clause in the report's language: "Table 3.1" is "Tablica 3.1"
// in Polish; a clause of the standard reads the same in both.
inline std::string klauzula(const TKrokWzoru& k, TJezyk j)
{
    constexpr std::string_view tablica = "Table ";
    if (j != jezyk_angielski && k.klauzula.starts_with(tablica)) {
        return "Tablica " + std::string(k.klauzula.substr(tablica.size()));
    }
    return std::string(k.klauzula);
}

// The step's expression with the numbers put in its "{}" places, in turn.
inline std::string podstaw(std::string_view wyrazenie,
                           std::initializer_list<std::string> liczby)
{
    std::string wynik;
    auto liczba = liczby.begin();
    std::size_t i = 0;
    while (i < wyrazenie.size()) {
        if (wyrazenie.substr(i, 2) == "{}" && liczba != liczby.end()) {
            wynik += *liczba++;
            i += 2;
        } else {
            wynik += wyrazenie[i++];
        }
    }
    return wynik;
}

// "symbol = expression" with the numbers put in its places; the symbol
// alone for a value read from a table (no expression).
inline std::string rownanie(const TKrokWzoru& k,
                            std::initializer_list<std::string> liczby = {})
{
    if (k.wyrazenie.empty()) {
        return std::string(k.symbol);
    }
    return std::string(k.symbol) + " = " + podstaw(k.wyrazenie, liczby);
}

// "symbol = expression = numbers".
inline std::string rownanie_z_liczbami(const TKrokWzoru& k,
                                       const std::string& liczby)
{
    return rownanie(k) + " = " + liczby;
}

// The line of a step with the numbers put in: its symbol, its clause and
// "expression = numbers", the computed ones written with the digits that
// give its value (wypisz_liczby).
inline TKrok krok(const TKrokWzoru& k, TJezyk j, const std::string& liczby,
                  std::string wartosc)
{
    std::string wyrazenie =
        wypisz_liczby(std::string(k.wyrazenie) + " = " + liczby, wartosc);
    return {std::string(k.symbol), klauzula(k, j), std::move(wyrazenie),
            std::move(wartosc)};
}

// The line of a step whose expression column is a text of its own (a
// comparison, a typed value, the expression alone).
inline TKrok krok_wlasny(const TKrokWzoru& k, TJezyk j,
                         std::string_view wyrazenie, std::string wartosc)
{
    std::string tekst = wypisz_liczby(wyrazenie, wartosc);
    return {std::string(k.symbol), klauzula(k, j), std::move(tekst),
            std::move(wartosc)};
}

}  // namespace kolvan
