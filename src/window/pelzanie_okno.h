#pragma once

#include <QDialog>
#include <optional>

#include "analysis/wczytaj_dane.h"
#include "language/unt_language.h"
#include "pelzanie/pelzanie.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace kolvan {

// What the creep dialog gave: its input, the values and the text it wrote
// into "wsp. pełzania".
struct TPelzanieOkna {
    TDanePelzania dane;
    TPelzanie wynik;
    std::uint8_t ksztalt = 0;
    QString tekst;
};

// The creep coefficient phi(inf, t0) of EN 1992-1-1 Annex B for the section
// on the screen: RH, t0, the cement class and the perimeter exposed to
// drying (by default the active shape's whole perimeter), the steps shown
// as they are typed. "OK" accepts only input the calculation takes; for
// any other it shows the message through the message-box seam and stays
// open. Opened window-modal; it deletes itself when closed.
class TOknoPelzania : public QDialog {
    Q_OBJECT
public:
    // `teksty` and `ksztalt`: the input as typed in the window; `poprzednie`
    // the input the dialog was last accepted with, shown again.
    TOknoPelzania(std::uint8_t ksztalt, const TTekstyDanych& teksty,
                  const std::optional<TDanePelzania>& poprzednie, TJezyk jezyk,
                  QWidget* rodzic);

    // After "OK": the input and the values accepted.
    const std::optional<TPelzanieOkna>& wynik() const { return wynik_; }

    // The value as "OK" writes it: two decimals, decimal comma.
    static QString tekst_wartosci(double phi);

private:
    // The input as typed; raises kolvan::Blad with the message when a text
    // is not a number.
    TDanePelzania dane() const;
    TPelzanie oblicz() const;
    void przelicz();
    // The Annex B calculation for the dialog's input, the window's fck and
    // section checked first.
    TPelzanie pelzanie_z_okna(const TDanePelzania& d) const;
    void ok_click();

    std::uint8_t ksztalt_;
    TTekstyDanych teksty_;
    TJezyk jezyk_;
    QString obwod_calosci_;  // the default text of u

    QLineEdit* lbe_RH_ = nullptr;
    QLineEdit* lbe_t0_ = nullptr;
    QComboBox* cmb_Cement_ = nullptr;
    QLineEdit* lbe_u_ = nullptr;
    QLabel* lbl_Kroki_ = nullptr;
    std::optional<TPelzanieOkna> wynik_;
};

}  // namespace kolvan
