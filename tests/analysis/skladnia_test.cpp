/*
 * Checks how typed texts become numbers. odczytaj_liczbe and odczytaj_calkowita return an empty
 * optional for text that is not a number, liczba_lub substitutes a fallback in that case, and
 * liczba_scisle and calkowita_scisle raise BladKonwersji quoting the text. A real beyond the
 * double range is not treated as "not a number": it raises BladArytmetyczny, even through
 * liczba_lub. The real parser is compared exactly with std::from_chars on a fixed list of edge
 * texts and on 20000 pseudo-random ones.
 */
#include "analysis/skladnia.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "analysis/bledy.h"

namespace kolvan {
namespace {

struct PrzypadekLiczby {
    const char* tekst;
    std::optional<double> wartosc;  // nothing: not a number
};

TEST(SkladniaLiczby, AcceptsDecimalCommaAndRefusesEverythingElse)
{
    const PrzypadekLiczby przypadki[] = {
        {"0,4", 0.4},
        {"50", 50.0},
        {"  1,5  ", 1.5},
        {"-300", -300.0},
        {"+2", 2.0},
        {",5", 0.5},
        {"5,", 5.0},
        {"1e3", 1000.0},
        {"1,5E-2", 0.015},
        {"2e+1", 20.0},
        {"-0,0", -0.0},
        {"0000,125", 0.125},
        {"1e-999", 0.0},  // underflow is not a fault
        {"0e999999999999", 0.0},
        {"0.4", std::nullopt},  // a point is not a decimal mark
        {"", std::nullopt},
        {"   ", std::nullopt},
        {",", std::nullopt},
        {"-", std::nullopt},
        {"+,", std::nullopt},
        {"1,2,3", std::nullopt},
        {"1 000", std::nullopt},
        {"1e", std::nullopt},
        {"1e+", std::nullopt},
        {"e5", std::nullopt},
        {"abc", std::nullopt},
        {"12a", std::nullopt},
        {"--1", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"0x10", std::nullopt},
        {"1\t", std::nullopt},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.tekst);
        const auto wynik = odczytaj_liczbe(p.tekst);
        // ASSERT stops the case before an empty result could be dereferenced.
        ASSERT_EQ(wynik.has_value(), p.wartosc.has_value());
        if (p.wartosc) {
            EXPECT_EQ(*wynik, *p.wartosc);
            // EXPECT_EQ treats −0.0 and 0.0 as equal, so the sign bit is compared separately to
            // catch "-0,0".
            EXPECT_EQ(std::signbit(*wynik), std::signbit(*p.wartosc));
        }
    }
}

TEST(SkladniaLiczby, ReadsTheNearestRealOfLongTexts)
{
    // Long digit strings must round to the nearest double, not be cut at some digit count. Texts
    // at the top and bottom of the double range must come out exact too.
    EXPECT_EQ(*odczytaj_liczbe("0,1000000000000000055511151231257827"), 0.1);
    EXPECT_EQ(*odczytaj_liczbe("1,7976931348623157e308"),
              1.7976931348623157e308);
    EXPECT_EQ(*odczytaj_liczbe("4,9406564584124654e-324"),
              4.9406564584124654e-324);
    // Five thousand leading zeros still read as 7, so zeros before the first significant digit
    // count for nothing.
    EXPECT_EQ(*odczytaj_liczbe(std::string(5000, '0') + "7"), 7.0);
}

// The text with a decimal point, read by the standard library: the nearest
// real, the reference for every text.
double najblizsza(std::string tekst)
{
    // std::from_chars only knows the point as a decimal mark.
    for (char& c : tekst) {
        if (c == ',') {
            c = '.';
        }
    }
    double wartosc = 0;
    // Every text passed here is built without '+' or blanks, which from_chars would refuse. Its
    // default general format takes both plain and exponent forms and rounds to nearest.
    std::from_chars(tekst.data(), tekst.data() + tekst.size(), wartosc);
    return wartosc;
}

TEST(SkladniaLiczby, EveryTextReadsAsTheNearestReal)
{
    // Edges of the exact short path: 2^53 and one past it, 10^22 and 10^23,
    // 19 and 20 significant digits.
    std::vector<std::string> teksty = {
        "9007199254740992",
        "9007199254740993",
        "1e22",
        "1e23",
        "1,5e-22",
        "1,5e-23",
        "1234567890123456789",
        "12345678901234567891",
        "0,1",
        "0,3",
        "-2,675",
        "4503599627370497,5",
        "9999999999999999e-30",
        "1e-7",
        "0,000000000000000000001",
    };
    // And a spread of texts with 1 to 18 digits, a comma anywhere and
    // exponents from -30 to 30.
    std::uint64_t stan = 12345;
    // Advances a 64-bit state by multiply-add and reduces its high bits modulo the range. The
    // fixed seed makes the 20000 texts the same on every run.
    const auto losowa = [&stan](std::uint64_t zakres) {
        stan = stan * 6364136223846793005ULL + 1442695040888963407ULL;
        return (stan >> 33) % zakres;
    };
    for (int k = 0; k < 20000; ++k) {
        std::string tekst = losowa(2) ? "-" : "";
        const auto cyfr = 1 + losowa(18);
        // A comma goes before digit number przecinek only when it is neither 0 nor cyfr. For
        // example, cyfr 4 and przecinek 2 give "12,34", while 0 or 4 leave the digits bare. No
        // generated text starts or ends with a comma.
        const auto przecinek = losowa(cyfr + 1);
        for (std::uint64_t c = 0; c < cyfr; ++c) {
            if (c == przecinek && c > 0) {
                tekst += ',';
            }
            tekst += static_cast<char>('0' + losowa(10));
        }
        if (losowa(2)) {
            // losowa(61) − 30 spans exponents from −30 to 30.
            tekst += 'e' + std::to_string(static_cast<int>(losowa(61)) - 30);
        }
        teksty.push_back(tekst);
    }
    for (const std::string& tekst : teksty) {
        SCOPED_TRACE(tekst);
        const auto wynik = odczytaj_liczbe(tekst);
        // Each generated text holds at least one digit and nothing unreadable, so it must parse.
        ASSERT_TRUE(wynik.has_value());
        const double oczekiwana = najblizsza(tekst);
        EXPECT_EQ(*wynik, oczekiwana);
        EXPECT_EQ(std::signbit(*wynik), std::signbit(oczekiwana));
    }
}

TEST(SkladniaLiczby, NumberBeyondTheRangeIsAnOverflow)
{
    for (const char* tekst :
         {"1e999", "-1e309", "1e99999999999999999999", "1,8e308"}) {
        SCOPED_TRACE(tekst);
        try {
            odczytaj_liczbe(tekst);
            FAIL() << "no error";
        } catch (const BladArytmetyczny& e) {
            EXPECT_STREQ(e.what(), "Floating point overflow");
        }
    }
}

TEST(SkladniaLiczby, FallbackOnlyForTextsThatAreNotNumbers)
{
    // The fallback replaces only text that is not a number: "0.5" has a point, and "" is empty.
    // "0" is a real zero, and overflow still raises.
    EXPECT_EQ(liczba_lub("0.5", 0.7), 0.7);
    EXPECT_EQ(liczba_lub("", 50), 50.0);
    EXPECT_EQ(liczba_lub("0", 50), 0.0);
    EXPECT_THROW(liczba_lub("1e400", 50), BladArytmetyczny);
}

TEST(SkladniaLiczby, StrictConversionNamesTheText)
{
    try {
        liczba_scisle("abc");
        FAIL() << "no error";
    } catch (const BladKonwersji& e) {
        EXPECT_STREQ(e.what(), "'abc' is not a valid floating point value");
    }
}

TEST(SkladniaLiczby, NulCharacterDoesNotCutTheMessageShort)
{
    try {
        // A three-character string with a NUL in the middle. The message must keep the 'x' after
        // it, with the NUL shown as U+FFFD.
        liczba_scisle(std::string("1\0x", 3));
        FAIL() << "no error";
    } catch (const BladKonwersji& e) {
        EXPECT_STREQ(e.what(),
                     "'1\uFFFDx' is not a valid floating point value");
    }
}

TEST(SkladniaCalkowitej, AcceptsSignAndDigitsOnly)
{
    // Out-of-range, padded or fractional texts give an empty result and raise nothing. The least
    // value is spelled −2147483647 − 1 because 2147483648 alone is not an int literal.
    const std::pair<const char*, std::optional<std::int32_t>> przypadki[] = {
        {"1", 1},
        {"50", 50},
        {"-3", -3},
        {"+7", 7},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"1,0", std::nullopt},
        {"1e1", std::nullopt},
        {"abc", std::nullopt},
    };
    for (const auto& [tekst, wartosc] : przypadki) {
        SCOPED_TRACE(tekst);
        EXPECT_EQ(odczytaj_calkowita(tekst), wartosc);
    }
}

TEST(SkladniaCalkowitej, StrictConversionQuotesTheTextTwice)
{
    try {
        calkowita_scisle("x1");
        FAIL() << "no error";
    } catch (const BladKonwersji& e) {
        EXPECT_STREQ(e.what(), "''x1'' is not a valid integer value");
    }
}

}  // namespace
}  // namespace kolvan
