#include "raport/liczby.h"

#include <algorithm>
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

// The significant digits of the shortest decimal that reads back as x
// ("3200.5" 5, "3000" 1, "0.0072" 2, "0.1" 1).
int cyfry_znaczace(double x)
{
    char bufor[64];
    const auto [koniec, kod] = std::to_chars(bufor, bufor + sizeof bufor, x);
    if (kod != std::errc()) {
        return 17;
    }
    std::string_view tekst(bufor, static_cast<std::size_t>(koniec - bufor));
    tekst = tekst.substr(0, tekst.find('e'));
    std::string cyfry;
    for (const char c : tekst) {
        if (c >= '0' && c <= '9') {
            cyfry += c;
        }
    }
    const std::size_t pierwsza = cyfry.find_first_not_of('0');
    if (pierwsza == std::string::npos) {
        return 0;
    }
    const std::size_t ostatnia = cyfry.find_last_not_of('0');
    return static_cast<int>(ostatnia - pierwsza + 1);
}

// Every decimal of at most 15 significant digits reads back as the one
// double nearest to it (std::numeric_limits<double>::digits10).
constexpr int cyfry_dziesietne = 15;

// The most significant digits a value in an expression is taken to have
// been typed with: a computed value that happens to be a short decimal
// (M0Ede = 106,7632421875 of a typed NEd 3200,5) is not printed whole.
constexpr int cyfry_wpisanej = 6;

// Whether x printed in `format` with `precyzja` digits lies on the same
// side of `granica` as x (on it only when x is): 1,00004 printed 1,000 does
// not.
bool po_stronie(double x, double granica, std::chars_format format,
                int precyzja)
{
    if (!std::isfinite(x)) {
        return true;
    }
    char bufor[400];
    const auto [koniec, kod] =
        std::to_chars(bufor, bufor + sizeof bufor, x, format, precyzja);
    double v = x;
    if (kod == std::errc()) {
        std::from_chars(bufor, koniec, v);
    }
    const auto strona = [granica](double y) {
        return (y > granica) - (y < granica);
    };
    return strona(v) == strona(x);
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

std::string liczba_wobec(double x, double granica, int cyfry)
{
    for (int n = cyfry; n < 17; ++n) {
        if (po_stronie(x, granica, std::chars_format::scientific, n - 1)) {
            return liczba(x, n);
        }
    }
    return liczba(x, 17);
}

std::string stale_miejsca_wobec(double x, double granica, int miejsca)
{
    for (int n = miejsca; n < 17; ++n) {
        if (po_stronie(x, granica, std::chars_format::fixed, n)) {
            return stale_miejsca(x, n);
        }
    }
    return stale_miejsca(x, 17);
}

std::string liczba_w_wyrazeniu(double x, int cyfry)
{
    if (!std::isfinite(x) || x == 0.0) {
        return liczba(x, cyfry);
    }
    // A short decimal is exact with its own digits (four at least, as
    // liczba writes every value); more add nothing.
    const int wlasne = cyfry_znaczace(x);
    return wlasne <= cyfry_wpisanej ? liczba(x, std::max(wlasne, 4))
                                    : liczba(x, cyfry);
}

std::string co_najmniej_miejsc(double x, int miejsca)
{
    if (!std::isfinite(x) || cyfry_znaczace(x) > cyfry_dziesietne) {
        return stale_miejsca(x, miejsca);
    }
    char bufor[400];
    const auto [koniec, kod] =
        std::to_chars(bufor, bufor + sizeof bufor, x, std::chars_format::fixed);
    if (kod != std::errc()) {
        return stale_miejsca(x, miejsca);
    }
    const std::string_view tekst(bufor,
                                 static_cast<std::size_t>(koniec - bufor));
    const std::size_t przecinek = tekst.find('.');
    const int wlasne = przecinek == std::string_view::npos
                           ? 0
                           : static_cast<int>(tekst.size() - przecinek - 1);
    return stale_miejsca(x, std::max(miejsca, wlasne));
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
