#pragma once

#include <QDialog>
#include <functional>

#include "analysis/wczytaj_dane.h"
#include "datafile/kolumny_kombinacji.h"
#include "language/unt_language.h"
#include "window/dialogi.h"

class QLabel;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;

namespace kolvan {

class TModelKombinacji;

// The dialog of the column's load combinations (modeless): a row each,
// its texts typed in the cells and its last run's results beside them;
// the buttons that add, duplicate, remove and move rows, select the
// governing one, paste rows and exchange them as CSV. Sorting by a column
// (its header) reorders the view only; the rows keep their order and
// numbers. Selecting a row makes it the current one, whose loads the main
// window's fields show. Ctrl+C copies the selected rows as tab-separated
// text with a header line.
class TOknoKombinacji : public QDialog {
    Q_OBJECT
public:
    // `nowy_wiersz` gives the texts of a row added: the loads the main
    // window shows.
    TOknoKombinacji(TModelKombinacji* model,
                    std::function<TKombinacja()> nowy_wiersz, QWidget* rodzic);

    void zastosuj_jezyk(TJezyk jezyk);
    // The columns the input uses: those about y with bending about both
    // axes, M0e (and M0e,y) with a transverse load in its plane.
    void ustaw_kolumny(bool dwukierunkowe, bool M0e_x, bool M0e_y);
    // The input columns shown, in the data file's order: what a paste
    // without a header fills and what an export writes.
    std::vector<TKolumna> kolumny_widoczne() const;
    // Widens the dialog to show every column, as far as the screen has
    // room (never narrower than it is).
    void dopasuj_szerokosc();
    // The visible cells of the selected rows (all rows when none is
    // selected) in the view's order, tab-separated, after a header line.
    QString tekst_zaznaczenia() const;

signals:
    // "Obliczenia" (or F9) pressed in the dialog.
    void obliczenia();

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    void dodaj();
    void duplikuj();
    void usun();
    void przesun(int kierunek);
    void pokaz_miarodajna();
    void wklej();
    void importuj();
    void eksportuj();
    void kopiuj();

    // Selects a row of the model in the view (the current row).
    void zaznacz(int wiersz);
    void pokaz_biezacy();
    void odswiez_przyciski();
    // The model's rows of the view's selection, in the model's order.
    std::vector<int> zaznaczone() const;
    // Adds rows at the end, as many as the limit leaves room for.
    void dopisz(std::vector<TKombinacja> wiersze);

    TModelKombinacji* model_;
    std::function<TKombinacja()> nowy_wiersz_;
    QSortFilterProxyModel* widok_;
    QTableView* tabela_;
    QPushButton* btn_dodaj_;
    QPushButton* btn_duplikuj_;
    QPushButton* btn_usun_;
    QPushButton* btn_w_gore_;
    QPushButton* btn_w_dol_;
    QPushButton* btn_miarodajna_;
    QPushButton* btn_wklej_;
    QPushButton* btn_import_;
    QPushButton* btn_eksport_;
    QPushButton* btn_oblicz_;
    QPushButton* btn_zamknij_;
    QLabel* lbl_liczba_;
    // Rows are being added, removed or moved here: the view's current row
    // follows the model's, not the other way.
    bool zmiana_wierszy_ = false;
    TJezyk jezyk_ = jezyk_polski;
    TDialogPliku dlg_import_;
    TDialogPliku dlg_eksport_;
};

}  // namespace kolvan
