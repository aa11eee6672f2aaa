// The report of the last run.

#include "raport/raport.h"

#include <QFileInfo>
#include <QPushButton>
#include <QTextDocument>

#include "language/teksty_dodatkowe.h"
#include "przebieg/przebieg.h"
#include "window/model_kombinacji.h"
#include "window/panel_wynikow.h"
#include "window/rachunek_kombinacji.h"
#include "window/raport_okno.h"
#include "window/unt_kolvan.h"

namespace kolvan {

void Tfrm_Kolvan::zmiana_wejscia()
{
    // Numbers of another input are no longer shown (typing, a dialog's
    // OK, a load: every change of a text, an option or the tab).
    wyniki_->wyczysc();
    raport_mozliwy_ = false;
    nosnosc_mozliwa_ = false;
    // The rows' results too, unless only the current row's loads are being
    // put into the fields.
    if (!w_lustrze_kombinacji_) {
        rachunek_kombinacji_->przerwij();
        kombinacje_->wyczysc_wyniki();
        stan_kombinacji_ = TStanKombinacji::brak;
        przebieg_kombinacji_.reset();
    }
    odswiez_przyciski_wynikow();
    ustaw_kolumny_kombinacji();
}

void Tfrm_Kolvan::odswiez_przyciski_wynikow()
{
    // While the rows run, what would be shown is not yet the column's.
    const bool w_toku = stan_kombinacji_ == TStanKombinacji::w_toku;
    btn_Raport_->setEnabled(raport_mozliwy_ && !w_toku);
    btn_Nosnosc_->setEnabled(nosnosc_mozliwa_ && !w_toku);
}

const TPrzebieg* Tfrm_Kolvan::przebieg_w_jezyku()
{
    // Its messages are in the language of the Calculate; after a change of
    // language the same input is run again for the texts of the new one.
    if (przebieg_ && przebieg_->jezyk != jezyk_) {
        przebieg_ =
            przebieg_stanu(przebieg_->wejscie, jezyk_, opcje_obliczen());
    }
    return przebieg_ ? &*przebieg_ : nullptr;
}

std::shared_ptr<const TPrzebieg> Tfrm_Kolvan::przebieg_raportu()
{
    const TPrzebieg* ostatni = przebieg_w_jezyku();
    if (ostatni == nullptr) {
        return nullptr;
    }
    auto p = std::make_shared<TPrzebieg>(*ostatni);
    if (pelzanie_okna_) {
        p->pelzanie = pelzanie_okna_->wynik;
    }
    // The rows' run goes with the fields' (the current row's), as
    // przebieg_stanu gives both to kolvan-cli (a change of language runs
    // the rows again); a cancelled one is said so.
    if (stan_kombinacji_ == TStanKombinacji::gotowe) {
        p->kombinacje = przebieg_kombinacji_;
    } else if (stan_kombinacji_ == TStanKombinacji::przerwane) {
        auto k = std::make_shared<TPrzebiegKombinacji>();
        k->przerwany = true;
        p->kombinacje = std::move(k);
    }
    return p;
}

// The run of the last Calculate: the button is enabled only while the
// input has not changed since.
void Tfrm_Kolvan::btn_Raport_Click()
{
    std::shared_ptr<const TPrzebieg> przebieg = przebieg_raportu();
    if (przebieg == nullptr) {
        return;
    }
    sfd_Raport_.tytul =
        tekst_raportu("Zapisywanie raportu", "Saving the report", jezyk_);
    sfd_Raport_.przycisk =
        QString::fromUtf8(tekst(para_przycisk_zapisu, jezyk_));
    folder_.ustaw(sfd_Raport_);
    auto* okno =
        new TOknoRaportu(std::move(przebieg), jezyk_, sfd_Raport_, this);
    // A PDF saved from the report moves the dialogs' folder there too.
    connect(okno, &QDialog::finished, this, [this] {
        if (QFileInfo(sfd_Raport_.nazwa).isAbsolute()) {
            folder_.zapamietaj(sfd_Raport_.nazwa);
        }
    });
    okno->open();
}

}  // namespace kolvan
