// The window on a real X server (xcb under Xvfb): keys typed one at a time
// and the mouse moved as a person does, with the event loop running in
// between, so that every paint, hover highlight and cursor blink a user
// would cause really happens. The offscreen platform produces none of them.

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QHash>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolTip>
#include <QWindow>
#include <tuple>

#include "datafile/plik_danych.h"
#include "okno.h"
#include "przebieg/etykiety_wynikow.h"
#include "przebieg/przebieg.h"
#include "window/po_pokazaniu.h"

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

// A ceiling, not a timing: a display under a sanitizer and a full machine
// can take seconds to paint; a passing wait returns at once.
constexpr int limit_ms = 20000;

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
    EXPECT_DOUBLE_EQ(przekroj().bd1, 0.35);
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
              QStringList{"Pręt 1, X: „-” nie jest liczbą. Wpisz liczbę z "
                          "przedziału [-10; 10]."});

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

// "Pokaż przekrój", the default button, shows when it has the keyboard
// focus: Tab from the count reaches it and its picture changes.
TEST_F(Ekran, ShowSectionShowsItsKeyboardFocus)
{
    QWidget* pokaz = w("btn_Pokaz_");
    QWidget* pole_liczby = w("lbe_licz_pret_");
    pole_liczby->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return pole_liczby->hasFocus(); }, limit_ms));
    QCoreApplication::processEvents();
    const QImage bez = pokaz->grab().toImage();
    QTest::keyClick(okno.get(), Qt::Key_Tab);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pokaz->hasFocus(); }, limit_ms));
    QCoreApplication::processEvents();
    EXPECT_NE(pokaz->grab().toImage(), bez);
}

// A tab change draws the dimensions as last stored, not as typed since.
TEST_F(Ekran, TabChangeDrawsTheStoredDimensionsNotTheTypedOnes)
{
    auto* pasek = w<QTabWidget>("pgc_Zakladki_")->tabBar();
    QTest::mouseClick(pasek, Qt::LeftButton, {}, pasek->tabRect(1).center());
    ASSERT_EQ(przekroj().ksztalt, 1);
    pisz("lbe_bs_", "0,3");
    QTest::mouseClick(pasek, Qt::LeftButton, {}, pasek->tabRect(2).center());
    ASSERT_EQ(przekroj().ksztalt, 2);
    EXPECT_DOUBLE_EQ(przekroj().bs, 0.2);
    // The I-section's web drawn with the stored 0,2: its right side at 242.
    EXPECT_EQ(obraz().pixelColor(242, 150), QColor(Qt::black));
    kliknij_powoli(w("btn_Pokaz_"));
    EXPECT_DOUBLE_EQ(przekroj().bs, 0.3);
    EXPECT_EQ(obraz().pixelColor(242, 150), QColor(Qt::white));
    EXPECT_EQ(pokazane_komunikaty(), QStringList());
}

// The keyboard shortcuts, pressed while the cursor is in a field holding a
// text typed halfway ("30" on the way to "300"): each does its job with
// that text, and the field keeps its text and the focus.
// The worked example's NEd typed with a point, key by key, then F9: the
// message names "NEd [kN]" and says the separator is the comma, the focus
// is back in the field with its text selected, and no moment is shown.
TEST_F(Ekran, NEdTypedWithAPointIsRefusedWithTheFieldNamed)
{
    okno->zastosuj_plik(czytaj_plik(
        QStringLiteral(KOLVAN_CLI_DANE "/przyklad_usztywniony.txt")));
    odsun_mysz();
    kliknij_powoli(w("btn_Obliczenia_"));
    ASSERT_EQ(tekst("lbl_MNS_Med2_"), "MEd2 =   108,75 kNm");
    komunikaty.pokazane.clear();
    pisz("lbe_NEd_", "2500.5");
    EXPECT_EQ(tekst("lbl_MNS_Med2_"), "MEd2 = 0,00 kNm");  // typing clears
    auto* pole = w<QLineEdit>("lbe_NEd_");
    QTest::keyClick(pole, Qt::Key_F9);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !komunikaty.pokazane.empty(); },
                                limit_ms));
    ASSERT_EQ(pokazane_komunikaty().size(), 1);
    EXPECT_TRUE(pokazane_komunikaty().front().startsWith(
        "Pole „NEd [kN]”: „2500.5” nie jest liczbą. Separatorem dziesiętnym "
        "jest przecinek"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return pole->hasFocus(); }, limit_ms));
    EXPECT_EQ(pole->selectedText(), "2500.5");
    EXPECT_EQ(tekst("lbl_MNS_Med2_"), "MEd2 = 0,00 kNm");
    EXPECT_EQ(tekst("lbl_MNK_Mede_"), "MEde = 0,00 kNm");
}

