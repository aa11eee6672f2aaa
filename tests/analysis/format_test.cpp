#include "analysis/format.h"

#include <gtest/gtest.h>

#include <string>

#include "analysis/skladnia.h"

namespace kolvan {
namespace {

// Every number a column gives is written in fixed digits, as the results
// panel always wrote it; one far beyond (a section of 1e-70 m) with an
// exponent instead of a row of dozens of digits.
TEST(Format, FixedDigitsUpToAnExponentFrom1e15)
{
    const struct {
        double x;
        int szerokosc, miejsca;
        const char* tekst;
    } przypadki[] = {
        {88.75, 8, 2, "   88,75"},
        {-1234.5, 8, 2, "-1234,50"},
        {120.74612582269312, 0, 2, "120,75"},
        {0.8721, 0, 3, "0,872"},
        {99999999.994, 8, 2, "99999999,99"},
        {999999999999999.9, 0, 1, "999999999999999,9"},
        {-999999999999999.9, 0, 1, "-999999999999999,9"},
        {1e15, 0, 2, "1,00e+15"},
        {4.3673094521425917e+99, 0, 3, "4,367e+99"},
        {-1.0234845681088819e+71, 0, 2, "-1,02e+71"},
        {1.7976931348623157e308, 12, 2, "   1,80e+308"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.tekst);
        EXPECT_EQ(formatuj_staloprzecinkowo(p.x, p.szerokosc, p.miejsca),
                  p.tekst);
    }
}

// As typed: the shortest digits that read back, in the number syntax.
TEST(Format, ANumberToTypeReadsBackExactly)
{
    const struct {
        double x;
        const char* tekst;
    } przypadki[] = {
        {10000000, "10000000"}, {0.00001, "0,00001"},
        {-10, "-10"},           {999999999999999, "999999999999999"},
        {1e15, "1e+15"},        {1.5e300, "1,5e+300"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.tekst);
        EXPECT_EQ(liczba_do_wpisania(p.x), p.tekst);
        EXPECT_EQ(odczytaj_liczbe(p.tekst), p.x);
    }
}

}  // namespace
}  // namespace kolvan
