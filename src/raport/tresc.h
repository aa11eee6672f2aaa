#pragma once

#include <QString>

#include "przebieg/przebieg.h"

namespace kolvan {

// The pictures of the chapter on bending about both axes, referenced as
// the others are: the N–M diagram and the moment–curvature curve about y,
// and the Mx–My contour at NEd.
struct TObrazyDwukierunkowe {
    QString krzywa;
    QString krzywa_mk;
    QString kontur;
};

// The whole report of one run as an HTML page, in the run's language: the
// title with the verdict, the outcome as the results panel shows it, the
// input as typed (the section picture referenced as `obraz`: a resource
// name or a data: URI), the worked steps the run reached, and the message
// where it stopped, then the section resistance with its diagram
// (`obraz_krzywej`, referenced as `obraz` is), then the general method with
// its moment–curvature curve (`obraz_krzywej_mk`, the same way); with
// bending about both axes, then the chapter on it: the input about y, the
// analysis about y step by step, its resistance and general method, the
// scenarios of each method and the exact check (`obrazy_y`). Qt's rich
// text and a web browser both read it.
QString html_dokumentu(const TPrzebieg& p, const QString& obraz,
                       const QString& obraz_krzywej = QString(),
                       const QString& obraz_krzywej_mk = QString(),
                       const TObrazyDwukierunkowe& obrazy_y = {});

// The report's title in the run's language.
QString tytul_raportu(const TPrzebieg& p);

}  // namespace kolvan
