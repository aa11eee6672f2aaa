// The section picture: the refresh that brings the stored geometry in line
// with the fields, and its drawing.

#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <stdexcept>

#include "analysis/skladnia.h"
#include "drawing/ksztalty.h"
#include "drawing/odswiez.h"
#include "drawing/prety.h"
#include "drawing/qt/plotno_qt.h"
#include "pola/pola_wejscia.h"
#include "window/kontrolki.h"
#include "window/obsluga_bledu.h"
#include "window/unt_kolvan.h"

namespace kolvan {

void Tfrm_Kolvan::inicjuj_rysunek()
{
    kolvan::inicjuj_rysunek(teksty_danych(), pola_wymiarow, s_.dane, rysunek_);
}

void Tfrm_Kolvan::odswiez_przekroj()
{
    w_odswiezaniu_ = true;
    struct Koniec {
        bool& flaga;
        ~Koniec() { flaga = false; }
    } koniec{w_odswiezaniu_};

    const int n =
        odczytaj_calkowita(lbe_licz_pret_->text().toStdString()).value_or(4);
    pokaz_wiersze_pretow(n);
    // What is drawn before an error stays drawn and is shown.
    struct Pokaz {
        QWidget* obraz;
        ~Pokaz() { obraz->update(); }
    } pokaz{img_Przekroj_};
    try {
        TPlotnoQt plotno(img_Przekroj_->bitmapa());
        odswiez_rysunek(teksty_danych(), pola_wymiarow, s_.dane.przekroj,
                        s_.wlasnosci.e_c, rysunek_, plotno);
        ostatni_blad_rysowania_.clear();
    } catch (const std::exception& blad) {
        ostatni_blad_rysowania_ = podpis_rysowania() + blad.what();
        throw;
    }
}

void Tfrm_Kolvan::rysuj_zapisany_ksztalt()
{
    struct Pokaz {
        QWidget* obraz;
        ~Pokaz() { obraz->update(); }
    } pokaz{img_Przekroj_};
    const TTekstyDanych teksty = teksty_danych();
    TPlotnoQt plotno(img_Przekroj_->bitmapa());
    rysuj_przekroj(s_.dane.przekroj, teksty_pretow(teksty), rysunek_, plotno);
}

std::string Tfrm_Kolvan::podpis_rysowania() const
{
    const TTekstyDanych t = teksty_danych();
    std::string podpis = std::to_string(s_.dane.przekroj.ksztalt);
    for (const std::string* tekst :
         {&t.bd1, &t.bd2, &t.bs, &t.h, &t.t1, &t.t2, &t.r, &t.licz_pret}) {
        podpis += '\x1f';
        podpis += *tekst;
    }
    for (const TTekstyPreta& p : t.prety) {
        podpis += '\x1f' + p.x + '\x1f' + p.y + '\x1f' + p.pole;
    }
    return podpis + '\x1e';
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
    const std::string poprzedni = ostatni_blad_rysowania_;
    try {
        odswiez_przekroj();
    } catch (const std::exception& blad) {
        if (ostatni_blad_rysowania_ != poprzedni) {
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
