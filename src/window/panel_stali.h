#pragma once

#include <QFrame>
#include <array>
#include <optional>

#include "analysis/wczytaj_dane.h"
#include "language/unt_language.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;

namespace kolvan {

class TCzujnikKlikniec;
class TEdycjaZEtykieta;
class TGoraDol;

// A bar count as typed: a whole number 1 to 50, or nothing.
std::optional<int> liczba_pretow(const QString& tekst);

// The steel and the bars (pnl_Stal_): fyd, Es, the bar count with its
// up-down, "Pokaż przekrój" and the scroll box of 50 bar rows (X, Y,
// area), of which the count shows its first rows.
class TPanelStali : public QFrame {
    Q_OBJECT
public:
    explicit TPanelStali(QWidget* rodzic = nullptr);

    // Reads fyd, Es, the count and every bar row into the input texts.
    void czytaj(TTekstyDanych& teksty) const;
    // Puts fyd, Es, the count and the bar rows of the input texts into
    // the panel: the up-down keeps a count within 1 to 50 (a count that is
    // no integer stays as it is written), and the rows up to the count and
    // any other row whose text differs are written. The count's change
    // signal is held back: the caller refreshes the picture once after.
    void pokaz(const TTekstyDanych& teksty);
    // Shows the rows the count asks for (4 while it is not an integer);
    // hidden rows take no room in the scroll range.
    void pokaz_wiersze();
    void zastosuj_jezyk(TJezyk jezyk);

    // The edit of a bar row (from 1) and column, scrolled into view.
    QLineEdit* odslon_pole_preta(int wiersz, TKolumnaPreta kolumna);

    QPushButton* przycisk_pokaz() const { return btn_Pokaz_; }
    QLineEdit* licznik() const;
    TGoraDol* gora_dol() const { return upd_licz_pret_; }

signals:
    // A click into fyd, Es or a bar field (typing is not a click).
    void pole_klikniete();

protected:
    // The arrow keys in the count move its up-down; a count left half-typed
    // goes back to the up-down's.
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    void utworz_wiersze_pretow();

    TCzujnikKlikniec* czujnik_;
    QLabel* lbl_Stal_;
    QLabel* lbl_pole_;
    TEdycjaZEtykieta* lbe_fyd_;
    TEdycjaZEtykieta* lbe_Es_;
    TEdycjaZEtykieta* lbe_licz_pret_;
    TGoraDol* upd_licz_pret_;
    QPushButton* btn_Pokaz_;
    QScrollArea* scb_Prety_;
    QWidget* wnetrze_pretow_;  // the scroll box's client area
    std::array<QLabel*, maks_pretow> etykiety_pretow_{};
    std::array<std::array<QLineEdit*, 3>, maks_pretow> pola_pretow_{};
};

}  // namespace kolvan
