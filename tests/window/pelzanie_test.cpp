#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTextDocument>

#include "okno.h"
#include "przebieg/przebieg.h"
#include "raport/raport.h"
#include "window/pelzanie_okno.h"

namespace kolvan::test {
namespace {

class Pelzanie : public Okno {
public:
    TOknoPelzania* otworz()
    {
        kliknij("btn_Pelzanie_");
        return okno->findChild<TOknoPelzania*>("dlg_Pelzanie_");
    }
    template <typename T = QWidget>
    static T* w_oknie(TOknoPelzania* d, const char* nazwa)
    {
        T* widget = d->findChild<T*>(QString::fromLatin1(nazwa));
        EXPECT_NE(widget, nullptr) << nazwa;
        return widget;
    }
    static void ok(TOknoPelzania* d)
    {
        QTest::mouseClick(w_oknie(d, "btn_PelzanieOK_"), Qt::LeftButton);
    }
};

// The button stands in the gap between the field and "Raport", covering
// neither.
TEST_F(Pelzanie, ButtonSitsBesideTheFieldAndHidesNothing)
{
    QWidget* b = w("btn_Pelzanie_");
    EXPECT_EQ(b->parentWidget(), w("gbx_Dane_"));
    EXPECT_FALSE(b->geometry().intersects(w("lbe_pelz_")->geometry()));
    EXPECT_FALSE(b->geometry().intersects(w("btn_Raport_")->geometry()));
    EXPECT_FALSE(b->geometry().intersects(w("chb_M0e_")->geometry()));
    EXPECT_EQ(b->toolTip(), "Oblicz z załącznika B");
    kliknij("img_English_");
    EXPECT_EQ(b->toolTip(), "Compute from Annex B");
}

// The start-up rectangle 0,4 x 0,6 m, fck 50: u = 2 m, h0 = 240 mm,
// φ(∞,28) = 1,524 for RH 50 and cement N.
// The cement class box is as wide as its three one-letter classes need,
// not stretched across the dialog, in either language.
TEST_F(Pelzanie, CementBoxKeepsItsOwnWidth)
{
    for (const char* flaga : {"img_Polski_", "img_English_"}) {
        SCOPED_TRACE(flaga);
        SetUp();
        kliknij(flaga);
        TOknoPelzania* d = otworz();
        ASSERT_NE(d, nullptr);
        auto* cement = w_oknie<QComboBox>(d, "cmb_Cement_");
        EXPECT_EQ(cement->width(), cement->sizeHint().width());
        EXPECT_LT(cement->width(), w_oknie<QLineEdit>(d, "lbe_RH_")->width());
    }
}

TEST_F(Pelzanie, DefaultsAndOkWriteTheRoundedValue)
{
    oblicz();
    ASSERT_EQ(tekst("lbl_MNS_Med1_"), "MEd1 =    13,75 kNm");
    TOknoPelzania* d = otworz();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(w_oknie<QLineEdit>(d, "lbe_RH_")->text(), "50");
    EXPECT_EQ(w_oknie<QLineEdit>(d, "lbe_t0_")->text(), "28");
    EXPECT_EQ(w_oknie<QComboBox>(d, "cmb_Cement_")->currentText(), "N");
    EXPECT_EQ(w_oknie<QLineEdit>(d, "lbe_u_")->text(), "2");
    const QString kroki = w_oknie<QLabel>(d, "lbl_Kroki_")->text();
    EXPECT_TRUE(kroki.contains("240,0")) << kroki.toStdString();
    EXPECT_TRUE(kroki.contains("(B.3b)"));
    EXPECT_TRUE(kroki.contains("1,524"));
    ok(d);
    EXPECT_EQ(tekst("lbe_pelz_"), "1,52");
    // The moments of the old φ are gone with it.
    EXPECT_EQ(tekst("lbl_MNS_Med1_"), "MEd1 = 0,00 kNm");
    EXPECT_EQ(tekst("lbl_lambda_wartosci_"), "");
    ASSERT_TRUE(okno->pelzanie_z_okna().has_value());
    EXPECT_NEAR(okno->pelzanie_z_okna()->wynik.phi, 1.524211, 5e-7);
    EXPECT_TRUE(komunikaty.pokazane.empty());
}

TEST_F(Pelzanie, CancelChangesNothing)
{
    TOknoPelzania* d = otworz();
    ASSERT_NE(d, nullptr);
    w_oknie<QLineEdit>(d, "lbe_RH_")->setText("80");
    QTest::mouseClick(w_oknie(d, "btn_PelzanieAnuluj_"), Qt::LeftButton);
    EXPECT_EQ(tekst("lbe_pelz_"), "1,5");
    EXPECT_FALSE(okno->pelzanie_z_okna().has_value());
}

TEST_F(Pelzanie, BadInputShowsItsMessageAndWritesNothing)
{
    const struct {
        const char* pole;
        QString tekst;
        QString komunikat;
    } przypadki[] = {
        {"lbe_RH_", "101",
         "wilgotność względna RH musi leżeć w przedziale [0; 100] %"},
        {"lbe_t0_", "0",
         "wiek betonu w chwili obciążenia t0 musi leżeć w przedziale "
         "(0; 36500] dni"},
        {"lbe_u_", "-1",
         "obwód wysychający u musi leżeć w przedziale (0; 1000] m"},
        {"lbe_u_", "1.5", "'1.5' is not a valid floating point value"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.komunikat.toStdString());
        SetUp();
        TOknoPelzania* d = otworz();
        ASSERT_NE(d, nullptr);
        w_oknie<QLineEdit>(d, p.pole)->setText(p.tekst);
        ok(d);
        EXPECT_EQ(ostatni_komunikat(), p.komunikat);
        EXPECT_EQ(komunikaty.pokazane.back().tytul, "Wpływ smukłości");
        EXPECT_EQ(tekst("lbe_pelz_"), "1,5");
        EXPECT_TRUE(d->isVisible());
    }
    // A section with no area, in English: refused as Calculate refuses it,
    // naming the field.
    SetUp();
    kliknij("img_English_");
    wpisz("lbe_bd1_", "0");
    TOknoPelzania* d = otworz();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(w_oknie<QLineEdit>(d, "lbe_u_")->text(), "");
    w_oknie<QLineEdit>(d, "lbe_u_")->setText("1");
    ok(d);
    EXPECT_EQ(ostatni_komunikat(),
              "Field \"b [m]\": \"0\" is outside (0; 20]. Type a number in "
              "that range.");
    EXPECT_EQ(tekst("lbe_pelz_"), "1,5");

    // fck that is no number is not replaced by another.
    SetUp();
    wpisz("lbe_fck_", "abc");
    d = otworz();
    ASSERT_NE(d, nullptr);
    ok(d);
    EXPECT_EQ(ostatni_komunikat(),
              "Pole „fck [MPa]”: „abc” nie jest liczbą. Wpisz liczbę z "
              "przedziału [12; 90].");
    EXPECT_EQ(tekst("lbe_pelz_"), "1,5");
}

// u defaults to the active shape's whole perimeter; the circle r = 0,3 m
// has u = 0,6π m and h0 = 2πr²/(2πr) = r = 300 mm.
TEST_F(Pelzanie, PerimeterOfTheActiveShape)
{
    w<QTabWidget>("pgc_Zakladki_")->setCurrentIndex(3);
    TOknoPelzania* d = otworz();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(w_oknie<QLineEdit>(d, "lbe_u_")->text(), "1,885");
    ok(d);
    ASSERT_TRUE(okno->pelzanie_z_okna().has_value());
    EXPECT_NEAR(okno->pelzanie_z_okna()->wynik.h0, 300.0, 1e-9);

    // A column against a wall: u typed.
    d = otworz();
    ASSERT_NE(d, nullptr);
    w_oknie<QLineEdit>(d, "lbe_u_")->setText("1");
    ok(d);
    EXPECT_NEAR(okno->pelzanie_z_okna()->wynik.h0,
                2 * 3.141592653589793 * 0.09 * 1000, 1e-9);
}

// The report shows the Annex B steps while the value is the dialog's; any
// edit of the field forgets them.
TEST_F(Pelzanie, ReportShowsTheStepsUntilTheFieldIsEdited)
{
    TOknoPelzania* d = otworz();
    ASSERT_NE(d, nullptr);
    ok(d);
    oblicz();
    const auto tekst_raportu = [this] {
        TPrzebieg p = przebieg_stanu(okno->stan_wejscia(), okno->jezyk());
        if (okno->pelzanie_z_okna()) {
            p.pelzanie = okno->pelzanie_z_okna()->wynik;
        }
        return dokument_raportu(p)->toPlainText();
    };
    QString r = tekst_raportu();
    EXPECT_TRUE(r.contains("załącznika B")) << r.toStdString();
    EXPECT_TRUE(r.contains("240,0"));

    wpisz("lbe_pelz_", "1,53");
    EXPECT_FALSE(okno->pelzanie_z_okna().has_value());
    wpisz("lbe_pelz_", "1,52");
    EXPECT_FALSE(okno->pelzanie_z_okna().has_value());
    r = tekst_raportu();
    EXPECT_FALSE(r.contains("załącznika B"));

    // Loading a file forgets them as well.
    d = otworz();
    ok(d);
    ASSERT_TRUE(okno->pelzanie_z_okna().has_value());
    pliki.odpowiedzi = {{KOLVAN_CLI_DANE "/okno_startowe.txt"}};
    kliknij("btn_Wczytaj_");
    EXPECT_FALSE(okno->pelzanie_z_okna().has_value());
}

// The dialog opens again with the input it was last accepted with.
TEST_F(Pelzanie, DialogRemembersItsLastInput)
{
    TOknoPelzania* d = otworz();
    w_oknie<QLineEdit>(d, "lbe_RH_")->setText("65");
    w_oknie<QComboBox>(d, "cmb_Cement_")->setCurrentIndex(2);
    ok(d);
    d = otworz();
    EXPECT_EQ(w_oknie<QLineEdit>(d, "lbe_RH_")->text(), "65");
    EXPECT_EQ(w_oknie<QComboBox>(d, "cmb_Cement_")->currentText(), "R");
    EXPECT_EQ(w_oknie<QLineEdit>(d, "lbe_u_")->text(), "2");
}

}  // namespace
}  // namespace kolvan::test
