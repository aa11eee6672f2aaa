#pragma once

#include <cmath>
#include <string>
#include <string_view>

#include "raport/liczby.h"

namespace kolvan {

// Helpers for writing the steps' expressions with the numbers put in.

// Whether the run reached the value (a value it did not reach is NaN).
inline bool osiagniete(double x)
{
    return !std::isnan(x);
}

// A computed value inside an expression: four significant digits, a
// negative one in parentheses.
inline std::string obl(double x)
{
    return w_nawiasie(liczba(x));
}

// A typed value inside an expression, as short as it reads back.
inline std::string wp(double x)
{
    return w_nawiasie(liczba_wpisana(x));
}

// A value and its unit, kept on one line (a no-break space between).
inline std::string z_jednostka(const std::string& wartosc,
                               std::string_view jednostka)
{
    return wartosc + "\u00A0" + std::string(jednostka);
}

// A moment as the results panel writes it, two decimals: "88,75 kNm".
inline std::string moment(double x)
{
    return z_jednostka(dwa_miejsca(x), "kNm");
}

// A force to the same 0,01: "4793,03 kN".
inline std::string sila(double x)
{
    return z_jednostka(dwa_miejsca(x), "kN");
}

}  // namespace kolvan
