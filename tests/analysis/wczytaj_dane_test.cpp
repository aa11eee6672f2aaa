/*
 * Checks wczytaj_dane, which reads the text fields of TTekstyDanych by reguly_wejscia into TDane
 * and derives material values into TWlasnosci. It returns a TWczytanie whose poprawne flag tells
 * success, and on refusal it gives a reason, the field as a member pointer (or a 1-based bar
 * number and column), the typed text and the failed domain. Steps run in a fixed order and stop at
 * the first refusal, so values read before it stay written. Shape and bracing are taken from TDane
 * as the caller set them, and w_betonie decides whether a bar point lies in the concrete.
 */
#include "analysis/wczytaj_dane.h"

#include <gtest/gtest.h>

#include "przyklady.h"

namespace kolvan {
namespace {

using T = TTekstyDanych;
using test::komunikat_bledu;

TEST(WczytajDane, FreshWindowInput)
{
    TDane d;
    TWlasnosci w;
    // The caller chooses shape and bracing in TDane beforehand, and reading leaves them as they
    // are.
    d.przekroj.ksztalt = 2;
    d.usztywniony = true;
    ASSERT_TRUE(wczytaj_dane(teksty_startowe(), reguly_wejscia, d, w).poprawne);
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
    // fcd is exactly fck/γc, and fcm is fck + 8 (30 gives 38 further down).
    EXPECT_EQ(w.fcd, 50 / 1.4);
    EXPECT_EQ(w.fcm, 58.0);
    EXPECT_DOUBLE_EQ(w.eps_yd, 2.175);
}

// Only the fields the run does not use keep a fallback: another shape's
// dimensions, and M0e without transverse load.
TEST(WczytajDane, FieldsTheRunDoesNotUseKeepTheirFallback)
{
    // Fields the run does not use keep a fallback on bad text. The rectangle does not read bs, r
    // or t2, so even the overflowing "1e400" gives 0,1 without raising. M0e is unused because the
    // default texts are without transverse load.
    TTekstyDanych t = teksty_startowe();
    t.bs = "0.2";
    t.r = "abc";
    t.t2 = "1e400";
    t.M0e = "x";
    TDane d;
    TWlasnosci w;
    ASSERT_TRUE(wczytaj_dane(t, reguly_wejscia, d, w).poprawne);
    EXPECT_EQ(d.przekroj.bs, 0.2);
    EXPECT_EQ(d.przekroj.r, 0.3);
    EXPECT_EQ(d.przekroj.t2, 0.1);
    EXPECT_EQ(d.M0e, 0.0);
}

TEST(WczytajDane, BarAreasAreTypedInSquareCentimetres)
{
    TTekstyDanych t = teksty_startowe();
    t.licz_pret = "3";
    // Areas are typed in cm² and stored in m², 3,14 becoming 3,14/10000. prety[1] keeps its
    // default texts.
    t.prety[0] = {"0,15", "-0,25", "3,14"};
    t.prety[2] = {"-0,2", "0,3", "100"};
    t.prety[3] = {"abc", "abc", "abc"};  // beyond the count: never read
    TDane d;
    TWlasnosci w;
    ASSERT_TRUE(wczytaj_dane(t, reguly_wejscia, d, w).poprawne);
    // Only as many bar rows as the count are read, so the bad texts of prety[3] never matter.
    ASSERT_EQ(d.prety.size(), 3u);
    EXPECT_EQ(d.prety[0].x, 0.15);
    EXPECT_EQ(d.prety[0].y, -0.25);
    EXPECT_EQ(d.prety[0].pole, 3.14 / 10000);
    EXPECT_EQ(d.prety[2].pole, 0.01);
}

// One refused input: where it points and why.
struct Odrzucenie {
    const char* opis;
    void (*zmiana)(TTekstyDanych&);
    std::uint8_t ksztalt;
    TPowodOdrzucenia powod;
    std::string T::*pole;  // nullptr: a bar (or the end moments)
    // 1-based number of the refused bar; 0 when the refusal is not about a bar.
    int pret = 0;
    // Column of the bar row that was refused; brak for any other field.
    TKolumnaPreta kolumna = TKolumnaPreta::brak;
};

// Builds the default texts, applies the case's change, sets shape and bracing, then expects a
// refusal with exactly the given reason, field, bar number and column.
void sprawdz(const Odrzucenie& c, bool usztywniony = true)
{
    SCOPED_TRACE(c.opis);
    TTekstyDanych t = teksty_startowe();
    c.zmiana(t);
    TDane d;
    d.przekroj.ksztalt = c.ksztalt;
    d.usztywniony = usztywniony;
    TWlasnosci w;
    const TWczytanie wynik = wczytaj_dane(t, reguly_wejscia, d, w);
    ASSERT_FALSE(wynik.poprawne);
    EXPECT_EQ(wynik.odrzucenie.powod, c.powod);
    EXPECT_EQ(wynik.odrzucenie.pole, c.pole);
    EXPECT_EQ(wynik.odrzucenie.pret, c.pret);
    EXPECT_EQ(wynik.odrzucenie.kolumna, c.kolumna);
}

using P = TPowodOdrzucenia;
// Short names for the four shape codes of the case tables.
constexpr std::uint8_t R = ksztalt_prostokat, Te = ksztalt_teownik,
                       I = ksztalt_dwuteownik, K = ksztalt_kolo;

// Every field the run uses, at each edge of its domain: just outside is
// refused naming the field, just inside runs (AcceptedJustInside).
TEST(WczytajDane, EachFieldIsRefusedJustOutsideItsDomain)
{
    // A point makes a text nie_liczba even when its value would be in range. An overflowing
    // "1e400" is refused as outside the domain rather than raising. Bars name their column and
    // number instead of a field.
    const Odrzucenie przypadki[] = {
        {"NEd with a point", [](T& t) { t.NEd = "2500.5"; }, R, P::nie_liczba,
         &T::NEd},
        {"empty NEd", [](T& t) { t.NEd = ""; }, R, P::nie_liczba, &T::NEd},
        {"b = 0.5", [](T& t) { t.bd1 = "0.5"; }, R, P::nie_liczba, &T::bd1},
        {"fck = abc", [](T& t) { t.fck = "abc"; }, R, P::nie_liczba, &T::fck},
        {"a number too large", [](T& t) { t.NEd = "1e400"; }, R,
         P::poza_dziedzina, &T::NEd},
        {"b = 0", [](T& t) { t.bd1 = "0"; }, R, P::poza_dziedzina, &T::bd1},
        {"h = 20,001", [](T& t) { t.h = "20,001"; }, R, P::poza_dziedzina,
         &T::h},
        {"T: bs = 0", [](T& t) { t.bs = "0"; }, Te, P::poza_dziedzina, &T::bs},
        {"I: bd2 = -0,4", [](T& t) { t.bd2 = "-0,4"; }, I, P::poza_dziedzina,
         &T::bd2},
        {"circle r = -0,3", [](T& t) { t.r = "-0,3"; }, K, P::poza_dziedzina,
         &T::r},
        {"T: flange thicker than the height",
         [](T& t) {
             // A T flange as thick as the whole height or thicker is refused on t1.
             t.t1 = "0,7";
             t.h = "0,6";
         },
         Te, P::polka_T, &T::t1},
        {"T: flange as thick as the height", [](T& t) { t.t1 = "0,6"; }, Te,
         P::polka_T, &T::t1},
        {"I: t1 + t2 = h",
         [](T& t) {
             t.t1 = "0,3";
             t.t2 = "0,3";
         },
         I, P::polki_I, &T::t2},
        {"fck 11,9", [](T& t) { t.fck = "11,9"; }, R, P::poza_dziedzina,
         &T::fck},
        {"fck 91", [](T& t) { t.fck = "91"; }, R, P::poza_dziedzina, &T::fck},
        {"fck 0", [](T& t) { t.fck = "0"; }, R, P::poza_dziedzina, &T::fck},
        {"γc 0,99", [](T& t) { t.wsp = "0,99"; }, R, P::poza_dziedzina,
         &T::wsp},
        {"γc 1e-300", [](T& t) { t.wsp = "1e-300"; }, R, P::poza_dziedzina,
         &T::wsp},
        {"γc 3,01", [](T& t) { t.wsp = "3,01"; }, R, P::poza_dziedzina,
         &T::wsp},
        {"fyd 0", [](T& t) { t.fyd = "0"; }, R, P::poza_dziedzina, &T::fyd},
        {"fyd -435", [](T& t) { t.fyd = "-435"; }, R, P::poza_dziedzina,
         &T::fyd},
        {"fyd 600,1", [](T& t) { t.fyd = "600,1"; }, R, P::poza_dziedzina,
         &T::fyd},
        {"Es 0", [](T& t) { t.Es = "0"; }, R, P::poza_dziedzina, &T::Es},
        {"Es 99", [](T& t) { t.Es = "99"; }, R, P::poza_dziedzina, &T::Es},
        {"Es 5e9", [](T& t) { t.Es = "5e9"; }, R, P::poza_dziedzina, &T::Es},
        {"M02 beyond 10⁷", [](T& t) { t.M02 = "10000001"; }, R,
         P::poza_dziedzina, &T::M02},
        {"θ1 = 0 with k computed", [](T& t) { t.Teta1_K1 = "0"; }, R,
         P::poza_dziedzina, &T::Teta1_K1},
        {"θ2 negative", [](T& t) { t.Teta2_K2 = "-0,1"; }, R, P::poza_dziedzina,
         &T::Teta2_K2},
        {"typed k1 negative",
         [](T& t) {
             // A typed flexibility may be zero but not negative.
             t.k1k2_podane = true;
             t.Teta1_K1 = "-0,01";
         },
         R, P::poza_dziedzina, &T::Teta1_K1},
        {"k from θ at an end without moment",
         [](T& t) {
             // With computed k, a rotation at an end without moment cannot give a flexibility. The
             // rule names θ1 even though both ends lack moment.
             t.M01 = "0";
             t.M02 = "0";
         },
         R, P::obrot_bez_momentu, &T::Teta1_K1},
        {"k2 from θ2 with M02 = 0 (M01 = 0 too)",
         [](T& t) {
             // The θ1 text is parsed before that rule applies, so "abc" gives nie_liczba instead.
             t.M01 = "0";
             t.M02 = "0";
             t.Teta1_K1 = "abc";
         },
         R, P::nie_liczba, &T::Teta1_K1},
        {"L = -14", [](T& t) { t.L = "-14"; }, R, P::poza_dziedzina, &T::L},
        {"L = 0", [](T& t) { t.L = "0"; }, R, P::poza_dziedzina, &T::L},
        {"L = 300,01", [](T& t) { t.L = "300,01"; }, R, P::poza_dziedzina,
         &T::L},
        {"NEd = 0", [](T& t) { t.NEd = "0"; }, R, P::poza_dziedzina, &T::NEd},
        {"NEd = -300", [](T& t) { t.NEd = "-300"; }, R, P::poza_dziedzina,
         &T::NEd},
        {"φ = -1", [](T& t) { t.pelz = "-1"; }, R, P::poza_dziedzina, &T::pelz},
        {"φ = 10,01", [](T& t) { t.pelz = "10,01"; }, R, P::poza_dziedzina,
         &T::pelz},
        {"M0Eqp/M0Ed = -1", [](T& t) { t.Md_Mc = "-1"; }, R, P::poza_dziedzina,
         &T::Md_Mc},
        {"M0Eqp/M0Ed = 1,01", [](T& t) { t.Md_Mc = "1,01"; }, R,
         P::poza_dziedzina, &T::Md_Mc},
        {"M0e typed not a number",
         [](T& t) {
             t.bez_obc_poprz = false;
             t.M0e = "x";
         },
         R, P::nie_liczba, &T::M0e},
        {"M0e beyond 10⁷",
         [](T& t) {
             t.bez_obc_poprz = false;
             t.M0e = "1e8";
         },
         R, P::poza_dziedzina, &T::M0e},
        {"bar count 0", [](T& t) { t.licz_pret = "0"; }, R, P::poza_dziedzina,
         &T::licz_pret},
        {"bar count 51", [](T& t) { t.licz_pret = "51"; }, R, P::poza_dziedzina,
         &T::licz_pret},
        {"bar count not whole", [](T& t) { t.licz_pret = "dwa"; }, R,
         P::nie_liczba, &T::licz_pret},
        {"bar X not a number", [](T& t) { t.prety[0].x = "abc"; }, R,
         P::nie_liczba, nullptr, 1, TKolumnaPreta::x},
        {"bar Y is read after X, the area last",
         [](T& t) {
             // Bar 2 is refused on its Y: X "0" reads fine, and the bad area is never reached.
             t.licz_pret = "2";
             t.prety[1] = {"0", "y?", "p?"};
         },
         R, P::nie_liczba, nullptr, 2, TKolumnaPreta::y},
        {"bar area -12", [](T& t) { t.prety[0].pole = "-12"; }, R,
         P::poza_dziedzina, nullptr, 1, TKolumnaPreta::pole},
        {"bar area 1256 (mm² as cm²)", [](T& t) { t.prety[0].pole = "1256"; },
         R, P::poza_dziedzina, nullptr, 1, TKolumnaPreta::pole},
        {"bar Y of 10,01 m", [](T& t) { t.prety[0].y = "10,01"; }, R,
         P::poza_dziedzina, nullptr, 1, TKolumnaPreta::y},
        {"bar beside the rectangle",
         [](T& t) {
             // The default rectangle spans ±0,2 across and ±0,3 up. Off to the side the X column
             // is named, and above it the Y column.
             t.prety[0] = {"0,2001", "0", "3"};
         },
         R, P::pret_poza_betonem, nullptr, 1, TKolumnaPreta::x},
        {"bar above the rectangle",
         [](T& t) {
             t.prety[0] = {"0", "5", "3"};
         },
         R, P::pret_poza_betonem, nullptr, 1, TKolumnaPreta::y},
        {"bar in the T's cut-out beside the web",
         [](T& t) {
             // The default T flange runs down to y = 0,2 and the web is 0,1 each side, so (0,15;
             // −0,2) lies beside the web.
             t.prety[0] = {"0,15", "-0,2", "3"};
         },
         Te, P::pret_poza_betonem, nullptr, 1, TKolumnaPreta::x},
        {"bar in the I's lower cut-out",
         [](T& t) {
             t.prety[0] = {"-0,15", "-0,15", "3"};
         },
         I, P::pret_poza_betonem, nullptr, 1, TKolumnaPreta::x},
        {"bar just outside the circle",
         [](T& t) {
             // 0,2122² · 2 ≈ 0,09006, just above r² = 0,09.
             t.prety[0] = {"0,2122", "0,2122", "3"};
         },
         K, P::pret_poza_betonem, nullptr, 1, TKolumnaPreta::x},
    };
    // Every case here runs braced.
    for (const auto& c : przypadki) {
        sprawdz(c);
    }
}

// The inner edges of the same domains run.
TEST(WczytajDane, AcceptedJustInside)
{
    const struct {
        const char* opis;
        void (*zmiana)(TTekstyDanych&);
        std::uint8_t ksztalt;
    } przypadki[] = {
        {"fck 12 and γc 1",
         [](T& t) {
             t.fck = "12";
             t.wsp = "1";
         },
         R},
        {"fck 90 and γc 3",
         [](T& t) {
             t.fck = "90";
             t.wsp = "3";
         },
         R},
        {"fyd 600, Es 100",
         [](T& t) {
             t.fyd = "600";
             t.Es = "100";
         },
         R},
        {"fyd 0,001, Es 300",
         [](T& t) {
             // fyd's lower edge is open: anything above zero is taken.
             t.fyd = "0,001";
             t.Es = "300";
         },
         R},
        {"b and h 20 m",
         [](T& t) {
             // 20 m is the largest dimension taken (20,001 is refused).
             t.bd1 = "20";
             t.h = "20";
         },
         R},
        {"T: flange just thinner", [](T& t) { t.t1 = "0,5999"; }, Te},
        {"I: t1 + t2 just below h",
         [](T& t) {
             // 0,5999 is just below the 0,6 height.
             t.t1 = "0,3";
             t.t2 = "0,2999";
         },
         I},
        {"L 300 and NEd 10⁷",
         [](T& t) {
             t.L = "300";
             t.NEd = "10000000";
         },
         R},
        {"φ 0 and 10, M0Eqp/M0Ed 0 and 1",
         [](T& t) {
             t.pelz = "10";
             t.Md_Mc = "0";
         },
         R},
        {"φ 0, M0Eqp/M0Ed 1",
         [](T& t) {
             t.pelz = "0";
             t.Md_Mc = "1";
         },
         R},
        {"θ 10 rad", [](T& t) { t.Teta1_K1 = "10"; }, R},
        {"zero moments with typed k",
         [](T& t) {
             // Typed flexibilities allow zero end moments, and a typed k of 0 is allowed.
             t.M01 = "0";
             t.M02 = "0";
             t.k1k2_podane = true;
             t.Teta1_K1 = "0";
             t.Teta2_K2 = "1000000";
         },
         R},
        {"50 bars", [](T& t) { t.licz_pret = "50"; }, R},
        {"a bar of 100 cm² on the rectangle's corner",
         [](T& t) {
             // Points on the outline count as inside, and 100 cm² is the largest area taken.
             t.prety[0] = {"0,2", "-0,3", "100"};
         },
         R},
        {"a bar of area 0 far outside",
         [](T& t) {
             // A bar of zero area is not checked for position.
             t.prety[0] = {"-10", "10", "0"};
         },
         R},
        {"a bar on the T's inner corner",
         [](T& t) {
             // (0,2; 0,2) is the corner where the T flange meets its underside.
             t.prety[0] = {"0,2", "0,2", "3"};
         },
         Te},
        {"a bar in the I's web and bottom flange",
         [](T& t) {
             // With the default bottom flange 0,4 wide, (−0,2; −0,3) is its outer corner.
             t.licz_pret = "2";
             t.prety[0] = {"0,1", "0", "3"};
             t.prety[1] = {"-0,2", "-0,3", "3"};
         },
         I},
        {"a bar on the circle",
         [](T& t) {
             t.prety[0] = {"0,3", "0", "3"};
         },
         K},
        {"M0e 0,00001 with transverse load",
         [](T& t) {
             // 0,00001 is the smallest M0e taken with transverse load.
             t.bez_obc_poprz = false;
             t.M0e = "0,00001";
         },
         R},
        {"blanks around a number", [](T& t) { t.NEd = "  300 "; }, R},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.opis);
        TTekstyDanych t = teksty_startowe();
        c.zmiana(t);
        TDane d;
        d.przekroj.ksztalt = c.ksztalt;
        TWlasnosci w;
        const TWczytanie wynik = wczytaj_dane(t, reguly_wejscia, d, w);
        // On an unexpected refusal the reason code is printed as a number.
        EXPECT_TRUE(wynik.poprawne) << int(wynik.odrzucenie.powod);
    }
}

TEST(WczytajDane, EndMomentsWithTheLargerFirstAreRejected)
{
    // |M01| may not exceed |M02|: 40 and −40 against 30 are refused, and equal magnitudes of
    // either sign are taken. The refusal names no single field.
    struct {
        const char* M01;
        const char* M02;
        bool poprawne;
    } const przypadki[] = {
        {"-40", "30", false}, {"40", "30", false}, {"30", "-30", true},
        {"-30", "30", true},  {"10", "30", true},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(std::string(c.M01) + " / " + c.M02);
        TTekstyDanych t = teksty_startowe();
        t.M01 = c.M01;
        t.M02 = c.M02;
        TDane d;
        TWlasnosci w;
        const TWczytanie wynik = wczytaj_dane(t, reguly_wejscia, d, w);
        EXPECT_EQ(wynik.poprawne, c.poprawne);
        if (!c.poprawne) {
            EXPECT_EQ(wynik.odrzucenie.powod, P::momenty);
            EXPECT_EQ(wynik.odrzucenie.pole, nullptr);
        }
    }
}

TEST(WczytajDane, TransverseLoadNeedsAPositiveM0e)
{
    // With transverse load, M0e must be at least 0,00001, so 0,000009 is refused. Without it, 0 is
    // accepted.
    struct {
        bool bez_obc_poprz;
        const char* M0e;
        bool poprawne;
    } const przypadki[] = {
        {false, "0", false},  {false, "0,000009", false},
        {false, "-5", false}, {false, "0,00001", true},
        {true, "0", true},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.M0e);
        TTekstyDanych t = teksty_startowe();
        t.bez_obc_poprz = c.bez_obc_poprz;
        t.M0e = c.M0e;
        TDane d;
        TWlasnosci w;
        const TWczytanie wynik = wczytaj_dane(t, reguly_wejscia, d, w);
        EXPECT_EQ(wynik.poprawne, c.poprawne);
        if (!c.poprawne) {
            EXPECT_EQ(wynik.odrzucenie.powod, P::M0e);
            EXPECT_EQ(wynik.odrzucenie.pole, &T::M0e);
        }
    }
}

