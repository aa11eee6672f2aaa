/*
 * Fills the material values in order: Ecm is derived from the fcm set just before it.
 */
#include "analysis/materialy.h"

#include "analysis/wzory_materialow.h"

namespace kolvan {

void oblicz_materialy(const TDane& dane, TWlasnosci& w)
{
    w.fcd = wzory::fcd(dane.fck, dane.wsp).v();
    w.fcm = wzory::fcm(dane.fck).v();
    w.Ecm = wzory::Ecm(w.fcm).v();
    w.eps_yd = wzory::eps_yd(dane.fyd, dane.Es).v();
}

}  // namespace kolvan
