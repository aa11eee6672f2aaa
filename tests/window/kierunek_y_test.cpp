// Bending about both axes in the window: the switch, the dialog of the
// inputs about y, their way through the data file, the verdict in the
// results panel and the My–Mz contour of the N–M dialog.

#include <QChart>
#include <QCheckBox>
#include <QFile>
#include <QLineSeries>
#include <QPushButton>
#include <QRadioButton>
#include <QScatterSeries>
#include <QTabBar>
#include <QTemporaryDir>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>

#include "okno.h"
#include "pola/pola_wejscia.h"
#include "window/kierunek_y_okno.h"
#include "window/legenda.h"
#include "window/nosnosc_okno.h"

namespace kolvan::test {
namespace {

// The texts and flags about y.
QStringList jako_tekst(const TTekstyKierunkuY& y)
{
    QStringList v;
    for (const TPoleKierunkuY& p : pola_kierunku_y) {
        v << QString::fromStdString(y.*p.tekst);
    }
    v << QString::number(y.k1k2_podane) << QString::number(y.usztywniony)
      << QString::number(y.bez_obc_poprz);
    return v;
}

// Every text and flag of the input, the inputs about y among them.
QStringList jako_tekst(const TTekstyDanych& t)
{
    QStringList v;
    for (const TPoleWejscia& p : pola_wejscia) {
        v << QString::fromStdString(t.*p.tekst);
    }
    for (const TTekstyPreta& p : t.prety) {
        v << QString::fromStdString(p.x + "|" + p.y + "|" + p.pole);
    }
    v << QString::number(t.k1k2_podane) << QString::number(t.bez_obc_poprz)
      << QString::number(t.jezyk) << QString::number(t.dwukierunkowe)
      << jako_tekst(t.kierunek_y);
    return v;
}

// The data file of the fresh window, and the same with a block about y.
const QByteArray plik_startowy =
    "0\r\n1\r\nTRUE\r\nFALSE\r\n50\r\n1,4\r\n0,4\r\n0,6\r\n0,2\r\n"
    "0,1\r\n0,4\r\n0,1\r\n0,3\r\n10\r\n30\r\n0,1\r\n0,1\r\n5\r\n"
    "300\r\n0,7\r\n1,5\r\n0\r\n435\r\n200\r\n1\r\n0\r\n0\r\n0\r\n";
const QByteArray blok_y =
    "[kierunek y]\r\nM01=-15\r\nM02=25,5\r\nTeta1_K1=0,3\r\nTeta2_K2=0,4\r\n"
    "k1k2_podane=FALSE\r\nusztywniony=FALSE\r\nbez_obc_poprz=FALSE\r\n"
    "M0e=12\r\nMd_Mc=0,6\r\n";

class KierunekY : public Okno {
public:
    // Opens the dialog by its button (a dialog closed before is gone).
    TOknoKierunkuY* otworz()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        kliknij("bt_kierunek_y_");
        return okno->findChild<TOknoKierunkuY*>("dlg_KierunekY_");
    }
    template <typename T = QWidget>
    static T* w_oknie(QWidget* d, const char* nazwa)
    {
        T* widget = d->findChild<T*>(QString::fromLatin1(nazwa));
        EXPECT_NE(widget, nullptr) << nazwa;
        return widget;
    }
    static void kliknij_w_oknie(QWidget* d, const char* nazwa)
    {
        QTest::mouseClick(w_oknie(d, nazwa), Qt::LeftButton);
    }
    // Switches bending about both axes on and gives M01y, M02y.
    void wlacz_z_momentami(const char* M01y, const char* M02y)
    {
        kliknij("cb_dwukierunkowe_");
        TOknoKierunkuY* d = otworz();
        ASSERT_NE(d, nullptr);
        w_oknie<QLineEdit>(d, "lbe_M01y_")->setText(QString::fromLatin1(M01y));
        w_oknie<QLineEdit>(d, "lbe_M02y_")->setText(QString::fromLatin1(M02y));
        kliknij_w_oknie(d, "btn_KierunekYOK_");
    }
    QString sciezka(const char* nazwa) const { return katalog.filePath(nazwa); }
    static void zapisz_bajty(const QString& plik, const QByteArray& dane)
    {
        QFile f(plik);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(dane);
    }
    static QByteArray bajty(const QString& plik)
    {
        QFile f(plik);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }

