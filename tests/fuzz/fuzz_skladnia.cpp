// The number syntax on any bytes: a number or not, never a crash; a number
// is finite, and written back with the decimal comma it reads the same.

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "analysis/bledy.h"
#include "analysis/skladnia.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t n)
{
    const std::string_view tekst(reinterpret_cast<const char*>(dane), n);
    try {
        if (const auto x = kolvan::odczytaj_liczbe(tekst)) {
            if (!std::isfinite(*x)) {
                std::abort();
            }
            char bufor[64];
            const auto wynik = std::to_chars(bufor, bufor + sizeof bufor, *x);
            std::string zapis(bufor, wynik.ptr);
            for (char& c : zapis) {
                if (c == '.') {
                    c = ',';
                }
            }
            const auto ponownie = kolvan::odczytaj_liczbe(zapis);
            if (!ponownie || *ponownie != *x) {
                std::abort();
            }
        }
    } catch (const kolvan::BladArytmetyczny& e) {
        if (std::string_view(e.what()) != "Floating point overflow") {
            std::abort();
        }
    }
    // Whole numbers: accepted ones are exactly their decimal text.
    if (const auto k = kolvan::odczytaj_calkowita(tekst)) {
        const auto ponownie = kolvan::odczytaj_calkowita(std::to_string(*k));
        if (!ponownie || *ponownie != *k) {
            std::abort();
        }
    }
    return 0;
}
