#pragma once

#include <string_view>

#include "language/tekst_dwujezyczny.h"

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
    // line is the comparison itself, and for a value read from a table.
    // "{}" marks a place where a printout puts a number of the run (the
    // value the table's expression gave, a family's largest N). For a
    // value no expression gives (found by iteration, taken from another
    // step), what the value is, in words.
    std::string_view wyrazenie;
};

// A step whose texts read differently in Polish and in English (a clause
// citing "tabl. 3.1" / "Table 3.1", a value described in words).
struct TKrokWzoruDwujezyczny {
    TTekstDwujezyczny symbol;
    TTekstDwujezyczny klauzula;
    TTekstDwujezyczny wyrazenie;

    // The step in one language.
    constexpr TKrokWzoru operator()(TJezyk jezyk) const
    {
        return {symbol(jezyk), klauzula(jezyk), wyrazenie(jezyk)};
    }
};

// A text that reads the same in both languages (a symbol, a clause).
constexpr TTekstDwujezyczny w_obu(std::string_view tekst)
{
    return {tekst, tekst};
}

}  // namespace kolvan
