#include <QAbstractSeries>
#include <QChart>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLegend>
#include <QPushButton>
#include <QTemporaryDir>
#include <QValueAxis>

#include "datafile/plik_danych.h"
#include "okno.h"
#include "przebieg/przebieg.h"
#include "raport/przebieg_wykresow.h"
#include "window/etykiety_punktow.h"
#include "window/legenda.h"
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
    // The dialog at a size, laid out as a user sees it.
    static void zmien_rozmiar(TOknoNosnosci* d, QSize rozmiar)
    {
        d->resize(rozmiar);
        QTest::qWait(50);
    }
    // Every entry of a legend whole: its label as wide as its text and
    // inside the dialog; the entries name the chart's series in order.
    static void legenda_czytelna(const TOknoNosnosci& d, const TLegenda& l,
                                 const QChart& wykres)
    {
        QStringList serie;
        for (const QAbstractSeries* s : wykres.series()) {
            serie << s->name();
        }
        EXPECT_EQ(l.wpisy(), serie);
        EXPECT_FALSE(wykres.legend()->isVisible());
        for (int i = 0; i < serie.size(); ++i) {
            const auto* e = l.findChild<const QLabel*>(
                QStringLiteral("lbl_Legenda_") + QString::number(i));
            ASSERT_NE(e, nullptr);
            SCOPED_TRACE(e->text().toStdString());
            EXPECT_TRUE(e->isVisible());
            EXPECT_GE(e->width(),
                      e->fontMetrics().horizontalAdvance(e->text()));
            EXPECT_TRUE(d.rect().contains(
                QRect(e->mapTo(&d, QPoint(0, 0)), e->size())));
        }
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
    EXPECT_EQ(d->brak(), QString());
    EXPECT_EQ(d->brak_mk(), QString());

    wpisz("lbe_NEd_", "2000");
    oblicz();
    EXPECT_FALSE(d->podsumowanie().contains(QStringLiteral("569,46")));
    kliknij("img_English_");
    oblicz();
    EXPECT_TRUE(d->podsumowanie().contains(QStringLiteral("MRd,top")));
}

// With load combinations the diagram is the governing combination's, the
// one the report draws, named over the charts: the dialog of kolvan-cli's
// run of the same file. While the rows run the button waits.
TEST_F(Nosnosc, WithCombinationsTheDiagramIsTheGoverningCombinations)
{
    const QString plik =
        QStringLiteral(KOLVAN_CLI_DANE "/kombinacje_dwukierunkowe.txt");
    okno->zastosuj_plik(czytaj_plik(plik));
    oblicz();
    EXPECT_FALSE(w("btn_Nosnosc_")->isEnabled());
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !okno->liczy_kombinacje(); }, 60000));
    TOknoNosnosci* d = otworz();
    ASSERT_NE(d, nullptr);

    const TPrzebieg cli = przebieg_pliku(plik, jezyk_polski);
    const TPrzebiegWykresow wzor = przebieg_wykresow(cli);
    EXPECT_EQ(wzor.opis, "Kombinacja 1: ULS-1 (miarodajna)");
    TDialogPliku png = dialog_png();
    TDialogPliku svg = dialog_svg();
    TOknoNosnosci oczekiwane(png, svg, nullptr);
    oczekiwane.pokaz(wzor.przebieg, jezyk_polski,
                     QString::fromStdString(wzor.opis));
    EXPECT_EQ(d->opis(), oczekiwane.opis());
    EXPECT_TRUE(d->windowTitle().endsWith(oczekiwane.opis()));
    EXPECT_EQ(d->podsumowanie(), oczekiwane.podsumowanie());
    EXPECT_EQ(d->legenda().wpisy(), oczekiwane.legenda().wpisy());
    EXPECT_EQ(d->legenda_mk().wpisy(), oczekiwane.legenda_mk().wpisy());
    EXPECT_TRUE(d->pokazuje_kontur());
    EXPECT_EQ(d->legenda_konturu().wpisy(),
              oczekiwane.legenda_konturu().wpisy());
    // Not the fields' own run (the first row).
    TOknoNosnosci pola(png, svg, nullptr);
    pola.pokaz(cli, jezyk_polski);
    EXPECT_NE(d->podsumowanie(), pola.podsumowanie());
    EXPECT_EQ(pola.opis(), QString());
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
    // The diagram with its legend under it.
    const auto* widok = d->findChild<QWidget*>("chv_Nosnosc_");
    EXPECT_GT(QImage(png).height(),
              widok->height() + d->legenda().height() / 2);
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
    EXPECT_EQ(d->brak(), QString());

    // Without a sound section no diagram: the pane says why.
    wpisz("lbe_NEd_", "3000");
    wpisz("lbe_h_", "0");
    oblicz();
    EXPECT_TRUE(d->wykres().series().isEmpty());
    EXPECT_TRUE(
        d->brak().startsWith(QStringLiteral("Brak wykresu N–M: Pole „h [m]”")))
        << d->brak().toStdString();
}

