/*
 * Evaluates arithmetic written as the report prints it, with decimal commas, superscript
 * exponents, "·10⁻³" factors, ‰, √, π, brackets and max{…;…}. TCzytnik consumes the text from the
 * left, skipping spaces and non-breaking spaces before each token. TRachunek descends over it:
 * sum, product, unary minus, power, primary. wartosc_wyrazenia gives a value only when the whole
 * text was read and the result is finite. liczba_pokazana reads one signed number with the
 * half-unit of its last shown place.
 */
#include "raport/rachunek.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>
#include <string>

namespace kolvan {

namespace {

// Signs are UTF-8 byte sequences, matched as prefixes of the remaining text.
constexpr std::string_view kropka = "·";
constexpr std::string_view minus = "−";
constexpr std::string_view pierwiastek = "√";
constexpr std::string_view pi = "π";
constexpr std::string_view promil = "‰";
constexpr std::string_view twarda_spacja = "\u00A0";
constexpr std::string_view minus_gorny = "⁻";
// The index equals the digit value, which is what wez_cyfre_gorna returns.
constexpr std::array<std::string_view, 10> cyfry_gorne = {
    "⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};

// The text read from the left, one sign at a time.
class TCzytnik {
public:
    explicit TCzytnik(std::string_view tekst) : reszta_(tekst) {}

    // Blanks are skipped first, so trailing spaces still count as the end.
    bool koniec()
    {
        pomin_spacje();
        return reszta_.empty();
    }

    // Takes `znak` when the text (blanks aside) begins with it.
    bool wez(std::string_view znak)
    {
        pomin_spacje();
        if (!reszta_.starts_with(znak)) {
            return false;
        }
        reszta_.remove_prefix(znak.size());
        return true;
    }

    // The exponent of "·10⁻³" right after a number's digits.
    std::optional<int> wez_potege_dziesieciu()
    {
        // No blanks are skipped: "·10" must follow the digits directly. Without a superscript
        // after it the text is restored, so "3·10" stays a product, 30.
        constexpr std::string_view razy_10 = "·10";
        if (!reszta_.starts_with(razy_10)) {
            return std::nullopt;
        }
        const std::string_view przed = reszta_;
        reszta_.remove_prefix(razy_10.size());
        const std::optional<int> n = wez_wykladnik_gorny();
        if (!n) {
            reszta_ = przed;
        }
        return n;
    }

    // A superscript digit 0 to 9, or -1.
    int wez_cyfre_gorna()
    {
        for (std::size_t c = 0; c < cyfry_gorne.size(); ++c) {
            if (reszta_.starts_with(cyfry_gorne[c])) {
                reszta_.remove_prefix(cyfry_gorne[c].size());
                return static_cast<int>(c);
            }
        }
        return -1;
    }

    // A superscript integer right after what was read ("²", "⁻³").
    std::optional<int> wez_wykladnik_gorny()
    {
        // At most four digits, so "⁻³" gives −3; with no digit the minus is given back.
        const std::string_view przed = reszta_;
        const bool ujemny = reszta_.starts_with(minus_gorny);
        if (ujemny) {
            reszta_.remove_prefix(minus_gorny.size());
        }
        int wykladnik = 0;
        int cyfry = 0;
        for (int c = wez_cyfre_gorna(); c >= 0; c = wez_cyfre_gorna()) {
            wykladnik = wykladnik * 10 + c;
            if (++cyfry > 4) {
                return std::nullopt;
            }
        }
        if (cyfry == 0) {
            reszta_ = przed;
            return std::nullopt;
        }
        return ujemny ? -wykladnik : wykladnik;
    }

    // Digits with at most one decimal comma ("0,45"; "3000"), and the
    // number of digits after the comma.
    std::optional<double> wez_liczbe(int* miejsca = nullptr)
    {
        // A comma is decimal only when a digit follows; it becomes '.' for from_chars. "0,45"
        // gives 0.45 with 2 places, and in "3," the comma is left unread; no sign is read here.
        pomin_spacje();
        std::string cyfry;
        std::size_t i = 0;
        while (i < reszta_.size() && std::isdigit(uc(reszta_[i])) != 0) {
            cyfry += reszta_[i++];
        }
        if (cyfry.empty()) {
            return std::nullopt;
        }
        int po_przecinku = 0;
        if (i + 1 < reszta_.size() && reszta_[i] == ',' &&
            std::isdigit(uc(reszta_[i + 1])) != 0) {
            cyfry += '.';
            ++i;
            while (i < reszta_.size() && std::isdigit(uc(reszta_[i])) != 0) {
                cyfry += reszta_[i++];
                ++po_przecinku;
            }
        }
        reszta_.remove_prefix(i);
        if (miejsca != nullptr) {
            *miejsca = po_przecinku;
        }
        double wartosc = 0;
        std::from_chars(cyfry.data(), cyfry.data() + cyfry.size(), wartosc);
        return wartosc;
    }

private:
    static unsigned char uc(char c) { return static_cast<unsigned char>(c); }

    void pomin_spacje()
    {
        for (;;) {
            if (reszta_.starts_with(' ')) {
                reszta_.remove_prefix(1);
            } else if (reszta_.starts_with(twarda_spacja)) {
                reszta_.remove_prefix(twarda_spacja.size());
            } else {
                return;
            }
        }
    }

    std::string_view reszta_;
};

// Recursive descent: a sum of products of powers of primaries. Each
// returns nothing when the text is not an expression of numbers.
class TRachunek {
public:
    explicit TRachunek(std::string_view tekst) : c_(tekst) {}

    std::optional<double> calosc()
    {
        const auto w = suma();
        if (!w || !c_.koniec() || !std::isfinite(*w)) {
            return std::nullopt;
        }
        return w;
    }

private:
    // Left to right, so "5 − 2 − 1" = 2; either minus sign is accepted, and one failed operand
    // empties the whole result.
    std::optional<double> suma()
    {
        auto w = iloczyn();
        while (w) {
            if (c_.wez("+")) {
                const auto b = iloczyn();
                w = b ? std::optional(*w + *b) : std::nullopt;
            } else if (c_.wez(minus) || c_.wez("-")) {
                const auto b = iloczyn();
                w = b ? std::optional(*w - *b) : std::nullopt;
            } else {
                break;
            }
        }
        return w;
    }

    // Division by zero yields an infinity, which calosc rejects.
    std::optional<double> iloczyn()
    {
        auto w = jednoargumentowy();
        while (w) {
            if (c_.wez(kropka)) {
                const auto b = jednoargumentowy();
                w = b ? std::optional(*w * *b) : std::nullopt;
            } else if (c_.wez("/")) {
                const auto b = jednoargumentowy();
                w = b ? std::optional(*w / *b) : std::nullopt;
            } else {
                break;
            }
        }
        return w;
    }

    // Unary minus binds looser than powers: "−2²" = −4.
    std::optional<double> jednoargumentowy()
    {
        if (c_.wez(minus) || c_.wez("-")) {
            const auto w = jednoargumentowy();
            return w ? std::optional(-*w) : std::nullopt;
        }
        return potega();
    }

    // √ takes a whole power, so "√3²" = 3; exponents and ‰ apply in a left-to-right loop: "2^3^2"
    // = 64 and "5²‰" = 0.025.
    std::optional<double> potega()
    {
        if (c_.wez(pierwiastek)) {
            const auto w = potega();
            return w ? std::optional(std::sqrt(*w)) : std::nullopt;
        }
        auto w = podstawowy();
        while (w) {
            if (const auto n = c_.wez_wykladnik_gorny()) {
                w = std::pow(*w, *n);
            } else if (c_.wez("^")) {
                const auto p = podstawowy();
                w = p ? std::optional(std::pow(*w, *p)) : std::nullopt;
            } else if (c_.wez(promil)) {
                w = *w / 1000;
            } else {
                break;
            }
        }
        return w;
    }

    // What closes `otwarcie`'s bracket, after a sum.
    std::optional<double> w_nawiasie(std::string_view zamkniecie)
    {
        const auto w = suma();
        return w && c_.wez(zamkniecie) ? w : std::nullopt;
    }

    // Brackets, |…| for the absolute value, π, max{…} or min{…} over any number of sums separated
    // by ";", or a number.
    std::optional<double> podstawowy()
    {
        if (c_.wez("(")) {
            return w_nawiasie(")");
        }
        if (c_.wez("[")) {
            return w_nawiasie("]");
        }
        if (c_.wez("|")) {
            const auto w = w_nawiasie("|");
            return w ? std::optional(std::fabs(*w)) : std::nullopt;
        }
        if (c_.wez(pi)) {
            return std::numbers::pi;
        }
        const bool max = c_.wez("max{");
        if (max || c_.wez("min{")) {
            auto w = suma();
            while (w && c_.wez(";")) {
                const auto b = suma();
                w = b ? std::optional(max ? std::fmax(*w, *b)
                                          : std::fmin(*w, *b))
                      : std::nullopt;
            }
            return w && c_.wez("}") ? w : std::nullopt;
        }
        // A number as the report prints it, "7,200·10⁻³", is one number:
        // "1,5·10⁻⁴/2,4·10⁻³" divides by 2,4·10⁻³.
        const auto w = c_.wez_liczbe();
        if (w) {
            if (const auto n = c_.wez_potege_dziesieciu()) {
                return *w * std::pow(10.0, *n);
            }
        }
        return w;
    }

    TCzytnik c_;
};

}  // namespace

std::optional<double> wartosc_wyrazenia(std::string_view wyrazenie)
{
    return TRachunek(wyrazenie).calosc();
}

// The half-unit scales with the exponent: "7,200·10⁻³" gives 0.0072 ± 0.5·10⁻³·10⁻³ = 5·10⁻⁷; text
// after the number is not examined.
std::optional<TLiczbaPokazana> liczba_pokazana(std::string_view tekst)
{
    TCzytnik c(tekst);
    const bool ujemna = c.wez(minus) || c.wez("-");
    int miejsca = 0;
    const auto liczba = c.wez_liczbe(&miejsca);
    if (!liczba) {
        return std::nullopt;
    }
    const int wykladnik = c.wez_potege_dziesieciu().value_or(0);
    const double skala = std::pow(10.0, wykladnik);
    return TLiczbaPokazana{(ujemna ? -*liczba : *liczba) * skala,
                           0.5 * std::pow(10.0, -miejsca) * skala};
}

}  // namespace kolvan
