#include "nosnosc/napisy.h"

#include "analysis/format.h"

namespace kolvan {

std::string tytul_nosnosci(TJezyk jezyk)
{
    return jezyk == jezyk_polski ? "Nośność przekroju" : "Section resistance";
}

std::string nazwa_wyniku(TWynikNosnosci w, TJezyk jezyk)
{
    switch (w) {
        case TWynikNosnosci::MNS:
            return std::string(tekst(para_metoda_mns, jezyk));
        case TWynikNosnosci::MNK:
            return std::string(tekst(para_metoda_mnk, jezyk));
        case TWynikNosnosci::I:
            break;
    }
    return jezyk == jezyk_polski ? "Momenty I rzędu" : "First-order moments";
}

const TWytezenie& wytezenie(const TSprawdzenieNosnosci& s, TWynikNosnosci w)
{
    switch (w) {
        case TWynikNosnosci::MNS:
            return s.MNS;
        case TWynikNosnosci::MNK:
            return s.MNK;
        case TWynikNosnosci::I:
            break;
    }
    return s.I;
}

std::string tekst_MRd(TKierunek k, double MRd, TJezyk jezyk)
{
    const bool pl = jezyk == jezyk_polski;
    const char* symbol = k == TKierunek::gora ? (pl ? "MRd,góra" : "MRd,top")
                                              : (pl ? "MRd,dół" : "MRd,bottom");
    return tekst_momentu(symbol, MRd);
}

std::string tekst_eta(double eta)
{
    return "η = " + formatuj_staloprzecinkowo(eta, 0, 3) +
           (eta <= 1 ? " <= 1" : " > 1");
}

std::vector<std::string> wiersze_nosnosci(const TSprawdzenieNosnosci& s,
                                          TJezyk jezyk)
{
    std::vector<std::string> w{tytul_nosnosci(jezyk)};
    if (s.nosnosc.ma_MRd) {
        w.push_back(tekst_MRd(TKierunek::gora, s.nosnosc.MRd_gora, jezyk));
        w.push_back(tekst_MRd(TKierunek::dol, s.nosnosc.MRd_dol, jezyk));
    }
    for (const TWynikNosnosci r :
         {TWynikNosnosci::I, TWynikNosnosci::MNS, TWynikNosnosci::MNK}) {
        const TWytezenie& wy = wytezenie(s, r);
        if (wy.obecne && wy.ma_eta) {
            w.push_back(nazwa_wyniku(r, jezyk) + ": " +
                        tekst_momentu("MEd", wy.MEd) + ", " +
                        tekst_eta(wy.eta));
        }
    }
    if (!s.komunikat.empty()) {
        w.push_back(s.komunikat);
    }
    return w;
}

}  // namespace kolvan
