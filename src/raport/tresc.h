#pragma once

#include <QString>
#include <functional>

#include "przebieg/przebieg.h"
#include "raport/opcje_raportu.h"

namespace kolvan {

// The pictures of the chapter on bending about both axes, referenced as
// the others are: the N–M diagram and the moment–curvature curve about y,
// and the Mx–My contour at NEd.
struct TObrazyDwukierunkowe {
    QString krzywa;
    QString krzywa_mk;
    QString kontur;
};

// The pictures of one run's chapters, each a resource name or a data: URI:
// the section, the N–M diagram, the moment–curvature curve of the general
// method and those of bending about both axes.
struct TObrazyPrzebiegu {
    QString przekroj;
    QString krzywa;
    QString krzywa_mk;
    TObrazyDwukierunkowe y;
};

// The pictures of a run the report writes: the run itself (`kombinacja`
// -1), or the run of its combination `kombinacja`.
using TObrazyRaportu =
    std::function<TObrazyPrzebiegu(const TPrzebieg& przebieg, int kombinacja)>;

// The whole report of one run as an HTML page, in the run's language: the
// title with the verdict, the outcome as the results panel shows it, the
// input as typed (the section picture), the worked steps the run reached,
// and the message where it stopped, then the section resistance with its
// diagram, then the general method with its moment–curvature curve; with
// bending about both axes, then the chapter on it: the input about y, the
// analysis about y step by step, its resistance and general method, the
// scenarios of each method and the exact check. With load combinations
// (kombinacje_raportu), first the table of every combination, then all
// that of the governing combination's run (with `opcje`, of every
// combination's run in turn, each under its heading). The pictures of
// each run written come from `obrazy`. Qt's rich text and a web browser
// both read it.
QString html_dokumentu(const TPrzebieg& p, const TObrazyRaportu& obrazy,
                       const TOpcjeRaportu& opcje = {});

// The report's title in the run's language.
QString tytul_raportu(const TPrzebieg& p);

}  // namespace kolvan
