#include "nosnosc/dwukierunkowa.h"

// Placeholder until the biaxial model lands: no direction has a point.

namespace kolvan {

TModelDwukierunkowy::TModelDwukierunkowy(const TDane& dane, double e_c)
    : prawo_betonu_(1, 0.002, 2), prawo_stali_(200000, 435), e_c_(e_c)
{
    (void)dane;
}

TPunktKonturu TModelDwukierunkowy::punkt(double NEd, double teta) const
{
    (void)NEd;
    TPunktKonturu p;
    p.kat = teta;
    return p;
}

std::vector<TPunktKonturu> TModelDwukierunkowy::kontur(double NEd) const
{
    std::vector<TPunktKonturu> k;
    for (int i = 0; i < 72; ++i) {
        k.push_back(punkt(NEd, 5.0 * i));
    }
    return k;
}

}  // namespace kolvan
