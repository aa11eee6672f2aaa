// The N–M diagram of the last run.

#include <QPushButton>

#include "przebieg/przebieg.h"
#include "raport/przebieg_wykresow.h"
#include "window/nosnosc_okno.h"
#include "window/unt_kolvan.h"

namespace kolvan {

// As for the report, the run of the last Calculate; with load
// combinations the governing one's, named over the charts.
void Tfrm_Kolvan::btn_Nosnosc_Click()
{
    if (przebieg_w_jezyku() == nullptr) {
        return;
    }
    if (okno_nosnosci_ == nullptr) {
        okno_nosnosci_ =
            new TOknoNosnosci(sfd_NosnoscPng_, sfd_NosnoscSvg_, this);
    }
    folder_.ustaw(sfd_NosnoscPng_);
    folder_.ustaw(sfd_NosnoscSvg_);
    odswiez_nosnosc();
    okno_nosnosci_->show();
    okno_nosnosci_->raise();
}

void Tfrm_Kolvan::odswiez_nosnosc()
{
    const std::shared_ptr<const TPrzebieg> p = przebieg_raportu();
    if (p == nullptr || okno_nosnosci_ == nullptr) {
        return;
    }
    const TPrzebiegWykresow w = przebieg_wykresow(*p);
    okno_nosnosci_->pokaz(w.przebieg, jezyk_, QString::fromStdString(w.opis));
}

// The open diagram follows each Calculate; while the combinations run it
// waits for them.
void Tfrm_Kolvan::nosnosc_po_obliczeniach()
{
    nosnosc_mozliwa_ = true;
    odswiez_przyciski_wynikow();
    if (stan_kombinacji_ != TStanKombinacji::w_toku &&
        okno_nosnosci_ != nullptr && okno_nosnosci_->isVisible()) {
        odswiez_nosnosc();
    }
}

}  // namespace kolvan
