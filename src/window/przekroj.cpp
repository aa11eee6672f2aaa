// The section picture: the refresh that brings the picture's geometry in
// line with the fields, and its drawing on an exposure.

#include <QMetaObject>
#include <stdexcept>

#include "window/obsluga_bledu.h"
#include "window/panel_przekroju.h"
#include "window/panel_stali.h"
#include "window/unt_kolvan.h"

namespace kolvan {

void Tfrm_Kolvan::inicjuj_rysunek()
{
    przekroj_->inicjuj(teksty_danych());
}

void Tfrm_Kolvan::odswiez_przekroj()
{
    w_odswiezaniu_ = true;
    struct Koniec {
        bool& flaga;
        ~Koniec() { flaga = false; }
    } koniec{w_odswiezaniu_};

    stal_->pokaz_wiersze();
    przekroj_->odswiez(teksty_danych(), ksztalt());
}

// The count changed (its up-down, an arrow key, a load): the rows and the
// picture follow.
void Tfrm_Kolvan::lbe_licz_pret_Change()
{
    odswiez_przekroj();
}

void Tfrm_Kolvan::upd_licz_pret_Click()
{
    wyczysc_wyniki();
}

void Tfrm_Kolvan::rysuj_zapisany_ksztalt()
{
    przekroj_->rysuj_zapisany(teksty_danych(), ksztalt());
}

// The window itself was exposed: shown, uncovered, restored, or a box over
// it closed. A control's own repaint (a typed character, the cursor blink,
// a hover highlight, a pressed button) is no exposure and runs nothing
// here, so a half-typed value is never drawn or reported while typing.
// A failure is reported once for the same input: the message box that
// reports it exposes the window again when it closes, and must not bring
// the failure back.
void Tfrm_Kolvan::FormPaint()
{
    if (w_odswiezaniu_) {
        return;
    }
    const std::string poprzedni = przekroj_->ostatni_blad();
    try {
        odswiez_przekroj();
    } catch (const std::exception& blad) {
        if (przekroj_->ostatni_blad() != poprzedni) {
            // Not from inside the exposure: the box opens right after.
            const std::string komunikat = blad.what();
            QMetaObject::invokeMethod(
                this,
                [this, komunikat] {
                    obsluga_bledow().Obsluga_Bledu(
                        this, std::runtime_error(komunikat));
                },
                Qt::QueuedConnection);
        }
    }
}

}  // namespace kolvan
