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
    btn_Raport_->setEnabled(false);
    btn_Nosnosc_->setEnabled(false);
    // The rows' results too, unless only the current row's loads are being
    // put into the fields.
    if (!w_lustrze_kombinacji_) {
        rachunek_kombinacji_->przerwij();
        kombinacje_->wyczysc_wyniki();
    }
    ustaw_kolumny_kombinacji();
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

// The run of the last Calculate: the button is enabled only while the
// input has not changed since.
void Tfrm_Kolvan::btn_Raport_Click()
{
    const TPrzebieg* ostatni = przebieg_w_jezyku();
    if (ostatni == nullptr) {
        return;
    }
    TPrzebieg przebieg = *ostatni;
    if (pelzanie_okna_) {
        przebieg.pelzanie = pelzanie_okna_->wynik;
    }
    sfd_Raport_.tytul =
        tekst_raportu("Zapisywanie raportu", "Saving the report", jezyk_);
    sfd_Raport_.przycisk =
        QString::fromUtf8(tekst(para_przycisk_zapisu, jezyk_));
    folder_.ustaw(sfd_Raport_);
    auto* okno =
        new TOknoRaportu(dokument_raportu(przebieg), jezyk_, sfd_Raport_, this);
    // A PDF saved from the report moves the dialogs' folder there too.
    connect(okno, &QDialog::finished, this, [this] {
        if (QFileInfo(sfd_Raport_.nazwa).isAbsolute()) {
            folder_.zapamietaj(sfd_Raport_.nazwa);
        }
    });
    okno->open();
}

}  // namespace kolvan
