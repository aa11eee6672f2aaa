#pragma once

#include <cstdint>

#include "analysis/wczytaj_dane.h"
#include "pola/pola_wejscia.h"

namespace kolvan {

// Everything the data file saves: the shape index, the braced choice and
// the texts and flags of the input fields. The defaults are the window as
// it opens. The language in the texts is not part of the file.
struct TStanWejscia {
    std::uint8_t ksztalt = 0;  // 0 rectangle, 1 T, 2 I, 3 circle
    bool usztywniony = true;
    TTekstyDanych teksty = teksty_startowe();
};

}  // namespace kolvan
