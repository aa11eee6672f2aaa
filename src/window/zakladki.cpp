// The four section shape tabs: one set of panels moved onto the active
// sheet, the concrete panel showing the shape's dimension fields.

#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

#include "window/panel_betonu.h"
#include "window/panel_stali.h"
#include "window/panel_usztywnienia.h"
#include "window/unt_kolvan.h"

namespace kolvan {

void Tfrm_Kolvan::ustaw_zakladke(int indeks)
{
    // The page control raises its change event only for the user's choice.
    zmiana_zakladki_programowa_ = true;
    pgc_Zakladki_->setCurrentIndex(indeks);
    zmiana_zakladki_programowa_ = false;
}

int Tfrm_Kolvan::ksztalt() const
{
    return pgc_Zakladki_->currentIndex();
}

void Tfrm_Kolvan::pgc_Zakladki_Change()
{
    wyczysc_wyniki();

    const int aktywna = pgc_Zakladki_->currentIndex();
    for (std::size_t i = 0; i < arkusze_.size(); ++i) {
        arkusze_[i]->setProperty("podswietlona", false);
    }
    arkusze_[aktywna]->setProperty("podswietlona", true);
    for (int i = 0; i < pgc_Zakladki_->count(); ++i) {
        pgc_Zakladki_->tabBar()->setTabTextColor(
            i, i == aktywna ? QColor(0, 0, 160) : QColor());
    }

    QWidget* arkusz = arkusze_[aktywna];
    for (QWidget* w : std::initializer_list<QWidget*>{
             beton_, stal_, usztywnienie_, btn_Wczytaj_, btn_Zapisz_}) {
        if (w->parentWidget() != arkusz) {
            w->setParent(arkusz);
            w->show();
        }
    }
    beton_->ustaw_ksztalt(aktywna);
    // The new shape is drawn at once from the dimensions last stored; the
    // fields are read again only by the next full refresh.
    rysuj_zapisany_ksztalt();
}

}  // namespace kolvan
