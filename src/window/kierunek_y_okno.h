#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "analysis/wczytaj_dane.h"
#include "language/unt_language.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace kolvan {

// The inputs of bending about y, as the loads panel has them about x: the
// end moments M01y, M02y, the ends (θ1y, θ2y or typed k1y, k2y with their
// own box), the bracing about y, the transverse load about y with its
// M0e,y, and M0Eqp / M0Ed about y. Each field is named, captioned and
// hinted from the table of the inputs about y (pola_kierunku_y) and the
// domain of its counterpart about x. "OK" keeps the edits (wynik), Cancel
// and Esc drop them; nothing is checked here: Calculate reads the texts by
// the rules about x and names a refused field. Opened window-modal; it
// deletes itself when closed.
class TOknoKierunkuY : public QDialog {
    Q_OBJECT
public:
    TOknoKierunkuY(const TTekstyKierunkuY& teksty, TJezyk jezyk,
                   QWidget* rodzic);

    // After "OK": the inputs as edited.
    const TTekstyKierunkuY& wynik() const { return wynik_; }

private:
    void chb_K1_K2y_Click();
    void chb_M0ey_Click();
    void ok_click();
    QLineEdit* pole(std::string TTekstyDanych::*pole_x) const;

    struct TPole {
        std::string TTekstyDanych::*pole_x;
        QLabel* podpis;
        QLineEdit* edycja;
    };
    std::vector<TPole> pola_;  // in the order of pola_kierunku_y
    QCheckBox* chb_K1_K2y_ = nullptr;
    QCheckBox* chb_M0ey_ = nullptr;
    QRadioButton* rdb_Usztywny_ = nullptr;
    QRadioButton* rdb_Nieusztywny_ = nullptr;
    TTekstyKierunkuY wynik_;
};

}  // namespace kolvan
