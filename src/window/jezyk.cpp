// The window's two languages.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "window/komunikaty.h"
#include "window/kontrolki.h"
#include "window/skroty.h"
#include "window/unt_kolvan.h"

namespace kolvan {

void Tfrm_Kolvan::zastosuj_jezyk()
{
    const auto t = [this](TPara para) {
        return QString::fromUtf8(tekst(para, jezyk_));
    };
    const auto napis = [](QLabel* l, const QString& tekst) {
        l->setText(tekst);
        l->adjustSize();
    };

    tlumaczenia_qt_.ustaw(jezyk_);
    ustaw_tytul_aplikacji(t(para_tytul_aplikacji));
    setWindowTitle(t(para_tytul_okna));

    btn_Obliczenia_->setText(t(para_obliczenia));
    btn_Raport_->setText(jezyk_ == jezyk_angielski ? QStringLiteral("Report")
                                                   : QStringLiteral("Raport"));
    btn_Pelzanie_->setToolTip(jezyk_ == jezyk_angielski
                                  ? QStringLiteral("Compute from Annex B")
                                  : QStringLiteral("Oblicz z załącznika B"));
    napisy_nosnosci();
    gbx_Dane_->setTitle(t(para_dane));
    gbx_Wyniki_->setTitle(t(para_wyniki));

    img_LogoDombrel_->setToolTip(t(para_podpowiedz_logo));
    skroty_->zastosuj_jezyk(jezyk_);

    napis(lbl_Beton_, t(para_beton));
    napis(lbl_Stal_, t(para_stal));
    lbe_wsp_->ustaw_podpis(t(para_wsp_czesciowy));
    lbe_licz_pret_->ustaw_podpis(t(para_liczba_pretow));
    napis(lbl_pole_, t(para_pole));
    btn_Pokaz_->setText(t(para_pokaz_przekroj));
    rdb_Usztywn_->setText(t(para_usztywniony));
    rdb_Nieusztywn_->setText(t(para_nieusztywniony));
    btn_Wczytaj_->setText(t(para_wczytaj));
    btn_Zapisz_->setText(t(para_zapisz));
    chb_K1_K2_->setText(t(para_k1_k2));
    chb_M0e_->setText(t(para_bez_obciazenia));
    lbe_pelz_->ustaw_podpis(t(para_pelzanie));
    napis(lbl_tekst_MNS_, t(para_metoda_mns));
    napis(lbl_tekst_MNK_, t(para_metoda_mnk));

    const TPara zakladki[] = {para_prostokat, para_teownik, para_dwuteownik,
                              para_kolo};
    for (int i = 0; i < 4; ++i) {
        pgc_Zakladki_->setTabText(i, t(zakladki[i]));
    }

    // The bold panel titles differ in width between the languages.
    const bool polski = jezyk_ == jezyk_polski;
    lbl_Beton_->move(polski ? 39 : 30, lbl_Beton_->y());
    lbl_Stal_->move(polski ? 119 : 116, lbl_Stal_->y());
}

void Tfrm_Kolvan::img_Polski_Click()
{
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
