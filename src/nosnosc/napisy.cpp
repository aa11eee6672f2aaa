/*
 * Builds the display lines of a resistance check, in Polish for jezyk_polski and in English
 * otherwise. wiersze_nosnosci puts them together: the title, both MRd lines when the record has
 * MRd, one line for each outcome in the order I, MNS, MNK, and last the record's message.
 * wytezenie maps an outcome to its field in the record.
 */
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
    // I, and any value not listed, reads s.I.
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
    // η exactly 1 passes and prints "<= 1".
    return "η = " + formatuj_staloprzecinkowo(eta, 0, 3) +
           (eta <= 1 ? " <= 1" : " > 1");
}

std::string wiersz_wyniku(const TWytezenie& w, TWynikNosnosci r, TJezyk jezyk)
{
    return nazwa_wyniku(r, jezyk) + ": " + tekst_momentu("MEd", w.MEd) + ", " +
           tekst_eta(w.eta);
}

std::string wiersz_e0(const TSprawdzenieNosnosci& s, TWynikNosnosci r,
                      bool z_MEde)
{
    const TWytezenie& w = wytezenie(s, r);
    // Empty when the outcome is absent or a moment from the panel was larger than NEd·e0.
    if (!w.obecne || !w.z_e0) {
        return {};
    }
    // z_MEde only adds |MEde| to the printed formula. NEd and MEd get two decimals, e0 gets four.
    return std::string("MEd = max(|MEd1|, |MEd2|, ") +
           (z_MEde ? "|MEde|, " : "") +
           "NEd·e0) = NEd·e0 = " + formatuj_staloprzecinkowo(s.NEd, 0, 2) +
           " kN · " + formatuj_staloprzecinkowo(s.e0, 0, 4) +
           " m = " + formatuj_staloprzecinkowo(w.MEd, 0, 2) +
           " kNm (EN 1992-1-1 §6.1(4), e0 = max(h/30; 20 mm))";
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
        // An outcome without η, such as when the check stopped on an error, gets no line.
        if (wy.obecne && wy.ma_eta) {
            w.push_back(wiersz_wyniku(wy, r, jezyk));
        }
    }
    // The message comes after the outcome lines, whether or not any line was added.
    if (!s.komunikat.empty()) {
        w.push_back(s.komunikat);
    }
    return w;
}

}  // namespace kolvan
