#pragma once

#include <string>
#include <vector>

#include "pelzanie/pelzanie.h"

namespace kolvan {

// One line of the creep calculation as the dialog, the report and the
// command-line tool show it. Symbol and expression are marked ('_'
// subscript, '^' superscript); the value carries its unit.
struct TKrokPelzania {
    std::string symbol;
    std::string klauzula;
    std::string wyrazenie;  // the expression, then the numbers put in
    std::string wartosc;
    std::string uwaga;  // what the value stands for, or empty
};

// The steps in order, in the language asked for: Ac and u (the shape's
// name and whether u is the whole perimeter or given), h0, fcm, alpha1 to
// alpha3 (noted as unused in phi_RH when fcm <= 35 MPa), phi_RH by (B.3a)
// or (B.3b), beta(fcm), the adjusted t0 with the cement class, beta(t0),
// phi0 and phi(inf, t0). Numbers with the decimal comma.
std::vector<TKrokPelzania> kroki_pelzania(const TPelzanie& w,
                                          std::uint8_t ksztalt, TJezyk jezyk);

// One step on one plain line: "h0 = 2·Ac/u = 2·0,2400/2,000 m = 240,0 mm
// (B.1 (1), (B.6))", a note after the value: "Ac = 0,2400 m², Prostokąt".
std::string wiersz_kroku(const TKrokPelzania& k);

// A marked text with the subscript marks taken out, for plain output:
// "φ_RH" gives "φRH"; a superscript stays as "^".
std::string bez_indeksow(std::string_view tekst);

// A value of the calculation with the decimal comma, `miejsca` decimals.
std::string liczba_pelzania(double x, int miejsca);

// A typed value (RH, t0, fck, a given u) the same way, but with every
// decimal it was typed with where it has more: RH 55,55 is "55,55", not
// "55,6"; 50 stays "50,0".
std::string liczba_wpisana_pelzania(double x, int miejsca);

}  // namespace kolvan
