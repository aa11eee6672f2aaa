#include <QChart>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include "datafile/plik_danych.h"
#include "okno.h"
#include "window/nosnosc_okno.h"

namespace kolvan::test {
namespace {

class Nosnosc : public Okno {
public:
    void wczytaj_przyklad()
    {
        okno->zastosuj_plik(czytaj_plik(
            QStringLiteral(KOLVAN_CLI_DANE "/przyklad_usztywniony.txt")));
    }
    TOknoNosnosci* otworz()
    {
        kliknij("btn_Nosnosc_");
        return okno->findChild<TOknoNosnosci*>("dlg_Nosnosc_");
    }
    static QByteArray poczatek(const QString& plik)
    {
        QFile f(plik);
        return f.open(QIODevice::ReadOnly) ? f.read(5) : QByteArray();
    }
};

// The button sits in the free space of the data group between the two
// check boxes, and is enabled as the report's is.
TEST_F(Nosnosc, ButtonFillsAFreeSpaceAndFollowsCalculate)
{
    QWidget* b = w("btn_Nosnosc_");
    EXPECT_EQ(b->parentWidget(), w("gbx_Dane_"));
    for (QWidget* inny :
         w("gbx_Dane_")
             ->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (inny != b && inny->isVisible()) {
            EXPECT_FALSE(inny->geometry().intersects(b->geometry()))
                << inny->objectName().toStdString();
        }
    }
    EXPECT_FALSE(b->isEnabled());
    oblicz();
    EXPECT_TRUE(b->isEnabled());
    wpisz("lbe_fck_", "45");
    EXPECT_FALSE(b->isEnabled());
    EXPECT_FALSE(b->toolTip().isEmpty());
}

// The worked example: the diagram and the numbers kolvan-cli gives; the
// open diagram follows the next Calculate.
TEST_F(Nosnosc, DiagramShowsTheRunAndFollowsCalculate)
{
    wczytaj_przyklad();
    oblicz();
    TOknoNosnosci* d = otworz();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(
        d->podsumowanie().contains(QStringLiteral("MRd,góra =   569,46 kNm")));
    EXPECT_TRUE(d->podsumowanie().contains(QStringLiteral("η = 0,610 <= 1")));
    // Curve, NRd,max, NRd,min, MRd, the two methods' points, and the
    // general method's load path and design point.
    EXPECT_EQ(d->wykres().series().size(), 8);
    EXPECT_EQ(d->wykres().axes().size(), 2);
    EXPECT_TRUE(d->podsumowanie().contains(
        QStringLiteral("Metoda ogólna: M0 = 100,75 kNm, M2 = 79,09 kNm, "
                       "MEd = 179,84 kNm, v = 26,4 mm, γu = 1,231")));
    // The moment–curvature chart: the curve, M0 and the point at NEd.
    EXPECT_EQ(d->wykres_mk().series().size(), 3);

    wpisz("lbe_NEd_", "2000");
    oblicz();
    EXPECT_FALSE(d->podsumowanie().contains(QStringLiteral("569,46")));
    kliknij("img_English_");
    oblicz();
    EXPECT_TRUE(d->podsumowanie().contains(QStringLiteral("MRd,top")));
}

TEST_F(Nosnosc, SavesPngAndSvgThroughTheFileDialogSeam)
{
    wczytaj_przyklad();
    oblicz();
    TOknoNosnosci* d = otworz();
    ASSERT_NE(d, nullptr);
    QTemporaryDir katalog;
    ASSERT_TRUE(katalog.isValid());
    const QString png = katalog.filePath(QStringLiteral("n.png"));
    const QString svg = katalog.filePath(QStringLiteral("n.svg"));
    pliki.odpowiedzi = {{png}, {svg}, {QString()}};
    QTest::mouseClick(d->findChild<QPushButton*>("btn_NosnoscPng_"),
                      Qt::LeftButton);
    QTest::mouseClick(d->findChild<QPushButton*>("btn_NosnoscSvg_"),
                      Qt::LeftButton);
    EXPECT_EQ(poczatek(png), QByteArray("\x89PNG\r"));
    EXPECT_TRUE(poczatek(svg).startsWith("<?xml"));
    ASSERT_EQ(pliki.pokazane.size(), 2u);
    EXPECT_EQ(pliki.pokazane[0].rozszerzenie, QStringLiteral("png"));
    EXPECT_EQ(pliki.pokazane[1].rozszerzenie, QStringLiteral("svg"));
    // Cancelled: nothing written, nothing said.
    QTest::mouseClick(d->findChild<QPushButton*>("btn_NosnoscPng_"),
                      Qt::LeftButton);
    EXPECT_TRUE(komunikaty.pokazane.empty());
}

// A nominal method that stops hides nothing else: the diagram, the other
// method's point and its utilisation are there, with the message. An input
// refused at a load still shows the section's own diagram.
TEST_F(Nosnosc, DiagramShowsEveryMethodThatFinished)
{
    okno->zastosuj_plik(
        czytaj_plik(QStringLiteral(KOLVAN_CLI_DANE "/NB_mniejsze_od_NEd.txt")));
    oblicz();
    EXPECT_EQ(ostatni_komunikat(), "błąd: NB < NEd, popraw dane");
    TOknoNosnosci* d = otworz();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(
        d->podsumowanie().contains(QStringLiteral("MRd,góra =   569,46 kNm")));
    EXPECT_TRUE(d->podsumowanie().contains(
        QStringLiteral("Metoda nominalnej krzywizny: MEd =  1220,69 kNm, η = "
                       "2,144 > 1")));
    EXPECT_TRUE(d->podsumowanie().contains(
        QStringLiteral("błąd: NB < NEd, popraw dane")));
    EXPECT_FALSE(d->podsumowanie().contains(QStringLiteral("Brak wyników")));

    wpisz("lbe_NEd_", "abc");
    oblicz();
    EXPECT_TRUE(
        d->podsumowanie().startsWith(QStringLiteral("Pole „NEd [kN]”")));
    EXPECT_GE(d->wykres().series().size(), 3);  // the curve, NRd,max, NRd,min
}

}  // namespace
}  // namespace kolvan::test
