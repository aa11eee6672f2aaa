#include "analysis/wczytaj_dane.h"

#include <gtest/gtest.h>

#include "przyklady.h"

namespace kolvan {
namespace {

using test::komunikat_bledu;

TEST(WczytajDane, FreshWindowInput)
{
    TDane d;
    TWlasnosci w;
    d.przekroj.ksztalt = 2;
    d.usztywniony = true;
    ASSERT_TRUE(wczytaj_dane(teksty_startowe(), pola_wymiarow, d, w).poprawne);
    EXPECT_EQ(d.przekroj.bd1, 0.4);
    EXPECT_EQ(d.przekroj.h, 0.6);
    EXPECT_EQ(d.przekroj.r, 0.3);
    EXPECT_EQ(d.przekroj.ksztalt, 2);  // not touched
    EXPECT_TRUE(d.usztywniony);        // not touched
    EXPECT_EQ(d.fck, 50.0);
    EXPECT_EQ(d.wsp, 1.4);
    EXPECT_EQ(d.NEd, 300.0);
    EXPECT_EQ(d.licz_pret, 1);
    ASSERT_EQ(d.prety.size(), 1u);
    EXPECT_EQ(d.prety[0].pole, 0.0);
    EXPECT_EQ(w.fcd, 50 / 1.4);
    EXPECT_EQ(w.fcm, 58.0);
    EXPECT_DOUBLE_EQ(w.eps_yd, 2.175);
}

TEST(WczytajDane, TextsThatAreNotNumbersTakeTheFieldsFallback)
{
    TTekstyDanych t = teksty_startowe();
    t.Md_Mc = "0.5";
    t.fck = "";
    t.bd1 = "abc";
    t.M0e = "x";
    TDane d;
    TWlasnosci w;
    ASSERT_TRUE(wczytaj_dane(t, pola_wymiarow, d, w).poprawne);
    EXPECT_EQ(d.Md_Mc, 0.7);
    EXPECT_EQ(d.fck, 50.0);
    EXPECT_EQ(d.przekroj.bd1, 0.4);
    EXPECT_EQ(d.M0e, 0.0);
}

TEST(WczytajDane, BarAreasAreTypedInSquareCentimetres)
{
    TTekstyDanych t = teksty_startowe();
    t.licz_pret = "3";
    t.prety[0] = {"0,15", "-0,25", "3,14"};
    t.prety[2] = {"-1", "1", "10000"};
    t.prety[3] = {"abc", "abc", "abc"};  // beyond the count: never read
    TDane d;
    TWlasnosci w;
    ASSERT_TRUE(wczytaj_dane(t, pola_wymiarow, d, w).poprawne);
    ASSERT_EQ(d.prety.size(), 3u);
    EXPECT_EQ(d.prety[0].x, 0.15);
    EXPECT_EQ(d.prety[0].y, -0.25);
    EXPECT_EQ(d.prety[0].pole, 3.14 / 10000);
    EXPECT_EQ(d.prety[2].pole, 1.0);
}

TEST(WczytajDane, EndMomentsWithTheLargerFirstAreRejected)
{
    struct {
        const char* M01;
        const char* M02;
        bool poprawne;
    } const przypadki[] = {
        {"-40", "30", false}, {"40", "30", false}, {"30", "-30", true},
        {"-30", "30", true},  {"0", "0", true},    {"10", "30", true},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(std::string(c.M01) + " / " + c.M02);
        TTekstyDanych t = teksty_startowe();
        t.M01 = c.M01;
        t.M02 = c.M02;
        TDane d;
        TWlasnosci w;
        const TWczytanie wynik = wczytaj_dane(t, pola_wymiarow, d, w);
        EXPECT_EQ(wynik.poprawne, c.poprawne);
        if (!c.poprawne) {
            EXPECT_EQ(wynik.komunikat, "Popraw wartości momentów");
            EXPECT_EQ(wynik.fokus, TFokus::brak);
        }
    }
}

TEST(WczytajDane, TransverseLoadNeedsAPositiveM0eInTheWindowsLanguage)
{
    struct {
        bool bez_obc_poprz;
        const char* M0e;
        TJezyk jezyk;
        const char* komunikat;  // nullptr: accepted
    } const przypadki[] = {
        {false, "0", jezyk_polski, "wartość M0e musi być dodatnia"},
        {false, "0", jezyk_angielski, "M0e value must be positive"},
        {false, "0,000009", jezyk_polski, "wartość M0e musi być dodatnia"},
        {false, "-5", jezyk_polski, "wartość M0e musi być dodatnia"},
        {false, "0,00001", jezyk_polski, nullptr},
        {true, "0", jezyk_polski, nullptr},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.M0e);
        TTekstyDanych t = teksty_startowe();
        t.bez_obc_poprz = c.bez_obc_poprz;
        t.M0e = c.M0e;
        t.jezyk = c.jezyk;
        TDane d;
        TWlasnosci w;
        const TWczytanie wynik = wczytaj_dane(t, pola_wymiarow, d, w);
        EXPECT_EQ(wynik.poprawne, c.komunikat == nullptr);
        if (c.komunikat) {
            EXPECT_EQ(wynik.komunikat, c.komunikat);
            EXPECT_EQ(wynik.fokus, TFokus::M0e);
        }
    }
}

// Which message the user sees depends on the order of the steps.
TEST(WczytajDane, OrderOfStepsDecidesTheMessage)
{
    struct Przypadek {
        const char* opis;
        void (*zmiana)(TTekstyDanych&);
        const char* komunikat;  // error message, or "" for a rejection
        const char* odrzucenie;
    };
    const Przypadek przypadki[] = {
        {"moments before a bad bar text",
         [](TTekstyDanych& t) {
             t.M01 = "40";
             t.prety[0].x = "abc";
         },
         "", "Popraw wartości momentów"},
        {"bad bar text with valid moments",
         [](TTekstyDanych& t) { t.prety[0].x = "abc"; },
         "'abc' is not a valid floating point value", nullptr},
        {"Y is read after X, the area last",
         [](TTekstyDanych& t) {
             t.prety[0].y = "y?";
             t.prety[0].pole = "p?";
         },
         "'y?' is not a valid floating point value", nullptr},
        {"wsp = 0 before the moments",
         [](TTekstyDanych& t) {
             t.wsp = "0";
             t.M01 = "40";
         },
         "Floating point division by zero", nullptr},
        {"Es = 0", [](TTekstyDanych& t) { t.Es = "0"; },
         "Floating point division by zero", nullptr},
        {"fck < -8 fails in the materials",
         [](TTekstyDanych& t) { t.fck = "-9"; },
         "Invalid floating point operation", nullptr},
        {"bad count text", [](TTekstyDanych& t) { t.licz_pret = "dwa"; },
         "''dwa'' is not a valid integer value", nullptr},
        {"bad bar text before the M0e check",
         [](TTekstyDanych& t) {
             t.bez_obc_poprz = false;
             t.prety[0].pole = "1.5";
         },
         "'1.5' is not a valid floating point value", nullptr},
        {"a number too large is an overflow, not a fallback",
         [](TTekstyDanych& t) { t.NEd = "1e400"; }, "Floating point overflow",
         nullptr},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.opis);
        TTekstyDanych t = teksty_startowe();
        c.zmiana(t);
        TDane d;
        TWlasnosci w;
        TWczytanie wynik;
        EXPECT_EQ(komunikat_bledu(
                      [&] { wynik = wczytaj_dane(t, pola_wymiarow, d, w); }),
                  c.komunikat);
        if (c.odrzucenie) {
            EXPECT_FALSE(wynik.poprawne);
            EXPECT_EQ(wynik.komunikat, c.odrzucenie);
        }
    }
}

TEST(WczytajDane, FieldsReadBeforeARejectionStayWritten)
{
    TTekstyDanych t = teksty_startowe();
    t.fck = "30";
    t.M01 = "40";
    t.L = "7";
    TDane d;
    d.L = 99;
    TWlasnosci w;
    EXPECT_FALSE(wczytaj_dane(t, pola_wymiarow, d, w).poprawne);
    EXPECT_EQ(d.fck, 30.0);
    EXPECT_EQ(w.fcm, 38.0);
    EXPECT_EQ(d.M01, 40.0);
    EXPECT_EQ(d.L, 99.0);  // step 5 not reached
}

}  // namespace
}  // namespace kolvan
