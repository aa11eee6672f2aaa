#pragma once

#include <string>

namespace kolvan {

// Numbers as the report writes them, always with the decimal comma and the
// true minus sign "−" (U+2212; a zero has no sign: "0,00", never "−0,00");
// a power of ten as "7,200·10⁻³".

// A computed value with `cyfry` significant digits (trailing zeros kept):
// 21,43; 0,2030; 0,02625; 4793. Below 0,01 or from 100 000 on in powers
// of ten: 7,200·10⁻³. Zero is "0"; a value the run did not reach (NaN) is "?".
std::string liczba(double x, int cyfry = 4);

// A value as short as it reads back exactly, for the numbers the user
// typed: 0,45; 3000; 1·10⁻⁵.
std::string liczba_wpisana(double x);

// Two decimals, as the results panel writes moments and the verdict, and
// the report every force and moment: 88,75; 120,75.
std::string dwa_miejsca(double x);

// `miejsca` decimals, as the report's charts write their ticks.
std::string stale_miejsca(double x, int miejsca);

// The number in parentheses when it is negative, for use after an
// operator: "(−0,3333)".
std::string w_nawiasie(const std::string& liczba);

}  // namespace kolvan
