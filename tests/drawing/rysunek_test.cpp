/*
 * Tests the pixel mapping and the start-up drawing. The mapping cases fit px = x0 + round(skala·x)
 * and py = H − y0 − round(skala·y), with halves rounded to even and the origin applied afterwards.
 * inicjuj_rysunek resets the section and the picture state from the text fields, then
 * odswiez_rysunek fits the scales and origin and records primitives on a recording canvas. The
 * last test compares that canvas with the expected list in order.
 */
#include "drawing/rysunek.h"

#include <gtest/gtest.h>

#include "drawing/odswiez.h"
#include "drawing/plotno_zapis.h"
#include "pola/pola_wejscia.h"
#include "zapis.h"

namespace kolvan {
namespace {

using R = TPrymityw::Rodzaj;

// One mapping row: the picture's scale and origin, the canvas height H, a model point, and the
// pixel expected for it.
struct PrzypadekMapowania {
    const char* opis;
    double skala;
    std::int32_t x0, y0, H;
    double x, y;
    std::int32_t px, py;
};

TEST(Mapowanie, RoundsHalvesToEvenBeforeTheOriginIsApplied)
{
    // Scale row traced: 530·(−0,2) = −106, so px = 189 − 106 = 83, and 530·0,3 = 159, so py = 328
    // − 164 − 159 = 5. With scale −530 the signs flip, giving 295 and 323.
    const PrzypadekMapowania przypadki[] = {
        {"2,5 rounds down to the even 2", 1, 0, 0, 10, 2.5, 7.5, 2, 2},
        {"3,5 rounds up to the even 4", 1, 0, 0, 10, 3.5, 6.5, 4, 4},
        {"-2,5 rounds to -2", 1, 0, 0, 10, -2.5, 12.5, -2, -2},
        {"origin added after rounding", 1, 1, 1, 10, 2.5, 7.5, 3, 1},
        {"scale applied before rounding", 530, 189, 164, 328, -0.2, 0.3, 83, 5},
        {"negative scale turns the axes", -530, 189, 164, 328, -0.2, 0.3, 295,
         323},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        // Each row gets a fresh TRysunek, so no scale or origin carries over from the row before.
        TRysunek r;
        r.skala = p.skala;
        r.x0 = p.x0;
        r.y0 = p.y0;
        EXPECT_EQ(piksel_x(r, p.x), p.px);
        EXPECT_EQ(piksel_y(r, p.H, p.y), p.py);
    }
}

TEST(Mapowanie, PixelBeyondTheIntegerRangeIsAnOverflow)
{
    TRysunek r;
    r.skala = 530;
    r.x0 = 189;
    r.y0 = 164;
    // 530·1e10 lies far outside std::int32_t, so the mapping raises Blad, and blad() returns its
    // message instead of a wrapped pixel.
    EXPECT_EQ(blad([&] { piksel_x(r, 1e10); }), "Floating point overflow");
    EXPECT_EQ(blad([&] { piksel_y(r, 328, -1e10); }),
              "Floating point overflow");
}

TEST(InicjujRysunek, StartsBracedRectangularWithAllDimensionsAndUnitScales)
{
    TTekstyDanych teksty = teksty_startowe();
    teksty.bd1 = "0,5";
    teksty.bd2 = "";
    teksty.bs = "0.3";  // a point is no decimal mark: the default 0,2
    teksty.h = "abc";
    teksty.t1 = "0,15";
    teksty.t2 = "x";
    teksty.r = "0,25";
    TDane dane;
    dane.usztywniony = false;
    dane.przekroj.ksztalt = ksztalt_kolo;
    TRysunek r;
    r.x0 = 7;
    r.skala = 99;

    // Each unreadable or empty field falls back to its start-up value: bd2 0,4, bs 0,2, h 0,6 and
    // t2 0,1.
    inicjuj_rysunek(teksty, pola_wymiarow, dane, r);

    // Whatever dane held before, the section comes back braced and rectangular.
    EXPECT_TRUE(dane.usztywniony);
    EXPECT_EQ(dane.przekroj.ksztalt, ksztalt_prostokat);
    EXPECT_EQ(dane.przekroj.bd1, 0.5);
    EXPECT_EQ(dane.przekroj.bd2, 0.4);
    EXPECT_EQ(dane.przekroj.bs, 0.2);
    EXPECT_EQ(dane.przekroj.h, 0.6);
    EXPECT_EQ(dane.przekroj.t1, 0.15);
    EXPECT_EQ(dane.przekroj.t2, 0.1);
    EXPECT_EQ(dane.przekroj.r, 0.25);
    // The extents are half of bd1 and h: 0,5/2 = 0,25 and 0,6/2 = 0,3.
    EXPECT_EQ(r.x_min, -0.25);
    EXPECT_EQ(r.x_max, 0.25);
    EXPECT_EQ(r.y_min, -0.3);
    EXPECT_EQ(r.y_max, 0.3);
    // The origin and all three scales are reset, overwriting the 7 and 99 set above.
    EXPECT_EQ(r.x0, 0);
    EXPECT_EQ(r.y0, 0);
    EXPECT_EQ(r.skala, 1.0);
    EXPECT_EQ(r.skala_x, 1.0);
    EXPECT_EQ(r.skala_y, 1.0);
}

// Start-up with the default fields: the rectangle 0,4 x 0,6 and one bar
// row of area 0.
TEST(RysujUklad, DefaultRectangleDrawsBackgroundAxesLabelsAndOutlineInOrder)
{
    const TTekstyDanych teksty = teksty_startowe();
    TDane dane;
    TWlasnosci w;
    TRysunek r;
    TPlotnoZapisujace plotno;
    inicjuj_rysunek(teksty, pola_wymiarow, dane, r);

    odswiez_rysunek(teksty, pola_wymiarow, dane.przekroj, w.e_c, r, plotno);

    EXPECT_DOUBLE_EQ(r.skala_x, 920);
    EXPECT_DOUBLE_EQ(r.skala_y, 530);
    // The common scale is the smaller axis scale, min(920, 530) = 530, so the section fits along
    // both axes.
    EXPECT_DOUBLE_EQ(r.skala, 530);
    // The origin is the centre of the 378×328 canvas that the background fill covers.
    EXPECT_EQ(r.x0, 189);
    EXPECT_EQ(r.y0, 164);
    const TKolor czarny = kolor_czarny, szary = kolor_szary;
    // The outline's corners come from ±0,2 and ±0,3 at scale 530: 189 ± 106 gives 83 and 295, and
    // 328 − 164 ∓ 159 gives 5 and 323. The pen moves to the first corner, then four lines close
    // the rectangle.
    const std::vector<TPrymityw> oczekiwane = {
        {R::wypelnienie, 0, 0, 378, 328, "", czarny, kolor_bialy},
        {R::przesuniecie, 189, 164, 189, 164, "", szary, std::nullopt},
        {R::linia, 189, 164, 373, 164, "", szary, std::nullopt},
        {R::tekst, 368, 164, 368, 164, "x", szary, std::nullopt},
        {R::przesuniecie, 189, 164, 189, 164, "", szary, std::nullopt},
        {R::linia, 189, 164, 189, 5, "", szary, std::nullopt},
        {R::tekst, 194, 5, 194, 5, "y", szary, std::nullopt},
        {R::przesuniecie, 83, 5, 83, 5, "", czarny, std::nullopt},
        {R::linia, 83, 5, 295, 5, "", czarny, std::nullopt},
        {R::linia, 295, 5, 295, 323, "", czarny, std::nullopt},
        {R::linia, 295, 323, 83, 323, "", czarny, std::nullopt},
        {R::linia, 83, 323, 83, 5, "", czarny, std::nullopt},
    };
    // The whole vector is compared, so order, pen and brush are checked along with the
    // coordinates.
    EXPECT_EQ(plotno.prymitywy(), oczekiwane);
}

}  // namespace
}  // namespace kolvan
