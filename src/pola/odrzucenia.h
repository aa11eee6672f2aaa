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

// The same for a field a data file gives on a line of its own (the bar
// count on line 25), naming the line after the field: "Pole „liczba
// prętów” w wierszu 25: „0” leży poza przedziałem [1; 50]. Wpisz liczbę z
// tego przedziału."
std::string komunikat_odrzucenia_w_wierszu(const TOdrzucenie& odrzucenie,
                                           int wiersz, TJezyk jezyk);

// The objectName of the control a refusal points at, as scripts and the
// window name it: the field's ("lbe_NEd_"), or for a refusal about y its
// counterpart's in the dialog about y ("lbe_M02y_"); nullptr for a bar
// row and for the rule of the end moments, which names no single field.
const char* kontrolka_odrzucenia(const TOdrzucenie& odrzucenie);

// The column of a bar row as scripts name it: "X", "Y", "pole".
const char* nazwa_kolumny(TKolumnaPreta kolumna);

}  // namespace kolvan
