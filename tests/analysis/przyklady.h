#pragma once

// Input sets shared by the core tests.

#include <cmath>
#include <cstdint>
#include <exception>
#include <string>

#include "analysis/analiza.h"
#include "analysis/wczytaj_dane.h"
#include "pola/pola_wejscia.h"

namespace kolvan::test {

// The worked example of the nominal stiffness and nominal curvature
// methods: fck 30, rectangle 0,4 x 0,6, 2 x 12 cm² at y = +-0,25, NEd 3000,
// fi_ef = 1,5 * 0,7, M01 10, M02 30, l0 = 10,5 m from typed k1 = k2.
// Braced: L = 14, k = 0,45 gives l0 = 7 * sqrt(1,5 * 1,5).
// Unbraced: L = 5,25, k = 0,6 gives l0 = 5,25 * sqrt(1 + 5 * 0,6).
inline TTekstyDanych przyklad_roboczy(bool usztywniony)
{
    TTekstyDanych t = teksty_startowe();
    t.fck = "30";
    t.NEd = "3000";
    t.k1k2_podane = true;
    t.L = usztywniony ? "14" : "5,25";
    t.Teta1_K1 = t.Teta2_K2 = usztywniony ? "0,45" : "0,6";
    t.licz_pret = "2";
    t.prety[0] = {"0", "0,25", "12"};
    t.prety[1] = {"0", "-0,25", "12"};
    return t;
}

// Rounds to the given number of significant digits, as values are printed.
inline double znaczace(double x, int cyfr)
{
    if (x == 0) {
        return 0;
    }
    const double skala =
        std::pow(10.0, cyfr - 1 - std::floor(std::log10(std::fabs(x))));
    return std::round(x * skala) / skala;
}

// One run as the Calculate command performs it: wczytaj_dane, then on
// success analiza. Errors are let through.
struct Przebieg {
    TStruktury s;
    TWczytanie wczytanie;
    TWyniki wyniki;
};

inline Przebieg uruchom(const TTekstyDanych& t, bool usztywniony = true,
                        std::uint8_t ksztalt = ksztalt_prostokat)
{
    Przebieg p;
    p.s.dane.usztywniony = usztywniony;
    p.s.dane.przekroj.ksztalt = ksztalt;
    p.wczytanie = wczytaj_dane(t, reguly_wejscia, p.s.dane, p.s.wlasnosci);
    if (p.wczytanie.poprawne) {
        p.wyniki = analiza(p.s.dane, p.s.wlasnosci, p.s.mns, p.s.mnk);
    }
    return p;
}

// The message of the error the run raises, or "" when it raises none.
template <typename F>
std::string komunikat_bledu(F&& dzialanie)
{
    try {
        dzialanie();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

}  // namespace kolvan::test