// At the size the dialog opens with and at its smallest, in both
// languages: every legend entry whole, and no point label over another
// (the design points of the two nominal methods lie a few pixels apart),
// each labelled with the abbreviation of its language.
TEST_F(Nosnosc, LegendAndPointLabelsReadableAtOpeningAndSmallestSize)
{
    wczytaj_przyklad();
    const struct {
        const char* flaga;
        QStringList etykiety;
    } jezyki[] = {{"img_Polski_", {"MNS", "MNK", "MO"}},
                  {"img_English_", {"NS", "NC", "GM"}}};
    for (const auto& j : jezyki) {
        SCOPED_TRACE(j.flaga);
        kliknij(j.flaga);
        oblicz();
        TOknoNosnosci* d = otworz();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->size(), QSize(1180, 720));
        for (const QSize rozmiar : {QSize(1180, 720), d->minimumSize()}) {
            SCOPED_TRACE(rozmiar.width());
            zmien_rozmiar(d, rozmiar);
            EXPECT_EQ(d->size(), rozmiar);
            legenda_czytelna(*d, d->legenda(), d->wykres());
            legenda_czytelna(*d, d->legenda_mk(), d->wykres_mk());
            EXPECT_EQ(d->etykiety().teksty(), j.etykiety);
            const QList<QRectF> r = d->etykiety().prostokaty();
            for (qsizetype a = 0; a < r.size(); ++a) {
                EXPECT_TRUE(d->wykres().rect().contains(r[a]));
                for (qsizetype b = a + 1; b < r.size(); ++b) {
                    EXPECT_FALSE(r[a].intersects(r[b]))
                        << j.etykiety[a].toStdString() << " over "
                        << j.etykiety[b].toStdString();
                }
            }
        }
        d->close();
        QTest::qWait(0);
    }
}

// The worked example's axes in round steps, as an engineer reads a
// diagram (they read 6406, 4455, 2504, 552, -1399 kN before), curvature
// in 1/m as in the report.
TEST_F(Nosnosc, AxesOfTheWorkedExampleHaveRoundTicks)
{
    wczytaj_przyklad();
    oblicz();
    TOknoNosnosci* d = otworz();
    ASSERT_NE(d, nullptr);
    const struct {
        const QChart* wykres;
        Qt::Orientation kierunek;
        QString tytul;
        double od, do_;
        int kreski;
    } osie[] = {
        {&d->wykres(), Qt::Horizontal, "M [kNm]", -800, 800, 9},
        {&d->wykres(), Qt::Vertical, "N [kN]", -2000, 7000, 10},
        {&d->wykres_mk(), Qt::Horizontal, "κ [1/m]", 0, 0.02, 5},
        {&d->wykres_mk(), Qt::Vertical, "M [kNm]", 0, 700, 8},
    };
    for (const auto& o : osie) {
        SCOPED_TRACE(o.tytul.toStdString());
        const auto* os = qobject_cast<const QValueAxis*>(
            o.wykres->axes(o.kierunek).value(0));
        ASSERT_NE(os, nullptr);
        EXPECT_EQ(os->titleText(), o.tytul);
        EXPECT_DOUBLE_EQ(os->min(), o.od);
        EXPECT_DOUBLE_EQ(os->max(), o.do_);
        EXPECT_EQ(os->tickCount(), o.kreski);
        EXPECT_EQ(os->minorTickCount(), 0);
    }
    // Labels with the decimal comma, as every number of the program.
    EXPECT_EQ(d->wykres_mk().locale().decimalPoint(), QStringLiteral(","));
    EXPECT_TRUE(d->wykres_mk().localizeNumbers());
}

