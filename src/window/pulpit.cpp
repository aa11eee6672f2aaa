// What users of a desktop expect of the window: keyboard shortcuts for the
// buttons they use most, and a data file dropped onto it is loaded.

#include <QPushButton>

#include "language/teksty_dodatkowe.h"
#include "window/skroty.h"
#include "window/unt_kolvan.h"
#include "window/upuszczanie.h"

namespace kolvan {

void Tfrm_Kolvan::przygotuj_pulpit()
{
    skroty_ = new TSkroty(this);
    skroty_->dodaj(btn_Wczytaj_, {QKeySequence(Qt::CTRL | Qt::Key_O)},
                   para_podpowiedz_wczytaj, jezyk_);
    skroty_->dodaj(btn_Zapisz_, {QKeySequence(Qt::CTRL | Qt::Key_S)},
                   para_podpowiedz_zapisz, jezyk_);
    skroty_->dodaj(btn_Obliczenia_,
                   {QKeySequence(Qt::Key_F9), ctrl_return, ctrl_enter},
                   para_podpowiedz_obliczenia, jezyk_);
    // Only while the report is enabled, that is while the panel shows the
    // last run.
    skroty_->dodaj(btn_Raport_, {QKeySequence(Qt::CTRL | Qt::Key_P)},
                   para_podpowiedz_raportu, jezyk_);

    auto* upuszczanie = new TUpuszczanie(
        this, [this](const TSciezka& plik) { wczytaj(plik); },
        [this] { return jezyk_; });
    upuszczanie->obejmij_okno();
}

}  // namespace kolvan
