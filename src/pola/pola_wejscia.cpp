#include "pola/pola_wejscia.h"

#include <stdexcept>

namespace kolvan {

std::string_view TPodpis::tekst(TJezyk jezyk) const
{
    return staly != nullptr ? std::string_view(staly)
                            : kolvan::tekst(para, jezyk);
}

const TPoleWejscia& pole_wejscia(std::string TTekstyDanych::*tekst)
{
    for (const TPoleWejscia& p : pola_wejscia) {
        if (p.tekst == tekst) {
            return p;
        }
    }
    throw std::invalid_argument("no input field holds this text");
}

const TPoleWejscia* pole_kontrolki(std::string_view kontrolka)
{
    for (const TPoleWejscia& p : pola_wejscia) {
        if (kontrolka == p.kontrolka) {
            return &p;
        }
    }
    return nullptr;
}

TTekstyDanych teksty_startowe()
{
    TTekstyDanych t;
    for (const TPoleWejscia& p : pola_wejscia) {
        t.*p.tekst = p.poczatkowy;
    }
    return t;
}

}  // namespace kolvan
