#pragma once

#include <QString>

#include "language/unt_language.h"
#include "przebieg/przebieg.h"
#include "wykresy/skroty.h"

namespace kolvan {

// The verdict of bending about both axes as the results panel marks it
// (satisfied, not, or no verdict: no scenario checked, or no MRd(θ) in
// the governing direction) with its line, werdykt_dwukierunkowy's, which
// the panel's hint and the N–M dialog show.
struct TWerdyktDwukierunkowy {
    enum class TStan { spelniony, niespelniony, brak };
    TStan stan = TStan::brak;
    QString wiersz;
};

TWerdyktDwukierunkowy stan_dwukierunkowy(const TDwukierunkowe& d, TJezyk jezyk);

// "xy ✓", "xy ✗", "xy ?": the mark of a verdict, as the results panel and
// the dialog of combinations show it.
QString znak_dwukierunkowy(const TWerdyktDwukierunkowy& werdykt);

// "MNK, imperfekcja x" / "NC, imperfection in x": how a scenario is named
// on the Mx–My chart, with the charts' abbreviations of the methods.
QString nazwa_scenariusza_wykresu(const TScenariusz& s, TJezyk jezyk);

}  // namespace kolvan
