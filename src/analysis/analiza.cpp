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

    try {
        const TMomenty s = metoda_MNS(d, w, mns);
        const TMomenty k = metoda_MNK(d, w, mnk);
        wyniki.rodzaj = TRodzajWyniku::smukly;
        wyniki.MEd1_MNS = s.MEd1;
        wyniki.MEd2_MNS = s.MEd2;
        wyniki.MEde_MNS = s.MEde;
        wyniki.MEd1_MNK = k.MEd1;
        wyniki.MEd2_MNK = k.MEd2;
        wyniki.MEde_MNK = k.MEde;
    } catch (const Blad& e) {
        // The program's own error in either method (a refusal or an
        // arithmetic fault): no moments of either are reported. Anything
        // else (out of memory) is no message for the user to act on and
        // goes on to the application-wide handler.
        wyniki = TWyniki{};
        wyniki.rodzaj = TRodzajWyniku::blad;
        wyniki.komunikat = e.what();
    }
    return wyniki;
}

}  // namespace kolvan
