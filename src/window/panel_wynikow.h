#pragma once

#include <QGroupBox>
#include <optional>
#include <string>
#include <vector>

#include "analysis/format.h"
#include "analysis/unt_struktury.h"
#include "language/unt_language.h"
#include "window/werdykt_dwukierunkowy.h"

class QLabel;

namespace kolvan {

// The results (gbx_Wyniki_): λ against λlim, and the design moments of
// the first-order result or of both nominal methods; with bending about
// both axes, its verdict as a marker left of the relation.
class TPanelWynikow : public QGroupBox {
    Q_OBJECT
public:
    explicit TPanelWynikow(QWidget* rodzic = nullptr);

    // A column that is not slender: its two first-order moments.
    void pokaz_pierwszy_rzad(const TWyniki& wyniki);
    // A slender column: both methods, MEde only for a braced column; a
    // method that stopped (TRodzajWyniku::blad) keeps its heading, its
    // reason in red in place of its moments.
    void pokaz_metody(const TWyniki& wyniki, bool usztywniony);
    // λ and λlim of the run under the relation, and the relation of these
    // two numbers above them; where either was not reached (NaN) the
    // numbers go and the relation stays as it was.
    void pokaz_smuklosc(double lambda, double lambda_lim);
    // The detailing warnings of the run: a marker beside the relation,
    // its hint listing them; none hides it.
    void pokaz_ostrzezenia(const std::vector<std::string>& ostrzezenia);
    // The verdict of bending about both axes: "xy ✓", "xy ✗" or "xy ?"
    // left of the relation, its hint the verdict's line; nothing hides it.
    void pokaz_dwukierunkowe(const std::optional<TWerdyktDwukierunkowy>& w);
    bool pokazuje_dwukierunkowe() const;
    // The six moments back to zero (a method that had stopped shows its
    // lines again), λ, λlim, the warnings and the biaxial verdict gone: the
    // panel no longer shows a run.
    void wyczysc();
    // MEde belongs to a braced column only.
    void ustaw_usztywnienie(bool usztywniony);
    void zastosuj_jezyk(TJezyk jezyk);

    // The label that shows a result field.
    QLabel* etykieta_pola(TPoleWyniku pole) const;

private:
    void pokaz_napisy(const std::vector<TNapis>& napisy);
    void pokaz_metode(QLabel* naglowek, QLabel* med1, QLabel* med2,
                      QLabel* mede, const std::vector<TNapis>& napisy,
                      bool usztywniony);
    void pokaz_zatrzymana(QLabel* naglowek, QLabel* med1, QLabel* med2,
                          QLabel* mede, const std::string& powod);

    QLabel* lbl_lambda1_;
    QLabel* lbl_nierownosc_;
    QLabel* lbl_lambda2_;
    QLabel* lbl_lim_symbol_;
    QLabel* lbl_lambda_wartosci_;
    QLabel* lbl_ostrzezenia_;
    QLabel* lbl_dwukierunkowe_;
    QLabel* lbl_tekst_MNS_;
    QLabel* lbl_MNS_Med1_;
    QLabel* lbl_MNS_Med2_;
    QLabel* lbl_MNS_Mede_;
    QLabel* lbl_tekst_MNK_;
    QLabel* lbl_MNK_Med1_;
    QLabel* lbl_MNK_Med2_;
    QLabel* lbl_MNK_Mede_;
    bool usztywniony_ = true;  // MEde shown
};

}  // namespace kolvan
