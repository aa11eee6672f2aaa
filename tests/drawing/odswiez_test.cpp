/*
 * Checks which dimensions odswiez_rysunek reads from the field texts for each shape, what it
 * writes into e_c, and what it stores or draws when it cannot finish. Every case starts from a
 * TPrzekroj whose dimensions are all 0.5, so a field still at 0.5 was not read. e_c starts at a
 * value no case expects, so a change shows it was written.
 */
#include "drawing/odswiez.h"

#include <gtest/gtest.h>

#include <array>

#include "drawing/plotno_zapis.h"
#include "pola/pola_wejscia.h"
#include "zapis.h"

namespace kolvan {
namespace {

using Wymiary = std::array<double, 7>;  // bd1, bd2, bs, h, t1, t2, r

// Puts the seven dimensions in one fixed order so a whole section is compared in one EXPECT_EQ.
Wymiary wymiary(const TPrzekroj& p)
{
    return {p.bd1, p.bd2, p.bs, p.h, p.t1, p.t2, p.r};
}

TPrzekroj przekroj_o(std::uint8_t ksztalt, const Wymiary& w)
{
    // The braces follow TPrzekroj's member order: the shape, then the seven dimensions in
    // Wymiary's order.
    return {ksztalt, w[0], w[1], w[2], w[3], w[4], w[5], w[6]};
}

TTekstyDanych teksty_wymiarow(const char* bd1, const char* bd2, const char* bs,
                              const char* h, const char* t1, const char* t2,
                              const char* r)
{
    // Only the seven dimension texts differ from the start-up texts.
    TTekstyDanych t = teksty_startowe();
    t.bd1 = bd1;
    t.bd2 = bd2;
    t.bs = bs;
    t.h = h;
    t.t1 = t1;
    t.t2 = t2;
    t.r = r;
    return t;
}

const Wymiary zapamietane = {0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5};

struct PrzypadekOdswiezenia {
    const char* opis;
    std::uint8_t ksztalt;
    TTekstyDanych teksty = teksty_startowe();
    Wymiary po;
    double e_c;
};

TEST(OdswiezRysunek, ReadsOnlyTheActiveShapesDimensionsAndItsCentroid)
{
    const TTekstyDanych liczby =
        teksty_wymiarow("1", "2", "3", "4", "5", "6", "7");
    const TTekstyDanych nieliczby =
        teksty_wymiarow("a", "b", "c", "d", "e", "f", "g");
    // Texts that do not parse give the I-section 0.4, 0.4, 0.2, 0.6, 0.1 and 0.1 rather than the
    // stored 0.5s. r stays 0.5 because that shape never reads it.
    const PrzypadekOdswiezenia przypadki[] = {
        {"rectangle: bd1 and h",
         ksztalt_prostokat,
         liczby,
         {1, 0.5, 0.5, 4, 0.5, 0.5, 0.5},
         0},
        {"T-section: bd1, bs, h and t1",
         ksztalt_teownik,
         liczby,
         {1, 0.5, 3, 4, 5, 0.5, 0.5},
         2.5},
        {"I-section: all but r",
         ksztalt_dwuteownik,
         liczby,
         {1, 2, 3, 4, 5, 6, 0.5},
         0.25},
        {"circle: r",
         ksztalt_kolo,
         liczby,
         {0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 7},
         0},
        {"texts that are not numbers give the defaults",
         ksztalt_dwuteownik,
         nieliczby,
         {0.4, 0.4, 0.2, 0.6, 0.1, 0.1, 0.5},
         0},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        TPrzekroj przekroj = przekroj_o(p.ksztalt, zapamietane);
        // -1 is the result of no case, so the check below shows e_c was written.
        double e_c = -1;
        TRysunek rysunek;
        TPlotnoZapisujace plotno;

        odswiez_rysunek(p.teksty, pola_wymiarow, przekroj, e_c, rysunek,
                        plotno);

        EXPECT_EQ(wymiary(przekroj), p.po);
        EXPECT_DOUBLE_EQ(e_c, p.e_c);
        EXPECT_FALSE(plotno.prymitywy().empty());
    }
}

TEST(OdswiezRysunek, UnknownShapeReadsStoresAndDrawsNothing)
{
    // Shape 4 matches none of the four shapes, so nothing is read, e_c keeps 0.125 and the canvas
    // stays empty.
    TPrzekroj przekroj = przekroj_o(4, zapamietane);
    double e_c = 0.125;
    TRysunek rysunek;
    TPlotnoZapisujace plotno;

    odswiez_rysunek(teksty_wymiarow("1", "2", "3", "4", "5", "6", "7"),
                    pola_wymiarow, przekroj, e_c, rysunek, plotno);

    EXPECT_EQ(wymiary(przekroj), zapamietane);
    EXPECT_EQ(e_c, 0.125);
    EXPECT_TRUE(plotno.prymitywy().empty());
}

struct PrzypadekPola {
    const char* opis;
    std::uint8_t ksztalt;
    TTekstyDanych teksty = teksty_startowe();
    std::string komunikat;
    Wymiary po;
};

TEST(OdswiezRysunek, SectionOfZeroAreaFailsBeforeAnythingIsDrawn)
{
    // As the po values show, the dimensions a shape reads are stored before the failure. e_c keeps
    // 0.125 and nothing is drawn, not even the background.
    const PrzypadekPola przypadki[] = {
        {"T-section with no flange and no web",
         ksztalt_teownik,
         teksty_wymiarow("0", "0,4", "0", "0,6", "0,1", "0,1", "0,3"),
         "Invalid floating point operation",
         {0, 0.5, 0, 0.6, 0.1, 0.5, 0.5}},
        {"I-section of height 0",
         ksztalt_dwuteownik,
         teksty_wymiarow("0,4", "0,4", "0,2", "0", "0", "0", "0,3"),
         "Invalid floating point operation",
         {0.4, 0.4, 0.2, 0, 0, 0, 0.5}},
        {"T-section whose negative overhang cancels the web",
         ksztalt_teownik,
         teksty_wymiarow("-0,5", "0,4", "0,5", "1", "0,5", "0,1", "0,3"),
         "Floating point division by zero",
         {-0.5, 0.5, 0.5, 1, 0.5, 0.5, 0.5}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        TPrzekroj przekroj = przekroj_o(p.ksztalt, zapamietane);
        double e_c = 0.125;
        TRysunek rysunek;
        TPlotnoZapisujace plotno;

        EXPECT_EQ(blad([&] {
                      odswiez_rysunek(p.teksty, pola_wymiarow, przekroj, e_c,
                                      rysunek, plotno);
                  }),
                  p.komunikat);

        EXPECT_EQ(wymiary(przekroj), p.po);
        EXPECT_EQ(e_c, 0.125);
        EXPECT_TRUE(plotno.prymitywy().empty());
    }
}

}  // namespace
}  // namespace kolvan
