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
                TPosrednieMNK& mnk, bool z_imperfekcja)
{
    w.e_c = oblicz_os_obojetna(d.przekroj);
    oblicz_przekroj(d, w.e_c, w);
    oblicz_dlugosc(d, w);
    oblicz_smuklosc(d, w);
    if (!z_imperfekcja) {
        w.ei = 0;
    }

    TWyniki wyniki;
    if (!jest_smukly(w)) {
        // First-order design moments with the imperfection term NEd ei.
        wyniki.rodzaj = TRodzajWyniku::niesmukly;
        wyniki.MEd1_I = wzory::M0Ed(d.M01, d.NEd, w.ei).v();
        wyniki.MEd2_I = wzory::M0Ed(d.M02, d.NEd, w.ei).v();
        return wyniki;
    }

    // Each method on its own: one refusing (a test of its own or an
    // arithmetic fault) leaves the other to run; the first to stop names
    // the run's error.
    const auto metoda = [&](auto&& oblicz, bool& gotowe, double& MEd1,
                            double& MEd2, double& MEde,
                            std::string& komunikat) {
        try {
            const TMomenty m = oblicz();
            gotowe = true;
            MEd1 = m.MEd1;
            MEd2 = m.MEd2;
            MEde = m.MEde;
        } catch (const Blad& e) {
            // The program's own errors only; anything else (out of memory)
            // is no message for the user and goes on to the
            // application-wide handler.
            komunikat = e.what();
            if (wyniki.rodzaj != TRodzajWyniku::blad) {
                wyniki.rodzaj = TRodzajWyniku::blad;
                wyniki.komunikat = komunikat;
            }
        }
    };
    wyniki.rodzaj = TRodzajWyniku::smukly;
    metoda([&] { return metoda_MNS(d, w, mns); }, wyniki.MNS_gotowe,
           wyniki.MEd1_MNS, wyniki.MEd2_MNS, wyniki.MEde_MNS,
           wyniki.komunikat_MNS);
    metoda([&] { return metoda_MNK(d, w, mnk); }, wyniki.MNK_gotowe,
           wyniki.MEd1_MNK, wyniki.MEd2_MNK, wyniki.MEde_MNK,
           wyniki.komunikat_MNK);
    return wyniki;
}

}  // namespace kolvan
