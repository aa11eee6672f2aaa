#pragma once

#include <QImage>
#include <QString>

#include "przebieg/przebieg.h"
#include "raport/os_zginania.h"

namespace kolvan {

// The report's chapter on the section resistance (EN 1992-1-1 6.1).

// The N–M interaction diagram of the run drawn for the report (white,
// 640 x 500, axes in round steps): the closed curve (M across, N upward),
// NRd,max and NRd,min, the line N = NEd with MRd of both senses, the
// design point (MEd, NEd) of each outcome and, when the general method ran,
// its load path from γ = 0 to γu and its design point, each point labelled
// with its abbreviation (wykresy/skroty.h), no label over another; a
// legend under it; blank when the run has no curve.
QImage obraz_krzywej(const TPrzebieg& p);

// The chapter on the section resistance under its heading (`naglowek`,
// HTML: "3. Nośność przekroju" / "3. Section resistance" about x): the
// diagram (`obraz`: a resource name or a data: URI), then the steps: the
// concrete parameters of Table 3.1, NRd,min and NRd,max, the governing
// strain plane at NEd in each sense (region, x, strains at the top and
// bottom fibres, concrete and steel forces) with MRd, e0, and per outcome
// MEd and η with its verdict; or why there is no resistance. Empty when
// the run gave no moments. About y the top and bottom are the sides X > 0
// and X < 0 of the turned section, its depth the full width w.
QString html_nosnosci(const TPrzebieg& p, const QString& obraz,
                      const QString& naglowek, TOsZginania os = TOsZginania::x);

}  // namespace kolvan
