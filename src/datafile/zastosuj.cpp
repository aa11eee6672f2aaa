#include "datafile/zastosuj.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "datafile/uklad_pliku.h"

namespace kolvan {

void zastosuj(const TPlikDanych& plik, TStanWejscia& stan)
{
    stan.ksztalt = plik.ksztalt;
    if (plik.usztywnienie == 0) {
        stan.usztywniony = false;
    } else if (plik.usztywnienie == 1) {
        stan.usztywniony = true;
    }

    TTekstyDanych& t = stan.teksty;
    t.bez_obc_poprz = plik.bez_obc_poprz;
    t.k1k2_podane = plik.k1k2_podane;
    for (std::size_t i = 0; i < pola_linii.size(); ++i) {
        t.*pola_linii[i].tekst = plik.pola[i];
    }

    // The count as the up-down shows it ("+07" read is 7); reading has
    // refused any count outside 1..50.
    t.licz_pret = std::to_string(plik.licz_pret);
    const std::size_t wierszy = std::min(plik.prety.size(), t.prety.size());
    std::copy_n(plik.prety.begin(), wierszy, t.prety.begin());

    // A file without the block is bending about x alone; the inputs
    // about y keep their texts for when the switch is turned on again.
    t.dwukierunkowe = plik.dwukierunkowe;
    if (plik.dwukierunkowe) {
        t.kierunek_y = plik.kierunek_y;
    }
    // A file without the block of combinations is one load case, the
    // fields'.
    t.kombinacje = plik.kombinacje;
}

}  // namespace kolvan
