#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kolvan {

// The number syntax of every field: optional blanks, an optional sign,
// decimal digits with at most one decimal comma (before, among or after
// them; at least one digit), an optional exponent ("E" or "e", an optional
// sign, digits), optional blanks. A point is not a decimal mark.
//
// Returns nothing when the text is not a number. A number beyond the range
// of a 64-bit real raises "Floating point overflow"; one too small for it
// is 0 (underflow is not a fault).
std::optional<double> odczytaj_liczbe(std::string_view tekst);

// The number, or the fallback when the text is not a number.
double liczba_lub(std::string_view tekst, double zastepcza);

// The number; a text that is not a number raises
// "'<text>' is not a valid floating point value".
double liczba_scisle(const std::string& tekst);

// A whole number: an optional sign and decimal digits, nothing else,
// within the range of a 32-bit signed integer.
std::optional<std::int32_t> odczytaj_calkowita(std::string_view tekst);

// The whole number; anything else raises
// "''<text>'' is not a valid integer value".
std::int32_t calkowita_scisle(const std::string& tekst);

}  // namespace kolvan
