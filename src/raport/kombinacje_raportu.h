#pragma once

#include <QString>
#include <cstddef>
#include <vector>

#include "przebieg/przebieg.h"
#include "raport/przebieg_wykresow.h"

namespace kolvan {

// The report's part on load combinations: the table of every row with the
// governing one marked, and the headings of the rows' worked steps.

// The run's combinations when the report is written by them: the input has
// rows and their run was not cancelled; nothing otherwise (then the report
// is that of the run's own input alone).
const TPrzebiegKombinacji* kombinacje_raportu(const TPrzebieg& p);

// The rows whose worked steps the report writes, in their order: every
// row (`wszystkie`), or the governing one; the first row when no row
// has a utilisation.
std::vector<std::size_t> wiersze_krokow(const TPrzebiegKombinacji& k,
                                        bool wszystkie);

// The chapter on the combinations under its heading: one row per
// combination (its number, name, NEd and end moments as typed, λ against
// λlim in each plane, the design moment of each method in each plane, the
// utilisation η and, with bending about both axes, its verdict; a refused
// row its message instead), the governing row in bold behind a marker;
// then which row governs and why, what η and MEd are, and whose worked
// steps follow (`wszystkie`: every row's).
QString html_kombinacji(const TPrzebieg& p, const TPrzebiegKombinacji& k,
                        bool wszystkie);

// The heading above the worked steps of row `i`: "Kombinacja 3: max M
// (miarodajna)".
QString naglowek_kombinacji(const TPrzebiegKombinacji& k, std::size_t i,
                            TJezyk j);

}  // namespace kolvan
