#pragma once

#include <QString>

#include "przebieg/przebieg.h"

namespace kolvan {

// The whole report of one run as an HTML page, in the run's language: the
// title with the verdict, the outcome as the results panel shows it, the
// input as typed (the section picture referenced as `obraz`: a resource
// name or a data: URI), the worked steps the run reached, and the message
// where it stopped, then the section resistance with its diagram
// (`obraz_krzywej`, referenced as `obraz` is), then the general method with
// its moment–curvature curve (`obraz_krzywej_mk`, the same way). Qt's rich
// text and a web browser both read it.
QString html_dokumentu(const TPrzebieg& p, const QString& obraz,
                       const QString& obraz_krzywej = QString(),
                       const QString& obraz_krzywej_mk = QString());

// The report's title in the run's language.
QString tytul_raportu(const TPrzebieg& p);

}  // namespace kolvan
