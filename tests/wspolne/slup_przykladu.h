#pragma once

// The worked example's column as the tests of load combinations and of the
// utilisation use it: the rectangle 0,4 x 0,6 with 2 x 12 cm² at
// Y = ±0,25, fck 30, braced, k1 = k2 = 1 typed, the length as given.

#include "datafile/stan_wejscia.h"
#include "pola/pola_wejscia.h"

namespace kolvan::test {

inline TStanWejscia slup_przykladu(const char* L)
{
    TStanWejscia s;
    s.ksztalt = ksztalt_prostokat;
    s.usztywniony = true;
    s.teksty = teksty_startowe();
    TTekstyDanych& t = s.teksty;
    t.fck = "30";
    t.L = L;
    t.k1k2_podane = true;
    t.Teta1_K1 = "1";
    t.Teta2_K2 = "1";
    t.licz_pret = "2";
    t.prety[0] = {"0", "0,25", "12"};
    t.prety[1] = {"0", "-0,25", "12"};
    return s;
}

}  // namespace kolvan::test