// Which refusal the user sees depends on the order of the steps.
TEST(WczytajDane, OrderOfStepsDecidesTheRefusal)
{
    // Together these cases fix the order of the steps: dimensions, then materials including γc,
    // then end moments, then bar texts and positions, then the M0e rule.
    const Odrzucenie przypadki[] = {
        {"moments before a bad bar text",
         [](T& t) {
             t.M01 = "40";
             t.prety[0].x = "abc";
         },
         R, P::momenty, nullptr},
        {"dimensions before the materials",
         [](T& t) {
             t.fck = "0";
             t.h = "x";
         },
         R, P::nie_liczba, &T::h},
        {"γc before the moments",
         [](T& t) {
             t.wsp = "0";
             t.M01 = "40";
         },
         R, P::poza_dziedzina, &T::wsp},
        {"a bad bar text before the M0e rule",
         [](T& t) {
             t.bez_obc_poprz = false;
             t.prety[0].pole = "1.5";
         },
         R, P::nie_liczba, nullptr, 1, TKolumnaPreta::pole},
        {"the bars before the M0e rule",
         [](T& t) {
             t.bez_obc_poprz = false;
             t.prety[0] = {"1", "0", "3"};
         },
         R, P::pret_poza_betonem, nullptr, 1, TKolumnaPreta::x},
    };
    for (const auto& c : przypadki) {
        sprawdz(c);
    }
}

