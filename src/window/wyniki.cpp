// Calculate and the results panel.

#include <QLineEdit>
#include <QPushButton>
#include <exception>
#include <stdexcept>

#include "pola/odrzucenia.h"
#include "przebieg/przebieg.h"
#include "window/kierunek_y_okno.h"
#include "window/komunikaty.h"
#include "window/kontrolki.h"
#include "window/panel_stali.h"
#include "window/panel_wynikow.h"
#include "window/unt_kolvan.h"

namespace kolvan {

void Tfrm_Kolvan::btn_Obliczenia_Click()
{
    // Whatever the outcome, the report can show it (the steps reached and
    // the message where the run stopped) until the input changes; with
    // load combinations, once they have been computed.
    raport_mozliwy_ = true;
    odswiez_przyciski_wynikow();

    // The picture is redrawn from the fields before the run. The run
    // checks the same texts and, when it refuses them, says which field to
    // mend: its message stands for the drawing's failure, which is held
    // (the exposure after the message box reports it no more). A failure
    // of the drawing on input the run accepts goes to the
    // application-wide handler as it is.
    std::exception_ptr blad_rysunku;
    try {
        odswiez_przekroj();
    } catch (...) {
        blad_rysunku = std::current_exception();
    }
    // The fields' run (the current row's) here; every row's off the
    // window's thread, its results shown in the dialog of combinations.
    const TStanWejscia stan = stan_wejscia();
    przebieg_ = przebieg_stanu(stan, jezyk_, opcje_obliczen());
    oblicz_kombinacje(stan);
    if (blad_rysunku && przebieg_->rodzaj != TRodzajPrzebiegu::odrzucenie) {
        std::rethrow_exception(blad_rysunku);
    }
    pokaz_przebieg(*przebieg_);
}

TOpcjePrzebiegu Tfrm_Kolvan::opcje_obliczen()
{
    TOpcjePrzebiegu opcje;
    opcje.kombinacje = false;
    return opcje;
}

QLineEdit* Tfrm_Kolvan::pole_odrzucenia(const TOdrzucenie& o)
{
    // A refusal about y opens the dialog about y, where its field is.
    QWidget* okno = this;
    if (o.kierunek_y) {
        okno = otworz_kierunek_y();
    }
    if (const char* kontrolka = kontrolka_odrzucenia(o)) {
        return okno->findChild<QLineEdit*>(QString::fromLatin1(kontrolka));
    }
    return o.pret > 0 ? stal_->odslon_pole_preta(o.pret, o.kolumna) : nullptr;
}

void Tfrm_Kolvan::pokaz_przebieg(const TPrzebieg& p)
{
    wyniki_->pokaz_smuklosc(p.wlasnosci.lambda, p.wlasnosci.lambda_lim);
    wyniki_->pokaz_ostrzezenia(p.ostrzezenia);
    wyniki_->pokaz_dwukierunkowe(
        p.dwukierunkowe
            ? std::optional(stan_dwukierunkowy(*p.dwukierunkowe, p.jezyk))
            : std::nullopt);
    switch (p.rodzaj) {
        case TRodzajPrzebiegu::niesmukly:
            wyniki_->pokaz_pierwszy_rzad(p.wyniki);
            break;
        case TRodzajPrzebiegu::smukly:
            wyniki_->pokaz_metody(p.wyniki, p.usztywniony);
            break;
        case TRodzajPrzebiegu::blad:
            // What the method that finished gave stands under its heading,
            // the reason of the one that stopped under its own; the box
            // says why.
            wyniki_->pokaz_metody(p.wyniki, p.usztywniony);
            pokaz_komunikat(QString::fromStdString(p.komunikat));
            break;
        case TRodzajPrzebiegu::odrzucenie: {
            pokaz_komunikat(QString::fromStdString(p.komunikat));
            // The field to mend, its text selected for typing over: one
            // about y in its dialog.
            if (QLineEdit* pole =
                    p.odrzucenie ? pole_odrzucenia(*p.odrzucenie) : nullptr) {
                pole->setFocus(Qt::OtherFocusReason);
                pole->selectAll();
            }
            break;
        }
        case TRodzajPrzebiegu::wyjatek:
            // An error of reading the input or of the analysis before its
            // methods: the application-wide handler shows it, and the panel
            // stays as it was.
            throw std::runtime_error(p.komunikat_bledu);
    }
}

}  // namespace kolvan
