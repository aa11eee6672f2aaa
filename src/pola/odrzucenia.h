#pragma once

#include <cstdint>
#include <string>

#include "analysis/wczytaj_dane.h"
#include "language/unt_language.h"

namespace kolvan {

// The message of a refusal of the input, in the window's language: it
// names the field by its caption as the window shows it for the shape and
// the k1, k2 box ("NEd [kN]", "t [m]"), or the bar row and column ("pręt
// 3, Y" / "bar 3, Y"), quotes the text and says what to type. The two
// rules of the end moments and of M0e keep their own texts.
std::string komunikat_odrzucenia(const TOdrzucenie& odrzucenie,
                                 std::uint8_t ksztalt, bool k1k2_podane,
                                 TJezyk jezyk);

// The column of a bar row as scripts name it: "X", "Y", "pole".
const char* nazwa_kolumny(TKolumnaPreta kolumna);

}  // namespace kolvan
