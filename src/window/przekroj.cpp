// The section picture: the refresh that brings the picture's geometry in
// line with the fields, and its drawing on an exposure.

#include <QLineEdit>
#include <QMetaObject>
#include <exception>
#include <stdexcept>

#include "analysis/bledy.h"
#include "przebieg/przebieg.h"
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
    try {
        przekroj_->odswiez(teksty_danych(), ksztalt());
    } catch (const std::exception&) {
        // A picture that cannot be drawn from the fields: the field to mend,
        // as Calculate would name it, rather than the drawing's arithmetic.
        if (auto komunikat = odrzucenie_przekroju(stan_wejscia(), jezyk_)) {
            throw BladOdrzucenia(*komunikat);
        }
        throw;
    }
}

// The count changed (its up-down, an arrow key, typing): the rows and the
// picture follow a count of 1 to 50; a count still being typed (empty)
// changes nothing yet.
void Tfrm_Kolvan::lbe_licz_pret_Change()
{
    if (liczba_pretow(stal_->licznik()->text())) {
        odswiez_przekroj();
    }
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
    } catch (const std::exception&) {
        if (przekroj_->ostatni_blad() != poprzedni) {
            // Not from inside the exposure: the box opens right after.
            QMetaObject::invokeMethod(
                this,
                [this, blad = std::current_exception()] {
                    bezpiecznie(this, [&] { std::rethrow_exception(blad); });
                },
                Qt::QueuedConnection);
        }
    }
}

}  // namespace kolvan
