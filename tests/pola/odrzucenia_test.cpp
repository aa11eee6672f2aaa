/*
 * Checks the refusal messages of input reading. Each case starts from the start-up texts of the
 * window, changes one text, reads the texts with wczytaj_dane under reguly_wejscia and formats the
 * refusal with komunikat_odrzucenia in Polish and in English. The messages name the field, quote
 * the text and state the accepted range or what to type. The file also checks which control
 * kontrolka_odrzucenia points at for each plane, and the column names that scripts use.
 */
#include "pola/odrzucenia.h"

#include <gtest/gtest.h>

#include "pola/pola_wejscia.h"

namespace kolvan {
namespace {

using T = TTekstyDanych;

// The refusal of the texts of a fresh window with one change.
std::string komunikat(void (*zmiana)(T&), std::uint8_t ksztalt, TJezyk j)
{
    // The start-up texts are expected to read correctly, so the single change alone causes the
    // refusal.
    T t = teksty_startowe();
    zmiana(t);
    // Only the shape is set before reading. The shape and the k1, k2 flag are also inputs of the
    // message itself.
    TDane d;
    d.przekroj.ksztalt = ksztalt;
    TWlasnosci w;
    const TWczytanie wynik = wczytaj_dane(t, reguly_wejscia, d, w);
    EXPECT_FALSE(wynik.poprawne);
    return komunikat_odrzucenia(wynik.odrzucenie, ksztalt, t.k1k2_podane, j);
}

TEST(Odrzucenia, MessagesNameTheFieldQuoteTheTextAndSayWhatToType)
{
    // The cases show the rules. A point as decimal separator is refused and the comma form is
    // suggested. A blank text counts as empty. A T flange of 0,7 passes its own range but must be
    // thinner than h. M01 = M02 = 0 stops k1 being computed from the rotation. Bars are numbered
    // from 1, so prety[0] is bar 1. The bar count must be a whole number.
    const struct {
        void (*zmiana)(T&);
        std::uint8_t ksztalt;
        const char* pl;
        const char* en;
    } przypadki[] = {
        {[](T& t) { t.NEd = "2500.5"; }, ksztalt_prostokat,
         "Pole „NEd [kN]”: „2500.5” nie jest liczbą. Separatorem "
         "dziesiętnym jest przecinek, nie kropka: wpisz „2500,5”. Wpisz "
         "liczbę z przedziału (0; 10000000].",
         "Field \"NEd [kN]\": \"2500.5\" is not a number. The decimal "
         "separator is the comma, not the point: type \"2500,5\". Type a "
         "number in (0; 10000000]."},
        {[](T& t) { t.fck = "abc"; }, ksztalt_prostokat,
         "Pole „fck [MPa]”: „abc” nie jest liczbą. Wpisz liczbę z "
         "przedziału [12; 90].",
         "Field \"fck [MPa]\": \"abc\" is not a number. Type a number in "
         "[12; 90]."},
        {[](T& t) { t.NEd = " "; }, ksztalt_prostokat,
         "Pole „NEd [kN]” jest puste. Wpisz liczbę z przedziału (0; "
         "10000000].",
         "Field \"NEd [kN]\" is empty. Type a number in (0; 10000000]."},
        {[](T& t) { t.bd1 = "0"; }, ksztalt_teownik,
         "Pole „bd [m]”: „0” leży poza przedziałem (0; 20]. Wpisz liczbę z "
         "tego przedziału.",
         "Field \"bd [m]\": \"0\" is outside (0; 20]. Type a number in that "
         "range."},
        {[](T& t) { t.t1 = "0,7"; }, ksztalt_teownik,
         "Pole „t [m]”: półka t musi być cieńsza niż wysokość h przekroju.",
         "Field \"t [m]\": the flange t must be thinner than the section's "
         "height h."},
        {[](T& t) {
             t.M01 = "0";
             t.M02 = "0";
         },
         ksztalt_prostokat,
         "Pole „teta1 [rad]”: przy M01 = 0 nie można obliczyć k1 z obrotu "
         "(k = θ/M·EI/l). Zaznacz „k1, k2 podawane przez użytkownika” i "
         "wpisz k1 oraz k2 (przegub ma bardzo duże k, np. 1000; pełne "
         "utwierdzenie 0).",
         "Field \"teta1 [rad]\": with M01 = 0, k1 cannot be computed from the "
         "rotation (k = θ/M·EI/l). Tick \"k1, k2 defined by user\" and type "
         "k1 and k2 (a pinned end has a very large k, e.g. 1000; a fixed end "
         "0)."},
        {[](T& t) { t.prety[0].y = "abc"; }, ksztalt_prostokat,
         "Pręt 1, Y: „abc” nie jest liczbą. Wpisz liczbę z przedziału [-10; "
         "10].",
         "Bar 1, Y: \"abc\" is not a number. Type a number in [-10; 10]."},
        {[](T& t) { t.prety[0].pole = "1256"; }, ksztalt_prostokat,
         "Pręt 1, pole: „1256” leży poza przedziałem [0; 100]. Wpisz liczbę "
         "z tego przedziału.",
         "Bar 1, area: \"1256\" is outside [0; 100]. Type a number in that "
         "range."},
        {[](T& t) {
             t.prety[0] = {"0", "5", "3"};
         },
         ksztalt_prostokat,
         "Pręt 1, Y: środek pręta leży poza betonem. Przesuń pręt w obręb "
         "przekroju (obrys się liczy) albo wpisz pole 0.",
         "Bar 1, Y: the bar's centre lies outside the concrete. Move it into "
         "the section (the outline counts as inside) or set its area to 0."},
        {[](T& t) { t.licz_pret = "dwa"; }, ksztalt_prostokat,
         "Pole „liczba prętów”: „dwa” nie jest liczbą całkowitą. Wpisz "
         "liczbę całkowitą z przedziału [1; 50].",
         "Field \"number of bars\": \"dwa\" is not a whole number. Type a "
         "whole number in [1; 50]."},
        {[](T& t) { t.M01 = "40"; }, ksztalt_prostokat,
         "Popraw wartości momentów", "Popraw wartości momentów"},
        {[](T& t) { t.bez_obc_poprz = false; }, ksztalt_prostokat,
         "wartość M0e musi być dodatnia", "M0e value must be positive"},
    };
    // Each language gets a fresh copy of the texts, because komunikat rebuilds them on every call.
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.pl);
        EXPECT_EQ(komunikat(c.zmiana, c.ksztalt, jezyk_polski), c.pl);
        EXPECT_EQ(komunikat(c.zmiana, c.ksztalt, jezyk_angielski), c.en);
    }
}

