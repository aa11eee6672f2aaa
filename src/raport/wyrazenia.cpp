#include "raport/wyrazenia.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <system_error>
#include <vector>

#include "raport/rachunek.h"

namespace kolvan {

namespace {

constexpr char poczatek_liczby = '\x02';
constexpr char koniec_liczby = '\x03';

// The most significant digits a double needs to read back.
constexpr int najwiecej_cyfr = 17;

// The computed values' places written with `cyfry` significant digits.
std::string z_cyframi(std::string_view tekst, int cyfry)
{
    std::string wynik;
    std::size_t i = 0;
    while (i < tekst.size()) {
        const std::size_t p = tekst.find(poczatek_liczby, i);
        const std::size_t k = p == std::string_view::npos
                                  ? std::string_view::npos
                                  : tekst.find(koniec_liczby, p);
        if (k == std::string_view::npos) {
            wynik += tekst.substr(i);
            break;
        }
        wynik += tekst.substr(i, p - i);
        double x = 0;
        const std::string_view zapis = tekst.substr(p + 1, k - p - 1);
        std::from_chars(zapis.data(), zapis.data() + zapis.size(), x);
        wynik += w_nawiasie(liczba_w_wyrazeniu(x, cyfry));
        i = k + 1;
    }
    return wynik;
}

bool ma_liczby(std::string_view tekst)
{
    return tekst.find(poczatek_liczby) != std::string_view::npos;
}

// A part of an expression and the separator after it ("" at the end).
struct TCzesc {
    std::string_view tekst;
    std::string_view separator;
};

// The text taken apart at " = ", ", ", "; " and ": " outside brackets.
std::vector<TCzesc> czesci(std::string_view tekst)
{
    constexpr std::string_view separatory[] = {" = ", ", ", "; ", ": "};
    std::vector<TCzesc> wynik;
    int glebokosc = 0;
    std::size_t poczatek = 0;
    for (std::size_t i = 0; i < tekst.size(); ++i) {
        const char c = tekst[i];
        if (c == '(' || c == '[' || c == '{') {
            ++glebokosc;
        } else if (c == ')' || c == ']' || c == '}') {
            --glebokosc;
        }
        if (glebokosc != 0) {
            continue;
        }
        for (const std::string_view s : separatory) {
            if (tekst.substr(i).starts_with(s)) {
                wynik.push_back({tekst.substr(poczatek, i - poczatek), s});
                i += s.size() - 1;
                poczatek = i + 1;
                break;
            }
        }
    }
    wynik.push_back({tekst.substr(poczatek), {}});
    return wynik;
}

// A comparison "a < b": its sides and its sign.
struct TPorownanie {
    std::string_view lewa, znak, prawa;
};
std::optional<TPorownanie> porownanie(std::string_view tekst)
{
    for (const std::string_view znak : {" < ", " > ", " ≤ ", " ≥ "}) {
        const std::size_t i = tekst.find(znak);
        if (i != std::string_view::npos) {
            return TPorownanie{tekst.substr(0, i),
                               znak.substr(1, znak.size() - 2),
                               tekst.substr(i + znak.size())};
        }
    }
    return std::nullopt;
}

// Whether the comparison, computed as written, holds: its numbers compare
// as the run compared them. Nothing when a side is not a number.
std::optional<bool> zachodzi(const TPorownanie& p)
{
    const std::optional<double> a = wartosc_wyrazenia(p.lewa);
    const std::optional<double> b = wartosc_wyrazenia(p.prawa);
    if (!a || !b) {
        return std::nullopt;
    }
    if (p.znak == "<") {
        return *a < *b;
    }
    if (p.znak == ">") {
        return *a > *b;
    }
    return p.znak == "≤" ? *a <= *b : *a >= *b;
}

constexpr int najmniej = 4;

// The comparison written with the fewest digits with which it holds.
std::string wypisz_porownanie(std::string_view czesc)
{
    for (int cyfry = najmniej; cyfry <= najwiecej_cyfr; ++cyfry) {
        std::string tekst = z_cyframi(czesc, cyfry);
        const std::optional<TPorownanie> p = porownanie(tekst);
        const std::optional<bool> tak = p ? zachodzi(*p) : std::nullopt;
        if (!tak) {
            break;
        }
        if (*tak) {
            return tekst;
        }
    }
    return z_cyframi(czesc, najmniej);
}

// The part written with the fewest digits that give `cel`; a comparison
// with the fewest with which it holds.
std::string wypisz_czesc(std::string_view czesc,
                         const std::optional<TLiczbaPokazana>& cel)
{
    if (porownanie(czesc)) {
        return wypisz_porownanie(czesc);
    }
    if (cel) {
        for (int cyfry = najmniej; cyfry <= najwiecej_cyfr; ++cyfry) {
            std::string tekst = z_cyframi(czesc, cyfry);
            const std::optional<double> w = wartosc_wyrazenia(tekst);
            if (!w) {
                break;
            }
            if (std::fabs(*w - cel->wartosc) <= cel->pol_jednostki) {
                return tekst;
            }
        }
    }
    return z_cyframi(czesc, najmniej);
}

}  // namespace

std::string obl(double x)
{
    char bufor[64];
    const auto [koniec, kod] = std::to_chars(bufor, bufor + sizeof bufor, x);
    if (kod != std::errc() || !osiagniete(x)) {
        return "?";
    }
    return poczatek_liczby +
           std::string(bufor, static_cast<std::size_t>(koniec - bufor)) +
           koniec_liczby;
}

std::string wypisz_liczby(std::string_view tekst, std::string_view wartosc)
{
    if (!ma_liczby(tekst)) {
        return std::string(tekst);
    }
    const std::vector<TCzesc> c = czesci(tekst);
    std::string wynik;
    for (std::size_t i = 0; i < c.size(); ++i) {
        if (ma_liczby(c[i].tekst)) {
            // The number the part gives printed after it, or the step's
            // value.
            std::optional<TLiczbaPokazana> cel;
            if (c[i].separator == " = " && i + 1 < c.size() &&
                !ma_liczby(c[i + 1].tekst)) {
                cel = liczba_pokazana(c[i + 1].tekst);
            }
            if (!cel) {
                cel = liczba_pokazana(wartosc);
            }
            wynik += wypisz_czesc(c[i].tekst, cel);
        } else {
            wynik += c[i].tekst;
        }
        wynik += c[i].separator;
    }
    return wynik;
}

}  // namespace kolvan
