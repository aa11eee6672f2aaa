#include "analysis/analiza.h"

#include "analysis/liczba.h"
#include "analysis/metody.h"
#include "analysis/przekroj.h"
#include "analysis/smuklosc.h"
#include "analysis/wzory_smuklosci.h"

namespace kolvan {

TMomenty momenty_pierwszego_rzedu(const TDane& d, const TWlasnosci& w)
{
    return {wzory::M0Ed(d.M01, d.NEd, w.ei).v(),
            wzory::M0Ed(d.M02, d.NEd, w.ei).v(),
            wzory::M0Ed(w.M0e_obl, d.NEd, w.ei).v()};
}

TWyniki analiza(const TDane& d, TWlasnosci& w, TPosrednieMNS& mns,
                TPosrednieMNK& mnk)
{
    w.e_c = oblicz_os_obojetna(d.przekroj);
    oblicz_przekroj(d, w.e_c, w);
    oblicz_dlugosc(d, w);
    oblicz_smuklosc(d, w);

    TWyniki wyniki;
    if (!jest_smukly(w)) {
        // First-order design moments with the imperfection term NEd ei.
        wyniki.rodzaj = TRodzajWyniku::niesmukly;
        wyniki.MEd1_I = wzory::M0Ed(d.M01, d.NEd, w.ei).v();
        wyniki.MEd2_I = wzory::M0Ed(d.M02, d.NEd, w.ei).v();
        return wyniki;
    }

    // Each method on its own: one refusing (a test of its own or an
    // arithmetic fault) leaves the other to run. The program's own errors
    // only; anything else (out of memory) is no message for the user and
    // goes on to the application-wide handler.
    wyniki.rodzaj = TRodzajWyniku::smukly;
    try {
        const TMomenty m = metoda_MNS(d, w, mns);
        wyniki.MNS_gotowe = true;
        wyniki.MEd1_MNS = m.MEd1;
        wyniki.MEd2_MNS = m.MEd2;
        wyniki.MEde_MNS = m.MEde;
    } catch (const Blad& e) {
        wyniki.rodzaj = TRodzajWyniku::blad;
        wyniki.komunikat_MNS = e.what();
        wyniki.komunikat = wyniki.komunikat_MNS;
    }
    try {
        const TMomenty m = metoda_MNK(d, w, mnk);
        wyniki.MNK_gotowe = true;
        wyniki.MEd1_MNK = m.MEd1;
        wyniki.MEd2_MNK = m.MEd2;
        wyniki.MEde_MNK = m.MEde;
    } catch (const Blad& e) {
        wyniki.komunikat_MNK = e.what();
        if (wyniki.rodzaj != TRodzajWyniku::blad) {
            wyniki.rodzaj = TRodzajWyniku::blad;
            wyniki.komunikat = wyniki.komunikat_MNK;
        }
    }
    return wyniki;
}

}  // namespace kolvan
