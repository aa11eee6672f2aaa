/*
 * Checks how odswiez_rysunek draws the bars over the default rectangle. It covers which rows up to
 * the count are read, where each circle lands and which bars are skipped. It also covers where a
 * text that is not a number stops the drawing. prety reduces the recorded primitives to one box
 * per bar circle.
 */
#include "drawing/prety.h"

#include <gtest/gtest.h>

#include "drawing/odswiez.h"
#include "drawing/plotno_zapis.h"
#include "pola/pola_wejscia.h"
#include "zapis.h"

namespace kolvan {
namespace {

// The default rectangle 0,4 x 0,6 drawn with the bar texts of a test; the
// first bar rows are set from a list (X, Y, area in cm²).
struct Przekroj {
    TTekstyDanych teksty = teksty_startowe();
    TDane dane;
    TRysunek rysunek;
    TPlotnoZapisujace plotno;
    double e_c = 0;

    Przekroj(std::string licz_pret, std::vector<TTekstyPreta> wiersze)
    {
        // The count and rows are set after inicjuj_rysunek, so the refresh is what reads them.
        inicjuj_rysunek(teksty, pola_wymiarow, dane, rysunek);
        teksty.licz_pret = std::move(licz_pret);
        for (std::size_t i = 0; i < wiersze.size(); ++i) {
            teksty.prety[i] = wiersze[i];
        }
    }
    void odswiez()
    {
        odswiez_rysunek(teksty, pola_wymiarow, dane.przekroj, e_c, rysunek,
                        plotno);
    }
};

const TTekstyPreta pret_314{"0,15", "-0,25", "3,14"};
const Pudelko pudelko_314{{263, 302}, {274, 291}};

struct PrzypadekPretow {
    const char* opis;
    std::string licz_pret;
    std::vector<TTekstyPreta> wiersze;
    std::string h;
    std::vector<Pudelko> pudelka;
};

TEST(RysujPrety, BarsAreDrawnInRowOrderAsCirclesOfTheirArea)
{
    // Only the 50th row holds a bar, the rest are default-constructed, and one box is expected.
    std::vector<TTekstyPreta> piecdziesiaty(maks_pretow);
    piecdziesiaty.back() = pret_314;

    const PrzypadekPretow przypadki[] = {
        {"bar of 3,14 cm² just under 1 cm in radius",
         "1",
         {pret_314},
         "0,6",
         {pudelko_314}},
        {"two bars in row order",
         "2",
         {pret_314, {"0", "0", "3,14"}},
         "0,6",
         {pudelko_314, {{184, 169}, {194, 159}}}},
        {"area 0 is not drawn", "1", {{"0,15", "-0,25", "0"}}, "0,6", {}},
        {"negative area is not drawn",
         "1",
         {{"0,15", "-0,25", "-3"}},
         "0,6",
         {}},
        {"negative height turns the bar through 180 degrees",
         "1",
         {pret_314},
         "-0,6",
         {{{115, 26}, {104, 37}}}},
        {"rows after the count are not read",
         "1",
         {pret_314, {"abc", "def", "ghi"}},
         "0,6",
         {pudelko_314}},
        {"count 0 draws nothing", "0", {pret_314}, "0,6", {}},
        {"negative count draws nothing", "-2", {pret_314}, "0,6", {}},
        {"count beyond the table draws every row",
         "60",
         piecdziesiaty,
         "0,6",
         {pudelko_314}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        Przekroj przekroj(p.licz_pret, p.wiersze);
        // With h = -0,6 the bar turns about the centre to (189 - 79.5, 164 - 132.5) = (109.5,
        // 31.5), inside the box 104 to 115 by 26 to 37.
        przekroj.teksty.h = p.h;

        EXPECT_EQ(blad([&] { przekroj.odswiez(); }), "");

        EXPECT_EQ(prety(przekroj.plotno.prymitywy()), p.pudelka);
        for (const TPrymityw& prymityw : przekroj.plotno.prymitywy()) {
            // Every bar circle, filled lime, must have a black outline.
            if (prymityw.pedzel == kolor_limonkowy) {
                EXPECT_EQ(prymityw.pioro, kolor_czarny);
            }
        }
    }
}

struct PrzypadekBlednegoTekstu {
    const char* opis;
    std::string licz_pret;
    TTekstyPreta drugi;
    std::string komunikat;
    std::vector<Pudelko> pudelka;
};

// Row 1 holds a bar, row 2 the bad text, row 3 another bar.
TEST(RysujPrety, TextThatIsNotANumberStopsAtItsRowKeepingEarlierBars)
{
    // "0.25" fails because the texts take a decimal comma. A bad count quotes its text twice over,
    // ''dwa'', and no bar is drawn.
    const PrzypadekBlednegoTekstu przypadki[] = {
        {"X not a number",
         "3",
         {"abc", "0", "3,14"},
         "'abc' is not a valid floating point value",
         {pudelko_314}},
        {"Y with a decimal point",
         "3",
         {"0", "0.25", "3,14"},
         "'0.25' is not a valid floating point value",
         {pudelko_314}},
        {"empty area",
         "3",
         {"0", "0", ""},
         "'' is not a valid floating point value",
         {pudelko_314}},
        {"X read even though the area is 0",
         "3",
         {"x", "0", "0"},
         "'x' is not a valid floating point value",
         {pudelko_314}},
        {"count not an integer",
         "dwa",
         {"0", "0", "3,14"},
         "''dwa'' is not a valid integer value",
         {}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        // Rows 1 and 3 hold the same bar, so a single box shows the drawing stopped at row 2.
        Przekroj przekroj(p.licz_pret, {pret_314, p.drugi, pret_314});

        EXPECT_EQ(blad([&] { przekroj.odswiez(); }), p.komunikat);

        EXPECT_EQ(prety(przekroj.plotno.prymitywy()), p.pudelka);
        // The five outline points show the rectangle is drawn before any bar text is read, even
        // when the count text fails.
        EXPECT_EQ(obrys(przekroj.plotno.prymitywy()).size(), 5u);
    }
}

}  // namespace
}  // namespace kolvan
