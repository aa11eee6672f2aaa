/*
 * Builds the concrete panel with its fck field, partial-factor field and dimension fields. Every
 * field is listed in pola_, through which czytaj and pokaz move the texts to and from
 * TTekstyDanych using the shared helpers. A click detector parented to the panel watches every
 * field and forwards clicks as pole_klikniete. ustaw_kształt picks which dimension fields are
 * visible and recaptions the shared ones, and zastosuj_jezyk retranslates the title and the
 * factor's caption.
 */
#include "window/panel_betonu.h"

#include <QLabel>

#include "window/budowa_kontrolek.h"
#include "window/kontrolki.h"

namespace kolvan {

TPanelBetonu::TPanelBetonu(QWidget* rodzic)
    : QFrame(rodzic), czujnik_(new TCzujnikKlikniec(this))
{
    ustaw_ramke(this, "pnl_Beton_", 3, 6, 110, 420);
    lbl_Beton_ = nowy_tytul("lbl_Beton_", para_beton, this, 38, 8);
    // fck and the partial factor are outside every shape's list in ustaw_ksztalt, so no shape ever
    // hides them.
    lbe_fck_ = nowa_edycja(&TTekstyDanych::fck, this, 15, 45);
    lbe_wsp_ = nowa_edycja(&TTekstyDanych::wsp, this, 15, 90);
    lbe_bd1_ = nowa_edycja(&TTekstyDanych::bd1, this, 15, 145);
    lbe_h_ = nowa_edycja(&TTekstyDanych::h, this, 15, 192);
    lbe_bs_ = nowa_edycja(&TTekstyDanych::bs, this, 15, 240);
    lbe_t1_ = nowa_edycja(&TTekstyDanych::t1, this, 15, 288);
    lbe_bd2_ = nowa_edycja(&TTekstyDanych::bd2, this, 15, 336);
    lbe_t2_ = nowa_edycja(&TTekstyDanych::t2, this, 15, 384);
    // The radius takes the first dimension slot: only the circle shows it.
    lbe_r_ = nowa_edycja(&TTekstyDanych::r, this, 15, 145);
    // Each member pointer of TTekstyDanych is paired with its field; czytaj_pola and pokaz_pola
    // walk only this list, so a field left out here is neither read nor shown.
    pola_ = {{&TTekstyDanych::fck, lbe_fck_}, {&TTekstyDanych::wsp, lbe_wsp_},
             {&TTekstyDanych::bd1, lbe_bd1_}, {&TTekstyDanych::h, lbe_h_},
             {&TTekstyDanych::bs, lbe_bs_},   {&TTekstyDanych::t1, lbe_t1_},
             {&TTekstyDanych::bd2, lbe_bd2_}, {&TTekstyDanych::t2, lbe_t2_},
             {&TTekstyDanych::r, lbe_r_}};
    for (const TPoleEdycji& p : pola_) {
        czujnik_->obserwuj(p.edycja);
    }
    connect(czujnik_, &TCzujnikKlikniec::klikniecie, this,
            &TPanelBetonu::pole_klikniete);
    // Opens as a rectangle: bd1 captioned "b", h shown, the flange fields and r hidden.
    ustaw_ksztalt(ksztalt_prostokat);
}

void TPanelBetonu::czytaj(TTekstyDanych& t) const
{
    czytaj_pola(pola_, t);
}

void TPanelBetonu::pokaz(const TTekstyDanych& t)
{
    pokaz_pola(pola_, t);
}

void TPanelBetonu::ustaw_ksztalt(int ksztalt)
{
    const auto pokaz = [](std::initializer_list<TEdycjaZEtykieta*> widoczne,
                          std::initializer_list<TEdycjaZEtykieta*> ukryte) {
        for (TEdycjaZEtykieta* e : widoczne) {
            e->show();
        }
        for (TEdycjaZEtykieta* e : ukryte) {
            e->hide();
        }
    };
    // bd1 and t1 serve several shapes and are recaptioned for each one. Every value other than 0,
    // 1 and 2 falls to the default and shows r alone, which is placed exactly over bd1 (y = 145),
    // so the two never show at the same time. The rectangle case leaves t1's caption as it was
    // because t1 is hidden then.
    switch (ksztalt) {
        case ksztalt_prostokat:
            lbe_bd1_->ustaw_podpis(QStringLiteral("b [m]"));
            pokaz({lbe_bd1_, lbe_h_},
                  {lbe_bs_, lbe_t1_, lbe_bd2_, lbe_t2_, lbe_r_});
            break;
        case ksztalt_teownik:
            lbe_bd1_->ustaw_podpis(QStringLiteral("bd [m]"));
            lbe_t1_->ustaw_podpis(QStringLiteral("t [m]"));
            pokaz({lbe_bd1_, lbe_h_, lbe_bs_, lbe_t1_},
                  {lbe_bd2_, lbe_t2_, lbe_r_});
            break;
        case ksztalt_dwuteownik:
            lbe_bd1_->ustaw_podpis(QStringLiteral("bd1 [m]"));
            lbe_t1_->ustaw_podpis(QStringLiteral("t1 [m]"));
            pokaz({lbe_bd1_, lbe_h_, lbe_bs_, lbe_t1_, lbe_bd2_, lbe_t2_},
                  {lbe_r_});
            break;
        default:
            pokaz({lbe_r_},
                  {lbe_bd1_, lbe_h_, lbe_bs_, lbe_t1_, lbe_bd2_, lbe_t2_});
            break;
    }
}

void TPanelBetonu::zastosuj_jezyk(TJezyk jezyk)
{
    lbl_Beton_->setText(QString::fromUtf8(tekst(para_beton, jezyk)));
    // The label is resized to the new text before it is moved, so its width fits the language.
    lbl_Beton_->adjustSize();
    lbe_wsp_->ustaw_podpis(QString::fromUtf8(tekst(para_wsp_czesciowy, jezyk)));
    // The bold title differs in width between the languages.
    lbl_Beton_->move(jezyk == jezyk_polski ? 39 : 30, lbl_Beton_->y());
}

}  // namespace kolvan
