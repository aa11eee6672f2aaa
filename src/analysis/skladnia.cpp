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

// 10^0 to 10^22, the powers of ten that a 64-bit real holds exactly.
constexpr double potegi_dziesieciu[] = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr long long najwieksza_dokladna_potega = 22;

// The largest integer up to which every integer is a 64-bit real: 2^53.
constexpr std::uint64_t najwieksza_dokladna_mantysa = std::uint64_t{1} << 53;

// The mantissa is gathered while below this, so that it never leaves 64
// bits; a longer one is read by the general path.
constexpr std::uint64_t granica_mantysy = 1'000'000'000'000'000'000ULL;

// The general path: the mantissa's text (digits and at most one comma),
// the sign and the decimal exponent of its last digit.
std::optional<double> z_cyfr(std::string_view mantysa, bool ujemna,
                             long long wykladnik_dziesietny)
{
    const double zero = ujemna ? -0.0 : 0.0;

    // The significant digits d1d2..., without leading zeros, and the
    // decimal exponent of the leading one: value = 0.d1d2... * 10^rzad.
    std::string cyfry;
    for (const char c : mantysa) {
        if (cyfra(c) && (c != '0' || !cyfry.empty())) {
            cyfry.push_back(c);
        }
    }
    const long long rzad =
        wykladnik_dziesietny + static_cast<long long>(cyfry.size());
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

    // Mantissa: digits with at most one comma. Its digits, the comma left
    // out, make an integer that is the value times ten to the power of
    // (digits after the comma - exponent). While that integer stays below
    // 10^18 it is gathered on the way; leading zeros add nothing to it.
    const std::size_t poczatek_mantysy = i;
    std::uint64_t mantysa = 0;
    bool dluga = false;  // more digits than gathered
    const auto cyfry_mantysy = [&] {
        for (; i < n && cyfra(t[i]); ++i) {
            if (mantysa < granica_mantysy) {
                mantysa = mantysa * 10 + static_cast<unsigned>(t[i] - '0');
            } else {
                dluga = true;
            }
        }
    };
    cyfry_mantysy();
    std::size_t po_przecinku = 0;  // digits after the comma
    bool przecinek = false;
    if (i < n && t[i] == ',') {
        przecinek = true;
        ++i;
        const std::size_t za_przecinkiem = i;
        cyfry_mantysy();
        po_przecinku = i - za_przecinkiem;
    }
    const std::size_t koniec_mantysy = i;
    if (koniec_mantysy - poczatek_mantysy == (przecinek ? 1U : 0U)) {
        return std::nullopt;  // no digit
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
    if (mantysa == 0) {
        return zero;  // all digits zero, whatever the exponent
    }

    // The common case, exactly: a mantissa of at most 2^53 and a power of
    // ten of at most 10^22 are both exact reals, so the one multiplication
    // or division rounds once, to the nearest real of the text, which is
    // what the general path (z_cyfr) gives as well.
    const long long wykladnik_dziesietny =
        wykladnik - static_cast<long long>(po_przecinku);
    if (!dluga && mantysa <= najwieksza_dokladna_mantysa &&
        wykladnik_dziesietny >= -najwieksza_dokladna_potega &&
        wykladnik_dziesietny <= najwieksza_dokladna_potega) {
        const double m = static_cast<double>(mantysa);
        const double wartosc =
            wykladnik_dziesietny < 0
                ? m / potegi_dziesieciu[-wykladnik_dziesietny]
                : m * potegi_dziesieciu[wykladnik_dziesietny];
        return ujemna ? -wartosc : wartosc;
    }

    return z_cyfr(t.substr(poczatek_mantysy, koniec_mantysy - poczatek_mantysy),
                  ujemna, wykladnik_dziesietny);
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
