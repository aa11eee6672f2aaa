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

// A value printed beside its comparison with `granica` ("η = 1,0004 > 1"):
// as liczba, with more digits where `cyfry` would print it on the other
// side of the limit or on it (1,000 for 1,00004).
std::string liczba_wobec(double x, double granica, int cyfry = 4);

// A value as short as it reads back exactly, for the numbers the user
// typed: 0,45; 3000; 1·10⁻⁵.
std::string liczba_wpisana(double x);

// A value put into an expression: as liczba with `cyfry` significant
// digits; but a value that is a decimal of at most six significant digits
// (a typed 3200,5 or 14,125 the run carried on, an area 0,24) exactly,
// with its own digits or four: 3200,5 and 14,125 where four digits would
// print 3200 and 14,13, 0,2400 at any `cyfry`. A value the run computed
// takes the digits its expression needs (wypisz_liczby); a typed one is
// best written with liczba_wpisana.
std::string liczba_w_wyrazeniu(double x, int cyfry = 4);

// Two decimals, as the results panel writes moments and the verdict, and
// the report every force and moment: 88,75; 120,75.
std::string dwa_miejsca(double x);

// A typed value among values written with `miejsca` decimals (a typed
// NEd among forces): that many, or every decimal it was typed with
// ("3200,125" where two decimals would print 3200,13).
std::string co_najmniej_miejsc(double x, int miejsca);

// The same beside its comparison with `granica` ("η = 1,0004 > 1"):
// more decimals where `miejsca` would print it on the limit or beyond.
std::string stale_miejsca_wobec(double x, double granica, int miejsca);

// `miejsca` decimals, as the report's charts write their ticks.
std::string stale_miejsca(double x, int miejsca);

// The number in parentheses when it is negative, for use after an
// operator: "(−0,3333)".
std::string w_nawiasie(const std::string& liczba);

}  // namespace kolvan
