#pragma once

#include <QByteArray>

#include "datafile/stan_wejscia.h"
#include "language/unt_language.h"

namespace kolvan {

// The bytes of the data file for the input: 25 lines and three lines for
// each of the n bars, n being the count text as an integer; with bending
// about both axes, then the block about y (its header and a line
// "name=value" for each of wpisy_kierunku_y, flags TRUE/FALSE); with load
// combinations, then their block (its header, the line of the columns in
// use: nazwa, NEd, M01, M02 always, M01y, M02y with bending about both
// axes, any other column a combination has a text in, but no column about
// y without bending about both axes; then one line a combination, its
// texts separated by '|').
// Windows-1250, every line ended by CR LF. Lines 5 to 24 are the fields'
// texts, combinations or not.
//
// Refused before a single byte is produced: a count that loading would
// refuse, not a whole number from 1 to 50 (see liczba_pretow_pliku), a text
// that Windows-1250 cannot hold or that holds a line feed or carriage return
// (BladPliku naming the text and its line), and a text longer than
// najdluzszy_tekst characters (naming its line); more than maks_kombinacji
// combinations, and a combination's text holding '|', a line break (a CR only
// at the end of the line's last text), a character that Windows-1250 cannot
// hold, or longer than najdluzszy_tekst characters (naming the combination and
// the column); the program's own refusals in the language.
QByteArray zapisz_dane(const TStanWejscia& stan, TJezyk jezyk = jezyk_polski);

}  // namespace kolvan
