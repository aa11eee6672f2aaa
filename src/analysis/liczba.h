#pragma once

#include <cmath>

#include "analysis/bledy.h"

namespace kolvan {

// A 64-bit real whose every operation is checked: a division by zero, an
// invalid operation (0/0, the root or fractional power of a negative
// number) or an overflow raises BladArytmetyczny at the operation that
// faults, so no infinity or not-a-number is ever carried on. Underflow and
// rounding are not faults.
//
// Formulas read like the standard's expressions:
//     const Liczba l0 = 0.5 * L * sqrt((1 + k1 / (0.45 + k1)) * ...);
class Liczba {
public:
    constexpr Liczba() = default;
    constexpr Liczba(double v) : v_(v) {}  // NOLINT: implicit on purpose

    constexpr double v() const { return v_; }

    friend Liczba operator+(Liczba a, Liczba b) { return wynik(a.v_ + b.v_); }
    friend Liczba operator-(Liczba a, Liczba b) { return wynik(a.v_ - b.v_); }
    friend Liczba operator*(Liczba a, Liczba b) { return wynik(a.v_ * b.v_); }
    friend Liczba operator/(Liczba a, Liczba b)
    {
        if (b.v_ == 0.0) {
            throw BladArytmetyczny(
                a.v_ == 0.0 ? BladArytmetyczny::Rodzaj::niedozwolona_operacja
                            : BladArytmetyczny::Rodzaj::dzielenie_przez_zero);
        }
        return wynik(a.v_ / b.v_);
    }
    friend Liczba operator-(Liczba a) { return Liczba(-a.v_); }

    friend bool operator==(Liczba a, Liczba b) { return a.v_ == b.v_; }
    friend bool operator<(Liczba a, Liczba b) { return a.v_ < b.v_; }
    friend bool operator>(Liczba a, Liczba b) { return a.v_ > b.v_; }
    friend bool operator<=(Liczba a, Liczba b) { return a.v_ <= b.v_; }
    friend bool operator>=(Liczba a, Liczba b) { return a.v_ >= b.v_; }

    friend Liczba abs(Liczba a) { return Liczba(std::fabs(a.v_)); }
    friend Liczba sqrt(Liczba a)
    {
        if (a.v_ < 0.0) {
            throw BladArytmetyczny(
                BladArytmetyczny::Rodzaj::niedozwolona_operacja);
        }
        return Liczba(std::sqrt(a.v_));
    }
    // Power with a fractional exponent: 0 for a base of 0, an invalid
    // operation for a negative base.
    friend Liczba pow(Liczba podstawa, double wykladnik)
    {
        if (podstawa.v_ < 0.0) {
            throw BladArytmetyczny(
                BladArytmetyczny::Rodzaj::niedozwolona_operacja);
        }
        if (podstawa.v_ == 0.0) {
            return Liczba(0.0);
        }
        return wynik(std::pow(podstawa.v_, wykladnik));
    }
    friend Liczba max(Liczba a, Liczba b) { return a.v_ < b.v_ ? b : a; }

private:
    // Raises the fault of a finished operation whose operands were finite.
    static Liczba wynik(double r)
    {
        if (std::isinf(r)) {
            throw BladArytmetyczny(BladArytmetyczny::Rodzaj::nadmiar);
        }
        if (std::isnan(r)) {
            throw BladArytmetyczny(
                BladArytmetyczny::Rodzaj::niedozwolona_operacja);
        }
        return Liczba(r);
    }

    double v_ = 0.0;
};

// On a plain double these would bypass the checks, and an unqualified abs
// would even pick the C library's abs(int) and truncate: a formula must
// wrap its operands in Liczba first.
Liczba abs(double) = delete;
Liczba sqrt(double) = delete;
Liczba pow(double, double) = delete;

// Integer powers: a negative base gives a negative cube, never an error.
inline Liczba szescian(Liczba a)
{
    return a * a * a;
}
inline Liczba kwadrat(Liczba a)
{
    return a * a;
}

}  // namespace kolvan
