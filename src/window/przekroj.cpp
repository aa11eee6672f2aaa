// The section picture: the refresh that brings the stored geometry in line
// with the fields, and its drawing.

#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <stdexcept>

#include "analysis/przekroj.h"
#include "analysis/skladnia.h"
#include "window/kontrolki.h"
#include "window/obsluga_bledu.h"
#include "window/unt_kolvan.h"

namespace kolvan {

void Tfrm_Kolvan::inicjuj_rysunek()
{
    s_.dane.usztywniony = true;
    s_.dane.przekroj.ksztalt = ksztalt_prostokat;
    // TODO(drawing): start-up values of the drawing state.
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
    try {
        // TODO(drawing): store the active shape's dimensions, e_c, draw.
        ostatni_blad_rysowania_.clear();
    } catch (const std::exception& blad) {
        ostatni_blad_rysowania_ = podpis_rysowania() + blad.what();
        throw;
    }
}

void Tfrm_Kolvan::rysuj_zapisany_ksztalt()
{
    // TODO(drawing)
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

void Tfrm_Kolvan::paintEvent(QPaintEvent* zdarzenie)
{
    QWidget::paintEvent(zdarzenie);
    FormPaint();
}

// Every paint of the window refreshes the section. A failure is reported
// once for the same input: the message box that reports it repaints the
// window when it closes, and must not bring the failure back.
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
            // Not from inside the paint event: the box opens right after.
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
