#include "analysis/analiza.h"

#include <exception>

#include "analysis/liczba.h"
#include "analysis/metody.h"
#include "analysis/przekroj.h"
#include "analysis/smuklosc.h"

namespace kolvan {

TMomenty momenty_pierwszego_rzedu(const TDane& d, const TWlasnosci& w)
{
    const Liczba M01 = d.M01, M02 = d.M02, M0e = w.M0e_obl, NEd = d.NEd,
                 ei = w.ei;
    return {(abs(M01) + NEd * ei).v(), (abs(M02) + NEd * ei).v(),
            (abs(M0e) + NEd * ei).v()};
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
        const Liczba M01 = d.M01, M02 = d.M02, NEd = d.NEd, ei = w.ei;
        wyniki.rodzaj = TRodzajWyniku::niesmukly;
        wyniki.MEd1_I = (abs(M01) + NEd * ei).v();
        wyniki.MEd2_I = (abs(M02) + NEd * ei).v();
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
    } catch (const std::exception& e) {
        // Any error of either method: no moments of either are reported.
        wyniki = TWyniki{};
        wyniki.rodzaj = TRodzajWyniku::blad;
        wyniki.komunikat = e.what();
    }
    return wyniki;
}

}  // namespace kolvan
