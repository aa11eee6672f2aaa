// Calculate and the results panel.

#include <QPushButton>
#include <exception>
#include <stdexcept>

#include "przebieg/przebieg.h"
#include "window/komunikaty.h"
#include "window/kontrolki.h"
#include "window/panel_danych.h"
#include "window/panel_wynikow.h"
#include "window/unt_kolvan.h"

namespace kolvan {

void Tfrm_Kolvan::btn_Obliczenia_Click()
{
    // Whatever the outcome, the report can show it (the steps reached and
    // the message where the run stopped) until the input changes.
    btn_Raport_->setEnabled(true);

    // The picture is redrawn from the fields before the run; an error of
    // the redraw goes to the application-wide handler as it is, and the
    // run, which converts the same texts, stops at the same error.
    std::exception_ptr blad_rysunku;
    try {
        odswiez_przekroj();
    } catch (...) {
        blad_rysunku = std::current_exception();
    }
    przebieg_ = przebieg_stanu(stan_wejscia(), jezyk_);
    if (blad_rysunku) {
        std::rethrow_exception(blad_rysunku);
    }
    pokaz_przebieg(*przebieg_);
}

void Tfrm_Kolvan::pokaz_przebieg(const TPrzebieg& p)
{
    switch (p.rodzaj) {
        case TRodzajPrzebiegu::niesmukly:
            wyniki_->pokaz_pierwszy_rzad(p.wyniki);
            break;
        case TRodzajPrzebiegu::smukly:
            wyniki_->pokaz_metody(p.wyniki, p.usztywniony);
            break;
        case TRodzajPrzebiegu::blad:
            pokaz_komunikat(QString::fromStdString(p.komunikat));
            break;
        case TRodzajPrzebiegu::odrzucenie:
            pokaz_komunikat(QString::fromStdString(p.komunikat));
            if (p.fokus == TFokus::M0e) {
                dane_->pole_M0e()->setFocus(Qt::OtherFocusReason);
            }
            break;
        case TRodzajPrzebiegu::wyjatek:
            // An error of reading the input or of the analysis before its
            // methods: the application-wide handler shows it, and the panel
            // stays as it was.
            throw std::runtime_error(p.komunikat_bledu);
    }
}

}  // namespace kolvan
