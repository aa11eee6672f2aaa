#include "analysis/wczytaj_dane.h"

#include <algorithm>
#include <cmath>

#include "analysis/materialy.h"
#include "analysis/skladnia.h"

namespace kolvan {

void czytaj_wymiar(const TTekstyDanych& teksty, TPrzekroj& przekroj,
                   const TPoleWymiaru& pole)
{
    przekroj.*pole.wymiar = liczba_lub(teksty.*pole.tekst, pole.zastepcza);
}

double czytaj_fck(const TTekstyDanych& teksty)
{
    return liczba_lub(teksty.fck, 50);
}

TWczytanie wczytaj_dane(const TTekstyDanych& t, TPolaWymiarow wymiary, TDane& d,
                        TWlasnosci& w)
{
    // 1. The seven dimensions, whatever the shape; each falls back to the
    //    field's initial value when its text is not a number.
    for (const TPoleWymiaru& pole : wymiary) {
        czytaj_wymiar(t, d.przekroj, pole);
    }

    // 2. Materials.
    d.fck = czytaj_fck(t);
    d.wsp = liczba_lub(t.wsp, 1.4);
    d.fyd = liczba_lub(t.fyd, 435);
    d.Es = liczba_lub(t.Es, 200);
    oblicz_materialy(d, w);

    // 3. End moments: abs(M02) >= abs(M01) (EN 1992-1-1 5.8.3.1 (1)).
    d.M01 = liczba_lub(t.M01, 10);
    d.M02 = liczba_lub(t.M02, 30);
    if (std::fabs(d.M02) < std::fabs(d.M01)) {
        return {false, komunikat_momenty, {}};
    }

    // 4. End rotations, or k1 and k2 as typed.
    d.teta1_k1 = liczba_lub(t.Teta1_K1, 0.1);
    d.teta2_k2 = liczba_lub(t.Teta2_K2, 0.1);
    d.k1k2_podane = t.k1k2_podane;

    // 5. Length, loads and creep. M0e is read also while its field is
    //    disabled.
    d.L = liczba_lub(t.L, 5);
    d.NEd = liczba_lub(t.NEd, 300);
    d.pelz = liczba_lub(t.pelz, 1.5);
    d.Md_Mc = liczba_lub(t.Md_Mc, 0.7);
    d.M0e = liczba_lub(t.M0e, 0);
    d.bez_obc_poprz = t.bez_obc_poprz;

    // 6. The bar count. The window keeps it within 1 to 50; any other
    //    source is bounded to the rows that exist.
    const std::int32_t licz_pret = calkowita_scisle(t.licz_pret);
    d.licz_pret = std::clamp<std::int32_t>(
        licz_pret, 0, static_cast<std::int32_t>(t.prety.size()));

    // 7. The bars, row by row: X, Y, then the area in cm² held in m².
    d.prety.resize(static_cast<std::size_t>(d.licz_pret));
    for (std::size_t i = 0; i < d.prety.size(); ++i) {
        TPret& pret = d.prety[i];
        pret.x = liczba_scisle(t.prety[i].x);
        pret.y = liczba_scisle(t.prety[i].y);
        pret.pole = liczba_scisle(t.prety[i].pole) / 10000;
    }

    // 8. With transverse load the equivalent moment must be typed.
    if (!d.bez_obc_poprz && d.M0e < 0.00001) {
        return {false, std::string(tekst(para_m0e_dodatnia, t.jezyk)),
                TFokus::M0e};
    }
    return {};
}

}  // namespace kolvan
