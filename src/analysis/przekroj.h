#pragma once

#include "analysis/unt_struktury.h"

namespace kolvan {

// Centroid of the gross concrete section, upward from mid-height [m];
// 0 for the rectangle and the circle.
double oblicz_os_obojetna(const TPrzekroj& p);

// The section's depth in the plane of bending [m]: h, or 2 r for the
// circle.
double wysokosc_w_plaszczyznie(const TPrzekroj& p);

// Sets Ac, As, Ic and Is (about the horizontal axis through the centroid
// e_c of the same geometry).
void oblicz_przekroj(const TDane& dane, double e_c, TWlasnosci& w);

}  // namespace kolvan
