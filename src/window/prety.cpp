// The reinforcement bar table: 50 rows created once, shown by the count.

#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>

#include "datafile/uklad_pliku.h"
#include "window/kontrolki.h"
#include "window/unt_kolvan.h"

namespace kolvan {

namespace {

constexpr int odstep_wierszy = 22;
constexpr int wysokosc_pola = 21;

}  // namespace

void Tfrm_Kolvan::utworz_wiersze_pretow()
{
    upd_licz_pret_->ustaw_maksimum(maks_pretow);
    for (int i = 1; i <= maks_pretow; ++i) {
        const int gora = odstep_wierszy * (i - 1);
        // Each control is hidden before it gets its parent, so building the
        // table draws nothing.
        auto* etykieta = new QLabel(QString::number(i));
        etykieta->hide();
        etykieta->setObjectName(QStringLiteral("lbl_pret_%1").arg(i));
        etykieta->setTextFormat(Qt::PlainText);
        etykieta->move(5, gora + 8);
        etykieta->setParent(wnetrze_pretow_);
        etykieta->adjustSize();
        etykiety_pretow[i - 1] = etykieta;
        for (int j = 1; j <= 3; ++j) {
            auto* pole = new QLineEdit(QStringLiteral("0"));
            pole->hide();
            pole->setObjectName(QStringLiteral("edt_pret_%1_%2").arg(i).arg(j));
            pole->setAlignment(Qt::AlignCenter);
            pole->setMaxLength(najdluzszy_tekst);  // what a data file holds
            pole->setGeometry(60 * (j - 1) + 30, gora + 5, 50, wysokosc_pola);
            pole->setParent(wnetrze_pretow_);
            pole->setProperty("czysci", true);
            pole->installEventFilter(this);
            connect(pole, &QLineEdit::textChanged, this,
                    &Tfrm_Kolvan::zmiana_wejscia);
            pola_pretow[i - 1][j - 1] = pole;
        }
    }
}

void Tfrm_Kolvan::pokaz_wiersze_pretow(int n)
{
    int dol = 0;  // bottom edge of the lowest shown row
    for (int i = 1; i <= maks_pretow; ++i) {
        const bool widoczny = i <= n;
        etykiety_pretow[i - 1]->setVisible(widoczny);
        for (QLineEdit* pole : pola_pretow[i - 1]) {
            pole->setVisible(widoczny);
        }
        if (widoczny) {
            dol = pola_pretow[i - 1][0]->geometry().bottom() + 1;
        }
    }
    // Hidden rows take no room in the scroll range.
    wnetrze_pretow_->resize(scb_Prety_->viewport()->width(), dol);
}

void Tfrm_Kolvan::lbe_licz_pret_Change()
{
    odswiez_przekroj();
}

void Tfrm_Kolvan::upd_licz_pret_Click()
{
    wyczysc_wyniki();
}

}  // namespace kolvan
