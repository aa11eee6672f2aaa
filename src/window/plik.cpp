// Saving the input to a data file and loading it back.

#include <QCheckBox>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <exception>

#include "datafile/czytaj_dane.h"
#include "datafile/plik_danych.h"
#include "datafile/uklad_pliku.h"
#include "language/teksty_dodatkowe.h"
#include "window/dialogi.h"
#include "window/kontrolki.h"
#include "window/unt_kolvan.h"

namespace kolvan {

TStanWejscia Tfrm_Kolvan::stan_wejscia() const
{
    TStanWejscia stan;
    stan.ksztalt = s_.dane.przekroj.ksztalt;
    stan.usztywniony = s_.dane.usztywniony;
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
    const TPlikDanych plik = czytaj_plik(sciezka, jezyk_);
    zastosuj_plik(plik);
}

void Tfrm_Kolvan::zastosuj_plik(const TPlikDanych& plik)
{
    const int P = plik.ksztalt;
    s_.dane.przekroj.ksztalt = plik.ksztalt;
    // A loaded creep coefficient is the file's, not the Annex B dialog's.
    pelzanie_okna_.reset();

    // The options go through their controls, so that their handlers run
    // exactly as for the user's clicks.
    if (plik.usztywnienie == 0) {
        rdb_Nieusztywn_->setChecked(true);
    } else if (plik.usztywnienie == 1) {
        rdb_Usztywn_->setChecked(true);
    }
    bez_obc_poprz_ = plik.bez_obc_poprz;
    chb_M0e_->setChecked(plik.bez_obc_poprz);
    k1k2_podane_ = plik.k1k2_podane;
    chb_K1_K2_->setChecked(plik.k1k2_podane);

    // The 20 texts, after the k1, k2 box: its handler writes "0,1" into
    // the two theta/k fields, and the file's texts replace it.
    for (std::size_t i = 0; i < pola_pliku.size(); ++i) {
        findChild<QLineEdit*>(QString::fromLatin1(pola_pliku[i].kontrolka))
            ->setText(QString::fromStdString(plik.pola[i]));
    }

    // The count: the up-down keeps it within 1 to 50. Its change would
    // redraw the half-loaded input; the refresh below draws it all.
    {
        const QSignalBlocker bez_odswiezania(lbe_licz_pret_);
        upd_licz_pret_->ustaw_pozycje(plik.licz_pret);
    }
    for (std::size_t i = 0; i < plik.prety.size(); ++i) {
        pola_pretow[i][0]->setText(QString::fromStdString(plik.prety[i].x));
        pola_pretow[i][1]->setText(QString::fromStdString(plik.prety[i].y));
        pola_pretow[i][2]->setText(QString::fromStdString(plik.prety[i].pole));
    }

    // The tab of the file's shape, its fields and drawing, then the full
    // refresh with the loaded rows. A drawing error of the loaded input is
    // reported once; the loaded texts stay.
    ustaw_zakladke(P);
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