// A field about y the run refuses: after its message the dialog of the
// inputs about y has the focus in that field, its text selected, and the
// fix typed over it runs.
TEST_F(Ekran, RefusalAboutYPutsTheFocusInTheDialogsField)
{
    okno->zastosuj_plik(czytaj_plik(
        QStringLiteral(KOLVAN_CLI_DANE "/przyklad_usztywniony.txt")));
    odsun_mysz();
    kliknij_powoli(w("cb_dwukierunkowe_"));
    const auto dialog = [this] {
        QPointer<QDialog> d;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                d = okno->findChild<QDialog*>(QStringLiteral("dlg_KierunekY_"));
                return d != nullptr && d->isVisible();
            },
            limit_ms));
        return d;
    };
    kliknij_powoli(w("bt_kierunek_y_"));
    QPointer<QDialog> d = dialog();
    ASSERT_NE(d, nullptr);
    pisz("lbe_Md_Mcy_", "1,5");
    kliknij_powoli(w("btn_KierunekYOK_"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return d.isNull(); }, limit_ms));
    // With no window manager the window takes the focus back itself.
    okno->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(okno.get()));

    kliknij_powoli(w("btn_Obliczenia_"));
    ASSERT_EQ(pokazane_komunikaty().size(), 1);
    EXPECT_TRUE(
        pokazane_komunikaty().front().startsWith("Pole „M0Eqp / M0Ed (y)”"))
        << pokazane_komunikaty().front().toStdString();
    d = dialog();
    ASSERT_NE(d, nullptr);
    auto* pole = w<QLineEdit>("lbe_Md_Mcy_");
    EXPECT_TRUE(QTest::qWaitFor([&] { return pole->hasFocus(); }, limit_ms));
    EXPECT_EQ(pole->selectedText(), "1,5");
    for (const char znak : {'0', ',', '5'}) {
        const int przed = licznik.malowania.value(pole);
        QTest::keyClick(pole, znak);
        poczekaj_na_malowanie(pole, przed);
    }
    EXPECT_EQ(pole->text(), "0,5");
    QTest::keyClick(pole, Qt::Key_Return);  // OK, the dialog's default
    EXPECT_TRUE(QTest::qWaitFor([&] { return d.isNull(); }, limit_ms));
    EXPECT_EQ(okno->teksty_danych().kierunek_y.Md_Mc, "0,5");
    okno->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(okno.get()));

    kliknij_powoli(w("btn_Obliczenia_"));
    EXPECT_EQ(pokazane_komunikaty().size(), 1);
    EXPECT_TRUE(w("lbl_dwukierunkowe_")->isVisible());
}

