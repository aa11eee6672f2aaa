#pragma once

namespace kolvan {

// An axis of a chart with round steps, as an engineer reads a diagram:
// the step is 1, 2, 2,5 or 5 times a power of ten and both ends are
// multiples of it, so every tick is a round number.
struct TPodzialka {
    double krok = 1;
    long long pierwsza = 0;  // the first tick is pierwsza · krok
    int kreski = 2;          // ticks, both ends included
    int miejsca = 0;         // decimals that write every tick exactly

    // Tick i, from 0 to kreski − 1 (a whole multiple of the step, so 0 is
    // exactly 0).
    double kreska(int i) const;
    double poczatek() const { return kreska(0); }
    double koniec() const { return kreska(kreski - 1); }
};

// The axis with the smallest round step that covers [a, b] with at most
// `najwiecej` ticks (3 when fewer are asked for). When a equals b the
// axis covers a tenth of a's size either side of it (a unit around 0).
// a and b are finite.
TPodzialka podzialka(double a, double b, int najwiecej);

}  // namespace kolvan
