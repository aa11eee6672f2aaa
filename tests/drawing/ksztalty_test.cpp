/*
 * Checks how odswiez_rysunek draws each section outline onto a TPlotnoZapisujace. obrys and elipsy
 * reduce the recorded primitives to vertex lists and boxes. Okno sets up the start-up state
 * through inicjuj_rysunek before the shape is chosen. Each refresh reads the field texts through
 * pola_wymiarow into dane.przekroj, and direct calls such as rysuj_prostokat draw only what the
 * last refresh stored.
 */
#include "drawing/ksztalty.h"

#include <gtest/gtest.h>

#include "drawing/odswiez.h"
#include "drawing/plotno_zapis.h"
#include "pola/pola_wejscia.h"
#include "zapis.h"

namespace kolvan {
namespace {

// The program's state just after start-up, with the shape and the field
// texts of a test.
struct Okno {
    TTekstyDanych teksty = teksty_startowe();
    TDane dane;
    TWlasnosci w;
    TRysunek rysunek;
    TPlotnoZapisujace plotno;

    // The shape is set after inicjuj_rysunek, so it is the one the first refresh reads.
    explicit Okno(std::uint8_t ksztalt)
    {
        inicjuj_rysunek(teksty, pola_wymiarow, dane, rysunek);
        dane.przekroj.ksztalt = ksztalt;
    }
    void odswiez()
    {
        odswiez_rysunek(teksty, pola_wymiarow, dane.przekroj, w.e_c, rysunek,
                        plotno);
    }
};

struct PrzypadekObrysu {
    const char* opis;
    std::uint8_t ksztalt;
    void (*zmien)(TTekstyDanych&);
    std::int32_t W, H;
    double skala;
    std::vector<Punkt> wierzcholki;
    std::vector<Pudelko> kolo;
};

void bez_zmian(TTekstyDanych&) {}

TEST(Ksztalty, OutlinesAreDrawnAtTheirPixelCoordinates)
{
    // The scale fits the section into the image less a 5-pixel margin. In 200 x 100 the width
    // gives 190 / 0.4 = 475 and the height 90 / 0.6 = 150. The smaller, 150, wins, and the
    // 60-pixel rectangle is centred from x 70 to 130.
    const PrzypadekObrysu przypadki[] = {
        {"rectangle in a 200 x 100 image",
         ksztalt_prostokat,
         bez_zmian,
         200,
         100,
         150,
         {{70, 5}, {130, 5}, {130, 95}, {70, 95}, {70, 5}},
         {}},
        {"default T-section",
         ksztalt_teownik,
         bez_zmian,
         378,
         328,
         530,
         {{83, 5},
          {295, 5},
          {295, 58},
          {242, 58},
          {242, 323},
          {136, 323},
          {136, 58},
          {83, 58},
          {83, 5}},
         {}},
        {"T-section whose web is wider than the flange runs past the margin",
         ksztalt_teownik,
         [](TTekstyDanych& t) { t.bs = "0,6"; },
         378,
         328,
         530,
         {{83, 5},
          {295, 5},
          {295, 58},
          {348, 58},
          {348, 323},
          {30, 323},
          {30, 58},
          {83, 58},
          {83, 5}},
         {}},
        {"negative flange width turns the T-section, flange at the bottom",
         ksztalt_teownik,
         [](TTekstyDanych& t) { t.bd1 = "-0,4"; },
         378,
         328,
         -920,
         {{5, 440},
          {373, 440},
          {373, 348},
          {97, 348},
          {97, -112},
          {281, -112},
          {281, 348},
          {5, 348},
          {5, 440}},
         {}},
        {"default I-section",
         ksztalt_dwuteownik,
         bez_zmian,
         378,
         328,
         530,
         {{83, 5},
          {295, 5},
          {295, 58},
          {242, 58},
          {242, 270},
          {295, 270},
          {295, 323},
          {83, 323},
          {83, 270},
          {136, 270},
          {136, 58},
          {83, 58},
          {83, 5}},
         {}},
        {"I-section with the wider bottom flange spans that flange",
         ksztalt_dwuteownik,
         [](TTekstyDanych& t) { t.bd2 = "0,6"; },
         378,
         328,
         530,
         {{83, 5},
          {295, 5},
          {295, 58},
          {242, 58},
          {242, 270},
          {348, 270},
          {348, 323},
          {30, 323},
          {30, 270},
          {136, 270},
          {136, 58},
          {83, 58},
          {83, 5}},
         {}},
        {"default circle",
         ksztalt_kolo,
         bez_zmian,
         378,
         328,
         530,
         {},
         {{{30, 323}, {348, 5}}}},
    };
    // A web of 0,6 is drawn 318 pixels wide, from 30 to 348, outside the flange's 83 to 295, while
    // the scale stays 530 as for the default.
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        Okno okno(p.ksztalt);
        p.zmien(okno.teksty);
        // The size is set before the refresh, which fits the scale to it.
        okno.plotno.ustaw_rozmiar(p.W, p.H);

        // blad gives the message of what the call throws, empty when it completes.
        EXPECT_EQ(blad([&] { okno.odswiez(); }), "");

        // For the negative flange the width gives 368 / -0.4 = -920, smaller than 318 / 0.6 = 530,
        // so the scale turns negative and the y coordinates run from 440 to -112, past the image
        // edge.
        EXPECT_DOUBLE_EQ(okno.rysunek.skala, p.skala);
        EXPECT_EQ(obrys(okno.plotno.prymitywy()), p.wierzcholki);
        // The default circle's box is 318 pixels across, 0.6 at scale 530.
        EXPECT_EQ(elipsy(okno.plotno.prymitywy(), std::nullopt), p.kolo);
    }
}

struct PrzypadekZasiegu {
    const char* opis;
    std::uint8_t ksztalt;
    void (*zmien)(TTekstyDanych&);
};

TEST(Ksztalty, ZeroExtentFailsAfterTheWhiteBackgroundOnly)
{
    // In each case one extent is 0, so fitting the scale divides by it, e.g. 368 / 0 for a width
    // of 0; by then the white background is already drawn.
    const PrzypadekZasiegu przypadki[] = {
        {"rectangle of width 0", ksztalt_prostokat,
         [](TTekstyDanych& t) { t.bd1 = "0"; }},
        {"rectangle of height 0", ksztalt_prostokat,
         [](TTekstyDanych& t) { t.h = "0"; }},
        {"T-section with a flange of width 0", ksztalt_teownik,
         [](TTekstyDanych& t) { t.bd1 = "0"; }},
        {"I-section with both flanges of width 0", ksztalt_dwuteownik,
         [](TTekstyDanych& t) {
             t.bd1 = "0";
             t.bd2 = "0";
         }},
        {"circle of radius 0", ksztalt_kolo,
         [](TTekstyDanych& t) { t.r = "0"; }},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        Okno okno(p.ksztalt);
        p.zmien(okno.teksty);

        EXPECT_EQ(blad([&] { okno.odswiez(); }),
                  "Floating point division by zero");

        // Without ustaw_rozmiar the canvas is 378 x 328, and only the background was recorded,
        // with the brush left white.
        EXPECT_EQ(okno.plotno.prymitywy(), samo_tlo(378, 328));
        EXPECT_EQ(okno.plotno.pedzel(), kolor_bialy);
    }
}

TEST(Ksztalty, ShapeOperationDrawsTheStoredDimensionsUntilTheNextRefresh)
{
    Okno okno(ksztalt_prostokat);
    okno.odswiez();
    // The text changes but no refresh runs, so the stored bd1 is still 0.4 and the direct draws
    // below ignore the 0.8.
    okno.teksty.bd1 = "0,8";
    okno.plotno.wyczysc();

    rysuj_prostokat(okno.dane.przekroj, teksty_pretow(okno.teksty),
                    okno.rysunek, okno.plotno);
    // x 83 is the left edge of the 0.4-wide rectangle at scale 530, so the stored width was drawn.
    EXPECT_EQ(obrys(okno.plotno.prymitywy()).front(), (Punkt{83, 5}));

    // The tab change draws the T-section from the stored flange width too.
    okno.dane.przekroj.ksztalt = ksztalt_teownik;
    okno.plotno.wyczysc();
    rysuj_przekroj(okno.dane.przekroj, teksty_pretow(okno.teksty), okno.rysunek,
                   okno.plotno);
    // (295, 58) is the default T-section's third vertex, so the stored flange width, not the new
    // text, was used.
    EXPECT_EQ(obrys(okno.plotno.prymitywy()).at(2), (Punkt{295, 58}));

    okno.dane.przekroj.ksztalt = ksztalt_prostokat;
    okno.plotno.wyczysc();
    // Only this refresh reads the 0.8. The scale becomes min(368 / 0.8, 318 / 0.6) = min(460, 530)
    // = 460. The rectangle then fills the width from x 5, and its 276-pixel height is centred from
    // y 26.
    okno.odswiez();
    EXPECT_EQ(okno.dane.przekroj.bd1, 0.8);
    EXPECT_DOUBLE_EQ(okno.rysunek.skala, 460);
    EXPECT_EQ(obrys(okno.plotno.prymitywy()).front(), (Punkt{5, 26}));
}

}  // namespace
}  // namespace kolvan
