// The N–M diagram of the last run.

#include <QPushButton>

#include "przebieg/przebieg.h"
#include "window/nosnosc_okno.h"
#include "window/unt_kolvan.h"

namespace kolvan {

// As for the report, the run of the last Calculate.
void Tfrm_Kolvan::btn_Nosnosc_Click()
{
    const TPrzebieg* przebieg = przebieg_w_jezyku();
    if (przebieg == nullptr) {
        return;
    }
    if (okno_nosnosci_ == nullptr) {
        okno_nosnosci_ =
            new TOknoNosnosci(sfd_NosnoscPng_, sfd_NosnoscSvg_, this);
    }
    folder_.ustaw(sfd_NosnoscPng_);
    folder_.ustaw(sfd_NosnoscSvg_);
    okno_nosnosci_->pokaz(*przebieg, jezyk_);
    okno_nosnosci_->show();
    okno_nosnosci_->raise();
}

void Tfrm_Kolvan::nosnosc_po_obliczeniach()
{
    btn_Nosnosc_->setEnabled(true);
    if (przebieg_ && okno_nosnosci_ != nullptr && okno_nosnosci_->isVisible()) {
        okno_nosnosci_->pokaz(*przebieg_w_jezyku(), jezyk_);
    }
}

}  // namespace kolvan
