#pragma once

#include "analysis/unt_struktury.h"

namespace kolvan {

// Sets fcd, fcm, Ecm and eps_yd from fck, wsp, fyd and Es.
void oblicz_materialy(const TDane& dane, TWlasnosci& w);

}  // namespace kolvan
