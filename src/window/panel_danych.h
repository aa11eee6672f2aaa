#pragma once

#include <QGroupBox>
#include <vector>

#include "analysis/wczytaj_dane.h"
#include "language/unt_language.h"
#include "window/budowa_kontrolek.h"

class QCheckBox;
class QPushButton;

namespace kolvan {

class TCzujnikKlikniec;
class TEdycjaZEtykieta;

// The loads and options (gbx_Dane_): the two option boxes, the end
// moments with θ or k1, k2, the length, NEd, the moment ratio, the creep
// coefficient with its Annex B button, M0e, and the buttons "Raport",
// "Nośność N–M" and "Obliczenia"; between the two option boxes, the
// switch of bending about both axes with the button of the dialog of the
// inputs about y, whose texts the panel keeps; beside NEd, the button of
// the dialog of load combinations.
class TPanelDanych : public QGroupBox {
    Q_OBJECT
public:
    explicit TPanelDanych(QWidget* rodzic = nullptr);

    // Reads the panel's texts and both option flags into the input texts.
    void czytaj(TTekstyDanych& teksty) const;
    // Puts the options through their boxes (as the user's clicks would,
    // a box already so stays without a signal), then the texts.
    void pokaz(const TTekstyDanych& teksty);
    void zastosuj_jezyk(TJezyk jezyk);

    bool k1k2_podane() const;
    bool bez_obc_poprz() const;
    bool dwukierunkowe() const;

    // The inputs about y as the dialog last left them (kept while the
    // switch is off, for when it is turned on again).
    const TTekstyKierunkuY& kierunek_y() const { return kierunek_y_; }
    // Keeps the inputs about y; zmiana_kierunku_y when they differ from
    // those kept.
    void ustaw_kierunek_y(const TTekstyKierunkuY& kierunek_y);

    TEdycjaZEtykieta* pole_pelzania() const { return lbe_pelz_; }
    TEdycjaZEtykieta* pole_M0e() const { return lbe_M0e_; }
    QPushButton* przycisk_pelzania() const { return btn_Pelzanie_; }
    QPushButton* przycisk_raportu() const { return btn_Raport_; }
    QPushButton* przycisk_nosnosci() const { return btn_Nosnosc_; }
    QPushButton* przycisk_obliczen() const { return btn_Obliczenia_; }
    QPushButton* przycisk_kierunku_y() const { return bt_kierunek_y_; }
    QPushButton* przycisk_kombinacji() const { return btn_kombinacje_; }

signals:
    // A click into one of the fields but M0e (typing is not a click).
    void pole_klikniete();
    // "Podaj k1, k2" was switched: the captions changed and both fields
    // were set to "0,1".
    void zmiana_k1k2();
    // The inputs about y kept by the panel changed.
    void zmiana_kierunku_y();

private:
    void chb_K1_K2_Click();
    void chb_M0e_Click();

    TCzujnikKlikniec* czujnik_;
    QCheckBox* chb_K1_K2_;
    TEdycjaZEtykieta* lbe_M01_;
    TEdycjaZEtykieta* lbe_M02_;
    TEdycjaZEtykieta* lbe_Teta1_K1_;
    TEdycjaZEtykieta* lbe_Teta2_K2_;
    TEdycjaZEtykieta* lbe_L_;
    TEdycjaZEtykieta* lbe_NEd_;
    TEdycjaZEtykieta* lbe_Md_Mc_;
    TEdycjaZEtykieta* lbe_pelz_;
    QPushButton* btn_Pelzanie_;
    QPushButton* btn_Raport_;
    QPushButton* btn_Nosnosc_;
    QPushButton* btn_Obliczenia_;
    QCheckBox* chb_M0e_;
    TEdycjaZEtykieta* lbe_M0e_;
    QCheckBox* cb_dwukierunkowe_;
    QPushButton* bt_kierunek_y_;
    QPushButton* btn_kombinacje_;
    TTekstyKierunkuY kierunek_y_;
    std::vector<TPoleEdycji> pola_;  // the nine texts, in the window's order
};

}  // namespace kolvan
