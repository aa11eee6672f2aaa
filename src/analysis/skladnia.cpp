#include "analysis/skladnia.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "analysis/bledy.h"

namespace kolvan {

namespace {

bool cyfra(char c)
{
    return c >= '0' && c <= '9';
}

}  // namespace

std::optional<double> odczytaj_liczbe(std::string_view t)
{
    std::size_t i = 0;
    const std::size_t n = t.size();
    while (i < n && t[i] == ' ') {
        ++i;
    }

    bool ujemna = false;
    if (i < n && (t[i] == '+' || t[i] == '-')) {
        ujemna = t[i] == '-';
        ++i;
    }

    // Mantissa: digits with at most one comma. The digits are copied
    // without leading zeros; the value is 0,<cyfry> times ten to the power
    // of (przesuniecie + number of copied digits + exponent).
    std::string cyfry;
    long long przesuniecie = 0;  // minus the digits after the comma
    bool przecinek = false;
    bool byla_cyfra = false;
    for (; i < n; ++i) {
        const char c = t[i];
        if (cyfra(c)) {
            byla_cyfra = true;
            if (przecinek) {
                --przesuniecie;
            }
            if (c != '0' || !cyfry.empty()) {
                cyfry.push_back(c);
            }
        } else if (c == ',' && !przecinek) {
            przecinek = true;
        } else {
            break;
        }
    }
    if (!byla_cyfra) {
        return std::nullopt;
    }

    // Exponent: saturated, so that a text of many digits cannot wrap.
    constexpr long long granica = 1'000'000'000LL;
    long long wykladnik = 0;
    if (i < n && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        bool ujemny = false;
        if (i < n && (t[i] == '+' || t[i] == '-')) {
            ujemny = t[i] == '-';
            ++i;
        }
        if (i >= n || !cyfra(t[i])) {
            return std::nullopt;
        }
        for (; i < n && cyfra(t[i]); ++i) {
            if (wykladnik < granica) {
                wykladnik = wykladnik * 10 + (t[i] - '0');
            }
        }
        if (ujemny) {
            wykladnik = -wykladnik;
        }
    }

    while (i < n && t[i] == ' ') {
        ++i;
    }
    if (i != n) {
        return std::nullopt;
    }

    const double zero = ujemna ? -0.0 : 0.0;
    if (cyfry.empty()) {
        return zero;  // all digits zero, whatever the exponent
    }

    // Decimal exponent of the leading digit: value = 0.d1d2... * 10^rzad.
    const long long rzad =
        wykladnik + przesuniecie + static_cast<long long>(cyfry.size());
    if (rzad > 400) {
        throw BladArytmetyczny(BladArytmetyczny::Rodzaj::nadmiar);
    }
    if (rzad < -400) {
        return zero;
    }

    std::string normalna = ujemna ? "-0." : "0.";
    normalna += cyfry;
    normalna += 'e';
    normalna += std::to_string(rzad);

    double wartosc = 0.0;
    const auto [koniec, kod] = std::from_chars(
        normalna.data(), normalna.data() + normalna.size(), wartosc);
    if (kod == std::errc::result_out_of_range) {
        if (rzad > 0) {
            throw BladArytmetyczny(BladArytmetyczny::Rodzaj::nadmiar);
        }
        return zero;
    }
    if (kod != std::errc() || koniec != normalna.data() + normalna.size()) {
        return std::nullopt;  // not reached: the text was checked above
    }
    if (std::isinf(wartosc)) {
        throw BladArytmetyczny(BladArytmetyczny::Rodzaj::nadmiar);
    }
    return wartosc;
}

double liczba_lub(std::string_view tekst, double zastepcza)
{
    return odczytaj_liczbe(tekst).value_or(zastepcza);
}

double liczba_scisle(const std::string& tekst)
{
    if (const auto wartosc = odczytaj_liczbe(tekst)) {
        return *wartosc;
    }
    throw blad_liczby_rzeczywistej(tekst);
}

std::optional<std::int32_t> odczytaj_calkowita(std::string_view t)
{
    std::size_t i = 0;
    bool ujemna = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        ujemna = t[i] == '-';
        ++i;
    }
    if (i >= t.size()) {
        return std::nullopt;
    }
    long long wartosc = 0;
    for (; i < t.size(); ++i) {
        if (!cyfra(t[i])) {
            return std::nullopt;
        }
        wartosc = wartosc * 10 + (t[i] - '0');
        if (wartosc > 2'147'483'648LL) {
            return std::nullopt;
        }
    }
    if (ujemna) {
        wartosc = -wartosc;
    }
    if (wartosc > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(wartosc);
}

std::int32_t calkowita_scisle(const std::string& tekst)
{
    if (const auto wartosc = odczytaj_calkowita(tekst)) {
        return *wartosc;
    }
    throw blad_liczby_calkowitej(tekst);
}

}  // namespace kolvan
