/*
 * Tests the checked number type Liczba. Each faulting operation in a table must throw
 * BladArytmetyczny with its exact message at that operation. Underflow, zero operands and a
 * negative cube must give plain values without throwing.
 */
#include "analysis/liczba.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace kolvan {
namespace {

// One table row: a label for SCOPED_TRACE, the operation to run and the exact message it must
// raise.
struct PrzypadekBledu {
    const char* opis;
    std::function<Liczba()> dzialanie;
    const char* komunikat;
};

TEST(Liczba, EachFaultRaisesItsMessageAtTheFaultingOperation)
{
    // The largest finite double: doubling it, adding it to itself or dividing it by 0,5 overflows.
    const double duza = std::numeric_limits<double>::max();
    const PrzypadekBledu przypadki[] = {
        {"1/0", [] { return Liczba(1) / 0.0; },
         "Floating point division by zero"},
        {"-1/-0", [] { return Liczba(-1) / -0.0; },
         "Floating point division by zero"},
        {"0/0", [] { return Liczba(0) / 0.0; },
         "Invalid floating point operation"},
        {"sqrt(-1)", [] { return sqrt(Liczba(-1)); },
         "Invalid floating point operation"},
        {"(-8)^0.3", [] { return pow(Liczba(-8), 0.3); },
         "Invalid floating point operation"},
        {"max * 2", [=] { return Liczba(duza) * 2; },
         "Floating point overflow"},
        {"max + max", [=] { return Liczba(duza) + duza; },
         "Floating point overflow"},
        {"-max - max", [=] { return Liczba(-duza) - duza; },
         "Floating point overflow"},
        {"max / 0.5", [=] { return Liczba(duza) / 0.5; },
         "Floating point overflow"},
        {"1e300^1.5", [] { return pow(Liczba(1e300), 1.5); },
         "Floating point overflow"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        try {
            p.dzialanie();
            // Reaching this line means the operation returned instead of throwing.
            FAIL() << "no error";
        } catch (const BladArytmetyczny& e) {
            EXPECT_STREQ(e.what(), p.komunikat);
        }
    }
}

TEST(Liczba, UnderflowZeroAndNegativeCubesAreNotFaults)
{
    // 1e-200 · 1e-200 underflows to 0 and must not count as a fault.
    EXPECT_EQ((Liczba(1e-200) * 1e-200).v(), 0.0);
    EXPECT_EQ(pow(Liczba(0), 0.3).v(), 0.0);
    EXPECT_EQ(sqrt(Liczba(-0.0)).v(), 0.0);
    // A cube of a negative number is exact, unlike pow(−8, 0,3), which is a fault.
    EXPECT_EQ(szescian(Liczba(-2)).v(), -8.0);
    EXPECT_EQ((Liczba(0) / 5).v(), 0.0);
}

}  // namespace
}  // namespace kolvan
