#pragma once

namespace kolvan {

// What a report writes beyond what every report has.
struct TOpcjeRaportu {
    // With load combinations: the worked steps of every combination in its
    // order, not of the governing one alone.
    bool wszystkie_kombinacje = false;
};

}  // namespace kolvan
