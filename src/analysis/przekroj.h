#pragma once

#include "analysis/unt_struktury.h"

namespace kolvan {

// Centroid of the gross concrete section, upward from mid-height [m];
// 0 for the rectangle and the circle, and for every turned section.
double oblicz_os_obojetna(const TPrzekroj& p);

// The section's full width along X [m]: b, max(bd, bs) of the T,
// max(bd1, bd2, bs) of the I, 2 r.
double szerokosc_calkowita(const TPrzekroj& p);

// The section's depth in the plane of bending [m]: h, or 2 r for the
// circle; of a turned section its full width.
double wysokosc_w_plaszczyznie(const TPrzekroj& p);

// The input of bending about the section's vertical axis y from the
// input about x: the section turned a quarter anticlockwise and each bar
// (X, Y) at (-Y, X) of the turned frame; every other value as given.
TDane obroc_o_cwierc(const TDane& dane);

// Sets Ac, As, Ic and Is (about the horizontal axis through the centroid
// e_c of the same geometry; of a turned section about the vertical axis).
void oblicz_przekroj(const TDane& dane, double e_c, TWlasnosci& w);

}  // namespace kolvan
