#pragma once

// The inputs the benchmarks run on: the texts as the window holds them.

#include <cstdint>
#include <string>

#include "analysis/wczytaj_dane.h"
#include "datafile/stan_wejscia.h"

namespace kolvan::bench {

// A value as a field shows it: four decimals with the decimal comma.
std::string tekst_liczby(double wartosc);

// The worked example: fck 30, NEd 3000, k1 = k2 = 0,45 typed, L 14, a
// 0,4 x 0,6 rectangle with 2 x 12 cm² at Y = +-0,25. Slender.
TTekstyDanych przyklad_smukly();

// The worked example with its 24 cm² spread over 50 bars, 25 at each of
// Y = +-0,25 (X within the web of the T and I of the fresh window). The
// same As and Is, so still slender.
TTekstyDanych przyklad_50_pretow();

// The worked example as a circle of radius 0,3 with its 24 cm² over 50
// bars on a ring of radius 0,25: bars at 26 different heights. Slender.
TTekstyDanych przyklad_kolo_50_pretow();

// The fresh window's dimensions with 50 bars of 2 cm² placed for the
// shape: two rows at Y = +-0,25 within the web, or a ring of radius 0,25
// for the circle.
TTekstyDanych przekroj_50_pretow(std::uint8_t ksztalt);

// The n-th of the generated data files: shapes, bar counts, bracing and
// length vary with n, so that some columns are slender and some not.
TStanWejscia stan_pliku(int n);

}  // namespace kolvan::bench
