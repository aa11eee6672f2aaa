#include "wykresy/etykiety.h"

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
    for (const TEtykietaPunktu& p : punkty) {
        TProstokat r{p.x + odstep, p.y - odstep - p.wysokosc, p.szerokosc,
                     p.wysokosc};
        // Two labels side by side keep a gap between them.
        const auto z_odstepem = [&](const TProstokat& q) {
            return TProstokat{q.x - odstep, q.y, q.szerokosc + 2 * odstep,
                              q.wysokosc};
        };
        // Each move puts the box wholly above one it covered, so its top
        // only goes up and the search ends.
        for (bool przesuniety = true; przesuniety;) {
            przesuniety = false;
            for (const TProstokat& q : polozone) {
                if (z_odstepem(r).przecina(q)) {
                    r.y = q.y - r.wysokosc;
                    przesuniety = true;
                }
            }
        }
        polozone.push_back(r);
    }
    return polozone;
}

}  // namespace kolvan
