#include "wykresy/etykiety.h"

#include <algorithm>

namespace kolvan {

bool TProstokat::przecina(const TProstokat& inny) const
{
    return x < inny.x + inny.szerokosc && inny.x < x + szerokosc &&
           y < inny.y + inny.wysokosc && inny.y < y + wysokosc;
}

std::vector<TProstokat> rozmiesc_etykiety(
    const std::vector<TEtykietaPunktu>& punkty, double odstep)
{
    std::vector<TProstokat> polozone;
    polozone.reserve(punkty.size());
    // Two labels side by side keep a gap between them.
    const auto wolne = [&](const TProstokat& r) {
        const TProstokat z_odstepem{r.x - odstep, r.y, r.szerokosc + 2 * odstep,
                                    r.wysokosc};
        for (const TProstokat& q : polozone) {
            if (z_odstepem.przecina(q)) {
                return false;
            }
        }
        return true;
    };
    for (const TEtykietaPunktu& p : punkty) {
        TProstokat prawa{p.x + odstep, p.y - odstep - p.wysokosc, p.szerokosc,
                         p.wysokosc};
        TProstokat lewa = prawa;
        lewa.x = p.x - odstep - p.szerokosc;
        // Right of the point, else left of it, else a row higher: above
        // the labels in the way on the right. The top only goes up,
        // so the search ends.
        while (!wolne(prawa) && !wolne(lewa)) {
            double y = prawa.y;
            for (const TProstokat& q : polozone) {
                const TProstokat z_odstepem{prawa.x - odstep, prawa.y,
                                            prawa.szerokosc + 2 * odstep,
                                            prawa.wysokosc};
                if (z_odstepem.przecina(q)) {
                    y = std::min(y, q.y - prawa.wysokosc);
                }
            }
            prawa.y = y;
            lewa.y = y;
        }
        polozone.push_back(wolne(prawa) ? prawa : lewa);
    }
    return polozone;
}

}  // namespace kolvan
