#pragma once

#include <QFrame>
#include <vector>

#include "analysis/wczytaj_dane.h"
#include "language/unt_language.h"
#include "window/budowa_kontrolek.h"

class QLabel;

namespace kolvan {

class TCzujnikKlikniec;
class TEdycjaZEtykieta;

// The concrete and the section's dimensions (pnl_Beton_): fck, the partial
// factor, and the seven dimension fields of which the active shape shows
// its own, captioned for it.
class TPanelBetonu : public QFrame {
    Q_OBJECT
public:
    explicit TPanelBetonu(QWidget* rodzic = nullptr);

    // Reads the panel's texts into the input texts, leaving the others.
    void czytaj(TTekstyDanych& teksty) const;
    // Puts the panel's texts of the input texts into its fields.
    void pokaz(const TTekstyDanych& teksty);
    // The fields of the shape (0 rectangle, 1 T, 2 I, 3 circle), shown
    // and captioned for it, the others hidden.
    void ustaw_ksztalt(int ksztalt);
    void zastosuj_jezyk(TJezyk jezyk);

signals:
    // A click into one of the fields (typing is not a click).
    void pole_klikniete();

private:
    TCzujnikKlikniec* czujnik_;
    QLabel* lbl_Beton_;
    TEdycjaZEtykieta* lbe_fck_;
    TEdycjaZEtykieta* lbe_wsp_;
    TEdycjaZEtykieta* lbe_bd1_;
    TEdycjaZEtykieta* lbe_h_;
    TEdycjaZEtykieta* lbe_bs_;
    TEdycjaZEtykieta* lbe_t1_;
    TEdycjaZEtykieta* lbe_bd2_;
    TEdycjaZEtykieta* lbe_t2_;
    TEdycjaZEtykieta* lbe_r_;
    std::vector<TPoleEdycji> pola_;  // all nine, in the window's order
};

}  // namespace kolvan
