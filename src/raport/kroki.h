#pragma once

#include <string>
#include <vector>

#include "przebieg/przebieg.h"
#include "raport/os_zginania.h"
#include "raport/wejscie.h"

namespace kolvan {

// One line of the worked steps. The symbol and the expression are marked
// texts (see znaczniki.h); the value is plain.
struct TKrok {
    std::string symbol;
    std::string klauzula;   // of EN 1992-1-1, or "—"
    std::string wyrazenie;  // the expression with the numbers put in
    std::string wartosc;    // the value with its unit
};

// The steps of one chapter of the calculation, under its title.
struct TGrupaKrokow {
    std::string tytul;
    std::vector<TKrok> kroki;
};

// Every step the run reached (a value that is not NaN), in the order the
// run computed them, in the run's language: materials, section properties,
// effective length and imperfection, the slenderness criterion with the
// verdict, then the first-order moments of a column that is not slender,
// or both methods of a slender one as far as they got. Groups the run did
// not reach are left out. About y (the run on the section turned a
// quarter) Ic, Is and d are the turned section's.
std::vector<TGrupaKrokow> kroki_przebiegu(const TPrzebieg& p,
                                          TOsZginania os = TOsZginania::x);

// The groups of the two methods (part of kroki_przebiegu).
std::vector<TGrupaKrokow> kroki_metod(const TPrzebieg& p, const TUzyteDane& d,
                                      TOsZginania os);

// The section's full width w of the values the run used: the depth of the
// section turned a quarter.
double szerokosc_przekroju(std::uint8_t ksztalt, const TUzyteDane& d);

// The verdict line: "λ = 60,62 > λlim = 35,07" (λ_lim marked), or
// "λ = 28,84 ≤ λlim = 120,75"; empty when the run did not reach it.
std::string werdykt(const TPrzebieg& p);

}  // namespace kolvan
