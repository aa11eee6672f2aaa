// The window on a real X server (xcb under Xvfb): keys typed one at a time
// and the mouse moved as a person does, with the event loop running in
// between, so that every paint, hover highlight and cursor blink a user
// would cause really happens. The offscreen platform produces none of them.

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolTip>
#include <QWindow>

#include "okno.h"

namespace kolvan::test {
namespace {

// Counts the paint events of every widget of the application, and the
// exposures of every native window.
class LicznikMalowania : public QObject {
public:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override
    {
        if (zdarzenie->type() == QEvent::Paint ||
            zdarzenie->type() == QEvent::Expose) {
            ++malowania[obiekt];
        }
        return false;
    }
    QHash<QObject*, int> malowania;
};

constexpr int limit_ms = 5000;

class Ekran : public Okno {
public:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
        Okno::SetUp();
        okno->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(okno.get()));
        qApp->installEventFilter(&licznik);
    }
    void TearDown() override
    {
        qApp->removeEventFilter(&licznik);
        Okno::TearDown();
    }

    // Lets the event loop run until `widget` has painted again, then
    // handles what that paint queued (a message box would open there).
    void poczekaj_na_malowanie(QWidget* widget, int przed)
    {
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return licznik.malowania.value(widget) > przed; }, limit_ms))
            << widget->objectName().toStdString() << " never painted";
        QCoreApplication::processEvents();
    }

    // Clicks into the field, selects all and types `tekst` key by key,
    // each key's paint done before the next key.
    void pisz(const char* nazwa, const QString& tekst)
    {
        auto* pole = w<QLineEdit>(nazwa);
        QTest::mouseClick(pole, Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([&] { return pole->hasFocus(); }, limit_ms))
            << nazwa;
        QTest::keyClick(pole, Qt::Key_A, Qt::ControlModifier);
        for (const QChar znak : tekst) {
            const int przed = licznik.malowania.value(pole);
            QTest::keyClick(pole, znak.toLatin1());
            poczekaj_na_malowanie(pole, przed);
        }
    }

    // Moves the mouse onto the widget and waits for its hover highlight.
    void najedz(QWidget* widget)
    {
        const int przed = licznik.malowania.value(widget);
        QTest::mouseMove(widget, widget->rect().center());
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return widget->underMouse(); }, limit_ms))
            << widget->objectName().toStdString();
        poczekaj_na_malowanie(widget, przed);
    }

    // One click as a person makes it: the button is drawn pressed before
    // the mouse is released.
    void kliknij_powoli(QWidget* widget)
    {
        najedz(widget);
        const int przed = licznik.malowania.value(widget);
        QTest::mousePress(widget, Qt::LeftButton, {}, widget->rect().center());
        poczekaj_na_malowanie(widget, przed);
        QTest::mouseRelease(widget, Qt::LeftButton, {},
                            widget->rect().center());
        QCoreApplication::processEvents();
    }

    // Moves the mouse off every control, onto an empty corner.
    void odsun_mysz()
    {
        QTest::mouseMove(okno.get(), QPoint(okno->width() - 2, 2));
        QCoreApplication::processEvents();
    }

    QImage obraz() const
    {
        return w<TObrazPrzekroju>("img_Przekroj_")->bitmapa().copy();
    }

    QStringList pokazane_komunikaty() const
    {
        QStringList teksty;
        for (const Komunikat& k : komunikaty.pokazane) {
            teksty << k.tekst;
        }
        return teksty;
    }

    LicznikMalowania licznik;
};

TEST_F(Ekran, TypingADimensionThroughZeroCommaAndMinusShowsNoBox)
{
    const QImage przed = obraz();
    pisz("lbe_bd1_", "0,35");  // through "0" and "0,"
    pisz("lbe_h_", "-0,6");    // through "-", "-0" and "-0,"
    pisz("lbe_h_", "0,6");
    EXPECT_EQ(pokazane_komunikaty(), QStringList());
    EXPECT_EQ(tekst("lbe_bd1_"), "0,35");
    EXPECT_EQ(tekst("lbe_h_"), "0,6");
    // No refresh ran while typing: the picture is still the last one drawn.
    EXPECT_EQ(obraz(), przed);

    // "Pokaż przekrój" draws the 0,35 x 0,6 rectangle: skala 530, the
    // sides at round(+-0,175 * 530) + 189, that is 96 and 282.
    kliknij_powoli(w("btn_Pokaz_"));
    EXPECT_EQ(pokazane_komunikaty(), QStringList());
    const QImage po = obraz();
    for (const int x : {96, 282}) {
        SCOPED_TRACE(x);
        EXPECT_EQ(po.pixelColor(x, 250), QColor(Qt::black));
    }
    EXPECT_EQ(po.pixelColor(83, 250), QColor(Qt::white));
    EXPECT_DOUBLE_EQ(struktury.dane.przekroj.bd1, 0.35);
}

