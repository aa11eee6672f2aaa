#pragma once

#include <QImage>
#include <QString>
#include <string>

#include "przebieg/przebieg.h"
#include "wykresy/skroty.h"

namespace kolvan {

// The report's part on bending about both axes (EN 1992-1-1 5.8.9) after
// the analysis about y: the scenarios of 5.8.9 (2) by each method, the
// conditions (5.38a) and (5.38b), the check (5.39) and the exact check
// against the section's Mx–My contour at NEd.

// The Mx–My contour at NEd drawn for the report (white, 640 x 600, both
// axes in the same round steps): MRd,y across, MRd,x upward, the contour
// through the directions in which the section has a resistance, and each
// computed scenario's design point (MEd,y, MEd,x) in its governing sense,
// labelled with the method's abbreviation and the plane of the
// imperfection; a legend under it. Blank without biaxial bending or
// without a contour (not asked for).
QImage obraz_konturu(const TPrzebieg& p);

// The scenarios (`numer_scenariuszy`, e.g. "5.5") with their table and
// steps, then the exact check (`numer_dokladnego`) with the contour
// (`obraz`: a resource name or a data: URI), the verdict and the governing
// scenario. Empty without biaxial bending.
QString html_scenariuszy(const TPrzebieg& p,
                         const std::string& numer_scenariuszy,
                         const std::string& numer_dokladnego,
                         const QString& obraz);

// The verdict in the words of the chapter, with the governing scenario
// and its exact η (plain text): "niespełnione (MNK, imperfekcja y: η =
// 4,533)" / "fails (NC, imperfection y: η = 4,533)".
std::string ocena_dwukierunkowa(const TDwukierunkowe& d, TJezyk j);

}  // namespace kolvan