// The control a refusal points at, as the window focuses it and scripts
// read it: about y, the field of the dialog about y (its caption is the
// message's), never its counterpart about x.
TEST(Odrzucenia, ARefusalNamesTheControlOfItsOwnPlane)
{
    // Member pointers to the text fields. A refusal stores which field failed, and kierunek_y
    // switches the control name to the one in the dialog about y.
    const struct {
        std::string T::*pole;
        const char* x;
        const char* y;
    } pola[] = {
        {&T::M01, "lbe_M01_", "lbe_M01y_"},
        {&T::M02, "lbe_M02_", "lbe_M02y_"},
        {&T::Teta1_K1, "lbe_Teta1_K1_", "lbe_Teta1y_K1y_"},
        {&T::Teta2_K2, "lbe_Teta2_K2_", "lbe_Teta2y_K2y_"},
        {&T::M0e, "lbe_M0e_", "lbe_M0ey_"},
        {&T::Md_Mc, "lbe_Md_Mc_", "lbe_Md_Mcy_"},
    };
    for (const auto& p : pola) {
        SCOPED_TRACE(p.x);
        TOdrzucenie o;
        o.powod = TPowodOdrzucenia::nie_liczba;
        o.pole = p.pole;
        EXPECT_STREQ(kontrolka_odrzucenia(o), p.x);
        o.kierunek_y = true;
        EXPECT_STREQ(kontrolka_odrzucenia(o), p.y);
    }
    // A refusal of a bar cell names no single control, so nullptr is expected.
    TOdrzucenie pret;
    pret.powod = TPowodOdrzucenia::nie_liczba;
    pret.pret = 2;
    pret.kolumna = TKolumnaPreta::y;
    EXPECT_EQ(kontrolka_odrzucenia(pret), nullptr);
    TOdrzucenie momenty;  // the rule of the end moments: no single field
    momenty.kierunek_y = true;
    // Even with kierunek_y set, a refusal that names no field gives no control.
    EXPECT_EQ(kontrolka_odrzucenia(momenty), nullptr);
}

// nazwa_kolumny takes no language, so scripts always get the names X, Y and pole.
TEST(Odrzucenia, ColumnsAreNamedForScripts)
{
    EXPECT_STREQ(nazwa_kolumny(TKolumnaPreta::x), "X");
    EXPECT_STREQ(nazwa_kolumny(TKolumnaPreta::y), "Y");
    EXPECT_STREQ(nazwa_kolumny(TKolumnaPreta::pole), "pole");
}

}  // namespace
}  // namespace kolvan