TEST_F(Ekran, AShortcutFromAFieldWithAHalfTypedTextDoesItsJob)
{
    QTemporaryDir katalog;
    ASSERT_TRUE(katalog.isValid());
    const char* nazwa = "lbe_NEd_";
    auto* pole = w<QLineEdit>(nazwa);
    const char* wyniki[] = {"lbl_lambda1_",  "lbl_nierownosc_",
                            "lbl_lambda2_",  "lbl_MNS_Med1_",
                            "lbl_MNS_Med2_", "lbl_MNS_Mede_"};
    const auto pokazane_wyniki = [&] {
        QStringList t;
        for (const char* w : wyniki) {
            t << tekst(w);
        }
        return t;
    };
    // What "Obliczenia" shows for the half-typed input.
    pisz(nazwa, "30");
    odsun_mysz();
    kliknij_powoli(w("btn_Obliczenia_"));
    const QStringList oczekiwane = pokazane_wyniki();
    ASSERT_NE(tekst("lbl_MNS_Med2_"), "MEd2 = 0,00 kNm");

    const struct {
        const char* nazwa;
        int klawisz;
        Qt::KeyboardModifiers modyfikatory;
    } obliczenia[] = {
        {"F9", Qt::Key_F9, Qt::NoModifier},
        {"Ctrl+Return", Qt::Key_Return, Qt::ControlModifier},
        {"Ctrl+Enter on the keypad", Qt::Key_Enter,
         Qt::ControlModifier | Qt::KeypadModifier},
    };
    for (const auto& o : obliczenia) {
        SCOPED_TRACE(o.nazwa);
        pisz(nazwa, "30");  // the click into the field clears the results
        ASSERT_EQ(tekst("lbl_MNS_Med2_"), "MEd2 = 0,00 kNm");
        QTest::keyClick(pole, static_cast<Qt::Key>(o.klawisz), o.modyfikatory);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return pokazane_wyniki() == oczekiwane; }, limit_ms));
        EXPECT_EQ(pole->text(), "30");
        EXPECT_TRUE(pole->hasFocus());
    }

    // Ctrl+S saves the typed text.
    const QString plik = katalog.filePath("dane.txt");
    pliki.odpowiedzi = {{plik}};
    QTest::keyClick(pole, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(pliki.pokazane.size(), 1U);
    EXPECT_EQ(pliki.pokazane.back().tytul, "Zapisywanie danych");
    EXPECT_EQ(czytaj_plik(plik).pola[14], "30");  // line 19, NEd

    // Ctrl+O opens the load dialog in that folder (cancelled here), on no
    // name: the open dialog's own is no file there.
    pliki.odpowiedzi = {{}};
    QTest::keyClick(pole, Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(pliki.pokazane.size(), 2U);
    EXPECT_EQ(pliki.pokazane.back().tytul, "Wczytywanie danych");
    EXPECT_EQ(pliki.pokazane.back().nazwa, QFileInfo(plik).absolutePath());

    // Ctrl+P shows the report of the last run; Esc closes it.
    const auto raport = [&] {
        return okno->findChild<QDialog*>(QStringLiteral("dlg_Raport_"));
    };
    QTest::keyClick(pole, Qt::Key_P, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return raport() != nullptr; }, limit_ms));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(raport()));
    QTest::keyClick(raport(), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return raport() == nullptr; }, limit_ms));
    // Xvfb has no window manager to give the window back its activation.
    okno->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(okno.get()));
    EXPECT_TRUE(pole->hasFocus());

    // Once the input changes the report is disabled, and so is Ctrl+P.
    pisz(nazwa, "30");
    ASSERT_FALSE(w("btn_Raport_")->isEnabled());
    QTest::keyClick(pole, Qt::Key_P, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(raport(), nullptr);

    EXPECT_EQ(pole->text(), "30");
    EXPECT_TRUE(pole->hasFocus());
    EXPECT_EQ(pokazane_komunikaty(), QStringList());
}

