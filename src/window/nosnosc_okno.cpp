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
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "analysis/bledy.h"
#include "analysis/format.h"
#include "language/teksty_dodatkowe.h"
#include "nosnosc/napisy.h"
#include "window/obsluga_bledu.h"
#include "window/raport_okno.h"

namespace kolvan {

namespace {

QString tr2(const char* pl, const char* en, TJezyk j)
{
    return tekst_raportu(pl, en, j);
}

QString qs(const std::string& s)
{
    return QString::fromStdString(s);
}

// "1234,56" with the decimal comma.
QString liczba(double x, int miejsca = 2)
{
    return qs(formatuj_staloprzecinkowo(x, 0, miejsca));
}

}  // namespace

TDialogPliku dialog_png()
{
    TDialogPliku d;
    d.zapis = true;
    d.nazwa = QStringLiteral("nosnosc");
    d.filtry = QStringList{QStringLiteral("PNG (*.png)")};
    d.rozszerzenie = QStringLiteral("png");
    return d;
}

TDialogPliku dialog_svg()
{
    TDialogPliku d = dialog_png();
    d.filtry = QStringList{QStringLiteral("SVG (*.svg)")};
    d.rozszerzenie = QStringLiteral("svg");
    return d;
}

TOknoNosnosci::TOknoNosnosci(TDialogPliku& dialog_png, TDialogPliku& dialog_svg,
                             QWidget* rodzic)
    : QDialog(rodzic), dialog_png_(dialog_png), dialog_svg_(dialog_svg)
{
    setObjectName(QStringLiteral("dlg_Nosnosc_"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(1180, 620);

    widok_ = new QChartView(new QChart, this);
    widok_->setObjectName(QStringLiteral("chv_Nosnosc_"));
    widok_->setRenderHint(QPainter::Antialiasing);
    widok_mk_ = new QChartView(new QChart, this);
    widok_mk_->setObjectName(QStringLiteral("chv_KrzywaMK_"));
    widok_mk_->setRenderHint(QPainter::Antialiasing);
    podsumowanie_ = new QLabel(this);
    podsumowanie_->setObjectName(QStringLiteral("lbl_Nosnosc_"));
    podsumowanie_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* png = new QPushButton(this);
    png->setObjectName(QStringLiteral("btn_NosnoscPng_"));
    auto* svg = new QPushButton(this);
    svg->setObjectName(QStringLiteral("btn_NosnoscSvg_"));
    auto* zamknij = new QPushButton(this);
    zamknij->setObjectName(QStringLiteral("btn_NosnoscZamknij_"));

    auto* przyciski = new QHBoxLayout;
    przyciski->addWidget(png);
    przyciski->addWidget(svg);
    przyciski->addStretch();
    przyciski->addWidget(zamknij);
    auto* uklad = new QVBoxLayout(this);
    auto* wykresy = new QHBoxLayout;
    wykresy->addWidget(widok_, 3);
    wykresy->addWidget(widok_mk_, 2);
    uklad->addLayout(wykresy, 1);
    uklad->addWidget(podsumowanie_);
    uklad->addLayout(przyciski);

    connect(png, &QPushButton::clicked, this,
            [this] { bezpiecznie(this, [this] { zapisz_png_click(); }); });
    connect(svg, &QPushButton::clicked, this,
            [this] { bezpiecznie(this, [this] { zapisz_svg_click(); }); });
    connect(zamknij, &QPushButton::clicked, this, &QDialog::close);
}

const QChart& TOknoNosnosci::wykres() const
{
    return *widok_->chart();
}

const QChart& TOknoNosnosci::wykres_mk() const
{
    return *widok_mk_->chart();
}

QString TOknoNosnosci::podsumowanie() const
{
    return podsumowanie_->text();
}

void TOknoNosnosci::pokaz(const TPrzebieg& p, TJezyk j)
{
    jezyk_ = j;
    setWindowTitle(qs(tytul_nosnosci(j)) + tr2(" – wykres interakcji N–M",
                                               " – N–M interaction diagram",
                                               j));
    findChild<QPushButton*>(QStringLiteral("btn_NosnoscPng_"))
        ->setText(tr2("Zapisz PNG…", "Save PNG…", j));
    findChild<QPushButton*>(QStringLiteral("btn_NosnoscSvg_"))
        ->setText(tr2("Zapisz SVG…", "Save SVG…", j));
    auto* zamknij =
        findChild<QPushButton*>(QStringLiteral("btn_NosnoscZamknij_"));
    zamknij->setText(tr2("Zamknij", "Close", j));
    // Esc closes the dialog as any dialog's.
    zamknij->setToolTip(QString::fromUtf8(tekst(para_podpowiedz_zamknij, j)));

    auto* wykres = new QChart;
    wykres->setTitle(qs(tytul_nosnosci(j)));
    wykres->legend()->setAlignment(Qt::AlignBottom);
    const TSprawdzenieNosnosci& s = p.nosnosc;
    const TNosnosc& n = s.nosnosc;

    double Mmax = 1, Nlo = 0, Nhi = 0;
    for (const auto& [N, M] : p.krzywa) {
        Mmax = std::max(Mmax, std::fabs(M));
        Nlo = std::min(Nlo, N);
        Nhi = std::max(Nhi, N);
    }
    const TWynikNosnosci wyniki[] = {TWynikNosnosci::I, TWynikNosnosci::MNS,
                                     TWynikNosnosci::MNK};
    for (const TWynikNosnosci r : wyniki) {
        if (p.ma_nosnosc && wytezenie(s, r).obecne) {
            Mmax = std::max(Mmax, wytezenie(s, r).MEd);
            Nlo = std::min(Nlo, s.NEd);
            Nhi = std::max(Nhi, s.NEd);
        }
    }
    const TMetodaOgolna* mo = p.metoda_ogolna && p.metoda_ogolna->uruchomiona
                                  ? &*p.metoda_ogolna
                                  : nullptr;
    for (const TRownowagaSlupa& r : p.sciezka_mo) {
        if (r.istnieje) {
            Mmax = std::max(Mmax, std::fabs(r.M_srodek));
            Nhi = std::max(Nhi, r.N);
        }
    }
    Mmax *= 1.1;
    const double zapas = std::max(1.0, (Nhi - Nlo) * 0.05);

    auto* osM = new QValueAxis;
    osM->setTitleText(QStringLiteral("M [kNm]"));
    osM->setRange(-Mmax, Mmax);
    osM->setLabelFormat(QStringLiteral("%.0f"));
    auto* osN = new QValueAxis;
    osN->setTitleText(QStringLiteral("N [kN]"));
    osN->setRange(Nlo - zapas, Nhi + zapas);
    osN->setLabelFormat(QStringLiteral("%.0f"));
    wykres->addAxis(osM, Qt::AlignBottom);
    wykres->addAxis(osN, Qt::AlignLeft);
    const auto dodaj = [&](QAbstractSeries* seria) {
        wykres->addSeries(seria);
        seria->attachAxis(osM);
        seria->attachAxis(osN);
    };

    if (!p.krzywa.empty()) {
        auto* krzywa = new QLineSeries;
        krzywa->setName(tr2("N–M", "N–M", j));
        for (const auto& [N, M] : p.krzywa) {
            krzywa->append(M, N);
        }
        krzywa->setPen(QPen(QColor(0x1f, 0x4e, 0x9a), 2));
        dodaj(krzywa);
        for (const auto& [N, nazwa] : {std::pair{n.NRd_max, "NRd,max"},
                                       std::pair{n.NRd_min, "NRd,min"}}) {
            auto* linia = new QLineSeries;
            linia->setName(QString::fromLatin1(nazwa) + QStringLiteral(" = ") +
                           liczba(N, 1) + QStringLiteral(" kN"));
            linia->append(-Mmax, N);
            linia->append(Mmax, N);
            linia->setPen(QPen(QColor(0x90, 0x90, 0x90), 1, Qt::DashLine));
            dodaj(linia);
        }
    }
    const auto podpowiedz = [this](QScatterSeries* seria,
                                   const QString& tekst) {
        connect(seria, &QScatterSeries::hovered, this,
                [this, tekst](const QPointF&, bool nad) {
                    if (nad) {
                        QToolTip::showText(QCursor::pos(), tekst, this);
                    } else {
                        QToolTip::hideText();
                    }
                });
    };
    if (n.ma_MRd) {
        auto* mrd = new QScatterSeries;
        mrd->setName(QStringLiteral("MRd"));
        mrd->append(n.MRd_gora, s.NEd);
        mrd->append(-n.MRd_dol, s.NEd);
        mrd->setMarkerSize(9);
        mrd->setColor(QColor(0x2e, 0x8b, 0x57));
        podpowiedz(mrd, qs(tekst_MRd(TKierunek::gora, n.MRd_gora, j)) +
                            QStringLiteral("\n") +
                            qs(tekst_MRd(TKierunek::dol, n.MRd_dol, j)) +
                            QStringLiteral("\nNEd = ") + liczba(s.NEd) +
                            QStringLiteral(" kN"));
        dodaj(mrd);
    }
    const QColor kolory[] = {QColor(0x55, 0x55, 0x55), QColor(0xc0, 0x39, 0x2b),
                             QColor(0xd3, 0x84, 0x00)};
    QString tekst;
    if (p.ma_nosnosc) {
        QStringList wiersze;
        if (n.ma_zakres) {
            wiersze << QStringLiteral("NRd,max = ") + liczba(n.NRd_max) +
                           QStringLiteral(" kN,  NRd,min = ") +
                           liczba(n.NRd_min) + QStringLiteral(" kN");
        }
        for (const std::string& w : wiersze_nosnosci(s, j)) {
            wiersze << qs(w);
        }
        wiersze.removeAt(n.ma_zakres ? 1 : 0);  // the title is the chart's
        // A nominal method that stopped: its message beside the others.
        if (p.rodzaj == TRodzajPrzebiegu::blad) {
            wiersze << qs(p.komunikat);
            if (!p.wyniki.MNS_gotowe && !p.wyniki.MNK_gotowe) {
                wiersze << qs(
                    wstaw_komunikat(kolvan::tekst(para_wzorzec_bledu, j),
                                    p.wyniki.komunikat_MNK));
            }
        }
        tekst = wiersze.join(QStringLiteral("\n"));
        int i = 0;
        for (const TWynikNosnosci r : wyniki) {
            const TWytezenie& w = wytezenie(s, r);
            const QColor kolor = kolory[i++];
            if (!w.obecne) {
                continue;
            }
            auto* punkt = new QScatterSeries;
            const QString nazwa = qs(nazwa_wyniku(r, j));
            // Short on the chart, in full in the tooltip.
            const QString skrot =
                r == TWynikNosnosci::I
                    ? tr2("I rzędu", "1st order", j)
                    : (r == TWynikNosnosci::MNS ? tr2("MNS", "NS", j)
                                                : tr2("MNK", "NC", j));
            punkt->setName(w.ma_eta ? skrot + QStringLiteral(": ") +
                                          qs(tekst_eta(w.eta))
                                    : skrot);
            punkt->append(w.MEd, s.NEd);
            punkt->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
            punkt->setMarkerSize(10);
            punkt->setColor(kolor);
            punkt->setPointLabelsVisible(true);
            punkt->setPointLabelsFormat(skrot);
            punkt->setPointLabelsClipping(false);
            QString opis = nazwa + QStringLiteral("\nMEd = ") + liczba(w.MEd) +
                           QStringLiteral(" kNm\nNEd = ") + liczba(s.NEd) +
                           QStringLiteral(" kN");
            if (w.ma_eta) {
                opis += QStringLiteral("\n") + qs(tekst_eta(w.eta));
            }
            podpowiedz(punkt, opis);
            dodaj(punkt);
        }
    } else if (!p.komunikat.empty()) {
        // A refused input: its message; the section's own diagram, when
        // the section is sound, is drawn all the same.
        tekst = qs(p.komunikat);
    } else {
        tekst = tr2("Brak wyników: najpierw Obliczenia.",
                    "No results: Calculate first.", j);
    }
    if (mo != nullptr && !p.sciezka_mo.empty()) {
        // The load path in the governing sense: M > 0 compresses the top.
        auto* sciezka = new QLineSeries;
        sciezka->setName(tr2("MO: ścieżka 0…γu", "GM: path 0…γu", j));
        // γ = 0: the unloaded column.
        sciezka->append(0, 0);
        for (const TRownowagaSlupa& r : p.sciezka_mo) {
            if (r.istnieje && r.gamma > 0) {
                sciezka->append(mo->zwrot * r.M_srodek, r.N);
            }
        }
        sciezka->setPen(QPen(QColor(0x6a, 0x3d, 0x9a), 2, Qt::DashDotLine));
        dodaj(sciezka);
    }
    if (mo != nullptr && mo->powod == TPowodMO::brak) {
        auto* punkt = new QScatterSeries;
        const QString skrot = tr2("MO", "GM", j);
        punkt->setName(skrot + QStringLiteral(": γu = ") +
                       liczba(mo->gamma_u, 3));
        punkt->append(mo->zwrot * mo->MEd, mo->NEd);
        punkt->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
        punkt->setMarkerSize(10);
        punkt->setColor(QColor(0x6a, 0x3d, 0x9a));
        punkt->setPointLabelsVisible(true);
        punkt->setPointLabelsFormat(skrot);
        punkt->setPointLabelsClipping(false);
        podpowiedz(punkt, qs(naglowek_metody_ogolnej(j)) +
                              QStringLiteral("\nMEd = ") + liczba(mo->MEd) +
                              QStringLiteral(" kNm\nNEd = ") + liczba(mo->NEd) +
                              QStringLiteral(" kN\nγu = ") +
                              liczba(mo->gamma_u, 3));
        dodaj(punkt);
    }
    if (p.metoda_ogolna) {
        const TMetodaOgolna& m = *p.metoda_ogolna;
        QString linia = qs(naglowek_metody_ogolnej(j)) + QStringLiteral(": ");
        if (m.powod == TPowodMO::brak) {
            linia += QStringLiteral("M0 = ") + liczba(m.M0) +
                     QStringLiteral(" kNm, M2 = ") + liczba(m.M2) +
                     QStringLiteral(" kNm, MEd = ") + liczba(m.MEd) +
                     QStringLiteral(" kNm, v = ") + liczba(m.v * 1000, 1) +
                     QStringLiteral(" mm, γu = ") + liczba(m.gamma_u, 3);
        } else {
            linia += qs(p.komunikat_metody_ogolnej);
        }
        tekst += (tekst.isEmpty() ? QString() : QStringLiteral("\n")) + linia;
    }
    podsumowanie_->setText(tekst);

    QChart* stary = widok_->chart();
    widok_->setChart(wykres);
    delete stary;
    pokaz_krzywa_mk(p, j);
}

void TOknoNosnosci::pokaz_krzywa_mk(const TPrzebieg& p, TJezyk j)
{
    auto* wykres = new QChart;
    wykres->setTitle(tr2("Moment–krzywizna przy NEd (metoda ogólna)",
                         "Moment–curvature at NEd (general method)", j));
    wykres->legend()->setAlignment(Qt::AlignBottom);
    const TMetodaOgolna* mo = p.metoda_ogolna && p.metoda_ogolna->uruchomiona
                                  ? &*p.metoda_ogolna
                                  : nullptr;
    if (mo != nullptr && !p.krzywa_mk.empty()) {
        const TRownowagaSlupa& r =
            mo->zwrot == 1 ? mo->gora.przy_1 : mo->dol.przy_1;
        const bool punkt_pracy = mo->powod == TPowodMO::brak;
        // Curvature in 1/km, so the axis reads in whole numbers.
        double kmin = 0, kmax = 0, Mmin = 0, Mmax = mo->M0;
        auto* krzywa = new QLineSeries;
        krzywa->setName(QStringLiteral("M(κ)"));
        for (const TPunktMK& q : p.krzywa_mk) {
            krzywa->append(q.kappa * 1000, q.M);
            kmax = std::max(kmax, q.kappa * 1000);
            Mmin = std::min(Mmin, q.M);
            Mmax = std::max(Mmax, q.M);
        }
        if (punkt_pracy) {
            kmin = std::min(kmin, r.kappa * 1000);
            kmax = std::max(kmax, r.kappa * 1000);
            Mmin = std::min(Mmin, r.M_srodek);
        }
        kmax = std::max(kmax * 1.05, kmin + 1e-3);
        Mmax = std::max(Mmax * 1.1, Mmin + 1);
        auto* osK = new QValueAxis;
        osK->setTitleText(QStringLiteral("κ [1/km]"));
        osK->setRange(kmin, kmax);
        osK->setLabelFormat(QStringLiteral("%.1f"));
        auto* osM = new QValueAxis;
        osM->setTitleText(QStringLiteral("M [kNm]"));
        osM->setRange(Mmin, Mmax);
        osM->setLabelFormat(QStringLiteral("%.0f"));
        wykres->addAxis(osK, Qt::AlignBottom);
        wykres->addAxis(osM, Qt::AlignLeft);
        const auto dodaj = [&](QAbstractSeries* seria) {
            wykres->addSeries(seria);
            seria->attachAxis(osK);
            seria->attachAxis(osM);
        };
        krzywa->setPen(QPen(QColor(0x1f, 0x4e, 0x9a), 2));
        dodaj(krzywa);
        auto* m0 = new QLineSeries;
        m0->setName(QStringLiteral("M0 = ") + liczba(mo->M0) +
                    QStringLiteral(" kNm"));
        m0->append(kmin, mo->M0);
        m0->append(kmax, mo->M0);
        m0->setPen(QPen(QColor(0x90, 0x90, 0x90), 1, Qt::DashLine));
        dodaj(m0);
        if (punkt_pracy) {
            auto* punkt = new QScatterSeries;
            punkt->setName(QStringLiteral("MEd = ") + liczba(r.M_srodek) +
                           QStringLiteral(" kNm, κm = ") +
                           liczba(r.kappa * 1000, 3) + QStringLiteral(" 1/km"));
            punkt->append(r.kappa * 1000, r.M_srodek);
            punkt->setMarkerSize(10);
            punkt->setColor(QColor(0xc0, 0x39, 0x2b));
            dodaj(punkt);
        }
    }
    QChart* stary = widok_mk_->chart();
    widok_mk_->setChart(wykres);
    delete stary;
}

void TOknoNosnosci::zapisz_png(const QString& sciezka)
{
    const QPixmap obraz = widok_->grab();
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
        QSvgGenerator svg;
        svg.setOutputDevice(&plik);
        svg.setSize(widok_->size());
        svg.setViewBox(widok_->rect());
        svg.setTitle(windowTitle());
        QPainter malarz(&svg);
        widok_->render(&malarz);
    }
    if (!plik.commit()) {
        throw Blad("Cannot write '" + sciezka.toStdString() +
                   "': " + plik.errorString().toStdString());
    }
}

void TOknoNosnosci::zapisz_png_click()
{
    dialog_png_.tytul =
        tr2("Zapisywanie wykresu", "Saving the diagram", jezyk_);
    if (wybierz_plik(this, dialog_png_)) {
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
