// Saving the input to a data file and loading it back.

#include <QCheckBox>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <algorithm>
#include <exception>
#include <optional>

#include "analysis/skladnia.h"
#include "datafile/czytaj_dane.h"
#include "datafile/plik_danych.h"
#include "datafile/uklad_pliku.h"
#include "datafile/zastosuj.h"
#include "language/teksty_dodatkowe.h"
#include "window/dialogi.h"
#include "window/kontrolki.h"
#include "window/unt_kolvan.h"

namespace kolvan {

TStanWejscia Tfrm_Kolvan::stan_wejscia() const
{
    TStanWejscia stan;
    // The shape is the active tab's; the column is braced unless
    // "nieusztywniony" is chosen.
    stan.ksztalt = static_cast<std::uint8_t>(pgc_Zakladki_->currentIndex());
    stan.usztywniony = !rdb_Nieusztywn_->isChecked();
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
    // Whatever filter is chosen, the file is written as a data file; a
    // failure leaves any earlier file under that name as it was.
    zapisz_plik(sfd_Zapisz_.nazwa, stan_wejscia(), jezyk_);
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
    // nothing in the window.
    pokaz_stan(wczytaj_stan(sciezka, stan_wejscia(), jezyk_));
}

void Tfrm_Kolvan::zastosuj_plik(const TPlikDanych& plik)
{
    TStanWejscia stan = stan_wejscia();
    zastosuj(plik, stan);
    pokaz_stan(stan);
}

void Tfrm_Kolvan::pokaz_stan(const TStanWejscia& stan)
{
    const TTekstyDanych& t = stan.teksty;
    s_.dane.przekroj.ksztalt = stan.ksztalt;
    // A creep coefficient put in is the input's, not the Annex B dialog's.
    pelzanie_okna_.reset();

    // The options go through their controls, so that their handlers run
    // exactly as for the user's clicks (a choice already made stays as it
    // is, without a click).
    if (stan.usztywniony) {
        rdb_Usztywn_->setChecked(true);
    } else {
        rdb_Nieusztywn_->setChecked(true);
    }
    bez_obc_poprz_ = t.bez_obc_poprz;
    chb_M0e_->setChecked(t.bez_obc_poprz);
    k1k2_podane_ = t.k1k2_podane;
    chb_K1_K2_->setChecked(t.k1k2_podane);

    // The 20 texts, after the k1, k2 box: its handler writes "0,1" into
    // the two theta/k fields, and the state's texts replace it.
    for (const TPoleWejscia& p : pola_linii) {
        findChild<QLineEdit*>(QString::fromLatin1(p.kontrolka))
            ->setText(QString::fromStdString(t.*p.tekst));
    }

    // The count: the up-down keeps it within 1 to 50. Its change would
    // redraw the half-shown input; the refresh below draws it all.
    const std::optional<int> licz_pret = odczytaj_calkowita(t.licz_pret);
    {
        const QSignalBlocker bez_odswiezania(lbe_licz_pret_);
        if (licz_pret) {
            upd_licz_pret_->ustaw_pozycje(*licz_pret);
        } else {
            lbe_licz_pret_->setText(QString::fromStdString(t.licz_pret));
        }
    }
    // The rows up to the count, and any other row whose text differs.
    const std::size_t wierszy = static_cast<std::size_t>(
        std::clamp(licz_pret.value_or(0), 0, maks_pretow));
    for (std::size_t i = 0; i < t.prety.size(); ++i) {
        const std::array<const std::string*, 3> teksty{
            &t.prety[i].x, &t.prety[i].y, &t.prety[i].pole};
        for (std::size_t k = 0; k < teksty.size(); ++k) {
            const QString tekst_pola = QString::fromStdString(*teksty[k]);
            if (i < wierszy || pola_pretow[i][k]->text() != tekst_pola) {
                pola_pretow[i][k]->setText(tekst_pola);
            }
        }
    }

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
