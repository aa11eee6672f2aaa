// The creep coefficient of EN 1992-1-1 Annex B: the dialog behind the small
// button beside "wsp. pełzania", and what the window remembers of it.

#include <QPushButton>

#include "window/kontrolki.h"
#include "window/panel_danych.h"
#include "window/pelzanie_okno.h"
#include "window/unt_kolvan.h"

namespace kolvan {

void Tfrm_Kolvan::btn_Pelzanie_Click()
{
    auto* okno =
        new TOknoPelzania(static_cast<std::uint8_t>(ksztalt()), teksty_danych(),
                          dane_pelzania_, jezyk_, this);
    connect(okno, &QDialog::accepted, this, [this, okno] {
        if (okno->wynik()) {
            przyjmij_pelzanie(*okno->wynik());
        }
    });
    okno->open();
}

// Writes the value and remembers where it came from; the write itself
// forgets an earlier dialog's value (zmiana_pelzania) before the new one
// is kept.
void Tfrm_Kolvan::przyjmij_pelzanie(const TPelzanieOkna& wynik)
{
    dane_->pole_pelzania()->setText(wynik.tekst);
    pelzanie_okna_ = wynik;
    dane_pelzania_ = wynik.dane;
}

void Tfrm_Kolvan::zmiana_pelzania()
{
    pelzanie_okna_.reset();
}

}  // namespace kolvan
