// The four section shape tabs: one set of panels moved onto the active
// sheet, one set of dimension fields relabelled and shown per shape.

#include <QFrame>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

#include "window/kontrolki.h"
#include "window/unt_kolvan.h"

namespace kolvan {

void Tfrm_Kolvan::ustaw_zakladke(int indeks)
{
    // The page control raises its change event only for the user's choice.
    zmiana_zakladki_programowa_ = true;
    pgc_Zakladki_->setCurrentIndex(indeks);
    zmiana_zakladki_programowa_ = false;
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
             pnl_Beton_, pnl_Stal_, pnl_Usztywn_, btn_Wczytaj_, btn_Zapisz_}) {
        if (w->parentWidget() != arkusz) {
            w->setParent(arkusz);
            w->show();
        }
    }

    const auto pokaz = [](std::initializer_list<TEdycjaZEtykieta*> widoczne,
                          std::initializer_list<TEdycjaZEtykieta*> ukryte) {
        for (TEdycjaZEtykieta* e : widoczne) {
            e->show();
        }
        for (TEdycjaZEtykieta* e : ukryte) {
            e->hide();
        }
    };
    switch (aktywna) {
        case ksztalt_prostokat:
            s_.dane.przekroj.ksztalt = ksztalt_prostokat;
            lbe_bd1_->ustaw_podpis(QStringLiteral("b [m]"));
            pokaz({lbe_bd1_, lbe_h_},
                  {lbe_bs_, lbe_t1_, lbe_bd2_, lbe_t2_, lbe_r_});
            break;
        case ksztalt_teownik:
            s_.dane.przekroj.ksztalt = ksztalt_teownik;
            lbe_bd1_->ustaw_podpis(QStringLiteral("bd [m]"));
            lbe_t1_->ustaw_podpis(QStringLiteral("t [m]"));
            pokaz({lbe_bd1_, lbe_h_, lbe_bs_, lbe_t1_},
                  {lbe_bd2_, lbe_t2_, lbe_r_});
            break;
        case ksztalt_dwuteownik:
            s_.dane.przekroj.ksztalt = ksztalt_dwuteownik;
            lbe_bd1_->ustaw_podpis(QStringLiteral("bd1 [m]"));
            lbe_t1_->ustaw_podpis(QStringLiteral("t1 [m]"));
            pokaz({lbe_bd1_, lbe_h_, lbe_bs_, lbe_t1_, lbe_bd2_, lbe_t2_},
                  {lbe_r_});
            break;
        default:
            s_.dane.przekroj.ksztalt = ksztalt_kolo;
            pokaz({lbe_r_},
                  {lbe_bd1_, lbe_h_, lbe_bs_, lbe_t1_, lbe_bd2_, lbe_t2_});
            break;
    }
    // The new shape is drawn at once from the dimensions last stored; the
    // fields are read again only by the next full refresh.
    rysuj_zapisany_ksztalt();
}

}  // namespace kolvan
