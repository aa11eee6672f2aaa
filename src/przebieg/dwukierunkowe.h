#pragma once

#include <string>

#include "analysis/unt_struktury.h"
#include "language/unt_language.h"
#include "przebieg/przebieg.h"

namespace kolvan {

// The checks of bending about both axes, EN 1992-1-1 5.8.9, after the runs
// about x (`x`, on `dane_x`) and about y (`d.y`, on `dane_y`, the section
// turned a quarter): each plane once more without its imperfection, the
// scenarios of 5.8.9 (2) for each method, (5.38a), (5.38b), (5.39) and the
// exact check against the section's resistance in the direction of the
// design moment; the verdict. Fills `d` but its run about y.
void sprawdz_dwukierunkowe(const TDane& dane_x, const TPrzebieg& x,
                           const TDane& dane_y, TJezyk jezyk,
                           const TOpcjePrzebiegu& opcje, TDwukierunkowe& d);

// A scenario's name: "MNK, imperfekcja x" / "MNK, imperfection x".
std::string nazwa_scenariusza(const TScenariusz& s, TJezyk jezyk);

// What decides a scenario: "η = 0,834" of its exact check, why the
// section has no MRd(θ) there, or why it has no moments or no resistance
// of a plane (the scenario's message).
std::string ocena_scenariusza(const TScenariusz& s);

// The verdict in one line: "Zginanie dwukierunkowe: spełnione (MNK,
// imperfekcja y: η = 0,834)" / "Biaxial bending: not satisfied (…)"; the
// scenario named is the governing one (a scenario that cannot pass before
// every other), with what decides it (ocena_scenariusza).
std::string werdykt_dwukierunkowy(const TDwukierunkowe& d, TJezyk jezyk);

// (5.38a) in one line: "λx = 60,62, λy = 102,43: (5.38a) niespełniony".
std::string wiersz_538a(const TDwukierunkowe& d, TJezyk jezyk);

// One scenario in one line: its method and imperfection plane, the design
// moments, the uniaxial η, (5.38b), (5.39) with a, θ, MRd(θ) and the exact
// η, its verdict; or why it was not checked.
std::string wiersz_scenariusza(const TScenariusz& s, TJezyk jezyk);

}  // namespace kolvan