    QTemporaryDir katalog;
};

// Off, as the window opens, the input is bending about x alone exactly as
// before, whatever the dialog was given while the switch was on; the
// switch sits in the free space between the two option boxes.
TEST_F(KierunekY, SwitchOffLeavesTheInputAsItWas)
{
    const QStringList przed = jako_tekst(okno->teksty_danych());
    auto* przelacznik = w<QCheckBox>("cb_dwukierunkowe_");
    EXPECT_FALSE(przelacznik->isChecked());
    EXPECT_FALSE(w("bt_kierunek_y_")->isEnabled());
    EXPECT_EQ(przelacznik->text(), "Zginanie dwukierunkowe");
    const QRect nowe = w("cb_dwukierunkowe_")
                           ->geometry()
                           .united(w("bt_kierunek_y_")->geometry());
    for (QWidget* inny :
         w("gbx_Dane_")
             ->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (inny->isVisible() && !nowe.contains(inny->geometry())) {
            EXPECT_FALSE(inny->geometry().intersects(nowe))
                << inny->objectName().toStdString();
        }
    }
    EXPECT_LE(przelacznik->sizeHint().width(), przelacznik->width());

    wlacz_z_momentami("7", "-9");
    EXPECT_TRUE(w("bt_kierunek_y_")->isEnabled());
    EXPECT_TRUE(okno->teksty_danych().dwukierunkowe);
    kliknij("cb_dwukierunkowe_");
    EXPECT_FALSE(w("bt_kierunek_y_")->isEnabled());
    EXPECT_EQ(jako_tekst(okno->teksty_danych()), przed);
    okno->zapisz(sciezka("wylaczone.txt"));
    EXPECT_EQ(bajty(sciezka("wylaczone.txt")), plik_startowy);

    // On again, the dialog's values are still there.
    kliknij("cb_dwukierunkowe_");
    EXPECT_EQ(okno->teksty_danych().kierunek_y.M01, "7");
    kliknij("img_English_");
    EXPECT_EQ(przelacznik->text(), "Biaxial bending");
    EXPECT_LE(przelacznik->sizeHint().width(), przelacznik->width());
}

// The dialog shows every input about y named, captioned and hinted from
// the table; OK keeps the edits, Cancel and Esc drop them.
TEST_F(KierunekY, DialogOkKeepsTheEditsAndCancelDropsThem)
{
    kliknij("cb_dwukierunkowe_");
    TOknoKierunkuY* d = otworz();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isModal());
    for (const TPoleKierunkuY& p : pola_kierunku_y) {
        SCOPED_TRACE(p.kontrolka);
        auto* e = w_oknie<QLineEdit>(d, p.kontrolka);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->text(), QString::fromUtf8(p.poczatkowy));
        EXPECT_EQ(e->toolTip(), QString::fromStdString(
                                    podpowiedz_pola(p.pole_x, jezyk_polski)));
        EXPECT_EQ(
            w_oknie<QLabel>(d, (std::string(p.kontrolka) + "etykieta").c_str())
                ->text(),
            QString::fromUtf8(podpis_pola_y(p.pole_x, true)));
    }
    // As in the window: M0e,y only with a transverse load; the k1y, k2y
    // box switches the captions and starts both ends again.
    EXPECT_FALSE(w_oknie(d, "lbe_M0ey_")->isEnabled());
    kliknij_w_oknie(d, "chb_M0ey_");
    EXPECT_TRUE(w_oknie(d, "lbe_M0ey_")->isEnabled());
    w_oknie<QLineEdit>(d, "lbe_Teta1y_K1y_")->setText("5");
    kliknij_w_oknie(d, "chb_K1_K2y_");
    EXPECT_EQ(w_oknie<QLabel>(d, "lbe_Teta1y_K1y_etykieta")->text(),
              "teta1y [rad]");
    EXPECT_EQ(w_oknie<QLineEdit>(d, "lbe_Teta1y_K1y_")->text(), "1");

    const struct {
        const char* opis;
        std::function<void(QWidget*)> zamknij;
        bool zapisuje;
    } przypadki[] = {
        {"OK", [](QWidget* o) { kliknij_w_oknie(o, "btn_KierunekYOK_"); },
         true},
        {"Cancel",
         [](QWidget* o) { kliknij_w_oknie(o, "btn_KierunekYAnuluj_"); }, false},
        {"Esc", [](QWidget* o) { QTest::keyClick(o, Qt::Key_Escape); }, false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        const TTekstyKierunkuY przed = okno->teksty_danych().kierunek_y;
        d = d != nullptr ? d : otworz();
        ASSERT_NE(d, nullptr);
        w_oknie<QLineEdit>(d, "lbe_M02y_")->setText("44");
        w_oknie<QLineEdit>(d, "lbe_Md_Mcy_")->setText("0,5");
        kliknij_w_oknie(d, "rdb_Nieusztywny_");
        p.zamknij(d);
        EXPECT_FALSE(d->isVisible());
        d = nullptr;
        const TTekstyKierunkuY po = okno->teksty_danych().kierunek_y;
        if (p.zapisuje) {
            EXPECT_EQ(po.M02, "44");
            EXPECT_EQ(po.Md_Mc, "0,5");
            EXPECT_FALSE(po.usztywniony);
            EXPECT_FALSE(po.bez_obc_poprz);
            EXPECT_FALSE(po.k1k2_podane);
            EXPECT_EQ(po.Teta1_K1, "1");
        } else {
            EXPECT_EQ(jako_tekst(po), jako_tekst(przed));
        }
    }
    // The dialog opens again with what OK kept, in the window's language.
    kliknij("img_English_");
    d = otworz();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), "Bending about the y axis");
    EXPECT_EQ(w_oknie<QLineEdit>(d, "lbe_M02y_")->text(), "44");
    EXPECT_TRUE(w_oknie<QRadioButton>(d, "rdb_Nieusztywny_")->isChecked());
    EXPECT_EQ(w_oknie(d, "lbe_M01y_")->toolTip(),
              QString::fromStdString(
                  podpowiedz_pola(&TTekstyDanych::M01, jezyk_angielski)));
    EXPECT_EQ(w_oknie<QPushButton>(d, "btn_KierunekYAnuluj_")->text(),
              "Cancel");
}

