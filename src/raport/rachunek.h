#pragma once

// The arithmetic of an expression as the report writes it with the numbers
// put in, so that the report can check that what it prints gives the value
// it prints beside it.

#include <optional>
#include <string_view>

namespace kolvan {

// The value of an expression written with the report's numbers and signs
// ("1 + 1,234/(4793/3000 − 1)", "π²·53,54·10³/10,50²",
// "max{|0,6·30 + 0,4·10|; |0,4·30|}", "22·(38,00/10)^0,3"): numbers with
// the decimal comma, + − · /, brackets ( ) [ ], |…|, √, π, max{…; …} and
// min{…; …}, a power in superscript digits (²; ·10⁻³) or after '^', and
// ‰ for 10⁻³. Nothing for any other text (a symbol, a word) or a value
// that is not finite.
std::optional<double> wartosc_wyrazenia(std::string_view wyrazenie);

// The number a value cell begins with ("308,71 kNm", "7,200·10⁻³ m⁴",
// "−1044,00 kN", "0,7037 ≤ 1: spełnione"), and half a unit of its last
// digit (0,005; 0,0005·10⁻³): a value within that of the number prints
// as it. Nothing when the text begins otherwise ("spełniony", "—").
struct TLiczbaPokazana {
    double wartosc;
    double pol_jednostki;
};
std::optional<TLiczbaPokazana> liczba_pokazana(std::string_view tekst);

}  // namespace kolvan
