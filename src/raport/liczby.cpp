#include "raport/liczby.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <system_error>

#include "analysis/format.h"

namespace kolvan {

namespace {

constexpr std::string_view cyfry_gorne[] = {"⁰", "¹", "²", "³", "⁴",
                                            "⁵", "⁶", "⁷", "⁸", "⁹"};

std::string z_przecinkiem(std::string tekst)
{
    for (char& c : tekst) {
        if (c == '.') {
            c = ',';
        }
    }
    return tekst;
}

// "·10⁻³" for the exponent -3.
std::string potega_dziesieciu(int n)
{
    std::string tekst = "·10";
    if (n < 0) {
        tekst += "⁻";
    }
    for (const char c : std::to_string(std::abs(n))) {
        tekst += cyfry_gorne[c - '0'];
    }
    return tekst;
}

// The exponent of a number as to_chars writes it in scientific form
// ("7.200e-03", "1e+05").
int wykladnik(std::string_view naukowy)
{
    std::string_view w = naukowy.substr(naukowy.find('e') + 1);
    if (!w.empty() && w.front() == '+') {
        w.remove_prefix(1);
    }
    int wynik = 0;
    std::from_chars(w.data(), w.data() + w.size(), wynik);
    return wynik;
}

// The mantissa with the comma and the exponent as a power of ten.
std::string naukowo(std::string_view naukowy)
{
    return z_przecinkiem(std::string(naukowy.substr(0, naukowy.find('e')))) +
           potega_dziesieciu(wykladnik(naukowy));
}

// The minus sign of typesetting, U+2212.
constexpr std::string_view minus = "\u2212";

// A number's text as the report prints it: the true minus sign in place of
// the ASCII one, and no sign on a zero ("-0,00" reads "0,00").
std::string ze_znakiem(std::string tekst)
{
    if (tekst.empty() || tekst.front() != '-') {
        return tekst;
    }
    tekst.erase(0, 1);
    if (tekst.find_first_not_of("0,") == std::string::npos) {
        return tekst;
    }
    return std::string(minus) + tekst;
}

}  // namespace

std::string liczba(double x, int cyfry)
{
    if (std::isnan(x)) {
        return "?";
    }
    if (x == 0.0) {
        return "0";
    }
    char bufor[400];
    // The exponent after rounding to the digits asked for (9,9996 with four
    // digits is 10,00).
    const auto [koniec, kod] =
        std::to_chars(bufor, bufor + sizeof bufor, x,
                      std::chars_format::scientific, cyfry - 1);
    if (kod != std::errc()) {
        return "?";
    }
    const std::string_view naukowy(bufor,
                                   static_cast<std::size_t>(koniec - bufor));
    const int w = wykladnik(naukowy);
    if (w < -2 || w >= 5) {
        return ze_znakiem(naukowo(naukowy));
    }
    const int miejsca = cyfry - 1 - w > 0 ? cyfry - 1 - w : 0;
    return ze_znakiem(formatuj_staloprzecinkowo(x, 0, miejsca));
}

std::string liczba_wpisana(double x)
{
    if (std::isnan(x)) {
        return "?";
    }
    char bufor[64];
    const auto [koniec, kod] = std::to_chars(bufor, bufor + sizeof bufor, x);
    if (kod != std::errc()) {
        return "?";
    }
    const std::string_view tekst(bufor,
                                 static_cast<std::size_t>(koniec - bufor));
    if (tekst.find('e') != std::string_view::npos) {
        return ze_znakiem(naukowo(tekst));
    }
    return ze_znakiem(z_przecinkiem(std::string(tekst)));
}

std::string stale_miejsca(double x, int miejsca)
{
    return std::isnan(x) ? std::string("?")
                         : ze_znakiem(formatuj_staloprzecinkowo(x, 0, miejsca));
}

std::string dwa_miejsca(double x)
{
    return stale_miejsca(x, 2);
}

std::string w_nawiasie(const std::string& liczba)
{
    return std::string_view(liczba).starts_with(minus) ? "(" + liczba + ")"
                                                       : liczba;
}

}  // namespace kolvan
