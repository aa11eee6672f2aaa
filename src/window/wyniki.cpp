// Calculate and the results panel.

#include <QLabel>
#include <QPushButton>

#include "analysis/analiza.h"
#include "analysis/format.h"
#include "analysis/wczytaj_dane.h"
#include "window/komunikaty.h"
#include "window/kontrolki.h"
#include "window/unt_kolvan.h"

namespace kolvan {

namespace {

void napis(QLabel* etykieta, const std::string& tekst)
{
    etykieta->setText(QString::fromStdString(tekst));
    etykieta->adjustSize();
}

}  // namespace

void Tfrm_Kolvan::btn_Obliczenia_Click()
{
    // Whatever the outcome, the report can show it (the steps reached and
    // the message where the run stopped) until the input changes.
    btn_Raport_->setEnabled(true);

    // An error of the refresh, of reading the input or of the analysis
    // before its methods is not caught here: it reaches the
    // application-wide handler and the panel stays as it was.
    odswiez_przekroj();

    const TWczytanie wczytanie =
        wczytaj_dane(teksty_danych(), s_.dane, s_.wlasnosci);
    if (!wczytanie.poprawne) {
        pokaz_komunikat(QString::fromStdString(wczytanie.komunikat));
        if (wczytanie.fokus == TFokus::M0e) {
            lbe_M0e_->setFocus(Qt::OtherFocusReason);
        }
        return;
    }

    const TWyniki wyniki = analiza(s_.dane, s_.wlasnosci, s_.mns, s_.mnk);
    switch (wyniki.rodzaj) {
        case TRodzajWyniku::niesmukly:
            pokaz_pierwszy_rzad(wyniki);
            break;
        case TRodzajWyniku::smukly:
            pokaz_MNS(wyniki, s_.dane.usztywniony);
            pokaz_MNK(wyniki, s_.dane.usztywniony);
            break;
        case TRodzajWyniku::blad:
            pokaz_komunikat(QString::fromStdString(wstaw_komunikat(
                tekst(para_wzorzec_bledu, jezyk_), wyniki.komunikat)));
            break;
    }
}

QLabel* Tfrm_Kolvan::etykieta_pola(TPoleWyniku pole) const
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
            break;
    }
    return lbl_MNK_Mede_;
}

void Tfrm_Kolvan::pokaz_napisy(const std::vector<TNapis>& napisy)
{
    for (const TNapis& n : napisy) {
        napis(etykieta_pola(n.pole), n.tekst);
    }
}

void Tfrm_Kolvan::pokaz_pierwszy_rzad(const TWyniki& w)
{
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

void Tfrm_Kolvan::pokaz_metode(QLabel* naglowek, QLabel* med1, QLabel* med2,
                               QLabel* mede, const std::vector<TNapis>& napisy,
                               bool usztywniony)
{
    naglowek->show();
    med1->show();
    med2->show();
    mede->setVisible(usztywniony);  // an unbraced column has no MEde
    pokaz_napisy(napisy);
}

void Tfrm_Kolvan::pokaz_MNS(const TWyniki& w, bool usztywniony)
{
    pokaz_metode(lbl_tekst_MNS_, lbl_MNS_Med1_, lbl_MNS_Med2_, lbl_MNS_Mede_,
                 napisy_MNS(w), usztywniony);
}

void Tfrm_Kolvan::pokaz_MNK(const TWyniki& w, bool usztywniony)
{
    pokaz_metode(lbl_tekst_MNK_, lbl_MNK_Med1_, lbl_MNK_Med2_, lbl_MNK_Mede_,
                 napisy_MNK(w), usztywniony);
}

}  // namespace kolvan
