#include "pelzanie/obwod.h"

#include <numbers>
#include <vector>

#include "analysis/liczba.h"

namespace kolvan {

namespace {

// One rectangle of a section stacked on the Y axis: width and height.
struct TWarstwa {
    Liczba b;
    Liczba t;
};

// The layers of the shape from the top down; a layer of height 0 is left
// out, so that the outline runs straight past it.
std::vector<TWarstwa> warstwy(const TPrzekroj& p)
{
    std::vector<TWarstwa> w;
    const auto dodaj = [&w](double b, Liczba t) {
        if (t > 0) {
            w.push_back({b, t});
        }
    };
    switch (p.ksztalt) {
        case ksztalt_teownik:
            dodaj(p.bd1, p.t1);
            dodaj(p.bs, Liczba(p.h) - p.t1);
            break;
        case ksztalt_dwuteownik:
            dodaj(p.bd1, p.t1);
            dodaj(p.bs, Liczba(p.h) - p.t1 - p.t2);
            dodaj(p.bd2, p.t2);
            break;
        default:
            dodaj(p.bd1, p.h);
            break;
    }
    return w;
}

}  // namespace

bool ksztalt_poprawny(const TPrzekroj& p)
{
    switch (p.ksztalt) {
        case ksztalt_prostokat:
            return p.bd1 > 0 && p.h > 0;
        case ksztalt_teownik:
            return p.bd1 > 0 && p.bs > 0 && p.h > 0 && p.t1 >= 0 && p.t1 <= p.h;
        case ksztalt_dwuteownik:
            return p.bd1 > 0 && p.bd2 > 0 && p.bs > 0 && p.h > 0 && p.t1 >= 0 &&
                   p.t2 >= 0 && (Liczba(p.t1) + p.t2) <= Liczba(p.h);
        case ksztalt_kolo:
            return p.r > 0;
        default:
            return false;
    }
}

double obwod_przekroju(const TPrzekroj& p)
{
    if (p.ksztalt == ksztalt_kolo) {
        return (2 * Liczba(std::numbers::pi) * p.r).v();
    }
    // Top and bottom edges, both sides of every layer, and the steps where
    // one layer is wider than the next.
    const std::vector<TWarstwa> w = warstwy(p);
    if (w.empty()) {
        return 0.0;
    }
    Liczba u = w.front().b + w.back().b;
    for (std::size_t i = 0; i < w.size(); ++i) {
        u = u + 2 * w[i].t;
        if (i + 1 < w.size()) {
            u = u + abs(w[i].b - w[i + 1].b);
        }
    }
    return u.v();
}

}  // namespace kolvan
