#pragma once

#include <string>

#include "przebieg/przebieg.h"

namespace kolvan {

// The run for people, UTF-8, every line ended by '\n':
//   the path as given, control characters and bytes that are not UTF-8
//   escaped (see widoczny_tekst);
//   niesmukly, smukly: the verdict "λ = 28,83 <= λlim = 121,27" (the
//   relation as the results panel writes it, "<=" or " >"), then the
//   panel's visible lines: the two first-order moments; or the heading of
//   each method in the language followed by its moment lines, MEde for a
//   braced column only; then the general method's heading with its MEd and
//   γu, or with the message why it gives no moment; then the section
//   resistance lines (wiersze_nosnosci);
//   blad, odrzucenie, wyjatek: the text of the message box, its CR LF
//   line breaks written as plain line ends, any other control character
//   escaped;
//   bent about both axes: "Kierunek y" / "Plane y" and the same lines of
//   the run about y, then "Zginanie dwukierunkowe" / "Biaxial bending",
//   (5.38a), one line per scenario and the verdict (werdykt_dwukierunkowy);
//   then the detailing warnings.
std::string opis_dla_ludzi(const TPrzebieg& przebieg);

}  // namespace kolvan
