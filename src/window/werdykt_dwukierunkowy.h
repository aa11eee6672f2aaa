#pragma once

#include <QString>

#include "language/unt_language.h"
#include "przebieg/przebieg.h"
#include "wykresy/skroty.h"

namespace kolvan {

// The verdict of bending about both axes in one line, as the results panel
// and the N–M dialog give it: "Dwukierunkowe: spełnione (η = 0,83, MNK,
// imperfekcja x)", "niespełnione", or why there is none (the section has
// no MRd(θ) in the governing direction, a plane has no moment).
struct TWerdyktDwukierunkowy {
    enum class TStan { spelniony, niespelniony, brak };
    TStan stan = TStan::brak;
    QString wiersz;
};

TWerdyktDwukierunkowy werdykt_dwukierunkowy(const TDwukierunkowe& d,
                                            TJezyk jezyk);

// The abbreviation of a scenario's method is that of the charts' method.
TMetodaWykresu metoda_wykresu_scenariusza(TMetodaScenariusza metoda);

// "MNK, imperfekcja x" / "NC, imperfection in x": how a scenario is named
// in the verdict and on the My–Mz chart.
QString nazwa_scenariusza(const TScenariusz& s, TJezyk jezyk);

}  // namespace kolvan
