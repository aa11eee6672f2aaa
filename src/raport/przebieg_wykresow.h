#pragma once

#include <cstddef>
#include <string>

#include "przebieg/przebieg.h"

namespace kolvan {

// What the report and the window's N–M dialog show of a run with load
// combinations, in plain text (the definitions are in
// kombinacje_raportu.cpp).

// Row `i` named as the heading above its worked steps: "Kombinacja 3: max
// M (miarodajna)"; the N–M dialog names the row it shows so.
std::string nazwa_kombinacji(const TPrzebiegKombinacji& k, std::size_t i,
                             TJezyk j);

// What the report (and the N–M dialog) says of an input with combinations
// whose run was cancelled: what follows is the run of the loads in the
// fields alone, not the governing combination's.
std::string uwaga_bez_kombinacji(TJezyk j);

// The run whose diagrams the report draws (of the rows, the one whose
// worked steps it gives first: the governing one) and the N–M dialog
// shows, with what it is: a combination's name, the note above, or
// nothing for an input without combinations (then the run itself). The
// run referred to lives in `p`.
struct TPrzebiegWykresow {
    const TPrzebieg& przebieg;
    std::string opis;
};
TPrzebiegWykresow przebieg_wykresow(const TPrzebieg& p);

}  // namespace kolvan
