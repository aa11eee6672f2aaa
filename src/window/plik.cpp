// Saving the input to a data file and loading it back.

#include <QTabWidget>
#include <exception>
#include <optional>

#include "datafile/bledy_pliku.h"
#include "datafile/czytaj_dane.h"
#include "datafile/plik_danych.h"
#include "datafile/zastosuj.h"
#include "language/teksty_dodatkowe.h"
#include "window/dialogi.h"
#include "window/komunikaty.h"
#include "window/model_kombinacji.h"
#include "window/panel_betonu.h"
#include "window/panel_danych.h"
#include "window/panel_stali.h"
#include "window/panel_usztywnienia.h"
#include "window/unt_kolvan.h"

namespace kolvan {

TStanWejscia Tfrm_Kolvan::stan_wejscia() const
{
    TStanWejscia stan;
    // The shape is the active tab's; the column is braced unless
    // "nieusztywniony" is chosen.
    stan.ksztalt = static_cast<std::uint8_t>(pgc_Zakladki_->currentIndex());
    stan.usztywniony = usztywnienie_->usztywniony();
    stan.teksty = teksty_danych();
    return stan;
}

void Tfrm_Kolvan::btn_Zapisz_Click()
{
    sfd_Zapisz_.przycisk =
        QString::fromUtf8(tekst(para_przycisk_zapisu, jezyk_));
    folder_.ustaw(sfd_Zapisz_);
    if (!wybierz_plik(this, sfd_Zapisz_)) {
        return;
    }
    folder_.zapamietaj(sfd_Zapisz_.nazwa);
    zapisz(sfd_Zapisz_.nazwa);
}

void Tfrm_Kolvan::zapisz(const TSciezka& sciezka)
{
    // Whatever filter is chosen, the file is written as a data file; a
    // failure leaves any earlier file under that name as it was.
    zapisz_plik(sciezka, stan_wejscia(), jezyk_);
}

void Tfrm_Kolvan::btn_Wczytaj_Click()
{
    folder_.ustaw(ofd_Wczytaj_);
    if (!wybierz_plik(this, ofd_Wczytaj_)) {
        return;
    }
    wczytaj(ofd_Wczytaj_.nazwa);
}

void Tfrm_Kolvan::wczytaj(const TSciezka& sciezka)
{
    folder_.zapamietaj(sciezka);
    // The whole file is read and checked first: a refused file changes
    // nothing in the window. A field the file refuses for its domain (the
    // bar count) is said as Calculate says a refused field, naming the
    // line too; any other refusal goes to the application-wide handler.
    TStanWejscia stan;
    try {
        stan = wczytaj_stan(sciezka, stan_bez_kombinacji(), jezyk_);
    } catch (const BladPolaPliku& blad) {
        pokaz_komunikat(QString::fromUtf8(blad.what()));
        return;
    }
    pokaz_stan(stan);
}

void Tfrm_Kolvan::zastosuj_plik(const TPlikDanych& plik)
{
    TStanWejscia stan = stan_bez_kombinacji();
    zastosuj(plik, stan);
    pokaz_stan(stan);
}

// What a file is put onto: the window's input, but the rows of
// combinations are the file's alone.
TStanWejscia Tfrm_Kolvan::stan_bez_kombinacji() const
{
    TStanWejscia stan = stan_wejscia();
    stan.teksty.kombinacje.clear();
    return stan;
}

void Tfrm_Kolvan::pokaz_stan(const TStanWejscia& stan)
{
    // A creep coefficient put in is the input's, not the Annex B dialog's.
    pelzanie_okna_.reset();

    // The options go through their controls, so that their handlers run
    // exactly as for the user's clicks (a choice already made stays as it
    // is, without a click); then the texts, the count and the bar rows.
    // The rows first, none current while the fields take the state's
    // texts; then the row the fields show becomes current.
    kombinacje_->ustaw_wiersze(stan.teksty.kombinacje);
    usztywnienie_->ustaw(stan.usztywniony);
    dane_->pokaz(stan.teksty);
    beton_->pokaz(stan.teksty);
    stal_->pokaz(stan.teksty);
    kombinacje_->ustaw_biezacy(kombinacja_pol(stan.teksty));

    // The tab of the state's shape, its fields and drawing, then the full
    // refresh with the rows put in. A drawing error of the input is
    // reported once; the texts stay.
    ustaw_zakladke(stan.ksztalt);
    std::exception_ptr blad;
    try {
        pgc_Zakladki_Change();
    } catch (...) {
        blad = std::current_exception();
    }
    try {
        odswiez_przekroj();
    } catch (...) {
        if (!blad) {
            blad = std::current_exception();
        }
    }
    if (blad) {
        std::rethrow_exception(blad);
    }
}

}  // namespace kolvan
