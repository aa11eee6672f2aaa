#pragma once

#include <QImage>
#include <QString>

#include "przebieg/przebieg.h"
#include "raport/os_zginania.h"

namespace kolvan {

// The report's chapter on the general method (EN 1992-1-1 5.8.6).

// The moment–curvature curve at NEd in the governing sense drawn for the
// report (white, 640 x 440, axes in round steps): κ across in 1/m, as
// every curvature of the report, M upward, the first-order moment
// M0 and, when the column carries the design load, its mid-length point
// (κm, MEd) labelled; blank when the run has no curve.
QImage obraz_krzywej_mk(const TPrzebieg& p);

// The chapter on the general method under its heading (`naglowek`, HTML:
// "4. Metoda ogólna" / "4. General method" about x): the model column,
// the material laws of 5.8.6 (3) and (4), the curve (`obraz`: a resource
// name or a data: URI), the column's solution in both senses of M0 with
// γu, and the methods side by side with the one that governs; or why the
// method gives no moment. Empty when the run did not reach the methods.
// About y the senses name the sides X > 0 and X < 0 they compress.
QString html_metody_ogolnej(const TPrzebieg& p, const QString& obraz,
                            const QString& naglowek,
                            TOsZginania os = TOsZginania::x);

}  // namespace kolvan