TEST(WczytajDane, FieldsReadBeforeARefusalStayWritten)
{
    TTekstyDanych t = teksty_startowe();
    t.fck = "30";
    t.M01 = "40";
    t.L = "7";
    TDane d;
    // Preset so it shows whether the L step was reached.
    d.L = 99;
    TWlasnosci w;
    EXPECT_FALSE(wczytaj_dane(t, reguly_wejscia, d, w).poprawne);
    EXPECT_EQ(d.fck, 30.0);
    // fcm = 30 + 8 was derived in the materials step, before the moments refusal.
    EXPECT_EQ(w.fcm, 38.0);
    EXPECT_EQ(d.M01, 40.0);
    EXPECT_EQ(d.L, 99.0);  // step 5 not reached
}

// The refusal keeps the text as typed and the domain it failed.
TEST(WczytajDane, RefusalQuotesTheTextAndItsDomain)
{
    TTekstyDanych t = teksty_startowe();
    t.NEd = "2500.5";
    TDane d;
    TWlasnosci w;
    const TWczytanie wynik = wczytaj_dane(t, reguly_wejscia, d, w);
    ASSERT_FALSE(wynik.poprawne);
    EXPECT_EQ(wynik.odrzucenie.tekst, "2500.5");
    // NEd's domain excludes 0 but holds 2500,5, so the refusal is for the point, not the value.
    EXPECT_FALSE(wynik.odrzucenie.dziedzina.zawiera(0));
    EXPECT_TRUE(wynik.odrzucenie.dziedzina.zawiera(2500.5));
}

