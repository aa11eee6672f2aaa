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

// A computed value inside an expression, a negative one in parentheses.
// It is written out with its step (wypisz_liczby): until then the text
// holds the value itself, enclosed in the control characters STX and ETX.
std::string obl(double x);

// The text of a step's expression with its computed values written out.
// The text is taken apart at " = ", ", ", "; " and ": " outside brackets;
// the numbers of each part that holds computed values are written with
// the fewest significant digits, from four up (liczba_w_wyrazeniu), with
// which the part, computed as written (rachunek.h), gives the value
// printed after it: the number after its " = " where one follows, else
// `wartosc`, the value of the step. A part that gives it with no number of
// digits (a symbol in it, a value the step does not print) keeps four.
std::string wypisz_liczby(std::string_view tekst, std::string_view wartosc);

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
