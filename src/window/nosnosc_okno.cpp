/*
 * Builds the dialog that shows one run's resistance: an N–M interaction chart beside a
 * moment–curvature chart, plus an Mx–My contour on a second tab for runs bending about both axes,
 * a summary text and PNG/SVG saving. Every pokaz() call builds a fresh QChart for each view, fills
 * its TLegenda and its "nothing to draw" label, then swaps it in through zastap, which deletes the
 * previous chart. Each chart lives in a white panel with its legend beneath, and the panel shown
 * on top is what is saved. The tab bar and both page widgets are shown and hidden in pairs so only
 * one page takes room in the layout.
 */
#include "window/nosnosc_okno.h"

#include <QChart>
#include <QChartView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QSaveFile>
#include <QScatterSeries>
#include <QSvgGenerator>
#include <QTabBar>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "analysis/bledy.h"
#include "analysis/format.h"
#include "language/teksty_dodatkowe.h"
#include "nosnosc/napisy.h"
#include "raport/dwukierunkowe_raportu.h"
#include "raport/liczby.h"
#include "window/etykiety_punktow.h"
#include "window/legenda.h"
#include "window/obsluga_bledu.h"
#include "window/raport_okno.h"
#include "window/werdykt_dwukierunkowy.h"
#include "wykresy/podzialka.h"
#include "wykresy/skroty.h"

