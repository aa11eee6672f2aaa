/*
 * Tests the bar rows of the main window. They cover the rows shown at start, where rows and fields
 * sit inside the scroll area, and how the count field and its up-down keep the count within 1 to
 * 50 and show or hide rows. They also check the section picture drawn from the visible rows, and
 * that a drawing failure found on exposure is reported once per distinct input. Every test starts
 * from the fixture's fresh window, so the first count is 1 and all bar fields read "0".
 */
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>

#include "okno.h"

namespace kolvan::test {
namespace {

TEST_F(Okno, StartShowsRowOneOfFiftyWithZeros)
{
    EXPECT_EQ(tekst("lbl_pret_1"), "1");
    for (const char* pole : {"edt_pret_1_1", "edt_pret_1_2", "edt_pret_1_3"}) {
        EXPECT_EQ(tekst(pole), "0");
        EXPECT_TRUE(w(pole)->isVisible());
    }
    EXPECT_FALSE(w("lbl_pret_2")->isVisible());
    // Hidden rows already exist with their default text, so all fifty are built up front and only
    // their visibility follows the count.
    EXPECT_FALSE(w("edt_pret_50_3")->isVisible());
    EXPECT_EQ(tekst("edt_pret_50_3"), "0");
}

TEST_F(Okno, RowsStandTwentyTwoPixelsApartInTheScrollBox)
{
    const QWidget* wnetrze = w<QScrollArea>("scb_Prety_")->widget();
    for (const int i : {1, 7, 50}) {
        SCOPED_TRACE(i);
        const auto nazwa = [i](const char* wzor, int j = 0) {
            const QString n = QString::fromLatin1(wzor).arg(i);
            // The first arg fills %1 with the row, and a positive column then fills the remaining
            // %2: row 7, column 2 gives "edt_pret_7_2".
            return (j > 0 ? n.arg(j) : n).toLatin1();
        };
        const QWidget* etykieta = w(nazwa("lbl_pret_%1"));
        EXPECT_EQ(etykieta->parentWidget(), wnetrze);
        EXPECT_EQ(etykieta->pos(), QPoint(5, 22 * (i - 1) + 8));
        EXPECT_EQ(tekst(nazwa("lbl_pret_%1")), QString::number(i));
        for (int j = 1; j <= 3; ++j) {
            const auto* pole = w<QLineEdit>(nazwa("edt_pret_%1_%2", j));
            // For row 7 the label sits at y = 22*6+8 = 140, and the fields at y = 137 and x = 30,
            // 90 and 150, each 50 wide, leaving a 10-pixel gap.
            EXPECT_EQ(pole->geometry(),
                      QRect(60 * j - 30, 22 * (i - 1) + 5, 50, 21));
            EXPECT_EQ(pole->alignment(), Qt::AlignCenter);
            EXPECT_EQ(pole->parentWidget(), wnetrze);
        }
    }
}

TEST_F(Okno, CountShowsAndHidesRowsAndHiddenRowsKeepTheirTexts)
{
    ustaw_liczbe_pretow(3);
    EXPECT_EQ(tekst("lbe_licz_pret_"), "3");
    EXPECT_TRUE(w("lbl_pret_3")->isVisible());
    EXPECT_TRUE(w("edt_pret_3_3")->isVisible());
    EXPECT_FALSE(w("lbl_pret_4")->isVisible());
    wpisz("edt_pret_3_1", "0,15");

    ustaw_liczbe_pretow(1);
    EXPECT_FALSE(w("edt_pret_3_1")->isVisible());
    EXPECT_FALSE(w("lbl_pret_2")->isVisible());
    ustaw_liczbe_pretow(3);
    // A row hidden by a lower count keeps its text, so raising the count again brings back "0,15".
    EXPECT_EQ(tekst("edt_pret_3_1"), "0,15");
}

TEST_F(Okno, CountStopsAtOneAndFiftyAndTheLastRowScrollsIntoView)
{
    kliknij("upd_licz_pret_dol");
    EXPECT_EQ(tekst("lbe_licz_pret_"), "1");
    // Sixty clicks are eleven more than the 49 needed from 1, so the count must stop at 50.
    for (int i = 0; i < 60; ++i) {
        kliknij("upd_licz_pret_gora");
    }
    EXPECT_EQ(tekst("lbe_licz_pret_"), "50");
    EXPECT_TRUE(w("edt_pret_50_3")->isVisible());

    auto* przewijanie = w<QScrollArea>("scb_Prety_");
    // Row 50's fields start at 22*49+5 = 1083 and are 21 high, so the interior ends at 1104,
    // exactly their bottom edge.
    EXPECT_EQ(przewijanie->widget()->height(), 22 * 49 + 26);
    QScrollBar* pasek = przewijanie->verticalScrollBar();
    pasek->setValue(pasek->maximum());
    const QRect pole =
        w("edt_pret_50_3")->geometry().translated(przewijanie->widget()->pos());
    EXPECT_TRUE(przewijanie->viewport()->rect().contains(pole));
}

TEST_F(Okno, ArrowKeysInTheCountFieldMoveIt)
{
    QTest::keyClick(w("lbe_licz_pret_"), Qt::Key_Up);
    QTest::keyClick(w("lbe_licz_pret_"), Qt::Key_Up);
    // Two presses of Up from the starting count of 1 give 3.
    EXPECT_EQ(tekst("lbe_licz_pret_"), "3");
    QTest::keyClick(w("lbe_licz_pret_"), Qt::Key_Down);
    EXPECT_EQ(tekst("lbe_licz_pret_"), "2");
    EXPECT_TRUE(w("edt_pret_2_1")->isVisible());
}

// A count typed as in a spin box: whole numbers 1 to 50, the rows and the
// up-down follow at once; nothing else can be typed, and a count left
// empty goes back to the up-down's.
TEST_F(Okno, CountIsTypedWithinOneToFifty)
{
    // The count field needs focus for the typed keys, and moving focus away later is what restores
    // an emptied count.
    okno->activateWindow();
    auto* licznik = w<QLineEdit>("lbe_licz_pret_");
    licznik->setFocus();
    licznik->selectAll();
    QTest::keyClicks(licznik, "50");
    EXPECT_EQ(tekst("lbe_licz_pret_"), "50");
    EXPECT_TRUE(w("edt_pret_50_1")->isVisibleTo(okno.get()));
    QTest::keyClick(licznik, Qt::Key_Down);
    EXPECT_EQ(tekst("lbe_licz_pret_"), "49");
    EXPECT_FALSE(w("edt_pret_50_1")->isVisibleTo(okno.get()));

    licznik->selectAll();
    // "5" is accepted but "51" would exceed 50, so the second key is refused and the text stays
    // "5".
    QTest::keyClicks(licznik, "51");  // the 1 is not taken
    EXPECT_EQ(tekst("lbe_licz_pret_"), "5");
    licznik->selectAll();
    QTest::keyClicks(licznik, "x-");
    EXPECT_EQ(tekst("lbe_licz_pret_"), "5");

    komunikaty.pokazane.clear();
    licznik->selectAll();
    QTest::keyClick(licznik, Qt::Key_Backspace);  // empty while typing
    EXPECT_EQ(tekst("lbe_licz_pret_"), "");
    // While the field is empty, the rows keep the last valid count of 5.
    EXPECT_TRUE(w("edt_pret_5_1")->isVisibleTo(okno.get()));
    w("lbe_fck_")->setFocus();
    EXPECT_EQ(tekst("lbe_licz_pret_"), "5");
    // Restoring the empty count must not raise any message.
    EXPECT_TRUE(komunikaty.pokazane.empty())
        << ostatni_komunikat().toStdString();
}

TEST_F(Okno, BadBarTextBeyondTheCountHasNoEffect)
{
    // Row 2 is hidden while the count is 1, so its bad text is neither drawn nor calculated.
    wpisz("edt_pret_2_1", "abc");
    kliknij("btn_Pokaz_");
    oblicz();
    EXPECT_TRUE(komunikaty.pokazane.empty())
        << ostatni_komunikat().toStdString();
    EXPECT_EQ(tekst("lbl_nierownosc_"), "<=");
}

// The drawing stops at a bar text that is no number; the message names the
// bar and column as Calculate's refusal does, with no handler's prefix.
TEST_F(Okno, BadBarTextStopsTheDrawingNamingTheBar)
{
    ustaw_liczbe_pretow(2);
    wpisz("edt_pret_1_3", "3,14");
    wpisz("edt_pret_2_2", "0.25");
    komunikaty.pokazane.clear();
    kliknij("btn_Pokaz_");
    EXPECT_EQ(ostatni_komunikat(),
              "Pręt 2, Y: „0.25” nie jest liczbą. Separatorem dziesiętnym "
              "jest przecinek, nie kropka: wpisz „0,25”. Wpisz liczbę z "
              "przedziału [-10; 10].");
    // The bar of row 1 stays drawn: its centre is lime.
    const QImage& obraz = w<TObrazPrzekroju>("img_Przekroj_")->bitmapa();
    // Row 1's bar is at X = 0 and Y = 0 by default, so it lies at the picture's centre: x = 378/2
    // = 189, on the x axis at y = 164.
    EXPECT_EQ(obraz.pixelColor(189, 164), QColor(0, 255, 0));
}

TEST_F(Okno, PictureShowsTheSectionAndItsBarsToScale)
{
    ustaw_liczbe_pretow(2);
    wpisz("edt_pret_1_1", "0,15");
    wpisz("edt_pret_1_2", "-0,25");
    wpisz("edt_pret_1_3", "3,14");
    wpisz("edt_pret_2_1", "-0,15");
    wpisz("edt_pret_2_2", "0,25");
    wpisz("edt_pret_2_3", "3,14");
    kliknij("btn_Pokaz_");
    const auto* obraz = w<TObrazPrzekroju>("img_Przekroj_");
    EXPECT_EQ(obraz->cursor().shape(), Qt::CrossCursor);
    const QImage& b = obraz->bitmapa();
    EXPECT_EQ(b.size(), QSize(378, 328));
    EXPECT_EQ(b.pixelColor(0, 0), QColor(Qt::white));
    EXPECT_EQ(b.pixelColor(83, 100), QColor(Qt::black));       // left edge
    EXPECT_EQ(b.pixelColor(250, 164), QColor(128, 128, 128));  // x axis
    // The two bars mirror each other about the centre (189, 164): 189 ± 79 and 164 ± 132. The bar
    // with Y = -0,25 is drawn lower, so Y grows upward, at about 528 pixels per unit.
    EXPECT_EQ(b.pixelColor(268, 296), QColor(0, 255, 0));      // bar 1
    EXPECT_EQ(b.pixelColor(110, 32), QColor(0, 255, 0));       // bar 2
}

TEST_F(Okno, EnterInAFieldRedrawsTheSection)
{
    wpisz("lbe_bd1_", "0,8");
    // Typing alone leaves the section at its previous b of 0.4; only Enter in a field redraws it.
    EXPECT_EQ(przekroj().bd1, 0.4);
    QTest::keyClick(w("lbe_fck_"), Qt::Key_Return);
    EXPECT_EQ(przekroj().bd1, 0.8);
}

TEST_F(Okno, DrawingFailureMetWhileExposingIsReportedOnce)
{
    wpisz("lbe_bd1_", "0");
    komunikaty.pokazane.clear();
    // A repaint of the window or of a control (typing, a hover) is no
    // exposure: nothing is refreshed, nothing reported.
    for (int i = 0; i < 5; ++i) {
        okno->repaint();
        w("lbe_bd1_")->repaint();
        QCoreApplication::processEvents();
    }
    // Plain repaints never refresh the section, so the bad b is neither reported nor taken in.
    EXPECT_EQ(komunikaty.pokazane.size(), 0u);
    EXPECT_EQ(przekroj().bd1, 0.4);

    for (int i = 0; i < 5; ++i) {
        odslon();
        QCoreApplication::processEvents();
    }
    // Five exposures with the same bad input give exactly one report.
    ASSERT_EQ(komunikaty.pokazane.size(), 1u);
    EXPECT_EQ(ostatni_komunikat(),
              "Pole „b [m]”: „0” leży poza przedziałem (0; 20]. Wpisz liczbę "
              "z tego przedziału.");

    // Closing the box exposes the window: no new report.
    komunikaty.po_zamknieciu = [this] { odslon(); };
    // The box's close handler exposes the window again, and the unchanged failure must not open a
    // second box.
    odslon();
    QCoreApplication::processEvents();
    EXPECT_EQ(komunikaty.pokazane.size(), 1u);

    // A changed input is reported again, once.
    wpisz("lbe_h_", "0");
    odslon();
    QCoreApplication::processEvents();
    odslon();
    QCoreApplication::processEvents();
    EXPECT_EQ(komunikaty.pokazane.size(), 2u);

    // Mended, then broken again: reported again.
    wpisz("lbe_bd1_", "0,4");
    wpisz("lbe_h_", "0,6");
    // An exposure with valid input clears the remembered failure, so breaking b again at the next
    // exposure is a new report.
    odslon();
    wpisz("lbe_bd1_", "0");
    odslon();
    QCoreApplication::processEvents();
    EXPECT_EQ(komunikaty.pokazane.size(), 3u);
}

TEST_F(Okno, FailureReportedByAButtonIsNotReportedAgainByTheExposure)
{
    wpisz("lbe_h_", "0");
    komunikaty.pokazane.clear();
    komunikaty.po_zamknieciu = [this] { odslon(); };
    kliknij("btn_Pokaz_");
    QCoreApplication::processEvents();
    // The button's report counts as already given, so the exposure that follows the box's closing
    // adds none.
    EXPECT_EQ(komunikaty.pokazane.size(), 1u);
}

}  // namespace
}  // namespace kolvan::test
