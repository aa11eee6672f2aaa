// The report of the last run.

#include "raport/raport.h"

#include <QPushButton>
#include <QTextDocument>

#include "przebieg/przebieg.h"
#include "window/raport_okno.h"
#include "window/unt_kolvan.h"

namespace kolvan {

void Tfrm_Kolvan::zmiana_wejscia()
{
    btn_Raport_->setEnabled(false);
}

// The run is computed again from the input, which has not changed since
// the last Calculate: the same values, with every step it reached.
void Tfrm_Kolvan::btn_Raport_Click()
{
    TPrzebieg przebieg = przebieg_stanu(stan_wejscia(), jezyk_);
    if (pelzanie_okna_) {
        przebieg.pelzanie = pelzanie_okna_->wynik;
    }
    sfd_Raport_.tytul =
        tekst_raportu("Zapisywanie raportu", "Saving the report", jezyk_);
    auto* okno =
        new TOknoRaportu(dokument_raportu(przebieg), jezyk_, sfd_Raport_, this);
    okno->open();
}

}  // namespace kolvan
