#pragma once

#include "datafile/czytaj_dane.h"
#include "datafile/stan_wejscia.h"

namespace kolvan {

// Puts a read data file into the input, as loading does in the window:
// the shape index; the braced choice when line 2 is 0 or 1 (any other
// value leaves it); both flags; the 20 field texts (the θ/k texts too,
// whatever the flag did); the count as the up-down shows it; the texts of
// bars 1 to that count.
// Rows beyond the file's bars keep their texts. Bending about both axes
// is on with the block about y, whose nine values it takes, and off
// without it (the inputs about y then keep theirs). The combinations are
// the file's: none without their block.
void zastosuj(const TPlikDanych& plik, TStanWejscia& stan);

}  // namespace kolvan
