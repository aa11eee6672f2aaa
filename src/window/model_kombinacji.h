#pragma once

#include <QAbstractTableModel>
#include <string>
#include <vector>

#include "analysis/wczytaj_dane.h"
#include "language/unt_language.h"
#include "window/wynik_kombinacji.h"

namespace kolvan {

// The columns of the table of combinations: the marker of the governing
// row, the texts of each row as typed, then its run's results (read-only).
enum class TKolumnaTabeliKombinacji {
    miarodajna,
    nazwa,
    NEd,
    M01,
    M02,
    M01y,
    M02y,
    M0e,
    M0e_y,
    Md_Mc,
    Md_Mc_y,
    lambda_x,
    lambda_y,
    MEd_I,
    MEd_MNS,
    MEd_MNK,
    MEd_MO,
    eta,
    gamma_u,
    dwukierunkowe,
    komunikat,
};
inline constexpr int liczba_kolumn_kombinacji =
    static_cast<int>(TKolumnaTabeliKombinacji::komunikat) + 1;

// The text of a row a column edits, or nullptr for a column of results and
// the marker.
std::string TKombinacja::*tekst_kolumny(TKolumnaTabeliKombinacji kolumna);

// The column of a row's text.
TKolumnaTabeliKombinacji kolumna_tekstu(std::string TKombinacja::*tekst);

// The window's load combinations: the rows' texts (the one store of them,
// what TTekstyDanych::kombinacje holds) and the results of the last run of
// them, as a table. Sorted views keep the rows here in their order.
class TModelKombinacji : public QAbstractTableModel {
    Q_OBJECT
public:
    // The key a sorted view orders by: a number where the column has one
    // (a text that is no number and a missing result first), else a text.
    static constexpr int rola_sortowania = Qt::UserRole;

    explicit TModelKombinacji(QObject* rodzic = nullptr);

    const std::vector<TKombinacja>& wiersze() const { return wiersze_; }
    // Replaces every row (a load); the results go.
    void ustaw_wiersze(std::vector<TKombinacja> wiersze);
    // One text of a row; zmiana_tekstu when it differs.
    void ustaw_tekst(int wiersz, std::string TKombinacja::*tekst,
                     const std::string& wartosc);
    void wstaw(int gdzie, TKombinacja kombinacja);
    void usun(int wiersz);
    // Swaps a row with its neighbour above (-1) or below (+1).
    void przesun(int wiersz, int kierunek);

    // The current row, whose loads the main window's fields show; -1 when
    // there are no rows (or after ustaw_wiersze, until one is chosen). It
    // follows its row through insertions and moves; when it is removed,
    // the row that takes its place (or the last) becomes current.
    int biezacy() const { return biezacy_; }
    void ustaw_biezacy(int wiersz);

    // The results of a run of all rows, in the rows' order; none clears.
    void ustaw_wyniki(std::vector<TWynikKombinacji> wyniki);
    void wyczysc_wyniki();
    bool ma_wyniki() const { return !wyniki_.empty(); }
    // The governing row of the results shown, or -1.
    int miarodajna() const;

    void ustaw_jezyk(TJezyk jezyk);

    int rowCount(const QModelIndex& rodzic = {}) const override;
    int columnCount(const QModelIndex& rodzic = {}) const override;
    QVariant data(const QModelIndex& indeks, int rola) const override;
    bool setData(const QModelIndex& indeks, const QVariant& wartosc,
                 int rola) override;
    Qt::ItemFlags flags(const QModelIndex& indeks) const override;
    QVariant headerData(int sekcja, Qt::Orientation orientacja,
                        int rola) const override;

signals:
    // A text of a row changed (typed in the table or set from the window).
    void zmiana_tekstu(int wiersz);
    // Rows came, went or moved.
    void zmiana_wierszy();
    // Another row became current (or none).
    void zmiana_biezacego();

private:
    QVariant wartosc(int wiersz, TKolumnaTabeliKombinacji kolumna,
                     int rola) const;
    QVariant wynik(const TWynikKombinacji& w, TKolumnaTabeliKombinacji kolumna,
                   int rola) const;

    std::vector<TKombinacja> wiersze_;
    std::vector<TWynikKombinacji> wyniki_;  // empty or one a row
    int biezacy_ = -1;
    TJezyk jezyk_ = jezyk_polski;
};

}  // namespace kolvan
