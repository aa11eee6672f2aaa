/*
 * Lays out the results group box with absolutely placed labels and fills them. There is a
 * slenderness relation with its numbers beneath, a warnings marker to its right, a biaxial marker
 * to its left, and two blocks of heading plus three moment lines, one per method. The show
 * functions switch which lines are visible and write texts through napis_momentu, which also
 * clears the red colour and hint a stopped method left behind. usztywniony_ is shared by
 * ustaw_usztywnienie, pokaz_metode and wyczysc, and decides whether the MEde lines show. wyczysc
 * zeroes the lines but keeps the visibility of the current view.
 */
#include "window/panel_wynikow.h"

#include <QFontMetrics>
#include <QLabel>
#include <array>
#include <cmath>

#include "analysis/smuklosc.h"
#include "window/budowa_kontrolek.h"
#include "window/czcionki.h"

namespace kolvan {

namespace {

void napis(QLabel* etykieta, const QString& tekst)
{
    // The labels have no layout, so adjustSize is what makes a label's size follow a longer or
    // shorter text.
    etykieta->setText(tekst);
    etykieta->adjustSize();
}

// A moment line: in the panel's own colour (a method's reason, written in
// the same label, is red).
void napis_momentu(QLabel* etykieta, const QString& tekst)
{
    // The MEd1 line also carries a stopped method's red reason and hint; clearing both here lets
    // any later moment text undo that.
    etykieta->setStyleSheet(QString());
    etykieta->setToolTip(QString());
    napis(etykieta, tekst);
}

}  // namespace

TPanelWynikow::TPanelWynikow(QWidget* rodzic)
    : QGroupBox(po_polsku(para_wyniki), rodzic)
{
    setObjectName(QStringLiteral("gbx_Wyniki_"));
    setGeometry(805, 150, 180, 250);

    const auto wiersz = [this](const char* nazwa, const QString& tekst, int x,
                               int y, const QFont& czcionka) {
        // Each label is made by nowa_etykieta at (x, y), then given its font and sized to its
        // text.
        QLabel* l = nowa_etykieta(nazwa, tekst, this, x, y);
        l->setFont(czcionka);
        l->adjustSize();
        return l;
    };
    const QFont okno = czcionka_okna();
    const QString lambda = QStringLiteral("λ");
    lbl_lambda1_ = wiersz("lbl_lambda1_", lambda, 50, 20, czcionka_lambdy(16));
    lbl_nierownosc_ =
        wiersz("lbl_nierownosc_", " >", 70, 20, czcionka_okna(16));
    lbl_lambda2_ = wiersz("lbl_lambda2_", lambda, 105, 20, czcionka_lambdy(16));
    lbl_lim_symbol_ =
        wiersz("lbl_lim_symbol_", "lim", 115, 25, czcionka_okna(13));
    // Beneath the relation, the numbers it compares.
    lbl_lambda_wartosci_ =
        wiersz("lbl_lambda_wartosci_", QString(), 0, 38, czcionka_okna(9));
    // 180 is the panel's own width and the label sits at x 0, so centring puts the numbers under
    // the middle of the whole panel.
    lbl_lambda_wartosci_->setFixedWidth(180);
    lbl_lambda_wartosci_->setAlignment(Qt::AlignHCenter);
    // Right of the relation: the warnings' marker, hidden while there is
    // none.
    lbl_ostrzezenia_ = wiersz("lbl_ostrzezenia_", QStringLiteral("⚠"), 152, 18,
                              czcionka_okna(16, true));
    lbl_ostrzezenia_->setStyleSheet(QStringLiteral("color: #c05000;"));
    lbl_ostrzezenia_->hide();
    // Left of the relation: the biaxial verdict's marker, hidden while
    // bending about x alone is shown.
    lbl_dwukierunkowe_ = wiersz("lbl_dwukierunkowe_", QStringLiteral("xy ✓"), 6,
                                22, czcionka_okna(12, true));
    lbl_dwukierunkowe_->hide();
    lbl_tekst_MNS_ =
        wiersz("lbl_tekst_MNS_", po_polsku(para_metoda_mns), 18, 50, okno);
    lbl_MNS_Med1_ = wiersz("lbl_MNS_Med1_", "MEd1 = 0,00 kNm", 30, 75, okno);
    lbl_MNS_Med2_ = wiersz("lbl_MNS_Med2_", "MEd2 =  0,00 kNm", 30, 100, okno);
    lbl_MNS_Mede_ = wiersz("lbl_MNS_Mede_", "MEde =  0,00 kNm", 30, 125, okno);
    lbl_tekst_MNK_ =
        wiersz("lbl_tekst_MNK_", po_polsku(para_metoda_mnk), 18, 150, okno);
    lbl_MNK_Med1_ = wiersz("lbl_MNK_Med1_", "MEd1 =  0,00 kNm", 30, 175, okno);
    lbl_MNK_Med2_ = wiersz("lbl_MNK_Med2_", "MEd2 =  0,00 kNm", 30, 200, okno);
    lbl_MNK_Mede_ = wiersz("lbl_MNK_Mede_", "MEde =  0,00 kNm", 30, 225, okno);
}

void TPanelWynikow::pokaz_smuklosc(double lambda, double lambda_lim)
{
    if (std::isnan(lambda) || std::isnan(lambda_lim)) {
        lbl_lambda_wartosci_->clear();
        return;
    }
    // The relation above is that of the numbers below, whatever the
    // methods then did.
    TWlasnosci w;
    // The sign comes from jest_smukly and relacja_smuklosci rather than from a comparison written
    // here; only λ and λlim of an otherwise default TWlasnosci are set.
    w.lambda = lambda;
    w.lambda_lim = lambda_lim;
    napis(lbl_nierownosc_,
          QString::fromStdString(relacja_smuklosci(jest_smukly(w))));
    lbl_lambda_wartosci_->setText(
        QStringLiteral("λ = %1;  λlim = %2")
            .arg(
                QString::fromStdString(formatuj_staloprzecinkowo(lambda, 0, 2)),
                QString::fromStdString(
                    formatuj_staloprzecinkowo(lambda_lim, 0, 2))));
}

void TPanelWynikow::pokaz_ostrzezenia(
    const std::vector<std::string>& ostrzezenia)
{
    QStringList wiersze;
    for (const std::string& o : ostrzezenia) {
        // Each warning becomes one bulleted line of the hint; two warnings give a two-line hint.
        wiersze << QStringLiteral("• ") + QString::fromStdString(o);
    }
    // An empty list leaves an empty hint and hides the marker.
    lbl_ostrzezenia_->setToolTip(wiersze.join(u'\n'));
    lbl_ostrzezenia_->setVisible(!ostrzezenia.empty());
}

void TPanelWynikow::pokaz_dwukierunkowe(
    const std::optional<TWerdyktDwukierunkowy>& w)
{
    if (!w) {
        // The hint is cleared as well, so a hidden marker keeps no stale verdict line.
        lbl_dwukierunkowe_->setToolTip(QString());
        lbl_dwukierunkowe_->hide();
        return;
    }
    // Satisfied, not satisfied, or no verdict (no MRd(θ), no moment).
    const char* kolor = "#707070";
    if (w->stan == TWerdyktDwukierunkowy::TStan::spelniony) {
        kolor = "#1e7b34";
    } else if (w->stan == TWerdyktDwukierunkowy::TStan::niespelniony) {
        kolor = "#c00000";
    }
    // The text and colour are written on every call, so a marker that changes state is recoloured
    // each time.
    napis(lbl_dwukierunkowe_, znak_dwukierunkowy(*w));
    lbl_dwukierunkowe_->setStyleSheet(QStringLiteral("color: ") +
                                      QString::fromLatin1(kolor) +
                                      QStringLiteral(";"));
    lbl_dwukierunkowe_->setToolTip(w->wiersz);
    lbl_dwukierunkowe_->show();
}

bool TPanelWynikow::pokazuje_dwukierunkowe() const
{
    // isHidden reports the marker's own state even while the panel itself is not on screen, where
    // isVisible would be false.
    return !lbl_dwukierunkowe_->isHidden();
}

void TPanelWynikow::wyczysc()
{
    lbl_lambda_wartosci_->clear();
    // The empty list and nullopt hide both markers through their own show functions.
    pokaz_ostrzezenia({});
    pokaz_dwukierunkowe(std::nullopt);
    const struct {
        QLabel* etykieta;
        const char* tekst;
    } zera[] = {
        {lbl_MNS_Med1_, "MEd1 = 0,00 kNm"}, {lbl_MNS_Med2_, "MEd2 = 0,00 kNm"},
        {lbl_MNS_Mede_, "MEde = 0,00 kNm"}, {lbl_MNK_Med1_, "MEd1 = 0,00 kNm"},
        {lbl_MNK_Med2_, "MEd2 = 0,00 kNm"}, {lbl_MNK_Mede_, "MEde = 0,00 kNm"}};
    for (const auto& z : zera) {
        // Going through napis_momentu also removes a stopped method's red colour and hint from its
        // MEd1 line.
        napis_momentu(z.etykieta, QString::fromLatin1(z.tekst));
    }
    for (const auto& m :
         {std::array{lbl_tekst_MNS_, lbl_MNS_Med2_, lbl_MNS_Mede_},
          std::array{lbl_tekst_MNK_, lbl_MNK_Med2_, lbl_MNK_Mede_}}) {
        // A shown heading means the two-method view: MEd2, which pokaz_zatrzymana hid, comes back,
        // and MEde follows usztywniony_. In the first-order view the headings are hidden, so
        // visibility is left alone.
        if (!m[0]->isHidden()) {
            m[1]->show();
            m[2]->setVisible(usztywniony_);
        }
    }
}

void TPanelWynikow::ustaw_usztywnienie(bool usztywniony)
{
    // Stored so that a later wyczysc shows or hides MEde the same way.
    usztywniony_ = usztywniony;
    lbl_MNS_Mede_->setVisible(usztywniony);
    lbl_MNK_Mede_->setVisible(usztywniony);
}

QLabel* TPanelWynikow::etykieta_pola(TPoleWyniku pole) const
{
    switch (pole) {
        case TPoleWyniku::nierownosc:
            return lbl_nierownosc_;
        case TPoleWyniku::MNS_Med1:
            return lbl_MNS_Med1_;
        case TPoleWyniku::MNS_Med2:
            return lbl_MNS_Med2_;
        case TPoleWyniku::MNS_Mede:
            return lbl_MNS_Mede_;
        case TPoleWyniku::MNK_Med1:
            return lbl_MNK_Med1_;
        case TPoleWyniku::MNK_Med2:
            return lbl_MNK_Med2_;
        case TPoleWyniku::MNK_Mede:
            // MNK_Mede leaves the switch, and any value not listed ends there too; the return
            // after the switch gives every path the lbl_MNK_Mede_ label.
            break;
    }
    return lbl_MNK_Mede_;
}

void TPanelWynikow::pokaz_napisy(const std::vector<TNapis>& napisy)
{
    // Only the fields named in the list are written; every other label keeps its text.
    for (const TNapis& n : napisy) {
        napis_momentu(etykieta_pola(n.pole), QString::fromStdString(n.tekst));
    }
}

void TPanelWynikow::pokaz_pierwszy_rzad(const TWyniki& w)
{
    // First-order view: no headings, only the first block's MEd1 and MEd2, which
    // napisy_pierwszego_rzedu then fills.
    lbl_tekst_MNS_->hide();
    lbl_tekst_MNK_->hide();
    lbl_MNS_Med1_->show();
    lbl_MNS_Med2_->show();
    for (QLabel* l :
         {lbl_MNS_Mede_, lbl_MNK_Med1_, lbl_MNK_Med2_, lbl_MNK_Mede_}) {
        l->hide();
    }
    pokaz_napisy(napisy_pierwszego_rzedu(w));
}

void TPanelWynikow::pokaz_metode(QLabel* naglowek, QLabel* med1, QLabel* med2,
                                 QLabel* mede,
                                 const std::vector<TNapis>& napisy,
                                 bool usztywniony)
{
    // Taken here as well, so that a later wyczysc shows MEde the way this run did.
    usztywniony_ = usztywniony;
    naglowek->show();
    med1->show();
    med2->show();
    mede->setVisible(usztywniony);  // an unbraced column has no MEde
    pokaz_napisy(napisy);
}

void TPanelWynikow::pokaz_zatrzymana(QLabel* naglowek, QLabel* med1,
                                     QLabel* med2, QLabel* mede,
                                     const std::string& powod)
{
    naglowek->show();
    med1->show();
    // Only MEd1 stays, to carry the reason.
    med2->hide();
    mede->hide();
    // The reason as the method gave it ("NB < NEd"), within the panel (the
    // whole of it in the hint); the message box has said it in full.
    const QString tekst = QString::fromStdString(powod);
    // The room left right of the line, less a 4 px margin; at x 30 in the 180 px panel the reason
    // is elided to 146 px.
    const int szerokosc = width() - med1->x() - 4;
    med1->setStyleSheet(QStringLiteral("color: #c00000;"));
    med1->setToolTip(tekst);
    napis(med1,
          med1->fontMetrics().elidedText(tekst, Qt::ElideRight, szerokosc));
}

void TPanelWynikow::pokaz_metody(const TWyniki& w, bool usztywniony)
{
    // Every method of a slender column's outcome finished; of one that
    // stopped, those marked so.
    const bool blad = w.rodzaj == TRodzajWyniku::blad;
    const struct {
        bool gotowa;
        const std::string& powod;
        QLabel* naglowek;
        QLabel* med1;
        QLabel* med2;
        QLabel* mede;
        std::vector<TNapis> napisy;
    } metody[] = {
        {!blad || w.MNS_gotowe, w.komunikat_MNS, lbl_tekst_MNS_, lbl_MNS_Med1_,
         lbl_MNS_Med2_, lbl_MNS_Mede_, napisy_MNS(w)},
        {!blad || w.MNK_gotowe, w.komunikat_MNK, lbl_tekst_MNK_, lbl_MNK_Med1_,
         lbl_MNK_Med2_, lbl_MNK_Mede_, napisy_MNK(w)},
    };
    for (const auto& m : metody) {
        if (m.gotowa) {
            pokaz_metode(m.naglowek, m.med1, m.med2, m.mede, m.napisy,
                         usztywniony);
        } else {
            pokaz_zatrzymana(m.naglowek, m.med1, m.med2, m.mede, m.powod);
        }
    }
}

void TPanelWynikow::zastosuj_jezyk(TJezyk jezyk)
{
    // Only the title and the two headings change language here; the moment lines keep their texts.
    setTitle(QString::fromUtf8(tekst(para_wyniki, jezyk)));
    napis(lbl_tekst_MNS_, QString::fromUtf8(tekst(para_metoda_mns, jezyk)));
    napis(lbl_tekst_MNK_, QString::fromUtf8(tekst(para_metoda_mnk, jezyk)));
}

}  // namespace kolvan
