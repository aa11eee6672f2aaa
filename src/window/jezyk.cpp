// The window's two languages.

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "pola/pola_wejscia.h"
#include "window/kombinacje_okno.h"
#include "window/komunikaty.h"
#include "window/kontrolki.h"
#include "window/model_kombinacji.h"
#include "window/panel_betonu.h"
#include "window/panel_danych.h"
#include "window/panel_stali.h"
#include "window/panel_usztywnienia.h"
#include "window/panel_wynikow.h"
#include "window/skroty.h"
#include "window/unt_kolvan.h"
#include "window/werdykt_dwukierunkowy.h"

namespace kolvan {

void Tfrm_Kolvan::zastosuj_jezyk()
{
    // tekst gives bytes that are decoded as UTF-8 for the current jezyk_, so every text below
    // follows the language just set.
    const auto t = [this](TPara para) {
        return QString::fromUtf8(tekst(para, jezyk_));
    };

    tlumaczenia_qt_.ustaw(jezyk_);
    ustaw_tytul_aplikacji(t(para_tytul_aplikacji));
    setWindowTitle(t(para_tytul_okna));

    dane_->zastosuj_jezyk(jezyk_);
    wyniki_->zastosuj_jezyk(jezyk_);
    kombinacje_->ustaw_jezyk(jezyk_);
    // The combinations dialog is created only on its first opening, so before that there is
    // nothing to translate.
    if (okno_kombinacji_ != nullptr) {
        okno_kombinacji_->zastosuj_jezyk(jezyk_);
    }
    // Combination results worded in another language are calculated again (see
    // kombinacje_w_jezyku).
    kombinacje_w_jezyku();
    // The biaxial verdict on show, worded again in the new language.
    if (wyniki_->pokazuje_dwukierunkowe()) {
        // The run's biaxial part is checked before use; without a run in this language, the
        // verdict on show is left as it is.
        if (const TPrzebieg* p = przebieg_w_jezyku(); p && p->dwukierunkowe) {
            wyniki_->pokaz_dwukierunkowe(
                stan_dwukierunkowy(*p->dwukierunkowe, jezyk_));
        }
    }

    img_LogoDombrel_->setToolTip(t(para_podpowiedz_logo));
    skroty_->zastosuj_jezyk(jezyk_);

    beton_->zastosuj_jezyk(jezyk_);
    stal_->zastosuj_jezyk(jezyk_);
    usztywnienie_->zastosuj_jezyk(jezyk_);
    btn_Wczytaj_->setText(t(para_wczytaj));
    btn_Zapisz_->setText(t(para_zapisz));

    ustaw_podpowiedzi_pol();

    // Tab texts are set by index, so this array must follow the order in which the tabs stand.
    const TPara zakladki[] = {para_prostokat, para_teownik, para_dwuteownik,
                              para_kolo};
    for (int i = 0; i < 4; ++i) {
        pgc_Zakladki_->setTabText(i, t(zakladki[i]));
    }
}

void Tfrm_Kolvan::ustaw_podpowiedzi_pol()
{
    // Each field's hint says what it accepts (the input fields' table).
    for (const TPoleWejscia& pole : pola_wejscia) {
        // Each field is found by its object name from the input table; a name with no matching
        // line edit is skipped.
        if (auto* edycja =
                findChild<QLineEdit*>(QString::fromLatin1(pole.kontrolka))) {
            edycja->setToolTip(
                QString::fromStdString(podpowiedz_pola(pole.tekst, jezyk_)));
        }
    }
}

void Tfrm_Kolvan::img_Polski_Click()
{
    // Each flag click sets the language and then rewords every text of the window and its open
    // dialogs.
    jezyk_ = jezyk_polski;
    zastosuj_jezyk();
}

void Tfrm_Kolvan::img_English_Click()
{
    jezyk_ = jezyk_angielski;
    zastosuj_jezyk();
}

void Tfrm_Kolvan::img_LogoDombrel_Click()
{
    pokaz_komunikat(QString::fromUtf8(tekst(para_o_programie, jezyk_)));
}

}  // namespace kolvan
