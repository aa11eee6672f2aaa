// The arithmetic of the report's expressions, and the digits the report
// writes a step's computed values with.

#include "raport/rachunek.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "raport/wyrazenia.h"

namespace kolvan {
namespace {

// The expressions use decimal commas, the Unicode minus, superscript exponents, the middle dot for
// products, √, ‰, braces with semicolons for max and min, and square brackets; each expected value
// is the same arithmetic written in C++, so "2,175‰" must come out as 2.175e-3.
TEST(WartoscWyrazenia, ComputesTheExpressionsAsTheReportWritesThem)
{
    const double pi = std::numbers::pi;
    const struct {
        const char* wyrazenie;
        double wartosc;
    } przypadki[] = {
        {"30 / 1,4", 30 / 1.4},
        {"1 + 1,234/(4793/3000 − 1)", 1 + 1.234 / (4793.0 / 3000 - 1)},
        {"π²·53,54·10³/10,50²", pi * pi * 53.54e3 / (10.5 * 10.5)},
        {"(0,1195·27,36·7,200·10⁻³ + 1·200·1,500·10⁻⁴)·10³",
         (0.1195 * 27.36 * 7.2e-3 + 200 * 1.5e-4) * 1e3},
        {"22·(38,00/10)^0,3", 22 * std::pow(3.8, 0.3)},
        {"22·(38,00/10)^(0,3)", 22 * std::pow(3.8, 0.3)},
        {"max{|0,6·30 + 0,4·(−10)|; |0,4·30|}", 14},
        {"min{(1,203 − 0,5833)/(1,203 − 0,4); 1}",
         (1.203 - 0.5833) / (1.203 - 0.4)},
        {"20·0,8264·1,186·1,367/√0,5833",
         20 * 0.8264 * 1.186 * 1.367 / std::sqrt(0.5833)},
        {"2,175‰/(0,45·0,5500)", 2.175e-3 / (0.45 * 0.55)},
        {"−((−356,8) + (−192,1))", 548.9},
        {"0,5·14·√((1 + 0,45/(0,45 + 0,45))·(1 + 0,45/(0,45 + 0,45)))",
         7 * 1.5},
        {"100,75·[1 + 2]", 302.25},
        {"0,1732·√12", 0.1732 * std::sqrt(12.0)},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.wyrazenie);
        const auto w = wartosc_wyrazenia(p.wyrazenie);
        ASSERT_TRUE(w.has_value());
        // The tolerance scales with the expected value: for "30 / 1,4", about 21.43, it allows
        // roughly 2e-11.
        EXPECT_NEAR(*w, p.wartosc, 1e-12 * std::fabs(p.wartosc));
    }
}

// Symbols, prose, an unbalanced bracket, a trailing operator, division by zero, trailing words and
// a comparison all give no value.
TEST(WartoscWyrazenia, AnythingButNumbersIsNoExpression)
{
    for (const char* t :
         {"fck / γc", "k1, wpisane przez użytkownika", "", "1 +", "(1", "1/0",
          "2,175 ‰ spełniony", "max{1; 2", "60,62 > 35,07"}) {
        SCOPED_TRACE(t);
        EXPECT_FALSE(wartosc_wyrazenia(t).has_value());
    }
}

// pol_jednostki is half a unit of the last digit shown: two decimals in "308,71" give 0.005, three
// decimals times 10⁻³ give 0.0005e-3, and the integer "3000" gives 0.5.
TEST(LiczbaPokazana, TheNumberAValueBeginsWithAndHalfItsLastDigit)
{
    const struct {
        const char* tekst;
        double wartosc, pol;
    } przypadki[] = {
        {"308,71 kNm", 308.71, 0.005},
        {"7,200·10⁻³ m⁴", 7.2e-3, 0.0005e-3},
        {"−1044,00 kN", -1044, 0.005},
        {"0,7037 ≤ 1: spełnione", 0.7037, 0.00005},
        {"3000", 3000, 0.5},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.tekst);
        const auto l = liczba_pokazana(p.tekst);
        ASSERT_TRUE(l.has_value());
        EXPECT_NEAR(l->wartosc, p.wartosc, 1e-12 * std::fabs(p.wartosc));
        // An absolute tolerance, because pol_jednostki can be as small as 5e-7.
        EXPECT_NEAR(l->pol_jednostki, p.pol, 1e-15);
    }
    EXPECT_FALSE(liczba_pokazana("spełniony").has_value());
    EXPECT_FALSE(liczba_pokazana("—").has_value());
}

// M0Ede·factor of the worked example: four digits of each give 308,70,
// not the 308,71 the run printed; the factor takes a fifth.
TEST(WypiszLiczby, ComputedValuesTakeTheDigitsThatGiveTheValue)
{
    // 308.70919/100.75 is 3.06411…; 100,75·3,064 is 308,698, which rounds to 308,70, while
    // 100,75·3,0641 is 308,708, which rounds to 308,71.
    const double mnoznik = 308.70919 / 100.75;
    EXPECT_EQ(wypisz_liczby("M_0Ede·[1 + β/(N_B/N_Ed − 1)] = " + obl(100.75) +
                                "·" + obl(mnoznik),
                            "308,71 kNm"),
              "M_0Ede·[1 + β/(N_B/N_Ed − 1)] = 100,75·3,0641");
    // Four digits where they give it; a negative value in parentheses.
    EXPECT_EQ(wypisz_liczby("1,7 − " + obl(1.0 / 3), "1,367"), "1,7 − 0,3333");
    // A negative value is written with the Unicode minus and put in parentheses.
    EXPECT_EQ(wypisz_liczby("1 + " + obl(-0.25), "0,7500"), "1 + (−0,2500)");
    // A value that gives nothing printed keeps four.
    EXPECT_EQ(wypisz_liczby("λ = " + obl(181.87 / 3), "tak"), "λ = 60,62");
    // A value printed after its own " = " is the one its part gives.
    EXPECT_EQ(wypisz_liczby("a: " + obl(2.0 / 3) + "·3 = 2; b", "7"),
              "a: 0,6667·3 = 2; b");
}

TEST(WypiszLiczby, AComparisonTakesTheDigitsWithWhichItHolds)
{
    // At four digits 0.0019996 reads 2,000·10⁻³, which is not below 0,002, so a fifth digit is
    // written.
    EXPECT_EQ(wypisz_liczby(obl(0.0019996) + " < 0,002", "niespełniony"),
              "1,9996·10⁻³ < 0,002");
    // At four digits 3000.4 reads 3000, which is not above 3000.
    EXPECT_EQ(wypisz_liczby(obl(3000.4) + " > 3000", "spełniony"),
              "3000,4 > 3000");
    // 14379.1/3 is 4793.03; four digits already satisfy the comparison, so no more are added.
    EXPECT_EQ(wypisz_liczby(obl(14379.1 / 3) + " > 3000", "spełniony"),
              "4793 > 3000");
}

}  // namespace
}  // namespace kolvan
