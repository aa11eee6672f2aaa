/*
 * Checks that TPlotnoQt paints a refresh of the start-up state straight into a caller's QImage.
 * Pixels of an image first filled red are sampled afterwards.
 */
#include "drawing/qt/plotno_qt.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <memory>

#include "drawing/odswiez.h"
#include "pola/pola_wejscia.h"

namespace kolvan {
namespace {

class PlotnoQt : public ::testing::Test {
protected:
    // The labels need fonts, and fonts need the application object.
    static void SetUpTestSuite()
    {
        // QGuiApplication keeps references to argc and argv, so they are static to outlive the
        // object, which the fixture holds for the whole suite.
        static int argc = 1;
        static char nazwa[] = "drawing_qt_tests";
        static char* argv[] = {nazwa, nullptr};
        aplikacja_ = std::make_unique<QGuiApplication>(argc, argv);
    }
    static void TearDownTestSuite() { aplikacja_.reset(); }

    static inline std::unique_ptr<QGuiApplication> aplikacja_;
};

TEST_F(PlotnoQt, DefaultRectangleIsPaintedIntoTheWindowsImage)
{
    QImage obraz(szerokosc_rysunku, wysokosc_rysunku, QImage::Format_RGB32);
    // Red marks any pixel the refresh leaves unpainted; (0, 0) and (377, 327) are the image
    // corners and must turn white.
    obraz.fill(Qt::red);
    TPlotnoQt plotno(obraz);
    const TTekstyDanych teksty = teksty_startowe();
    TDane dane;
    TRysunek rysunek;
    double e_c = 0;
    inicjuj_rysunek(teksty, pola_wymiarow, dane, rysunek);

    odswiez_rysunek(teksty, pola_wymiarow, dane.przekroj, e_c, rysunek, plotno);

    EXPECT_EQ(obraz.pixelColor(0, 0), QColor(Qt::white));
    EXPECT_EQ(obraz.pixelColor(377, 327), QColor(Qt::white));
    EXPECT_EQ(obraz.pixelColor(150, 100), QColor(Qt::white));
    // x 83 is the left edge of the default rectangle at scale 530, so these outline pixels must be
    // black.
    EXPECT_EQ(obraz.pixelColor(83, 5), QColor(Qt::black));
    EXPECT_EQ(obraz.pixelColor(83, 200), QColor(Qt::black));
    EXPECT_EQ(obraz.pixelColor(250, 164), QColor(128, 128, 128));
    EXPECT_EQ(obraz.pixelColor(189, 30), QColor(128, 128, 128));
}

}  // namespace
}  // namespace kolvan