// Any change of the switch or of the inputs about y clears the results;
// closing the dialog without a change does not.
TEST_F(KierunekY, ChangesAboutYClearTheResults)
{
    const struct {
        const char* opis;
        bool wlaczone;  // the switch on before Calculate
        std::function<void(KierunekY&)> dzialanie;
        bool czysci;
    } przypadki[] = {
        {"switch on", false,
         [](KierunekY& o) { o.kliknij("cb_dwukierunkowe_"); }, true},
        {"switch off", true,
         [](KierunekY& o) { o.kliknij("cb_dwukierunkowe_"); }, true},
        {"OK with a new M01y", true,
         [](KierunekY& o) {
             TOknoKierunkuY* d = o.otworz();
             w_oknie<QLineEdit>(d, "lbe_M01y_")->setText("3");
             kliknij_w_oknie(d, "btn_KierunekYOK_");
         },
         true},
        {"OK with the bracing changed", true,
         [](KierunekY& o) {
             TOknoKierunkuY* d = o.otworz();
             kliknij_w_oknie(d, "rdb_Nieusztywny_");
             kliknij_w_oknie(d, "btn_KierunekYOK_");
         },
         true},
        {"OK without a change", true,
         [](KierunekY& o) { kliknij_w_oknie(o.otworz(), "btn_KierunekYOK_"); },
         false},
        {"Cancel after typing", true,
         [](KierunekY& o) {
             TOknoKierunkuY* d = o.otworz();
             w_oknie<QLineEdit>(d, "lbe_M01y_")->setText("3");
             kliknij_w_oknie(d, "btn_KierunekYAnuluj_");
         },
         false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        SetUp();
        if (p.wlaczone) {
            kliknij("cb_dwukierunkowe_");
        }
        oblicz();
        ASSERT_EQ(tekst("lbl_MNS_Med1_"), "MEd1 =    13,75 kNm");
        ASSERT_EQ(w("lbl_dwukierunkowe_")->isVisible(), p.wlaczone);
        p.dzialanie(*this);
        EXPECT_EQ(tekst("lbl_MNS_Med1_") == "MEd1 = 0,00 kNm", p.czysci);
        EXPECT_EQ(w("btn_Nosnosc_")->isEnabled(), !p.czysci);
        if (p.czysci) {
            EXPECT_FALSE(w("lbl_dwukierunkowe_")->isVisible());
        }
    }
}

// A file with the block opens the switch and fills the dialog, and the
// window saves it back byte for byte; a file without it turns the switch
// off and saves no block.
TEST_F(KierunekY, FileWithTheBlockLoadsIntoTheDialogAndSavesBack)
{
    const QByteArray z_blokiem = plik_startowy + blok_y;
    zapisz_bajty(sciezka("y.txt"), z_blokiem);
    okno->wczytaj(sciezka("y.txt"));
    EXPECT_TRUE(komunikaty.pokazane.empty());
    EXPECT_TRUE(w<QCheckBox>("cb_dwukierunkowe_")->isChecked());
    EXPECT_TRUE(w("bt_kierunek_y_")->isEnabled());

    TOknoKierunkuY* d = otworz();
    ASSERT_NE(d, nullptr);
    const std::pair<const char*, const char*> teksty[] = {
        {"lbe_M01y_", "-15"},       {"lbe_M02y_", "25,5"},
        {"lbe_Teta1y_K1y_", "0,3"}, {"lbe_Teta2y_K2y_", "0,4"},
        {"lbe_M0ey_", "12"},        {"lbe_Md_Mcy_", "0,6"}};
    for (const auto& [nazwa, tekst] : teksty) {
        EXPECT_EQ(w_oknie<QLineEdit>(d, nazwa)->text(), tekst) << nazwa;
    }
    EXPECT_EQ(w_oknie<QLabel>(d, "lbe_Teta2y_K2y_etykieta")->text(),
              "teta2y [rad]");
    EXPECT_FALSE(w_oknie<QCheckBox>(d, "chb_K1_K2y_")->isChecked());
    EXPECT_FALSE(w_oknie<QCheckBox>(d, "chb_M0ey_")->isChecked());
    EXPECT_TRUE(w_oknie(d, "lbe_M0ey_")->isEnabled());
    EXPECT_TRUE(w_oknie<QRadioButton>(d, "rdb_Nieusztywny_")->isChecked());
    kliknij_w_oknie(d, "btn_KierunekYOK_");  // changes nothing

    okno->zapisz(sciezka("y2.txt"));
    EXPECT_EQ(bajty(sciezka("y2.txt")), z_blokiem);

    zapisz_bajty(sciezka("x.txt"), plik_startowy);
    okno->wczytaj(sciezka("x.txt"));
    EXPECT_FALSE(w<QCheckBox>("cb_dwukierunkowe_")->isChecked());
    okno->zapisz(sciezka("x2.txt"));
    EXPECT_EQ(bajty(sciezka("x2.txt")), plik_startowy);
    // The inputs about y stay for the switch.
    kliknij("cb_dwukierunkowe_");
    okno->zapisz(sciezka("y3.txt"));
    EXPECT_EQ(bajty(sciezka("y3.txt")), z_blokiem);
}

// A refused field about y: its message, then the dialog with that field's
// text selected for typing over.
TEST_F(KierunekY, RefusalAboutYOpensTheDialogAtItsField)
{
    const struct {
        const char* pole;
        const char* tekst;
        const char* podpis;  // as the message names the field
    } przypadki[] = {{"lbe_Md_Mcy_", "1,5", "M0Eqp / M0Ed (y)"},
                     {"lbe_Teta2y_K2y_", "abc", "k2y [-]"}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.pole);
        SetUp();
        kliknij("cb_dwukierunkowe_");
        TOknoKierunkuY* d = otworz();
        w_oknie<QLineEdit>(d, p.pole)->setText(QString::fromLatin1(p.tekst));
        kliknij_w_oknie(d, "btn_KierunekYOK_");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        oblicz();
        ASSERT_EQ(komunikaty.pokazane.size(), 1u);
        EXPECT_TRUE(ostatni_komunikat().contains(QString::fromUtf8(p.podpis)))
            << ostatni_komunikat().toStdString();
        d = okno->findChild<TOknoKierunkuY*>("dlg_KierunekY_");
        ASSERT_NE(d, nullptr);
        EXPECT_TRUE(d->isVisible());
        auto* e = w_oknie<QLineEdit>(d, p.pole);
        EXPECT_EQ(e->selectedText(), QString::fromLatin1(p.tekst));
        EXPECT_EQ(d->focusWidget(), e);
    }
}