TEST(WczytajDane, PointsInTheConcreteOfEachShape)
{
    TPrzekroj p;
    p.bd1 = 0.4;
    p.bd2 = 0.3;
    p.bs = 0.2;
    p.h = 0.6;
    p.t1 = 0.1;
    p.t2 = 0.15;
    p.r = 0.3;
    const struct {
        std::uint8_t ksztalt;
        double x, y;
        bool w_betonie;
    } punkty[] = {
        {R, 0.2, 0.3, true},      {R, -0.2, -0.3, true},
        {R, 0.2000001, 0, false}, {R, 0, -0.3000001, false},
        {Te, 0.2, 0.25, true},    {Te, 0.15, 0.19, false},
        {Te, 0.1, -0.3, true},    {I, 0.15, -0.25, true},
        {I, 0.16, -0.25, false},  {I, 0.11, 0, false},
        {K, 0.3, 0, true},        {K, 0.22, 0.22, false},
    };
    for (const auto& q : punkty) {
        SCOPED_TRACE(std::to_string(q.ksztalt) + ": " + std::to_string(q.x) +
                     ", " + std::to_string(q.y));
        p.ksztalt = q.ksztalt;
        // Only the shape code and dimensions of TPrzekroj decide the answer; the same section is
        // reused with its code changed.
        EXPECT_EQ(w_betonie(p, q.x, q.y), q.w_betonie);
    }
}

}  // namespace
}  // namespace kolvan
