#pragma once

#include <QString>
#include <limits>
#include <optional>

#include "language/unt_language.h"
#include "przebieg/przebieg.h"
#include "window/werdykt_dwukierunkowy.h"

namespace kolvan {

// One load combination's run as its row in the dialog of combinations
// shows it; kept instead of the whole run, so a thousand rows stay small.
struct TWynikKombinacji {
    // The run's message: a refusal, a method's error or an error of the
    // analysis (in the run's language); empty when it had none.
    QString komunikat;
    bool odrzucony = false;  // refused or stopped: no numbers at all
    // λ and λlim of each plane; NaN where not reached (about y only with
    // bending about both axes).
    static constexpr double brak = std::numeric_limits<double>::quiet_NaN();
    double lambda_x = brak, lambda_lim_x = brak;
    double lambda_y = brak, lambda_lim_y = brak;
    // The plane whose design moments are shown, 'x' or 'y': with bending
    // about both axes the one of the larger utilisation.
    char plaszczyzna = 'x';
    // MEd of each outcome in that plane [kNm]: the first-order moment of a
    // column that is not slender, the nominal methods, the general method.
    std::optional<double> MEd_I, MEd_MNS, MEd_MNK, MEd_MO;
    // The row's utilisation (wytezenie) and the smallest γu of the general
    // method over the planes.
    std::optional<double> eta;
    std::optional<double> gamma_u;
    // With bending about both axes: its verdict.
    std::optional<TWerdyktDwukierunkowy> dwukierunkowe;
    bool miarodajna = false;  // the governing row of its run
};

// The row's numbers and message from its run.
TWynikKombinacji wynik_kombinacji(const TWierszKombinacji& wiersz,
                                  bool miarodajna);

}  // namespace kolvan
