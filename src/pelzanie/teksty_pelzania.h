#pragma once

#include <string_view>

#include "language/tekst_dwujezyczny.h"

namespace kolvan {

// A text of the creep calculation in Polish and in English.
using TTekstPelzania = TTekstDwujezyczny;

namespace pelzanie_tekst {

// Messages for input the calculation refuses; the values' interval and
// unit follow ("... w przedziale [0; 100] %").
inline constexpr TTekstPelzania zla_wilgotnosc{
    "wilgotność względna RH musi leżeć w przedziale",
    "relative humidity RH must lie in"};
inline constexpr TTekstPelzania zly_wiek{
    "wiek betonu w chwili obciążenia t0 musi leżeć w przedziale",
    "age of concrete at loading t0 must lie in"};
inline constexpr TTekstPelzania zly_obwod{
    "obwód wysychający u musi leżeć w przedziale",
    "perimeter exposed to drying u must lie in"};
inline constexpr TTekstPelzania brak_pola{
    "przekrój nie ma pola, popraw jego wymiary",
    "the section has no area, correct its dimensions"};
inline constexpr TTekstPelzania zla_klasa{
    "klasa cementu musi być jedną z S, N, R",
    "cement class must be one of S, N, R"};

// Notes beside the steps.
inline constexpr TTekstPelzania nieuzywane{"nie wchodzi do φ_RH, f_cm ≤ 35 MPa",
                                           "not used in φ_RH, f_cm ≤ 35 MPa"};
inline constexpr TTekstPelzania cement{"cement", "cement"};
inline constexpr TTekstPelzania tylko_beta_H{"wchodzi tylko do β_H",
                                             "enters β_H only"};
inline constexpr TTekstPelzania obwod_calosci{"obwód całego przekroju",
                                              "whole perimeter of the section"};
inline constexpr TTekstPelzania obwod_podany{"podany przez użytkownika",
                                             "given by the user"};
inline constexpr TTekstPelzania doby{"dni", "days"};

}  // namespace pelzanie_tekst

}  // namespace kolvan