TEST_F(Ekran, HoveringEveryButtonWithABadBarTextShowsNoBox)
{
    pisz("edt_pret_1_1", "-");
    odsun_mysz();
    for (const char* nazwa :
         {"btn_Pokaz_", "btn_Wczytaj_", "btn_Zapisz_", "btn_Obliczenia_",
          "upd_licz_pret_gora", "upd_licz_pret_dol", "btn_Pokaz_"}) {
        SCOPED_TRACE(nazwa);
        najedz(w(nazwa));
        odsun_mysz();
        EXPECT_EQ(pokazane_komunikaty(), QStringList());
    }
    EXPECT_EQ(tekst("edt_pret_1_1"), "-");
}

// A tooltip closing over the window exposes it on X: a hover all the same.
TEST_F(Ekran, ATooltipClosingOverTheWindowShowsNoBox)
{
    pisz("edt_pret_1_1", "-");
    QWidget* flaga = w("img_English_");  // a picture: no hover highlight
    QTest::mouseMove(flaga, flaga->rect().center());
    ASSERT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 10000));
    const int przed = licznik.malowania.value(okno->windowHandle());
    odsun_mysz();
    QToolTip::hideText();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return licznik.malowania.value(okno->windowHandle()) > przed; },
        limit_ms));
    QCoreApplication::processEvents();
    EXPECT_EQ(pokazane_komunikaty(), QStringList());
}

TEST_F(Ekran, OneClickOnTheCountOrOnSaveDoesItsJobWithABadBarText)
{
    QTemporaryDir katalog;
    ASSERT_TRUE(katalog.isValid());
    const QString plik = katalog.filePath("dane.txt");
    pisz("edt_pret_1_1", "-");

    // Saving needs no drawing: the file is written, nothing is reported.
    pliki.odpowiedzi = {{plik}};
    kliknij_powoli(w("btn_Zapisz_"));
    EXPECT_EQ(pliki.pokazane.size(), 1U);
    EXPECT_TRUE(QFileInfo::exists(plik));
    EXPECT_EQ(pokazane_komunikaty(), QStringList());

    // The count goes up with the one click; the refresh that follows the
    // count reports the bar text, once.
    kliknij_powoli(w("upd_licz_pret_gora"));
    EXPECT_EQ(tekst("lbe_licz_pret_"), "2");
    EXPECT_EQ(pokazane_komunikaty(),
              QStringList{"Podczas działania programu wystąpił błąd: \r\n"
                          "'-' is not a valid floating point value"});

    kliknij_powoli(w("upd_licz_pret_dol"));
    EXPECT_EQ(tekst("lbe_licz_pret_"), "1");
    EXPECT_EQ(komunikaty.pokazane.size(), 2U);
}

TEST_F(Ekran, TabFromShowSectionReachesRowOnesX)
{
    QWidget* pokaz = w("btn_Pokaz_");
    pokaz->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pokaz->hasFocus(); }, limit_ms));
    QTest::keyClick(okno.get(), Qt::Key_Tab);
    EXPECT_TRUE(QTest::qWaitFor([&] { return w("edt_pret_1_1")->hasFocus(); },
                                limit_ms))
        << QApplication::focusWidget()->objectName().toStdString();
    // Row 1's three fields, then the bracing.
    QTest::keyClick(okno.get(), Qt::Key_Tab);
    QTest::keyClick(okno.get(), Qt::Key_Tab);
    EXPECT_TRUE(w("edt_pret_1_3")->hasFocus());
    QTest::keyClick(okno.get(), Qt::Key_Tab);
    EXPECT_TRUE(w("rdb_Usztywn_")->hasFocus())
        << QApplication::focusWidget()->objectName().toStdString();
    EXPECT_EQ(pokazane_komunikaty(), QStringList());
}

// A tab change draws the dimensions as last stored, not as typed since.
TEST_F(Ekran, TabChangeDrawsTheStoredDimensionsNotTheTypedOnes)
{
    auto* pasek = w<QTabWidget>("pgc_Zakladki_")->tabBar();
    QTest::mouseClick(pasek, Qt::LeftButton, {}, pasek->tabRect(1).center());
    ASSERT_EQ(struktury.dane.przekroj.ksztalt, 1);
    pisz("lbe_bs_", "0,3");
    QTest::mouseClick(pasek, Qt::LeftButton, {}, pasek->tabRect(2).center());
    ASSERT_EQ(struktury.dane.przekroj.ksztalt, 2);
    EXPECT_DOUBLE_EQ(struktury.dane.przekroj.bs, 0.2);
    // The I-section's web drawn with the stored 0,2: its right side at 242.
    EXPECT_EQ(obraz().pixelColor(242, 150), QColor(Qt::black));
    kliknij_powoli(w("btn_Pokaz_"));
    EXPECT_DOUBLE_EQ(struktury.dane.przekroj.bs, 0.3);
    EXPECT_EQ(obraz().pixelColor(242, 150), QColor(Qt::white));
    EXPECT_EQ(pokazane_komunikaty(), QStringList());
}

}  // namespace
}  // namespace kolvan::test