// The verdict of bending about both axes beside the relation, in the
// window's language, only with the switch on.
TEST_F(KierunekY, ResultsShowTheBiaxialVerdictOnlyWithTheSwitchOn)
{
    oblicz();
    EXPECT_FALSE(w("lbl_dwukierunkowe_")->isVisible());
    wlacz_z_momentami("5", "20");
    oblicz();
    auto* znak = w<QLabel>("lbl_dwukierunkowe_");
    EXPECT_TRUE(znak->isVisible());
    EXPECT_TRUE(znak->toolTip().startsWith("Zginanie dwukierunkowe: "))
        << znak->toolTip().toStdString();
    EXPECT_TRUE(znak->text().startsWith("xy "));
    // Inside the panel, clear of the relation.
    EXPECT_TRUE(w("gbx_Wyniki_")->rect().contains(znak->geometry()));
    EXPECT_FALSE(znak->geometry().intersects(w("lbl_lambda1_")->geometry()));
    kliknij("img_English_");
    EXPECT_TRUE(znak->isVisible());
    EXPECT_TRUE(znak->toolTip().startsWith("Biaxial bending: "));
}

// The N–M dialog has the My–Mz tab only for a run bending about both axes:
// every scenario with its moments as a point in its governing sense.
TEST_F(KierunekY, ContourChartOnlyWithTheSwitchOn)
{
    oblicz();
    kliknij("btn_Nosnosc_");
    auto* d = okno->findChild<TOknoNosnosci*>("dlg_Nosnosc_");
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(d->pokazuje_kontur());

    wlacz_z_momentami("5", "20");
    oblicz();
    ASSERT_TRUE(okno->ostatni_przebieg()->dwukierunkowe);
    const TDwukierunkowe& dw = *okno->ostatni_przebieg()->dwukierunkowe;
    ASSERT_TRUE(d->pokazuje_kontur());
    const QChart& wykres = d->wykres_konturu();
    const auto osie = wykres.axes();
    ASSERT_EQ(osie.size(), 2);
    EXPECT_EQ(wykres.axes(Qt::Horizontal).front()->titleText(), "My [kNm]");
    EXPECT_EQ(wykres.axes(Qt::Vertical).front()->titleText(), "Mx [kNm]");
    QStringList punkty;
    for (const QAbstractSeries* s : wykres.series()) {
        if (const auto* p = qobject_cast<const QScatterSeries*>(s)) {
            punkty << p->name();
            ASSERT_EQ(p->count(), 1);
            // M_y across, M_x upward, each as large as the scenario's.
            const QPointF q = p->at(0);
            bool znaleziony = false;
            for (const TScenariusz& sc : dw.scenariusze) {
                znaleziony = znaleziony ||
                             (sc.policzony &&
                              std::fabs(std::fabs(q.x()) - sc.MEd_y) < 1e-9 &&
                              std::fabs(std::fabs(q.y()) - sc.MEd_x) < 1e-9);
            }
            EXPECT_TRUE(znaleziony) << p->name().toStdString();
        }
    }
    int policzonych = 0;
    for (const TScenariusz& sc : dw.scenariusze) {
        policzonych += sc.policzony ? 1 : 0;
    }
    EXPECT_EQ(punkty.size(), policzonych);
    EXPECT_GT(policzonych, 0);
    EXPECT_TRUE(punkty.filter("imperfekcja x").size() > 0);
    EXPECT_TRUE(punkty.filter("imperfekcja y").size() > 0);
    EXPECT_TRUE(d->podsumowanie().contains("Zginanie dwukierunkowe: "));
    // Its tab and back: one page at a time, the dialog as large as it was.
    auto* zakladki = d->findChild<QTabBar*>("tab_Nosnosc_");
    ASSERT_NE(zakladki, nullptr);
    const QSize rozmiar = d->size();
    for (const int i : {1, 0, 1}) {
        zakladki->setCurrentIndex(i);
        QTest::qWait(20);
        EXPECT_EQ(d->findChild<QWidget*>("wdg_WykresKonturu_")->isVisible(),
                  i == 1);
        EXPECT_EQ(d->findChild<QWidget*>("wdg_WykresNosnosci_")->isVisible(),
                  i == 0);
        EXPECT_EQ(d->size(), rozmiar);
    }

    kliknij("cb_dwukierunkowe_");
    oblicz();
    EXPECT_FALSE(d->pokazuje_kontur());
    EXPECT_FALSE(d->podsumowanie().contains("Zginanie dwukierunkowe: "));
}