namespace kolvan {

namespace {

// Picks the Polish or English text through tekst_raportu.
QString tr2(const char* pl, const char* en, TJezyk j)
{
    return tekst_raportu(pl, en, j);
}

QString qs(const std::string& s)
{
    return QString::fromStdString(s);
}

// Uses the view's size, not a terminating zero, since a string_view need not be terminated.
QString qs(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// "1234,56" with the decimal comma.
QString napis(double x, int miejsca = 2)
{
    return qs(formatuj_staloprzecinkowo(x, 0, miejsca));
}

// The most ticks of an axis: labels of five characters stay apart at the
// charts' smallest size (the vertical axes have room for more).
constexpr int kreski_M = 9;
constexpr int kreski_N = 11;
constexpr int kreski_kappa = 7;

// An axis in round steps over the range given, its labels with the
// decimals the step needs.
QValueAxis* os(const QString& tytul, double od, double do_, int kreski)
{
    // podzialka rounds the range outward to whole steps, giving start, end, tick count and the
    // decimals a step needs.
    const TPodzialka p = podzialka(od, do_, kreski);
    auto* o = new QValueAxis;
    o->setTitleText(tytul);
    o->setRange(p.poczatek(), p.koniec());
    // Fixed ticks place exactly p.kreski labels from start to end, so they fall on the round
    // steps.
    o->setTickType(QValueAxis::TicksFixed);
    o->setTickCount(p.kreski);
    o->setMinorTickCount(0);
    // The decimals become a printf-style format, e.g. p.miejsca = 1 gives "%.1f".
    o->setLabelFormat(QStringLiteral("%.") + QString::number(p.miejsca) +
                      QStringLiteral("f"));
    return o;
}

// A chart whose numbers have the decimal comma and no thousands
// separator in either language, as every number of the program; Qt
// Charts' own legend hidden (TLegenda stands under the chart).
QChart* nowy_wykres(const QString& tytul)
{
    auto* wykres = new QChart;
    wykres->setTitle(tytul);
    // The Polish locale gives the decimal comma and OmitGroupSeparator drops the thousands
    // separator; setLocalizeNumbers makes the axis labels use this locale instead of "%.1f"'s dot.
    QLocale liczby(QLocale::Polish);
    liczby.setNumberOptions(QLocale::OmitGroupSeparator);
    wykres->setLocale(liczby);
    wykres->setLocalizeNumbers(true);
    wykres->legend()->hide();
    return wykres;
}

// A chart, what it says when it has nothing to draw (over its middle) and
// its legend under it, on white as one picture.
QWidget* panel_wykresu(QChartView* widok, QLabel* brak, TLegenda* legenda,
                       QWidget* rodzic)
{
    auto* panel = new QWidget(rodzic);
    // The white fill makes grab() and render() give a white picture instead of the dialog's
    // background.
    panel->setAutoFillBackground(true);
    QPalette tlo = panel->palette();
    tlo.setColor(QPalette::Window, Qt::white);
    panel->setPalette(tlo);
    widok->setParent(panel);
    widok->setRenderHint(QPainter::Antialiasing);
    widok->setFrameShape(QFrame::NoFrame);
    // Living in the viewport and laid out by its own layout, the message sits over the middle of
    // the plot area.
    brak->setParent(widok->viewport());
    brak->setAlignment(Qt::AlignCenter);
    brak->setWordWrap(true);
    brak->setTextFormat(Qt::PlainText);
    // Mouse events pass through the message to the chart, so the series' hover tooltips still work
    // under it.
    brak->setAttribute(Qt::WA_TransparentForMouseEvents);
    brak->setStyleSheet(QStringLiteral("color: #505050;"));
    auto* srodek = new QVBoxLayout(widok->viewport());
    srodek->setContentsMargins(40, 60, 40, 40);
    srodek->addWidget(brak);
    legenda->setParent(panel);
    auto* uklad = new QVBoxLayout(panel);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    // The chart takes all spare height; the legend keeps the height its rows need.
    uklad->addWidget(widok, 1);
    uklad->addWidget(legenda);
    return panel;
}

void zastap(QChartView* widok, QChart* wykres)
{
    // Qt's setChart hands the previous chart back to the caller, so it is deleted here, with the
    // series and axes the chart owns, only after the new one is in place.
    QChart* stary = widok->chart();
    widok->setChart(wykres);
    delete stary;
}

}  // namespace

TOknoNosnosci::TOknoNosnosci(TDialogPliku& dialog_png, TDialogPliku& dialog_svg,
                             QWidget* rodzic)
    : QDialog(rodzic), dialog_png_(dialog_png), dialog_svg_(dialog_svg)
{
    setObjectName(QStringLiteral("dlg_Nosnosc_"));
    // Closing deletes the dialog with every chart and widget in it.
    setAttribute(Qt::WA_DeleteOnClose);

    // Each view starts with an empty chart so its chart() is valid for the accessors and for
    // zastap before the first pokaz.
    widok_ = new QChartView(new QChart, this);
    widok_->setObjectName(QStringLiteral("chv_Nosnosc_"));
    widok_->setMinimumSize(440, 330);
    brak_ = new QLabel(this);
    brak_->setObjectName(QStringLiteral("lbl_NosnoscBrak_"));
    // Two columns of legend entries under the wide N–M chart, one under the narrower
    // moment–curvature chart.
    legenda_ = new TLegenda(2, this);
    legenda_->setObjectName(QStringLiteral("wdg_LegendaNosnosci_"));
    panel_ = panel_wykresu(widok_, brak_, legenda_, this);
    panel_->setObjectName(QStringLiteral("wdg_WykresNosnosci_"));

    widok_mk_ = new QChartView(new QChart, this);
    widok_mk_->setObjectName(QStringLiteral("chv_KrzywaMK_"));
    widok_mk_->setMinimumSize(370, 330);
    brak_mk_ = new QLabel(this);
    brak_mk_->setObjectName(QStringLiteral("lbl_KrzywaMKBrak_"));
    legenda_mk_ = new TLegenda(1, this);
    legenda_mk_->setObjectName(QStringLiteral("wdg_LegendaMK_"));
    QWidget* panel_mk = panel_wykresu(widok_mk_, brak_mk_, legenda_mk_, this);
    panel_mk->setObjectName(QStringLiteral("wdg_WykresMK_"));

    podsumowanie_ = new QLabel(this);
    podsumowanie_->setObjectName(QStringLiteral("lbl_Nosnosc_"));
    // The summary's numbers can be selected and copied.
    podsumowanie_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The combination's name is the user's text: never rich text.
    opis_ = new QLabel(this);
    opis_->setObjectName(QStringLiteral("lbl_NosnoscKombinacja_"));
    opis_->setTextFormat(Qt::PlainText);
    opis_->setWordWrap(true);
    QFont pogrubiona = opis_->font();
    pogrubiona.setBold(true);
    opis_->setFont(pogrubiona);
    // Hidden until pokaz is given a combination's name.
    opis_->hide();

    auto* png = new QPushButton(this);
    png->setObjectName(QStringLiteral("btn_NosnoscPng_"));
    auto* svg = new QPushButton(this);
    svg->setObjectName(QStringLiteral("btn_NosnoscSvg_"));
    // The buttons' texts are set in pokaz, in the run's language, and pokaz finds them again by
    // these object names.
    auto* zamknij = new QPushButton(this);
    zamknij->setObjectName(QStringLiteral("btn_NosnoscZamknij_"));

    auto* przyciski = new QHBoxLayout;
    przyciski->addWidget(png);
    przyciski->addWidget(svg);
    przyciski->addStretch();
    przyciski->addWidget(zamknij);
    // The Mx–My contour, on a tab of its own while the run bends about both
    // axes.
    widok_konturu_ = new QChartView(new QChart, this);
    widok_konturu_->setObjectName(QStringLiteral("chv_Kontur_"));
    widok_konturu_->setMinimumSize(440, 330);
    brak_konturu_ = new QLabel(this);
    brak_konturu_->setObjectName(QStringLiteral("lbl_KonturBrak_"));
    legenda_konturu_ = new TLegenda(2, this);
    legenda_konturu_->setObjectName(QStringLiteral("wdg_LegendaKonturu_"));
    panel_konturu_ =
        panel_wykresu(widok_konturu_, brak_konturu_, legenda_konturu_, this);
    panel_konturu_->setObjectName(QStringLiteral("wdg_WykresKonturu_"));

    strona_nm_ = new QWidget(this);
    strona_nm_->setObjectName(QStringLiteral("wdg_StronaNM_"));
    auto* wykresy = new QHBoxLayout(strona_nm_);
    wykresy->setContentsMargins(0, 0, 0, 0);
    // The N–M chart gets three parts of the width and the moment–curvature chart two.
    wykresy->addWidget(panel_, 3);
    wykresy->addWidget(panel_mk, 2);
    // A hidden page takes no room: without the contour the dialog is laid
    // out as with the N–M page alone.
    zakladki_ = new QTabBar(this);
    zakladki_->setObjectName(QStringLiteral("tab_Nosnosc_"));
    zakladki_->setDocumentMode(true);
    zakladki_->setExpanding(false);
    // Both tabs start without text; pokaz_kontur names them in the run's language when it shows
    // the bar.
    zakladki_->addTab(QString());
    zakladki_->addTab(QString());
    zakladki_->hide();
    panel_konturu_->hide();

    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(opis_);
    uklad->addWidget(zakladki_);
    uklad->addWidget(strona_nm_, 1);
    uklad->addWidget(panel_konturu_, 1);
    uklad->addWidget(podsumowanie_);
    uklad->addLayout(przyciski);
    resize(1180, 720);

    // zapisz_png and zapisz_svg throw Blad when the file cannot be written; each click runs them
    // inside bezpiecznie.
    connect(png, &QPushButton::clicked, this,
            [this] { bezpiecznie(this, [this] { zapisz_png_click(); }); });
    connect(svg, &QPushButton::clicked, this,
            [this] { bezpiecznie(this, [this] { zapisz_svg_click(); }); });
    connect(zamknij, &QPushButton::clicked, this, &QDialog::close);
    connect(zakladki_, &QTabBar::currentChanged, this, [this](int i) {
        // The page leaving is hidden first: never both in the layout at
        // once, which would grow the dialog to hold the two.
        QWidget* strony[] = {strona_nm_, panel_konturu_};
        // The bar has only tabs 0 and 1, so 1 - i is always the page being left.
        strony[1 - i]->hide();
        strony[i]->show();
    });
}

const QChart& TOknoNosnosci::wykres() const
{
    return *widok_->chart();
}

const QChart& TOknoNosnosci::wykres_mk() const
{
    return *widok_mk_->chart();
}

bool TOknoNosnosci::pokazuje_kontur() const
{
    // isHidden, not isVisible, so the answer holds even while the dialog itself is not shown; the
    // bar is shown only for a run with biaxial results.
    return !zakladki_->isHidden();
}

const QChart& TOknoNosnosci::wykres_konturu() const
{
    return *widok_konturu_->chart();
}

const TLegenda& TOknoNosnosci::legenda_konturu() const
{
    return *legenda_konturu_;
}

QString TOknoNosnosci::brak_konturu() const
{
    // Empty whenever the label is hidden, so callers never see a stale message.
    return brak_konturu_->isHidden() ? QString() : brak_konturu_->text();
}

QWidget* TOknoNosnosci::panel_na_wierzchu() const
{
    // The contour panel is on top only when its tab exists and is selected; otherwise the N–M
    // page's main panel is, and that is what both saves write.
    return pokazuje_kontur() && zakladki_->currentIndex() == 1 ? panel_konturu_
                                                               : panel_;
}

QString TOknoNosnosci::podsumowanie() const
{
    return podsumowanie_->text();
}

QString TOknoNosnosci::opis() const
{
    return opis_->isHidden() ? QString() : opis_->text();
}

const TLegenda& TOknoNosnosci::legenda() const
{
    return *legenda_;
}

const TLegenda& TOknoNosnosci::legenda_mk() const
{
    return *legenda_mk_;
}

const TEtykietyPunktow& TOknoNosnosci::etykiety() const
{
    // etykiety_ is replaced on every pokaz_krzywa_nm.
    return *etykiety_;
}

QString TOknoNosnosci::brak() const
{
    return brak_->isHidden() ? QString() : brak_->text();
}

QString TOknoNosnosci::brak_mk() const
{
    return brak_mk_->isHidden() ? QString() : brak_mk_->text();
}

void TOknoNosnosci::pokaz(const TPrzebieg& p, TJezyk j, const QString& opis)
{
    jezyk_ = j;
    // The name joins the title only when it has 1 to 80 characters; a longer one stays only in the
    // bold label above the charts.
    setWindowTitle(
        qs(tytul_nosnosci(j)) +
        tr2(" – wykres interakcji N–M", " – N–M interaction diagram", j) +
        (opis.isEmpty() || opis.size() > 80 ? QString()
                                            : QStringLiteral(" – ") + opis));
    opis_->setText(opis);
    // Without a name the label is hidden and takes no room.
    opis_->setVisible(!opis.isEmpty());
    // Button texts are set on every pokaz, so a change of language reaches them with the next run.
    findChild<QPushButton*>(QStringLiteral("btn_NosnoscPng_"))
        ->setText(tr2("Zapisz PNG…", "Save PNG…", j));
    findChild<QPushButton*>(QStringLiteral("btn_NosnoscSvg_"))
        ->setText(tr2("Zapisz SVG…", "Save SVG…", j));
    auto* zamknij =
        findChild<QPushButton*>(QStringLiteral("btn_NosnoscZamknij_"));
    zamknij->setText(tr2("Zamknij", "Close", j));
    // Esc closes the dialog as any dialog's.
    zamknij->setToolTip(QString::fromUtf8(tekst(para_podpowiedz_zamknij, j)));

    pokaz_krzywa_nm(p, j);
    pokaz_krzywa_mk(p, j);
    pokaz_kontur(p, j);
    pokaz_podsumowanie(p, j);
}

void TOknoNosnosci::pokaz_krzywa_nm(const TPrzebieg& p, TJezyk j)
{
    // A new chart each time; the old one is deleted by zastap only at the end, after this one is
    // complete.
    QChart* wykres = nowy_wykres(qs(tytul_nosnosci(j)));
    etykiety_ = new TEtykietyPunktow(wykres);
    legenda_->wyczysc();
    const TSprawdzenieNosnosci& s = p.nosnosc;
    const TNosnosc& n = s.nosnosc;

    // Mmax starts at 1 so the M axis never has zero width, and Nlo and Nhi start at 0 so the N
    // axis always takes in N = 0.
    double Mmax = 1, Nlo = 0, Nhi = 0;
    for (const auto& [N, M] : p.krzywa) {
        Mmax = std::max(Mmax, std::fabs(M));
        Nlo = std::min(Nlo, N);
        Nhi = std::max(Nhi, N);
    }
    const TWynikNosnosci wyniki[] = {TWynikNosnosci::I, TWynikNosnosci::MNS,
                                     TWynikNosnosci::MNK};
    for (const TWynikNosnosci r : wyniki) {
        // Design points widen the ranges only when the run checked resistance and that outcome
        // exists.
        if (p.ma_nosnosc && wytezenie(s, r).obecne) {
            Mmax = std::max(Mmax, wytezenie(s, r).MEd);
            Nlo = std::min(Nlo, s.NEd);
            Nhi = std::max(Nhi, s.NEd);
        }
    }
    const TMetodaOgolna* mo = p.metoda_ogolna && p.metoda_ogolna->uruchomiona
                                  ? &*p.metoda_ogolna
                                  : nullptr;
    // The general method's path is drawn from the origin upward, so only Nhi and Mmax need to
    // widen for it.
    for (const TRownowagaSlupa& r : p.sciezka_mo) {
        if (r.istnieje) {
            Mmax = std::max(Mmax, std::fabs(r.M_srodek));
            Nhi = std::max(Nhi, r.N);
        }
    }
    // A little room around what is drawn, then round steps.
    Mmax *= 1.05;
    // A margin of 3% of the N span, at least 1 kN; e.g. N from -500 to 2000 gives 75 and a range
    // of -575 to 2075 before rounding.
    const double zapas = std::max(1.0, (Nhi - Nlo) * 0.03);
    // The M axis is symmetric about 0 so both bending senses get equal room.
    QValueAxis* osM = os(QStringLiteral("M [kNm]"), -Mmax, Mmax, kreski_M);
    QValueAxis* osN =
        os(QStringLiteral("N [kN]"), Nlo - zapas, Nhi + zapas, kreski_N);
    wykres->addAxis(osM, Qt::AlignBottom);
    wykres->addAxis(osN, Qt::AlignLeft);
    // A series must be in the chart before it can be attached to axes; each one also gets a legend
    // entry whose tooltip is opis.
    const auto dodaj = [&](QAbstractSeries* seria, const QString& opis) {
        wykres->addSeries(seria);
        seria->attachAxis(osM);
        seria->attachAxis(osN);
        legenda_->dodaj(*seria, opis);
    };
    const auto podpowiedz = [this](QScatterSeries* seria,
                                   const QString& tekst) {
        // The tooltip follows the cursor over a marker and is hidden as the cursor leaves it.
        connect(seria, &QScatterSeries::hovered, this,
                [this, tekst](const QPointF&, bool nad) {
                    if (nad) {
                        QToolTip::showText(QCursor::pos(), tekst, this);
                    } else {
                        QToolTip::hideText();
                    }
                });
    };
    // A design point: a square with its label, its values in a tooltip.
    const auto punkt_obliczeniowy = [&](TMetodaWykresu m, double M, double N,
                                        const QColor& kolor,
                                        const QString& nazwa,
                                        const QString& opis) {
        auto* punkt = new QScatterSeries;
        punkt->setName(nazwa);
        punkt->append(M, N);
        punkt->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
        punkt->setMarkerSize(10);
        punkt->setColor(kolor);
        podpowiedz(punkt, opis);
        dodaj(punkt, opis);
        // Each design point also gets a text label beside it, the method's abbreviation in its
        // colour.
        etykiety_->dodaj(punkt, QPointF(M, N), qs(skrot_metody(m, j)), kolor);
    };

    if (!p.krzywa.empty()) {
        auto* krzywa = new QLineSeries;
        krzywa->setName(tr2("krzywa N–M", "N–M curve", j));
        for (const auto& [N, M] : p.krzywa) {
            // The curve holds (N, M) pairs but is plotted with M across and N upward.
            krzywa->append(M, N);
        }
        krzywa->setPen(QPen(QColor(0x1f, 0x4e, 0x9a), 2));
        dodaj(krzywa, tr2("Nośność przekroju: N w górę, M w poprzek, "
                          "M > 0 ściska górę",
                          "Section resistance: N upward, M across, M > 0 "
                          "compresses the top",
                          j));
        // The axial limits are horizontal lines at NRd,max and NRd,min across the whole rounded M
        // axis.
        for (const auto& [N, nazwa] : {std::pair{n.NRd_max, "NRd,max"},
                                       std::pair{n.NRd_min, "NRd,min"}}) {
            auto* linia = new QLineSeries;
            linia->setName(QString::fromLatin1(nazwa) + QStringLiteral(" = ") +
                           napis(N, 1) + QStringLiteral(" kN"));
            linia->append(osM->min(), N);
            linia->append(osM->max(), N);
            linia->setPen(QPen(QColor(0x90, 0x90, 0x90), 1, Qt::DashLine));
            dodaj(linia, linia->name() + QStringLiteral(" (EN 1992-1-1 §6.1)"));
        }
    }
    if (n.ma_MRd) {
        auto* mrd = new QScatterSeries;
        mrd->setName(tr2("MRd przy NEd", "MRd at NEd", j));
        // MRd for the top is drawn at +MRd_gora and for the bottom at -MRd_dol, both at the height
        // of NEd.
        mrd->append(n.MRd_gora, s.NEd);
        mrd->append(-n.MRd_dol, s.NEd);
        mrd->setMarkerSize(9);
        mrd->setColor(QColor(0x2e, 0x8b, 0x57));
        const QString opis =
            qs(tekst_MRd(TKierunek::gora, n.MRd_gora, j)) +
            QStringLiteral("\n") + qs(tekst_MRd(TKierunek::dol, n.MRd_dol, j)) +
            QStringLiteral("\nNEd = ") + napis(s.NEd) + QStringLiteral(" kN");
        podpowiedz(mrd, opis);
        dodaj(mrd, opis);
    }
    if (p.ma_nosnosc) {
        // Colours follow the order of wyniki: grey for I, red for MNS, orange for MNK.
        const QColor kolory[] = {QColor(0x55, 0x55, 0x55),
                                 QColor(0xc0, 0x39, 0x2b),
                                 QColor(0xd3, 0x84, 0x00)};
        int i = 0;
        for (const TWynikNosnosci r : wyniki) {
            const TWytezenie& w = wytezenie(s, r);
            // The index advances before an absent outcome is skipped, so each method keeps its own
            // colour whichever are missing.
            const QColor kolor = kolory[i++];
            if (!w.obecne) {
                continue;
            }
            const TMetodaWykresu m = metoda_wykresu(r);
            const QString skrot = qs(skrot_metody(m, j));
            QString opis = qs(nazwa_wyniku(r, j)) + QStringLiteral("\nMEd = ") +
                           napis(w.MEd) + QStringLiteral(" kNm\nNEd = ") +
                           napis(s.NEd) + QStringLiteral(" kN");
            if (w.ma_eta) {
                opis += QStringLiteral("\n") + qs(tekst_eta(w.eta));
            }
            // The legend names a point with its η when it has one, e.g. "MNS: η = …", else with
            // the method alone.
            punkt_obliczeniowy(
                m, w.MEd, s.NEd, kolor,
                w.ma_eta ? skrot + QStringLiteral(": ") + qs(tekst_eta(w.eta))
                         : skrot,
                opis);
        }
    }
    const QColor fiolet(0x6a, 0x3d, 0x9a);
    if (mo != nullptr && !p.sciezka_mo.empty()) {
        // The load path in the governing sense: M > 0 compresses the top.
        auto* sciezka = new QLineSeries;
        sciezka->setName(qs(nazwa_sciezki(j)));
        // γ = 0: the unloaded column.
        sciezka->append(0, 0);
        for (const TRownowagaSlupa& r : p.sciezka_mo) {
            if (r.istnieje && r.gamma > 0) {
                // zwrot turns the mid-length moment into the governing sense so the path meets the
                // MO design point.
                sciezka->append(mo->zwrot * r.M_srodek, r.N);
            }
        }
        sciezka->setPen(QPen(fiolet, 2, Qt::DashDotLine));
        dodaj(sciezka, tr2("Metoda ogólna: γ·NEd i M0 + N·v w środku "
                           "długości dla γ od 0 do γu",
                           "General method: γ·NEd and M0 + N·v at mid-length "
                           "for γ from 0 to γu",
                           j));
    }
    // The MO design point is drawn only when the method ran with no reason to stop.
    if (mo != nullptr && mo->powod == TPowodMO::brak) {
        punkt_obliczeniowy(
            TMetodaWykresu::MO, mo->zwrot * mo->MEd, mo->NEd, fiolet,
            qs(skrot_metody(TMetodaWykresu::MO, j)) +
                QStringLiteral(": γu = ") + napis(mo->gamma_u, 3),
            qs(naglowek_metody_ogolnej(j)) + QStringLiteral("\nMEd = ") +
                napis(mo->MEd) + QStringLiteral(" kNm\nNEd = ") +
                napis(mo->NEd) + QStringLiteral(" kN\nγu = ") +
                napis(mo->gamma_u, 3));
    }

    // Without the curve the chart is empty: say why.
    QString brak;
    if (p.krzywa.empty()) {
        // The section check's own message explains the missing curve when the run had one;
        // otherwise the run's message does, and with neither the user is told to calculate first.
        const std::string& powod =
            p.ma_nosnosc && !s.komunikat.empty() ? s.komunikat : p.komunikat;
        brak =
            powod.empty()
                ? tr2("Brak wyników: najpierw Obliczenia.",
                      "No results: Calculate first.", j)
                : tr2("Brak wykresu N–M: ", "No N–M diagram: ", j) + qs(powod);
    }
    brak_->setText(brak);
    // The label is hidden when there is nothing to explain.
    brak_->setHidden(brak.isEmpty());
    zastap(widok_, wykres);
}

void TOknoNosnosci::pokaz_krzywa_mk(const TPrzebieg& p, TJezyk j)
{
    QChart* wykres =
        nowy_wykres(tr2("Moment–krzywizna przy NEd (metoda ogólna)",
                        "Moment–curvature at NEd (general method)", j));
    legenda_mk_->wyczysc();
    const TMetodaOgolna* mo = p.metoda_ogolna && p.metoda_ogolna->uruchomiona
                                  ? &*p.metoda_ogolna
                                  : nullptr;
    QString brak;
    if (mo != nullptr && !p.krzywa_mk.empty()) {
        // The equilibrium at the design load γ = 1 on the governing side: the top's when zwrot is
        // 1, else the bottom's.
        const TRownowagaSlupa& r =
            mo->zwrot == 1 ? mo->gora.przy_1 : mo->dol.przy_1;
        const bool punkt_pracy = mo->powod == TPowodMO::brak;
        // Curvature in 1/m, as the report writes it.
        double kmin = 0, kmax = 0, Mmin = 0, Mmax = mo->M0;
        auto* krzywa = new QLineSeries;
        krzywa->setName(tr2("M(κ) przy NEd", "M(κ) at NEd", j));
        for (const TPunktMK& q : p.krzywa_mk) {
            krzywa->append(q.kappa, q.M);
            kmax = std::max(kmax, q.kappa);
            Mmin = std::min(Mmin, q.M);
            Mmax = std::max(Mmax, q.M);
        }
        // The working point may lie off the sampled curve, so it widens κ both ways and M
        // downward.
        if (punkt_pracy) {
            kmin = std::min(kmin, r.kappa);
            kmax = std::max(kmax, r.kappa);
            Mmin = std::min(Mmin, r.M_srodek);
        }
        // The lower bound keeps each range non-empty: all κ = 0 still gives a span of 1e-6 and all
        // M = 0 a span of 1 kNm.
        QValueAxis* osK = os(QStringLiteral("κ [1/m]"), kmin,
                             std::max(kmax * 1.03, kmin + 1e-6), kreski_kappa);
        QValueAxis* osM = os(QStringLiteral("M [kNm]"), Mmin,
                             std::max(Mmax * 1.05, Mmin + 1), kreski_M);
        wykres->addAxis(osK, Qt::AlignBottom);
        wykres->addAxis(osM, Qt::AlignLeft);
        const auto dodaj = [&](QAbstractSeries* seria, const QString& opis) {
            wykres->addSeries(seria);
            seria->attachAxis(osK);
            seria->attachAxis(osM);
            legenda_mk_->dodaj(*seria, opis);
        };
        krzywa->setPen(QPen(QColor(0x1f, 0x4e, 0x9a), 2));
        dodaj(krzywa, tr2("Zależność moment–krzywizna przekroju przy NEd "
                          "w zwrocie decydującym",
                          "The section's moment–curvature curve at NEd in "
                          "the governing sense",
                          j));
        auto* m0 = new QLineSeries;
        m0->setName(QStringLiteral("M0 = ") + napis(mo->M0) +
                    QStringLiteral(" kNm"));
        // M0 is a horizontal line across the whole rounded κ axis.
        m0->append(osK->min(), mo->M0);
        m0->append(osK->max(), mo->M0);
        m0->setPen(QPen(QColor(0x90, 0x90, 0x90), 1, Qt::DashLine));
        dodaj(m0, tr2("Moment pierwszego rzędu na końcach słupa modelowego",
                      "The first-order moment at the model column's ends", j));
        if (punkt_pracy) {
            auto* punkt = new QScatterSeries;
            punkt->setName(QStringLiteral("MEd = ") + napis(r.M_srodek) +
                           QStringLiteral(" kNm, κm = ") +
                           qs(kolvan::liczba(r.kappa)) +
                           QStringLiteral(" 1/m"));
            punkt->append(r.kappa, r.M_srodek);
            punkt->setMarkerSize(10);
            punkt->setColor(QColor(0xc0, 0x39, 0x2b));
            dodaj(punkt, tr2("Środek długości przy obciążeniu obliczeniowym "
                             "(γ = 1)",
                             "Mid-length at the design load (γ = 1)", j));
        }
    } else if (p.rodzaj == TRodzajPrzebiegu::niesmukly) {
        brak =
            tr2("Słup niesmukły (λ ≤ λlim): efekty drugiego rzędu "
                "pomija się (EN 1992-1-1 §5.8.3.1), więc metoda ogólna i "
                "jej krzywa moment–krzywizna nie są liczone.",
                "Not slender (λ ≤ λlim): second-order effects are ignored "
                "(EN 1992-1-1 §5.8.3.1), so the general method and its "
                "moment–curvature curve are not computed.",
                j);
    } else if (p.metoda_ogolna && !p.metoda_ogolna->uruchomiona) {
        brak = tr2("Brak krzywej moment–krzywizna: ",
                   "No moment–curvature curve: ", j) +
               qs(powod_metody_ogolnej(p.metoda_ogolna->powod, j));
    } else {
        brak =
            tr2("Brak krzywej moment–krzywizna: obliczenia nie doszły "
                "do metody ogólnej.",
                "No moment–curvature curve: the calculation did not "
                "reach the general method.",
                j);
    }
    brak_mk_->setText(brak);
    brak_mk_->setHidden(brak.isEmpty());
    // Swapped in last, as for the N–M chart, so the view never shows a half-built chart.
    zastap(widok_mk_, wykres);
}

void TOknoNosnosci::pokaz_kontur(const TPrzebieg& p, TJezyk j)
{
    const TDwukierunkowe* d = p.dwukierunkowe.get();
    if (d == nullptr) {
        // Bending about x alone: the N–M page alone, no tabs.
        zakladki_->setCurrentIndex(0);
        zakladki_->hide();
        // An empty chart takes the place of the last contour, so nothing of an earlier run stays
        // in the view or in a saved picture.
        zastap(widok_konturu_, new QChart);
        legenda_konturu_->wyczysc();
        brak_konturu_->clear();
        return;
    }
    zakladki_->setTabText(0, tr2("Wykres N–M", "N–M diagram", j));
    zakladki_->setTabText(
        1, tr2("Kontur Mx–My przy NEd", "Mx–My contour at NEd", j));
    // The selected tab stays as the previous biaxial run left it.
    zakladki_->show();

    const double NEd = p.nosnosc.NEd;
    QChart* wykres = nowy_wykres(
        tr2("Nośność przy zginaniu dwukierunkowym: kontur Mx–My przy NEd",
            "Resistance in biaxial bending: the Mx–My contour at NEd", j));
    auto* etykiety = new TEtykietyPunktow(wykres);
    legenda_konturu_->wyczysc();

    // Each scenario with its moments, in its governing sense: the signs
    // of that direction θ (My along sin θ, Mx along cos θ).
    struct TPunkt {
        const TScenariusz* s;
        double My, Mx;
    };
    std::vector<TPunkt> punkty;
    for (const TScenariusz& s : d->scenariusze) {
        if (s.policzony) {
            // The angle is in degrees; the quadrant of θ fixes each sign, e.g. θ = 120° has sin >
            // 0 and cos < 0, so My = +MEd,y and Mx = -MEd,x.
            const double kat = s.kat * std::numbers::pi / 180;
            punkty.push_back({&s, std::sin(kat) < 0 ? -s.MEd_y : s.MEd_y,
                              std::cos(kat) < 0 ? -s.MEd_x : s.MEd_x});
        }
    }
    // Starting at 1 keeps both axes from having zero width when nothing is drawn.
    double My_max = 1, Mx_max = 1;
    bool jest_kontur = false;
    for (const TPunktKonturuPrzebiegu& k : d->kontur) {
        if (k.istnieje) {
            jest_kontur = true;
            My_max = std::max(My_max, std::fabs(k.MRd_y));
            Mx_max = std::max(Mx_max, std::fabs(k.MRd_x));
        }
    }
    for (const TPunkt& q : punkty) {
        My_max = std::max(My_max, std::fabs(q.My));
        Mx_max = std::max(Mx_max, std::fabs(q.Mx));
    }
    // An 8% margin on each side, both axes symmetric about 0.
    My_max *= 1.08;
    Mx_max *= 1.08;
    QValueAxis* osMy =
        os(QStringLiteral("My [kNm]"), -My_max, My_max, kreski_M);
    QValueAxis* osMx =
        os(QStringLiteral("Mx [kNm]"), -Mx_max, Mx_max, kreski_N);
    wykres->addAxis(osMy, Qt::AlignBottom);
    wykres->addAxis(osMx, Qt::AlignLeft);
    const auto dodaj = [&](QAbstractSeries* seria) {
        wykres->addSeries(seria);
        seria->attachAxis(osMy);
        seria->attachAxis(osMx);
    };

    // The contour going round once; a direction the section cannot carry
    // breaks it, and the runs either side of a break stay apart.
    const std::size_t n = d->kontur.size();
    std::size_t poczatek = 0;
    // With a gap, the walk starts just after it, so a run that crosses the end of the list back to
    // its start is drawn as one line.
    while (poczatek < n && d->kontur[poczatek].istnieje) {
        ++poczatek;  // the first gap, if any: a run starts after it
    }
    // caly: every direction is carried and the contour is one closed line.
    const bool caly = poczatek == n;
    const QString opis_konturu =
        tr2("MRd(θ) przy NEd = ", "MRd(θ) at NEd = ", j) + napis(NEd, 1) +
        QStringLiteral(" kN");
    const QPen pioro(QColor(0x1f, 0x4e, 0x9a), 2);
    QLineSeries* odcinek = nullptr;
    bool w_legendzie = false;
    // Without any existing point, including an empty contour with n = 0, the loop never runs, so
    // the modulo below never divides by zero.
    for (std::size_t i = 0; jest_kontur && i <= n; ++i) {
        // All round from the first gap back to it, or once round and back
        // to the start for a whole contour.
        if (i == n && !caly) {
            break;
        }
        // With a gap at index 2 of six points, poczatek = 2 and the walk visits 3, 4, 5, 0, 1,
        // then the gap 2.
        const TPunktKonturuPrzebiegu& k = d->kontur[(poczatek + 1 + i) % n];
        if (!k.istnieje) {
            // A gap ends the current line; the next existing point starts a new series.
            odcinek = nullptr;
            continue;
        }
        if (odcinek == nullptr) {
            odcinek = new QLineSeries;
            odcinek->setName(opis_konturu);
            odcinek->setPen(pioro);
            dodaj(odcinek);
            // All runs share one name and pen, so only the first is given a legend entry.
            if (!w_legendzie) {
                w_legendzie = true;
                legenda_konturu_->dodaj(
                    *odcinek,
                    tr2("Nośność przekroju przy NEd w każdym kierunku θ "
                        "momentu (co 5°); przerwa: w tym kierunku przekrój "
                        "nie przenosi momentu",
                        "The section's resistance at NEd in each direction "
                        "θ of the moment (every 5°); a gap: no moment is "
                        "carried in that direction",
                        j));
            }
        }
        // My across, Mx upward, as the axes were added.
        odcinek->append(k.MRd_y, k.MRd_x);
    }

    // The design points: colour by method, square for the imperfection
    // in x, circle for the imperfection in y.
    const auto kolor = [](TMetodaScenariusza m) {
        // I, and any method not named, is drawn grey; the colours match the N–M chart's.
        switch (m) {
            case TMetodaScenariusza::MNS:
                return QColor(0xc0, 0x39, 0x2b);
            case TMetodaScenariusza::MNK:
                return QColor(0xd3, 0x84, 0x00);
            case TMetodaScenariusza::MO:
                return QColor(0x6a, 0x3d, 0x9a);
            case TMetodaScenariusza::I:
                break;
        }
        return QColor(0x55, 0x55, 0x55);
    };
    for (const TPunkt& q : punkty) {
        const TScenariusz& s = *q.s;
        QString nazwa = nazwa_scenariusza_wykresu(s, j);
        QString opis = nazwa + QStringLiteral("\nMEd,y = ") + napis(q.My) +
                       QStringLiteral(" kNm, MEd,x = ") + napis(q.Mx) +
                       QStringLiteral(" kNm\nθ = ") + napis(s.kat, 1) +
                       QStringLiteral("°");
        if (s.ma_MRd_kierunek) {
            nazwa += QStringLiteral(": η = ") + napis(s.eta_dokladne, 3);
            opis += QStringLiteral("\nMRd(θ) = ") + napis(s.MRd_kierunek) +
                    QStringLiteral(" kNm, η = ") + napis(s.eta_dokladne, 3);
        } else if (!s.komunikat_MRd.empty() || !s.komunikat.empty()) {
            opis += QStringLiteral("\n") +
                    qs(s.komunikat_MRd.empty() ? s.komunikat : s.komunikat_MRd);
        }
        auto* punkt = new QScatterSeries;
        punkt->setName(nazwa);
        punkt->append(q.My, q.Mx);
        // A square marks the imperfection in x; any other letter gets a circle.
        punkt->setMarkerShape(s.imperfekcja == 'x'
                                  ? QScatterSeries::MarkerShapeRectangle
                                  : QScatterSeries::MarkerShapeCircle);
        punkt->setMarkerSize(10);
        punkt->setColor(kolor(s.metoda));
        connect(punkt, &QScatterSeries::hovered, this,
                [this, opis](const QPointF&, bool nad) {
                    if (nad) {
                        QToolTip::showText(QCursor::pos(), opis, this);
                    } else {
                        QToolTip::hideText();
                    }
                });
        dodaj(punkt);
        // Unlike the contour, every design point has its own legend entry, its tooltip the same
        // text as on hover.
        legenda_konturu_->dodaj(*punkt, opis);
        etykiety->dodaj(punkt, QPointF(q.My, q.Mx),
                        qs(skrot_metody(metoda_wykresu(s.metoda), j)) +
                            QStringLiteral(" ") +
                            QChar::fromLatin1(s.imperfekcja),
                        kolor(s.metoda));
    }

    // Without the contour, say why; the design points stand all the same.
    QString brak;
    if (!jest_kontur) {
        // An empty contour means it was never determined; a contour of gaps alone means no
        // direction carries a moment at this NEd.
        brak = d->kontur.empty()
                   ? tr2("Brak konturu Mx–My: nośność przekroju w "
                         "kierunkach ukośnych nie została wyznaczona.",
                         "No Mx–My contour: the section's resistance in "
                         "oblique directions was not determined.",
                         j)
                   : tr2("Brak konturu Mx–My: przy tej sile NEd przekrój "
                         "nie przenosi momentu w żadnym kierunku.",
                         "No Mx–My contour: with this NEd the section "
                         "carries no moment in any direction.",
                         j);
        // With no design points either, the biaxial status line is added so the empty chart still
        // says what happened.
        if (punkty.empty()) {
            brak += QStringLiteral(" ") + stan_dwukierunkowy(*d, j).wiersz;
        }
    }
    brak_konturu_->setText(brak);
    // The label is hidden when the contour is drawn.
    brak_konturu_->setHidden(brak.isEmpty());
    zastap(widok_konturu_, wykres);
}

void TOknoNosnosci::pokaz_podsumowanie(const TPrzebieg& p, TJezyk j)
{
    QStringList wiersze;
    if (p.ma_nosnosc) {
        const TSprawdzenieNosnosci& s = p.nosnosc;
        const TNosnosc& n = s.nosnosc;
        // The axial range is listed only when the section check produced one.
        if (n.ma_zakres) {
            wiersze << QStringLiteral("NRd,max = ") + napis(n.NRd_max) +
                           QStringLiteral(" kN,  NRd,min = ") +
                           napis(n.NRd_min) + QStringLiteral(" kN");
        }
        if (n.ma_MRd) {
            wiersze << qs(tekst_MRd(TKierunek::gora, n.MRd_gora, j))
                    << qs(tekst_MRd(TKierunek::dol, n.MRd_dol, j));
        }
        // Each outcome, and how NEd e0 gives its MEd where it governs.
        for (const TWynikNosnosci r :
             {TWynikNosnosci::I, TWynikNosnosci::MNS, TWynikNosnosci::MNK}) {
            const TWytezenie& w = wytezenie(s, r);
            // Outcomes that are absent or have no η give no line.
            if (!w.obecne || !w.ma_eta) {
                continue;
            }
            wiersze << qs(wiersz_wyniku(w, r, j));
            const std::string e0 =
                wiersz_e0(s, r, p.usztywniony && r != TWynikNosnosci::I);
            if (!e0.empty()) {
                wiersze << QStringLiteral("    ") + qs(e0);
            }
        }
        if (!s.komunikat.empty()) {
            wiersze << qs(s.komunikat);
        }
        // A nominal method that stopped: its message beside the others.
        if (p.rodzaj == TRodzajPrzebiegu::blad) {
            wiersze << qs(p.komunikat);
            if (!p.wyniki.MNS_gotowe && !p.wyniki.MNK_gotowe) {
                wiersze << qs(
                    wstaw_komunikat(kolvan::tekst(para_wzorzec_bledu, j),
                                    p.wyniki.komunikat_MNK));
            }
        }
    } else if (!p.komunikat.empty()) {
        // A refused input: its message; the section's own diagram, when
        // the section is sound, is drawn all the same.
        wiersze << qs(p.komunikat);
    } else {
        wiersze << tr2("Brak wyników: najpierw Obliczenia.",
                       "No results: Calculate first.", j);
    }
    if (p.metoda_ogolna) {
        const TMetodaOgolna& m = *p.metoda_ogolna;
        QString linia = qs(naglowek_metody_ogolnej(j)) + QStringLiteral(": ");
        if (m.powod == TPowodMO::brak) {
            // The deflection v is turned from m into mm, e.g. v = 0,0125 gives "12,5 mm".
            linia += QStringLiteral("M0 = ") + napis(m.M0) +
                     QStringLiteral(" kNm, M2 = ") + napis(m.M2) +
                     QStringLiteral(" kNm, MEd = ") + napis(m.MEd) +
                     QStringLiteral(" kNm, v = ") + napis(m.v * 1000, 1) +
                     QStringLiteral(" mm, γu = ") + napis(m.gamma_u, 3);
        } else {
            // Under the method's name: why, without the message's own
            // "metoda ogólna: ".
            linia += qs(powod_metody_ogolnej(m.powod, j));
        }
        wiersze << linia;
    }
    if (p.dwukierunkowe) {
        wiersze << stan_dwukierunkowy(*p.dwukierunkowe, j).wiersz;
        // The scenarios without their moments (no point on the contour):
        // why, once for both planes of a method when the reason is one.
        QStringList bez_momentow;
        const std::vector<TScenariusz>& sc = p.dwukierunkowe->scenariusze;
        for (std::size_t i = 0; i < sc.size(); ++i) {
            if (sc[i].policzony) {
                continue;
            }
            // Two neighbouring unfinished scenarios of one method with the same message share a
            // line, e.g. "… x, y: message"; ++i skips the second.
            const bool para = i + 1 < sc.size() && !sc[i + 1].policzony &&
                              sc[i + 1].metoda == sc[i].metoda &&
                              sc[i + 1].komunikat == sc[i].komunikat;
            QString nazwa = nazwa_scenariusza_wykresu(sc[i], j);
            if (para) {
                nazwa += QStringLiteral(", ") +
                         QChar::fromLatin1(sc[i + 1].imperfekcja);
                ++i;
            }
            bez_momentow << QStringLiteral("    ") + nazwa +
                                QStringLiteral(": ") + qs(sc[i].komunikat);
        }
        wiersze << bez_momentow;
    }
    // One line each, in the order built.
    podsumowanie_->setText(wiersze.join(QStringLiteral("\n")));
}

void TOknoNosnosci::zapisz_png(const QString& sciezka)
{
    // grab() renders the panel at its on-screen size, legend and white background included.
    const QPixmap obraz = panel_na_wierzchu()->grab();
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // save leaves any existing file as it was.
    QSaveFile plik(sciezka);
    if (!plik.open(QIODevice::WriteOnly) || !obraz.save(&plik, "PNG") ||
        !plik.commit()) {
        throw Blad("Cannot write '" + sciezka.toStdString() +
                   "': " + plik.errorString().toStdString());
    }
}

void TOknoNosnosci::zapisz_svg(const QString& sciezka)
{
    QSaveFile plik(sciezka);
    if (!plik.open(QIODevice::WriteOnly)) {
        throw Blad("Cannot write '" + sciezka.toStdString() +
                   "': " + plik.errorString().toStdString());
    }
    {
        QWidget* panel = panel_na_wierzchu();
        QSvgGenerator svg;
        svg.setOutputDevice(&plik);
        svg.setSize(panel->size());
        // The view box is the panel's own rectangle, so one SVG unit is one widget pixel.
        svg.setViewBox(panel->rect());
        svg.setTitle(windowTitle());
        QPainter malarz(&svg);
        panel->render(&malarz);
    }
    if (!plik.commit()) {
        throw Blad("Cannot write '" + sciezka.toStdString() +
                   "': " + plik.errorString().toStdString());
    }
}

void TOknoNosnosci::zapisz_png_click()
{
    // The title is set on every click so it follows the language of the last pokaz; the file
    // dialog's settings are shared with the main window.
    dialog_png_.tytul =
        tr2("Zapisywanie wykresu", "Saving the diagram", jezyk_);
    if (wybierz_plik(this, dialog_png_)) {
        // wybierz_plik returns false when the user cancels; then nothing is written.
        zapisz_png(dialog_png_.nazwa);
    }
}

void TOknoNosnosci::zapisz_svg_click()
{
    dialog_svg_.tytul =
        tr2("Zapisywanie wykresu", "Saving the diagram", jezyk_);
    if (wybierz_plik(this, dialog_svg_)) {
        zapisz_svg(dialog_svg_.nazwa);
    }
}

}  // namespace kolvan
