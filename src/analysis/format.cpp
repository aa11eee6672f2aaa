/*
 * Turns reals into the texts that panels and messages show. Both formatters pass std::to_chars
 * output, which ignores the locale, through z_przecinkiem for the decimal comma. They switch to
 * scientific notation from 1e15 in magnitude. tekst_momentu and the napisy_ builders assemble the
 * results panel lines from them.
 */
#include "analysis/format.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace kolvan {

namespace {

// From here on a number is written with an exponent: its fixed digits
// would be a row of dozens that no one reads, far beyond any column.
constexpr double granica_wykladnika = 1e15;

bool z_wykladnikiem(double x)
{
    // fabs makes the switch symmetric: -1e15 takes the exponent just as 1e15 does.
    return std::fabs(x) >= granica_wykladnika;
}

// to_chars' text with the decimal comma; "?" when it failed.
std::string z_przecinkiem(const char* poczatek, std::to_chars_result wynik)
{
    // Only ec decides; on failure the buffer's content is not used, and the "?" is then padded
    // like any other text.
    std::string tekst =
        wynik.ec == std::errc()
            ? std::string(poczatek, static_cast<const char*>(wynik.ptr))
            : std::string("?");
    for (char& c : tekst) {
        if (c == '.') {
            c = ',';
        }
    }
    return tekst;
}

}  // namespace

std::string formatuj_staloprzecinkowo(double x, int szerokosc, int miejsca)
{
    // 309 digits before the point at most, the point, the decimals, a sign.
    char bufor[400];
    std::string tekst = z_przecinkiem(
        bufor, std::to_chars(bufor, bufor + sizeof bufor, x,
                             z_wykladnikiem(x) ? std::chars_format::scientific
                                               : std::chars_format::fixed,
                             miejsca));
    // Padding only widens: a text already at or past szerokosc is returned whole, never cut. 3.5
    // with width 8 and 2 decimals becomes four blanks and "3,50".
    if (static_cast<int>(tekst.size()) < szerokosc) {
        tekst.insert(0, static_cast<std::size_t>(szerokosc) - tekst.size(),
                     ' ');
    }
    return tekst;
}

std::string liczba_do_wpisania(double x)
{
    char bufor[400];
    // Without a precision, to_chars gives the shortest digits that read back exactly, so 1e-5
    // comes out as "0,00001".
    return z_przecinkiem(
        bufor, std::to_chars(bufor, bufor + sizeof bufor, x,
                             z_wykladnikiem(x) ? std::chars_format::scientific
                                               : std::chars_format::fixed));
}

std::string tekst_momentu(std::string_view symbol, double moment)
{
    std::string tekst(symbol);
    tekst += " = ";
    // Width 8 lines up the units down the panel: -12.5 gives "MEd1 =   -12,50 kNm".
    tekst += formatuj_staloprzecinkowo(moment, 8, 2);
    tekst += " kNm";
    return tekst;
}

std::string wstaw_komunikat(std::string_view wzorzec,
                            std::string_view komunikat)
{
    std::string tekst(wzorzec);
    // Only the first "%s" is replaced; a pattern without one comes back unchanged and the message
    // is dropped.
    const auto miejsce = tekst.find("%s");
    if (miejsce != std::string::npos) {
        tekst.replace(miejsce, 2, komunikat);
    }
    return tekst;
}

std::string relacja_smuklosci(bool smukly)
{
    // Both texts are two characters wide, so the panel's column does not shift.
    return smukly ? " >" : "<=";
}

std::vector<TNapis> napisy_pierwszego_rzedu(const TWyniki& w)
{
    // A column that is not slender has no MEde, so only two moments, shown in the MNS fields.
    return {{TPoleWyniku::nierownosc, relacja_smuklosci(false)},
            {TPoleWyniku::MNS_Med1, tekst_momentu("MEd1", w.MEd1_I)},
            {TPoleWyniku::MNS_Med2, tekst_momentu("MEd2", w.MEd2_I)}};
}

std::vector<TNapis> napisy_MNS(const TWyniki& w)
{
    return {{TPoleWyniku::nierownosc, relacja_smuklosci(true)},
            {TPoleWyniku::MNS_Med1, tekst_momentu("MEd1", w.MEd1_MNS)},
            {TPoleWyniku::MNS_Med2, tekst_momentu("MEd2", w.MEd2_MNS)},
            {TPoleWyniku::MNS_Mede, tekst_momentu("MEde", w.MEde_MNS)}};
}

std::vector<TNapis> napisy_MNK(const TWyniki& w)
{
    return {{TPoleWyniku::nierownosc, relacja_smuklosci(true)},
            {TPoleWyniku::MNK_Med1, tekst_momentu("MEd1", w.MEd1_MNK)},
            {TPoleWyniku::MNK_Med2, tekst_momentu("MEd2", w.MEd2_MNK)},
            {TPoleWyniku::MNK_Mede, tekst_momentu("MEde", w.MEde_MNK)}};
}

}  // namespace kolvan
