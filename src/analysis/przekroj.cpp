#include "analysis/przekroj.h"

#include "analysis/wzory_przekroju.h"

namespace kolvan {

using namespace wzory;

double oblicz_os_obojetna(const TPrzekroj& p)
{
    switch (p.ksztalt) {
        case ksztalt_teownik:
            return e_c_teownika(p).v();
        case ksztalt_dwuteownik:
            return e_c_dwuteownika(p).v();
        default:
            return 0.0;
    }
}

double wysokosc_w_plaszczyznie(const TPrzekroj& p)
{
    return p.ksztalt == ksztalt_kolo ? 2 * p.r : p.h;
}

void oblicz_przekroj(const TDane& dane, double e_c_, TWlasnosci& w)
{
    const Liczba e_c = e_c_;

    Liczba As = 0;
    Liczba Is = 0;
    for (const TPret& pret : dane.prety) {
        As = As + pret.pole;
    }
    for (const TPret& pret : dane.prety) {
        Is = Is + kwadrat(pret.y - e_c) * pret.pole;
    }

    PoleIMoment beton;
    switch (dane.przekroj.ksztalt) {
        case ksztalt_teownik:
            beton = teownik(dane.przekroj, e_c);
            break;
        case ksztalt_dwuteownik:
            beton = dwuteownik(dane.przekroj, e_c);
            break;
        case ksztalt_kolo:
            beton = kolo(dane.przekroj);
            break;
        default:
            beton = prostokat(dane.przekroj);
            break;
    }

    w.As = As.v();
    w.Is = Is.v();
    w.Ac = beton.Ac.v();
    w.Ic = beton.Ic.v();
}

}  // namespace kolvan
