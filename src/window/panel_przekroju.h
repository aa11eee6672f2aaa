#pragma once

#include <QFrame>
#include <string>

#include "analysis/unt_struktury.h"
#include "analysis/wczytaj_dane.h"
#include "drawing/rysunek.h"

namespace kolvan {

class TObrazPrzekroju;

// The section picture (pnl_Przekroj_ with img_Przekroj_): the geometry it
// was last drawn from and the drawing state, its own; nothing else in the
// program reads them.
class TPanelPrzekroju : public QFrame {
    Q_OBJECT
public:
    explicit TPanelPrzekroju(QWidget* rodzic = nullptr);

    // The start-up geometry read from the texts, before any drawing.
    void inicjuj(const TTekstyDanych& teksty);
    // Reads the dimensions of the shape from the texts (a text that is no
    // number gives the field's default), finds the centroid and draws the
    // section with the bars. What is drawn before an error stays drawn
    // and is shown; the error is kept (see ostatni_blad) and raised.
    void odswiez(const TTekstyDanych& teksty, int ksztalt);
    // Draws the shape from the dimensions last read (a tab change), with
    // the bars of the texts.
    void rysuj_zapisany(const TTekstyDanych& teksty, int ksztalt);

    // The geometry of the last drawing.
    const TPrzekroj& przekroj() const { return dane_.przekroj; }
    // The input and message of the last drawing failure, empty after a
    // drawing that succeeded: the same failure is reported once.
    const std::string& ostatni_blad() const { return ostatni_blad_; }

private:
    std::string podpis_rysowania(const TTekstyDanych& teksty) const;

    TObrazPrzekroju* img_Przekroj_;
    TDane dane_;  // its section, read by the refresh
    double e_c_ = 0;
    TRysunek rysunek_;
    std::string ostatni_blad_;
};

}  // namespace kolvan