// A column that is not slender: the moment–curvature pane says why it is
// empty; where NEd·e0 (EN 1992-1-1 6.1 (4)) and not a moment of the
// results panel gives MEd, the summary says so beside the panel's moments.
TEST_F(Nosnosc, NotSlenderPaneSaysWhyAndTheMinimumEccentricityIsNamed)
{
    const QString e0 = QStringLiteral(
        "MEd = max(|MEd1|, |MEd2|, NEd·e0) = NEd·e0 = 3000,00 kN · 0,0200 m "
        "= 60,00 kNm (EN 1992-1-1 §6.1(4), e0 = max(h/30; 20 mm))");
    const struct {
        const char* flaga;
        const char* M01;
        const char* M02;
        const char* NEd;
        QString MEd;
        bool z_e0;
        QString brak_mk;
    } przypadki[] = {
        {"img_Polski_", "10", "30", "300",
         QStringLiteral("Momenty I rzędu: MEd =    33,75 kNm"), false,
         QStringLiteral("Słup niesmukły (λ ≤ λlim): efekty drugiego rzędu "
                        "pomija się (EN 1992-1-1 §5.8.3.1)")},
        {"img_Polski_", "-10", "10", "3000",
         QStringLiteral("Momenty I rzędu: MEd =    60,00 kNm"), true,
         QStringLiteral("Słup niesmukły")},
        {"img_English_", "-10", "10", "3000",
         QStringLiteral("First-order moments: MEd =    60,00 kNm"), true,
         QStringLiteral("Not slender (λ ≤ λlim): second-order effects are "
                        "ignored")},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::string(p.flaga) + " NEd " + p.NEd);
        kliknij(p.flaga);
        wpisz("lbe_M01_", QString::fromLatin1(p.M01));
        wpisz("lbe_M02_", QString::fromLatin1(p.M02));
        wpisz("lbe_NEd_", QString::fromLatin1(p.NEd));
        oblicz();
        ASSERT_EQ(tekst("lbl_nierownosc_"), QStringLiteral("<="));
        TOknoNosnosci* d = otworz();
        ASSERT_NE(d, nullptr);
        EXPECT_TRUE(d->podsumowanie().contains(p.MEd))
            << d->podsumowanie().toStdString();
        EXPECT_EQ(d->podsumowanie().contains(e0), p.z_e0);
        EXPECT_TRUE(d->wykres_mk().series().isEmpty());
        EXPECT_TRUE(d->brak_mk().startsWith(p.brak_mk))
            << d->brak_mk().toStdString();
        EXPECT_EQ(d->brak(), QString());
    }
}

// A general method that cannot run: why, once under its name (its
// message begins with "metoda ogólna: " of its own), and in its pane.
TEST_F(Nosnosc, GeneralMethodThatCannotRunSaysWhyOnce)
{
    okno->zastosuj_plik(czytaj_plik(
        QStringLiteral(KOLVAN_CLI_DANE "/bez_zbrojenia_nieusztywniony.txt")));
    oblicz();
    TOknoNosnosci* d = otworz();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->podsumowanie().contains(
        QStringLiteral("Metoda ogólna: przekrój bez zbrojenia (As = 0)")))
        << d->podsumowanie().toStdString();
    EXPECT_FALSE(d->podsumowanie().contains(QStringLiteral("ogólna: metoda")));
    EXPECT_EQ(
        d->brak_mk(),
        QStringLiteral("Brak krzywej moment–krzywizna: przekrój bez zbrojenia "
                       "(As = 0)"));
    kliknij("img_English_");
    oblicz();
    EXPECT_TRUE(d->podsumowanie().contains(QStringLiteral(
        "General method: section without reinforcement (As = 0)")));
}

}  // namespace
}  // namespace kolvan::test
