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
            break;
    }
    return komunikat_nadmiar;
}

}  // namespace

BladArytmetyczny::BladArytmetyczny(Rodzaj rodzaj)
    : Blad(komunikat(rodzaj)), rodzaj_(rodzaj)
{
}

BladKonwersji blad_liczby_rzeczywistej(const std::string& tekst)
{
    return BladKonwersji("'" + tekst + "' is not a valid floating point value");
}

BladKonwersji blad_liczby_calkowitej(const std::string& tekst)
{
    return BladKonwersji("''" + tekst + "'' is not a valid integer value");
}

}  // namespace kolvan
