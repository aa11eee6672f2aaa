/*
 * A dialog gathers the Annex B creep inputs (RH, t₀, cement class and drying perimeter),
 * recalculates on each edit and shows the steps as an HTML table, with a calculation's error
 * message in red in its place. The shape and input texts are copied at construction. dane() reads
 * the fields, and pelzanie_z_okna refuses concrete input the main calculation would refuse before
 * calling pelzanie_tekstow. OK computes again: on success it keeps the data, result, shape and
 * formatted value in wynik_ and accepts; on error it shows the message and the dialog stays open.
 */
#include "window/pelzanie_okno.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "analysis/format.h"
#include "analysis/skladnia.h"
#include "language/teksty_dodatkowe.h"
#include "pelzanie/kroki_pelzania.h"
#include "pelzanie/obwod.h"
#include "pola/pola_wejscia.h"
#include "przebieg/przebieg.h"
#include "raport/znaczniki.h"
#include "window/budowa_kontrolek.h"
#include "window/komunikaty.h"
#include "window/obsluga_bledu.h"

namespace kolvan {

namespace {

QString t(const char* polski, const char* angielski, TJezyk jezyk)
{
    // English only for jezyk_angielski; any other language gets the Polish text.
    return QString::fromUtf8(jezyk == jezyk_angielski ? angielski : polski);
}

QLineEdit* pole(const char* nazwa, const QString& tekst, QWidget* rodzic)
{
    auto* e = new QLineEdit(tekst, rodzic);
    e->setObjectName(QString::fromLatin1(nazwa));
    e->setAlignment(Qt::AlignCenter);
    e->setFixedWidth(80);
    return e;
}

QString liczba_pola(double x)
{
    // Four decimals, then trailing zeros and a bare decimal comma are trimmed: "80,0000" becomes
    // "80", "1,2500" becomes "1,25".
    QString s = QString::fromStdString(formatuj_staloprzecinkowo(x, 0, 4));
    while (s.endsWith(u'0')) {
        s.chop(1);
    }
    if (s.endsWith(u',')) {
        s.chop(1);
    }
    return s;
}

// The steps as an HTML table: symbol, expression, value, clause.
QString html_krokow(const std::vector<TKrokPelzania>& kroki)
{
    QString html =
        QStringLiteral("<table cellspacing=\"0\" cellpadding=\"2\">");
    for (const TKrokPelzania& k : kroki) {
        QString wyrazenie = znaczniki(k.wyrazenie);
        // A note is appended in italics and parentheses only when it is not empty.
        if (!k.uwaga.empty()) {
            wyrazenie += QStringLiteral(" <i>(") + znaczniki(k.uwaga) +
                         QStringLiteral(")</i>");
        }
        html += QStringLiteral("<tr><td><b>") + znaczniki(k.symbol) +
                QStringLiteral("</b></td><td>") + wyrazenie +
                QStringLiteral("</td><td align=\"right\">&nbsp;=&nbsp;<b>") +
                html_tekstu(k.wartosc) +
                QStringLiteral("</b></td><td><font color=\"#606060\">&nbsp;") +
                znaczniki(k.klauzula) + QStringLiteral("</font></td></tr>");
    }
    return html + QStringLiteral("</table>");
}

}  // namespace

QString TOknoPelzania::tekst_wartosci(double phi)
{
    return QString::fromStdString(formatuj_staloprzecinkowo(phi, 0, 2));
}

TOknoPelzania::TOknoPelzania(std::uint8_t ksztalt, const TTekstyDanych& teksty,
                             const std::optional<TDanePelzania>& poprzednie,
                             TJezyk jezyk, QWidget* rodzic)
    : QDialog(rodzic), ksztalt_(ksztalt), teksty_(teksty), jezyk_(jezyk)
{
    setObjectName(QStringLiteral("dlg_Pelzanie_"));
    setWindowTitle(t("Współczynnik pełzania φ(∞,t₀), EN 1992-1-1 załącznik B",
                     "Creep coefficient φ(∞,t₀), EN 1992-1-1 Annex B", jezyk));
    // The dialog frees itself once closed, so no pointer to it may be used after that.
    setAttribute(Qt::WA_DeleteOnClose);

    // The whole perimeter of the active shape, when its dimensions
    // describe one.
    TPrzekroj p;
    p.ksztalt = ksztalt;
    for (const TPoleWymiaru& w : pola_wymiarow) {
        czytaj_wymiar(teksty, p, w);
    }
    // Only a shape its dimensions describe validly gives a whole perimeter; otherwise
    // obwod_calosci_ stays empty.
    if (ksztalt_poprawny(p)) {
        obwod_calosci_ = liczba_pola(obwod_przekroju(p));
    }

    // With no earlier data, the defaults of TDanePelzania fill the fields.
    const TDanePelzania d = poprzednie.value_or(TDanePelzania{});
    lbe_RH_ = pole("lbe_RH_", liczba_pola(d.RH), this);
    lbe_t0_ = pole("lbe_t0_", liczba_pola(d.t0), this);
    cmb_Cement_ = new QComboBox(this);
    cmb_Cement_->setObjectName(QStringLiteral("cmb_Cement_"));
    for (const TKlasaCementu k :
         {TKlasaCementu::S, TKlasaCementu::N, TKlasaCementu::R}) {
        cmb_Cement_->addItem(QString::fromUtf8(nazwa_klasy(k)));
    }
    // The items are added in the order S, N, R, so an index maps to its TKlasaCementu and dane()
    // casts it back.
    cmb_Cement_->setCurrentIndex(static_cast<int>(d.klasa));
    // Three one-letter classes: the box keeps its own width.
    cmb_Cement_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The stored custom perimeter if there is one, otherwise the whole perimeter's text, which is
    // empty when the shape is not valid.
    lbe_u_ = pole("lbe_u_", d.u ? liczba_pola(*d.u) : obwod_calosci_, this);

    auto* formularz = new QFormLayout;
    formularz->addRow(
        t("wilgotność względna RH [%]", "relative humidity RH [%]", jezyk),
        lbe_RH_);
    formularz->addRow(t("wiek betonu w chwili obciążenia t₀ [dni]",
                        "age of concrete at loading t₀ [days]", jezyk),
                      lbe_t0_);
    formularz->addRow(t("klasa cementu", "cement class", jezyk), cmb_Cement_);
    formularz->addRow(t("obwód wysychający u [m]",
                        "perimeter exposed to drying u [m]", jezyk),
                      lbe_u_);

    lbl_Kroki_ = new QLabel(this);
    lbl_Kroki_->setObjectName(QStringLiteral("lbl_Kroki_"));
    lbl_Kroki_->setTextFormat(Qt::RichText);
    lbl_Kroki_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lbl_Kroki_->setMinimumHeight(260);
    lbl_Kroki_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    const auto [przyciski, ok, anuluj] =
        nowe_ok_anuluj(this, "btn_PelzanieOK_", "btn_PelzanieAnuluj_",
                       para_podpowiedz_anuluj, jezyk);

    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(formularz);
    uklad->addWidget(lbl_Kroki_);
    uklad->addLayout(przyciski);

    // Every edit and every class change recalculates the steps, through bezpiecznie.
    const auto zmiana = [this] { bezpiecznie(this, [this] { przelicz(); }); };
    for (QLineEdit* e : {lbe_RH_, lbe_t0_, lbe_u_}) {
        connect(e, &QLineEdit::textChanged, this, zmiana);
    }
    connect(cmb_Cement_, &QComboBox::currentIndexChanged, this, zmiana);
    connect(ok, &QPushButton::clicked, this,
            [this] { bezpiecznie(this, [this] { ok_click(); }); });
    connect(anuluj, &QPushButton::clicked, this, &QDialog::reject);

    // Run once after the connections, so the steps show as soon as the dialog opens.
    przelicz();
}

TDanePelzania TOknoPelzania::dane() const
{
    TDanePelzania d;
    d.RH = liczba_scisle(lbe_RH_->text().toStdString());
    d.t0 = liczba_scisle(lbe_t0_->text().toStdString());
    d.klasa = static_cast<TKlasaCementu>(cmb_Cement_->currentIndex());
    // The default text stands for the exact whole perimeter.
    if (obwod_calosci_.isEmpty() || lbe_u_->text() != obwod_calosci_) {
        d.u = liczba_scisle(lbe_u_->text().toStdString());
    }
    return d;
}

TPelzanie TOknoPelzania::oblicz() const
{
    return pelzanie_z_okna(dane());
}

TPelzanie TOknoPelzania::pelzanie_z_okna(const TDanePelzania& d) const
{
    // fck and the dimensions as Calculate reads them: a text it would
    // refuse is refused here too, never replaced.
    TStanWejscia stan;
    stan.ksztalt = ksztalt_;
    stan.teksty = teksty_;
    if (const auto komunikat = odrzucenie_betonu(stan, jezyk_)) {
        throw BladOdrzucenia(*komunikat);
    }
    return pelzanie_tekstow(ksztalt_, teksty_, pola_wymiarow, d, jezyk_);
}

// The steps as the input stands; for input the calculation refuses, its
// message in their place.
void TOknoPelzania::przelicz()
{
    try {
        lbl_Kroki_->setText(
            html_krokow(kroki_pelzania(oblicz(), ksztalt_, jezyk_)));
    } catch (const Blad& blad) {
        lbl_Kroki_->setText(QStringLiteral("<p><font color=\"#a00000\">") +
                            html_tekstu(blad.what()) +
                            QStringLiteral("</font></p>"));
    }
}

void TOknoPelzania::ok_click()
{
    TPelzanieOkna w;
    try {
        w.dane = dane();
        // The result is computed from the very data stored beside it, so the two agree.
        w.wynik = pelzanie_z_okna(w.dane);
    } catch (const Blad& blad) {
        pokaz_komunikat(QString::fromUtf8(blad.what()));
        // On an error the dialog stays open with its inputs for correction.
        return;
    }
    w.ksztalt = ksztalt_;
    // Two decimals, the text that goes into the main window's field.
    w.tekst = tekst_wartosci(w.wynik.phi);
    wynik_ = std::move(w);
    accept();
}

}  // namespace kolvan
