/*
 * Maps each arithmetic fault kind to its fixed message for the Blad base, and builds conversion
 * errors whose message quotes the user's text through cytat.
 */
#include "analysis/bledy.h"

namespace kolvan {

namespace {

const char* komunikat(BladArytmetyczny::Rodzaj rodzaj)
{
    switch (rodzaj) {
        case BladArytmetyczny::Rodzaj::dzielenie_przez_zero:
            return komunikat_dzielenie_przez_zero;
        case BladArytmetyczny::Rodzaj::niedozwolona_operacja:
            return komunikat_niedozwolona_operacja;
        case BladArytmetyczny::Rodzaj::nadmiar:
            // Overflow falls through to the return below, which also answers any value outside the
            // three kinds.
            break;
    }
    return komunikat_nadmiar;
}

}  // namespace

BladArytmetyczny::BladArytmetyczny(Rodzaj rodzaj)
    : Blad(komunikat(rodzaj)), rodzaj_(rodzaj)
{
}

std::string cytat(const std::string& tekst)
{
    std::string wynik;
    // The input size is only a lower bound: each NUL grows the result by the replacement's extra
    // bytes.
    wynik.reserve(tekst.size());
    for (const char c : tekst) {
        if (c == '\0') {
            wynik += "\xEF\xBF\xBD";
        } else {
            wynik += c;
        }
    }
    return wynik;
}

BladKonwersji blad_liczby_rzeczywistej(const std::string& tekst)
{
    return BladKonwersji("'" + cytat(tekst) +
                         "' is not a valid floating point value");
}

BladKonwersji blad_liczby_calkowitej(const std::string& tekst)
{
    return BladKonwersji("''" + cytat(tekst) +
                         "'' is not a valid integer value");
}

}  // namespace kolvan
