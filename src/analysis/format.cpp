#include "analysis/format.h"

#include <charconv>
#include <system_error>

namespace kolvan {

std::string formatuj_staloprzecinkowo(double x, int szerokosc, int miejsca)
{
    // 309 digits before the point at most, the point, the decimals, a sign.
    char bufor[400];
    const auto [koniec, kod] = std::to_chars(bufor, bufor + sizeof bufor, x,
                                             std::chars_format::fixed, miejsca);
    std::string tekst =
        kod == std::errc() ? std::string(bufor, koniec) : std::string("?");
    for (char& c : tekst) {
        if (c == '.') {
            c = ',';
        }
    }
    if (static_cast<int>(tekst.size()) < szerokosc) {
        tekst.insert(0, static_cast<std::size_t>(szerokosc) - tekst.size(),
                     ' ');
    }
    return tekst;
}

std::string liczba_do_wpisania(double x)
{
    char bufor[400];
    const auto [koniec, kod] =
        std::to_chars(bufor, bufor + sizeof bufor, x, std::chars_format::fixed);
    std::string tekst =
        kod == std::errc() ? std::string(bufor, koniec) : std::string("?");
    for (char& c : tekst) {
        if (c == '.') {
            c = ',';
        }
    }
    return tekst;
}

std::string tekst_momentu(std::string_view symbol, double moment)
{
    std::string tekst(symbol);
    tekst += " = ";
    tekst += formatuj_staloprzecinkowo(moment, 8, 2);
    tekst += " kNm";
    return tekst;
}

std::string wstaw_komunikat(std::string_view wzorzec,
                            std::string_view komunikat)
{
    std::string tekst(wzorzec);
    const auto miejsce = tekst.find("%s");
    if (miejsce != std::string::npos) {
        tekst.replace(miejsce, 2, komunikat);
    }
    return tekst;
}

std::vector<TNapis> napisy_pierwszego_rzedu(const TWyniki& w)
{
    return {{TPoleWyniku::nierownosc, "<="},
            {TPoleWyniku::MNS_Med1, tekst_momentu("MEd1", w.MEd1_I)},
            {TPoleWyniku::MNS_Med2, tekst_momentu("MEd2", w.MEd2_I)}};
}

std::vector<TNapis> napisy_MNS(const TWyniki& w)
{
    return {{TPoleWyniku::nierownosc, " >"},
            {TPoleWyniku::MNS_Med1, tekst_momentu("MEd1", w.MEd1_MNS)},
            {TPoleWyniku::MNS_Med2, tekst_momentu("MEd2", w.MEd2_MNS)},
            {TPoleWyniku::MNS_Mede, tekst_momentu("MEde", w.MEde_MNS)}};
}

std::vector<TNapis> napisy_MNK(const TWyniki& w)
{
    return {{TPoleWyniku::nierownosc, " >"},
            {TPoleWyniku::MNK_Med1, tekst_momentu("MEd1", w.MEd1_MNK)},
            {TPoleWyniku::MNK_Med2, tekst_momentu("MEd2", w.MEd2_MNK)},
            {TPoleWyniku::MNK_Mede, tekst_momentu("MEde", w.MEde_MNK)}};
}

}  // namespace kolvan