// Esc closes each dialog of the window, also from inside a field of the
// dialog; the window's input stays as it was.
TEST_F(Ekran, EscClosesTheDialogs)
{
    const struct {
        const char* przycisk;
        const char* dialog;
    } dialogi[] = {
        {"btn_Pelzanie_", "dlg_Pelzanie_"},
        {"btn_Raport_", "dlg_Raport_"},
        {"btn_Nosnosc_", "dlg_Nosnosc_"},
    };
    for (const auto& d : dialogi) {
        SCOPED_TRACE(d.dialog);
        okno->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(okno.get()));
        odsun_mysz();
        kliknij_powoli(w("btn_Obliczenia_"));  // enables the report and N-M
        const QStringList przed = stan_jako_tekst();
        kliknij_powoli(w(d.przycisk));
        QPointer<QDialog> otwarty;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                otwarty =
                    okno->findChild<QDialog*>(QString::fromLatin1(d.dialog));
                return otwarty != nullptr && otwarty->isVisible();
            },
            limit_ms));
        QWidget* cel = otwarty;
        if (auto* pole_dialogu = otwarty->findChild<QLineEdit*>()) {
            pole_dialogu->setFocus(Qt::OtherFocusReason);
            QTest::keyClicks(pole_dialogu, "4");
            cel = pole_dialogu;
        }
        QTest::keyClick(cel, Qt::Key_Escape);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return otwarty.isNull() || !otwarty->isVisible(); },
            limit_ms));
        EXPECT_EQ(stan_jako_tekst(), przed);
    }
    EXPECT_EQ(pokazane_komunikaty(), QStringList());
}

// The real message box of a method that stopped, answered with a click on
// its OK: the panel under it then shows the relation of that run's λ and
// λlim (not the previous run's "<="), the finished method's moments and
// the stopped one's reason, in both languages.
TEST_F(Ekran, AfterAMethodStopsThePanelShowsThatRunsRelationAndMoments)
{
    const char* const pliki_danych[] = {"bez_zbrojenia_nieusztywniony.txt",
                                        "NB_mniejsze_od_NEd.txt"};
    for (const TJezyk jezyk : {jezyk_polski, jezyk_angielski}) {
        for (const char* plik : pliki_danych) {
            SCOPED_TRACE(std::string(plik) + (jezyk ? " en" : " pl"));
            SetUp();
            if (jezyk == jezyk_angielski) {
                kliknij("img_English_");
            }
            odsun_mysz();
            kliknij_powoli(w("btn_Obliczenia_"));
            ASSERT_EQ(tekst("lbl_nierownosc_"), "<=");
            const QString sciezka =
                QStringLiteral(KOLVAN_CLI_DANE "/") + QString::fromLatin1(plik);
            okno->zastosuj_plik(czytaj_plik(sciezka));
            const TPrzebieg cli = przebieg_pliku(sciezka, jezyk);
            ASSERT_EQ(cli.rodzaj, TRodzajPrzebiegu::blad);

            // The real box, closed by a click on its OK once it is up.
            ustaw_komunikaty(nullptr);
            QString w_oknie;
            QTimer zamykanie;
            QObject::connect(&zamykanie, &QTimer::timeout, [&] {
                auto* box = qobject_cast<QMessageBox*>(
                    QApplication::activeModalWidget());
                if (box == nullptr || !box->isVisible()) {
                    return;
                }
                zamykanie.stop();
                w_oknie = box->text();
                QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
            });
            zamykanie.start(50);
            auto* pole = w<QLineEdit>("lbe_NEd_");
            pole->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(pole, Qt::Key_F9);
            EXPECT_TRUE(
                QTest::qWaitFor([&] { return !w_oknie.isEmpty(); }, limit_ms));
            ustaw_komunikaty(&komunikaty);
            EXPECT_EQ(w_oknie, QString::fromStdString(cli.komunikat)
                                   .replace(QStringLiteral("\r\n"),
                                            QStringLiteral("\n")));
            QTest::qWait(100);

            EXPECT_EQ(tekst("lbl_nierownosc_"), " >");
            EXPECT_TRUE(
                tekst("lbl_lambda_wartosci_")
                    .contains(QString::fromStdString(formatuj_staloprzecinkowo(
                        cli.wlasnosci.lambda, 0, 2))));
            const TWyniki& wyn = cli.wyniki;
            const std::vector<TNapis> mns = napisy_MNS(wyn);
            const std::vector<TNapis> mnk = napisy_MNK(wyn);
            for (const auto& [gotowa, powod, napisy] :
                 {std::tuple{wyn.MNS_gotowe, wyn.komunikat_MNS, mns},
                  std::tuple{wyn.MNK_gotowe, wyn.komunikat_MNK, mnk}}) {
                const char* med1 = etykieta_wyniku(napisy[1].pole);
                EXPECT_TRUE(w(med1)->isVisible()) << med1;
                if (!gotowa) {
                    EXPECT_EQ(w(med1)->toolTip(),
                              QString::fromStdString(powod));
                    EXPECT_FALSE(
                        w(etykieta_wyniku(napisy[2].pole))->isVisible());
                    continue;
                }
                for (const TNapis& n : napisy) {
                    EXPECT_EQ(tekst(etykieta_wyniku(n.pole)),
                              QString::fromStdString(n.tekst));
                }
            }
        }
    }
}