// The contour drawn from the directions that exist: one closed line for a
// whole contour, a gap wherever the section carries no moment (also
// across 0°), and nothing, said so, without any direction.
TEST(KonturMyMz, DirectionsWithoutResistanceAreGaps)
{
    const struct {
        const char* opis;
        std::vector<int> przerwy;  // the directions missing, deg
        bool pusty;                // no directions at all
        std::vector<int> punkty_linii;
    } przypadki[] = {
        {"whole", {}, false, {73}},
        {"one gap", {90, 95}, false, {70}},
        {"gap at the start", {0}, false, {71}},
        {"gap at the end", {355}, false, {71}},
        {"two gaps", {90, 270}, false, {35, 35}},
        {"none exists", {}, true, {}},
        {"no directions", {}, false, {}},
    };
    TDialogPliku png, svg;
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        auto dw = std::make_shared<TDwukierunkowe>();
        if (std::string(p.opis) != "no directions") {
            for (int kat = 0; kat < 360; kat += 5) {
                const double r = kat * std::numbers::pi / 180;
                const bool przerwa =
                    p.pusty || std::find(p.przerwy.begin(), p.przerwy.end(),
                                         kat) != p.przerwy.end();
                dw->kontur.push_back({double(kat), !przerwa, 100 * std::cos(r),
                                      60 * std::sin(r)});
            }
        }
        TPrzebieg run;
        run.dwukierunkowe = dw;
        TOknoNosnosci d(png, svg, nullptr);
        d.pokaz(run, jezyk_polski);
        ASSERT_TRUE(d.pokazuje_kontur());
        std::vector<int> linie;
        for (const QAbstractSeries* s : d.wykres_konturu().series()) {
            if (const auto* l = qobject_cast<const QLineSeries*>(s)) {
                linie.push_back(static_cast<int>(l->count()));
            }
        }
        EXPECT_EQ(linie, p.punkty_linii);
        EXPECT_EQ(d.brak_konturu().isEmpty(), !p.punkty_linii.empty());
        // One legend entry for the contour however many pieces.
        EXPECT_EQ(d.legenda_konturu().wpisy().size(),
                  p.punkty_linii.empty() ? 0 : 1);
    }
}

}  // namespace
}  // namespace kolvan::test
