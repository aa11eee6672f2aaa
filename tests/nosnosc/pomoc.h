#pragma once

// Sections shared by the tests of the section resistance and of the general
// method, which integrates over the same outline.

#include "analysis/unt_struktury.h"

namespace kolvan::test {

// A rectangle b × h (m).
inline TPrzekroj prostokat(double b, double h)
{
    TPrzekroj p;
    p.ksztalt = ksztalt_prostokat;
    p.bd1 = b;
    p.h = h;
    return p;
}

}  // namespace kolvan::test