class Upuszczanie : public Ekran {
public:
    // Drags the files over `cel` and drops them there, as a file manager
    // does; true when the drop was taken.
    bool upusc(QWidget* cel, const QList<QUrl>& adresy)
    {
        QMimeData dane;
        dane.setUrls(adresy);
        dane.setText(adresy.isEmpty() ? QString() : adresy.front().toString());
        const QPoint srodek = cel->rect().center();
        QDragEnterEvent wejscie(srodek, Qt::CopyAction | Qt::MoveAction, &dane,
                                Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(cel, &wejscie);
        if (!wejscie.isAccepted()) {
            return false;
        }
        QDropEvent upuszczenie(QPointF(srodek), Qt::CopyAction | Qt::MoveAction,
                               &dane, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(cel, &upuszczenie);
        // Copied, never moved: the file stays where it was.
        EXPECT_EQ(upuszczenie.dropAction(), Qt::CopyAction);
        return upuszczenie.isAccepted();
    }

    static QUrl dane(const char* nazwa)
    {
        return QUrl::fromLocalFile(QStringLiteral(KOLVAN_CLI_DANE "/") +
                                   QString::fromLatin1(nazwa));
    }
};

// A data file dropped onto a field is loaded; the field does not take the
// file's address as its text.
TEST_F(Upuszczanie, ADroppedDataFileIsLoaded)
{
    ASSERT_TRUE(upusc(w("lbe_fck_"), {dane("przyklad_usztywniony.txt")}));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return tekst("lbe_NEd_") == "3000"; }, limit_ms));
    EXPECT_EQ(tekst("lbe_fck_"), "30");
    EXPECT_EQ(tekst("lbe_licz_pret_"), "2");
    EXPECT_EQ(pokazane_komunikaty(), QStringList());
    // The file dialogs open in its folder now.
    pliki.odpowiedzi = {{}};
    kliknij_powoli(w("btn_Zapisz_"));
    ASSERT_EQ(pliki.pokazane.size(), 1U);
    EXPECT_EQ(QFileInfo(pliki.pokazane.back().nazwa).absolutePath(),
              QFileInfo(QStringLiteral(KOLVAN_CLI_DANE)).absoluteFilePath());
}

