#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>
#include <string>

#include "pelzanie/pelzanie.h"
#include "przebieg/przebieg.h"

namespace kolvan {

// The value of --pelzanie, RH/T0/KLASA[/U]: the numbers in the program's
// own syntax (decimal comma) and within the values the calculation takes
// (dziedzina_pelzania), KLASA one of S, N, R, U the perimeter in m.
// Returns the input, or sets `blad` to what is wrong, naming the text given
// and, for a number outside, its interval (in English, as every usage
// error).
std::optional<TDanePelzania> czytaj_pelzanie(const QString& wartosc,
                                             std::string& blad);

// The creep coefficient for the section of one run's input; nothing when
// the file was not loaded. `komunikat` is set instead of the values when
// the calculation refuses the section or raises an error.
struct TPelzaniePliku {
    std::optional<TPelzanie> wynik;
    std::string komunikat;
    std::uint8_t ksztalt = 0;
};
std::optional<TPelzaniePliku> pelzanie_przebiegu(const TPrzebieg& p,
                                                 const TDanePelzania& d);

// The lines for people, after the file's own output: a heading, then
// each step on its line and φ(∞,t0), or the message.
std::string opis_pelzania(const TPelzaniePliku& p, TJezyk jezyk);

// The "pelzanie" object: u [m], h0 [mm], fcm, alfa1, alfa2, alfa3,
// phi_RH, beta_fcm, t0_skor [days], beta_t0 and phi (unrounded); or
// {"komunikat": the message}.
QJsonObject obiekt_pelzania(const TPelzaniePliku& p);

}  // namespace kolvan
