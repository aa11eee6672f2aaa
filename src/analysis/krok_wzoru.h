#pragma once

#include <string_view>

namespace kolvan {

// One step of the calculation as a reader checks it, kept beside the
// function that computes it (the wzory_*.h headers), so that the report
// and any other printout read it from there instead of restating it.
//
// The symbol and the expression are marked texts: '_' sets the letters and
// digits after it as a subscript ("f_cd", "M_0Ed1"), '^' the letters,
// digits and commas after it as a superscript ("(f_cm/10)^0,3").
struct TKrokWzoru {
    std::string_view symbol;
    // The clause of EN 1992-1-1 with its expression number where it has
    // one ("§5.8.3.1(1), (5.13N)"); a table as "Table 3.1"; "—" for the
    // section's own geometry, which no clause states.
    std::string_view klauzula;
    // The expression in symbols ("20·A·B·C/√n"); empty for a check, whose
    // line is the comparison itself.
    std::string_view wyrazenie;
};

}  // namespace kolvan