// A refused file, several files, a folder and an address that is not a
// file each give their message and load nothing.
TEST_F(Upuszczanie, ADropThatIsNotOneDataFileLoadsNothing)
{
    const QStringList przed = stan_jako_tekst();
    const struct {
        const char* opis;
        QList<QUrl> adresy;
        QString komunikat;
    } przypadki[] = {
        {"a refused file",
         {dane("zla_flaga.txt")},
         "Podczas działania programu wystąpił błąd: \r\nNieprawidłowa "
         "wartość w wierszu 3: 'tak' (dozwolone wartości: TRUE, FALSE)"},
        {"a file with a bar count of 0",
         {dane("zero_pretow.txt")},
         "Pole „liczba prętów” w wierszu 25: „0” leży poza przedziałem [1; "
         "50]. Wpisz liczbę z tego przedziału."},
        {"two files",
         {dane("okno_startowe.txt"), dane("przyklad_usztywniony.txt")},
         "Upuść na okno jeden plik danych, nie kilka naraz. Nic nie wczytano."},
        {"a folder",
         {QUrl::fromLocalFile(QStringLiteral(KOLVAN_CLI_DANE))},
         "Upuść na okno plik danych, nie folder. Nic nie wczytano."},
        {"a web address",
         {QUrl(QStringLiteral("https://example.com/dane.txt"))},
         "Upuść na okno plik danych z dysku. Nic nie wczytano."},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        komunikaty.pokazane.clear();
        for (const char* cel : {"img_Przekroj_", "edt_pret_1_1"}) {
            SCOPED_TRACE(cel);
            const std::size_t bylo = komunikaty.pokazane.size();
            ASSERT_TRUE(upusc(w(cel), p.adresy));
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return komunikaty.pokazane.size() > bylo; }, limit_ms));
            EXPECT_EQ(ostatni_komunikat(), p.komunikat);
            EXPECT_EQ(stan_jako_tekst(), przed);
        }
    }
}

// kolvan FILE: the window is shown fresh, then the file is loaded as
// "Wczytaj dane" loads it, or its message says why it was not.
TEST_F(Ekran, AFileOnTheCommandLineIsLoadedOnceTheWindowIsShown)
{
    const QString brak = QStringLiteral(KOLVAN_CLI_DANE "/nie_ma_takiego.txt");
    const struct {
        const char* plik;
        QString komunikat;  // empty: loaded
        const char* NEd;    // lbe_NEd_ after it
    } przypadki[] = {
        {KOLVAN_CLI_DANE "/przyklad_usztywniony.txt", "", "3000"},
        {KOLVAN_CLI_DANE "/zla_flaga.txt",
         "Podczas działania programu wystąpił błąd: \r\nNieprawidłowa "
         "wartość w wierszu 3: 'tak' (dozwolone wartości: TRUE, FALSE)",
         "300"},
        {KOLVAN_CLI_DANE "/zero_pretow.txt",
         "Pole „liczba prętów” w wierszu 25: „0” leży poza przedziałem [1; "
         "50]. Wpisz liczbę z tego przedziału.",
         "300"},
        {KOLVAN_CLI_DANE "/nie_ma_takiego.txt",
         "Podczas działania programu wystąpił błąd: \r\nNie można odczytać "
         "pliku '" +
             brak + "': Nie ma takiego pliku ani katalogu",
         "300"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.plik);
        okno.reset();
        komunikaty.pokazane.clear();
        okno = std::make_unique<Tfrm_Kolvan>();
        okno->show();
        wczytaj_po_pokazaniu(*okno, TSciezka::z_bajtow(p.plik));
        // Nothing before the window is on the screen.
        EXPECT_EQ(tekst("lbe_NEd_"), "300");
        EXPECT_TRUE(QTest::qWaitForWindowExposed(okno.get()));
        if (p.komunikat.isEmpty()) {
            EXPECT_TRUE(QTest::qWaitFor(
                [&] { return tekst("lbe_NEd_") == p.NEd; }, limit_ms));
            QCoreApplication::processEvents();
            EXPECT_EQ(pokazane_komunikaty(), QStringList());
        } else {
            EXPECT_TRUE(QTest::qWaitFor(
                [&] { return !komunikaty.pokazane.empty(); }, limit_ms));
            EXPECT_EQ(pokazane_komunikaty(), QStringList{p.komunikat});
            EXPECT_EQ(tekst("lbe_NEd_"), p.NEd);
        }
    }
}

}  // namespace
}  // namespace kolvan::test
