/*
 * Pins the report's number formats: four significant digits with a decimal comma and the − sign,
 * and powers of ten with superscript exponents outside a middle range. NaN prints as "?", and
 * typed values keep their own digits. A value beside a limit gets enough digits to stay on its
 * side of it.
 */
#include "raport/liczby.h"

#include <gtest/gtest.h>

#include <limits>

namespace kolvan {
namespace {

// Rounding can carry into a new digit: 9.99996 gives 10,00, and 99999.6 rounds to 100000, which
// leaves the plain form and becomes 1,000·10⁵.
TEST(Liczba, FourSignificantDigitsWithTheDecimalComma)
{
    const struct {
        double x;
        const char* tekst;
    } przypadki[] = {
        {30.0 / 1.4, "21,43"},   {0.20302, "0,2030"}, {0.02625, "0,02625"},
        {4793.4, "4793"},        {536.84, "536,8"},   {9.99996, "10,00"},
        {-1.0 / 3.0, "−0,3333"}, {1.0, "1,000"},      {0.0, "0"},
        {99999.6, "1,000·10⁵"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.tekst);
        EXPECT_EQ(liczba(p.x), p.tekst);
    }
}

// The form is chosen after rounding: 0.0099996 rounds to 0,01000 and stays plain, while 0.0072 is
// written as a power.
TEST(Liczba, VerySmallAndLargeValuesAsPowersOfTen)
{
    const struct {
        double x;
        const char* tekst;
    } przypadki[] = {
        {0.0072, "7,200·10⁻³"},  {0.00015, "1,500·10⁻⁴"},
        {0.0099996, "0,01000"},  {-2.5e-7, "−2,500·10⁻⁷"},
        {123456.0, "1,235·10⁵"}, {1e300, "1,000·10³⁰⁰"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.tekst);
        EXPECT_EQ(liczba(p.x), p.tekst);
    }
}

TEST(Liczba, AValueNotReachedIsAQuestionMark)
{
    EXPECT_EQ(liczba(std::numeric_limits<double>::quiet_NaN()), "?");
    EXPECT_EQ(liczba_wpisana(std::numeric_limits<double>::quiet_NaN()), "?");
    EXPECT_EQ(dwa_miejsca(std::numeric_limits<double>::quiet_NaN()), "?");
}

// Typed values get no padding zeros: 1e-5 is 1·10⁻⁵, not 1,000·10⁻⁵.
TEST(LiczbaWpisana, TypedValuesReadAsShortAsTheyReadBack)
{
    const struct {
        double x;
        const char* tekst;
    } przypadki[] = {
        {0.45, "0,45"},   {3000.0, "3000"},     {-0.25, "−0,25"},
        {1e-5, "1·10⁻⁵"}, {2.5e20, "2,5·10²⁰"}, {0.0, "0"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.tekst);
        EXPECT_EQ(liczba_wpisana(p.x), p.tekst);
    }
}

// A value the run carried from a typed text (six significant digits at
// most) keeps every digit typed; a computed one has the digits asked for.
TEST(LiczbaWWyrazeniu, NeverFewerDigitsThanATypedDecimalHas)
{
    // The larger of the digits asked and those the value carries wins: 0.45 pads to 0,4500, 3200.5
    // keeps five digits, and 1234567.5 falls back to a power.
    const struct {
        double x;
        int cyfry;
        const char* tekst;
    } przypadki[] = {
        {3200.5, 4, "3200,5"},
        {14.125, 4, "14,125"},
        {0.45, 4, "0,4500"},
        {3000.0, 4, "3000"},
        {-104.125, 4, "−104,125"},
        {12345.5, 4, "12345,5"},
        {1234567.5, 4, "1,235·10⁶"},
        {30.0 / 1.4, 4, "21,43"},
        {30.0 / 1.4, 6, "21,4286"},
        {1.5 * 0.7, 4, "1,050"},
        {0.0, 4, "0"},
        {0.24, 6, "0,2400"},
        {2.4e-3, 6, "2,400·10⁻³"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.tekst);
        EXPECT_EQ(liczba_w_wyrazeniu(p.x, p.cyfry), p.tekst);
    }
}

TEST(CoNajmniejMiejsc, ATypedValueAmongForcesKeepsItsDecimals)
{
    // Two decimals at least, more when the value has them: 3200.125 keeps three.
    EXPECT_EQ(co_najmniej_miejsc(3200.5, 2), "3200,50");
    EXPECT_EQ(co_najmniej_miejsc(3200.125, 2), "3200,125");
    EXPECT_EQ(co_najmniej_miejsc(15.0, 2), "15,00");
    // A computed value: two decimals, as the results panel.
    EXPECT_EQ(co_najmniej_miejsc(926.13 / 3, 2), "308,71");
}

// A value printed beside its limit is never printed on it or beyond.
TEST(LiczbaWobec, AValueBesideItsLimitKeepsItsSide)
{
    // Near the limit 1, four significant digits would print 1.00004 as 1,000, on the limit, so
    // digits are added until its side shows; exactly 1 prints 1,000.
    EXPECT_EQ(liczba_wobec(0.7037, 1), "0,7037");
    EXPECT_EQ(liczba_wobec(1.00004, 1), "1,00004");
    EXPECT_EQ(liczba_wobec(0.99996, 1), "0,99996");
    EXPECT_EQ(liczba_wobec(1.0, 1), "1,000");
    // With three decimals 0.9996 would round to 1,000, so a fourth is added; 1.116 needs none.
    EXPECT_EQ(stale_miejsca_wobec(0.9996, 1, 3), "0,9996");
    EXPECT_EQ(stale_miejsca_wobec(1.116, 1, 3), "1,116");
    EXPECT_EQ(stale_miejsca_wobec(1.0002, 1, 3), "1,0002");
}

TEST(DwaMiejsca, MomentsAndTheVerdictAsThePanelWritesThem)
{
    EXPECT_EQ(dwa_miejsca(88.746), "88,75");
    EXPECT_EQ(dwa_miejsca(120.7461), "120,75");
    EXPECT_EQ(dwa_miejsca(-3.0), "−3,00");
    // What rounds to zero has no sign.
    EXPECT_EQ(dwa_miejsca(-0.004), "0,00");
    EXPECT_EQ(dwa_miejsca(-0.0), "0,00");
    EXPECT_EQ(liczba_wpisana(-0.0), "0");
}

// A text starting with the − sign gets parentheses; one without keeps its form.
TEST(WNawiasie, OnlyANegativeNumberGetsParentheses)
{
    EXPECT_EQ(w_nawiasie("−0,3333"), "(−0,3333)");
    EXPECT_EQ(w_nawiasie("0,3333"), "0,3333");
}

}  // namespace
}  // namespace kolvan
