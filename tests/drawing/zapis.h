#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "analysis/bledy.h"
#include "drawing/plotno_zapis.h"

// Reading a recorded picture back: the outline's vertices and the boxes of
// the ellipses, so that a test compares them with the pixel lists it
// expects.

namespace kolvan {

inline void PrintTo(const TPrymityw& p, std::ostream* wyjscie)
{
    *wyjscie << opis(p);
}

struct Punkt {
    std::int32_t x = 0;
    std::int32_t y = 0;

    friend bool operator==(const Punkt&, const Punkt&) = default;
    friend void PrintTo(const Punkt& p, std::ostream* wyjscie)
    {
        *wyjscie << '(' << p.x << ", " << p.y << ')';
    }
};

struct Pudelko {
    Punkt rog1;
    Punkt rog2;

    friend bool operator==(const Pudelko&, const Pudelko&) = default;
    friend void PrintTo(const Pudelko& p, std::ostream* wyjscie)
    {
        PrintTo(p.rog1, wyjscie);
        *wyjscie << '-';
        PrintTo(p.rog2, wyjscie);
    }
};

// The polyline drawn in black: where the pen moved to, then where each
// line ended.
inline std::vector<Punkt> obrys(const std::vector<TPrymityw>& prymitywy)
{
    std::vector<Punkt> wierzcholki;
    for (const TPrymityw& p : prymitywy) {
        const bool wielokat = p.rodzaj == TPrymityw::Rodzaj::przesuniecie ||
                              p.rodzaj == TPrymityw::Rodzaj::linia;
        if (wielokat && p.pioro == kolor_czarny) {
            wierzcholki.push_back({p.x2, p.y2});
        }
    }
    return wierzcholki;
}

// The ellipses drawn with this brush (nothing: a clear brush).
inline std::vector<Pudelko> elipsy(const std::vector<TPrymityw>& prymitywy,
                                   std::optional<TKolor> pedzel)
{
    std::vector<Pudelko> pudelka;
    for (const TPrymityw& p : prymitywy) {
        if (p.rodzaj == TPrymityw::Rodzaj::elipsa && p.pedzel == pedzel) {
            pudelka.push_back({{p.x1, p.y1}, {p.x2, p.y2}});
        }
    }
    return pudelka;
}

// The bars: lime ellipses.
inline std::vector<Pudelko> prety(const std::vector<TPrymityw>& prymitywy)
{
    return elipsy(prymitywy, kolor_limonkowy);
}

// Only the white background was painted.
inline std::vector<TPrymityw> samo_tlo(std::int32_t W, std::int32_t H)
{
    return {{TPrymityw::Rodzaj::wypelnienie, 0, 0, W, H, "", kolor_czarny,
             kolor_bialy}};
}

// The message of the error the action raises; empty when it raises none.
template <typename Dzialanie>
std::string blad(Dzialanie&& dzialanie)
{
    try {
        dzialanie();
    } catch (const Blad& e) {
        return e.what();
    }
    return {};
}

}  // namespace kolvan
