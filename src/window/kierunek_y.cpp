// Bending about both axes: the dialog of the inputs about y behind the
// button beside the switch, opened also on a refused field about y.

#include <QPushButton>

#include "pola/pola_wejscia.h"
#include "window/kierunek_y_okno.h"
#include "window/panel_danych.h"
#include "window/unt_kolvan.h"

namespace kolvan {

void Tfrm_Kolvan::bt_kierunek_y_Click()
{
    otworz_kierunek_y();
}

TOknoKierunkuY* Tfrm_Kolvan::otworz_kierunek_y()
{
    auto* okno = new TOknoKierunkuY(dane_->kierunek_y(), jezyk_, this);
    connect(okno, &QDialog::accepted, this,
            [this, okno] { dane_->ustaw_kierunek_y(okno->wynik()); });
    okno->open();
    return okno;
}

}  // namespace kolvan
