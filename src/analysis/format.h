#pragma once

#include <string>
#include <string_view>

namespace kolvan {

// A real as printf's "%<szerokosc>.<miejsca>f" writes it, with the decimal
// comma and whatever the C locale: right-aligned by blanks in a field of at
// least `szerokosc` characters, no thousands separator, a longer number in
// full.
std::string formatuj_staloprzecinkowo(double x, int szerokosc, int miejsca);

// A moment line of the results panel: "MEd1 = %8.2f kNm".
std::string tekst_momentu(std::string_view symbol, double moment);

// The pattern of an analysis error ("błąd: %s, popraw dane") with the
// error's message in place of "%s".
std::string wstaw_komunikat(std::string_view wzorzec, std::string_view komunikat);

}  // namespace kolvan
