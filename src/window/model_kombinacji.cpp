/*
 * Keeps the window's load combinations as a Qt table model: the typed texts of each row in
 * wiersze_ and, after a run, one result per row in wyniki_, which every insert, removal and move
 * keeps aligned with the rows. data() sends text columns through the teksty_kolumn table of member
 * pointers and result columns through wynik(); edits come back through setData() into
 * ustaw_tekst(). The current row biezacy_ follows its row through edits and is marked in the
 * vertical header. A separate sort role gives numeric keys, with -∞ for anything missing, so a
 * sorted view orders by value rather than by text.
 */
#include "window/model_kombinacji.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "analysis/format.h"
#include "analysis/skladnia.h"
#include "wykresy/skroty.h"

namespace kolvan {

namespace {

using K = TKolumnaTabeliKombinacji;

// Only jezyk_angielski picks the English text; any other language gets the Polish one.
QString t(const char* polski, const char* angielski, TJezyk jezyk)
{
    return QString::fromUtf8(jezyk == jezyk_angielski ? angielski : polski);
}

// Pairs each editable column with the TKombinacja member it shows; these ten entries alone decide
// which columns are editable (flags) and which cell a text change repaints (kolumna_tekstu).
constexpr struct {
    K kolumna;
    std::string TKombinacja::*tekst;
} teksty_kolumn[] = {
    {K::nazwa, &TKombinacja::nazwa}, {K::NEd, &TKombinacja::NEd},
    {K::M01, &TKombinacja::M01},     {K::M02, &TKombinacja::M02},
    {K::M01y, &TKombinacja::M01y},   {K::M02y, &TKombinacja::M02y},
    {K::M0e, &TKombinacja::M0e},     {K::M0e_y, &TKombinacja::M0e_y},
    {K::Md_Mc, &TKombinacja::Md_Mc}, {K::Md_Mc_y, &TKombinacja::Md_Mc_y},
};

QString liczba(double x, int miejsca)
{
    return QString::fromStdString(formatuj_staloprzecinkowo(x, 0, miejsca));
}

// A missing value shows as an empty cell rather than a number.
QString liczba(const std::optional<double>& x, int miejsca)
{
    return x ? liczba(*x, miejsca) : QString();
}

// Both values with one decimal, as "λ / λlim"; if either is NaN the cell stays empty.
QString smuklosc(double lambda, double lambda_lim)
{
    if (std::isnan(lambda) || std::isnan(lambda_lim)) {
        return {};
    }
    return liczba(lambda, 1) + QStringLiteral(" / ") + liczba(lambda_lim, 1);
}

// Sort key of anything missing: below every real number, so in ascending order missing results and
// non-numeric texts come first.
constexpr double najmniejszy = -std::numeric_limits<double>::infinity();

double klucz(const std::optional<double>& x)
{
    return x.value_or(najmniejszy);
}

// Sorts slenderness by its ratio to the limit rather than by λ alone, e.g. λ = 60 and λlim = 40
// give 1,5; a NaN or a zero limit sorts as missing.
double klucz_smuklosci(double lambda, double lambda_lim)
{
    return std::isnan(lambda) || std::isnan(lambda_lim) || lambda_lim == 0
               ? najmniejszy
               : lambda / lambda_lim;
}

// Any column other than the three named ones falls to MEd_I; wynik() calls this only for the four
// MEd columns.
const std::optional<double>& moment(const TWynikKombinacji& w, K kolumna)
{
    switch (kolumna) {
        case K::MEd_MNS:
            return w.MEd_MNS;
        case K::MEd_MNK:
            return w.MEd_MNK;
        case K::MEd_MO:
            return w.MEd_MO;
        default:
            return w.MEd_I;
    }
}

// Columns whose sort key is a number; the name, message, biaxial and governing-marker columns sort
// by text.
bool liczbowa(K kolumna)
{
    return kolumna != K::nazwa && kolumna != K::komunikat &&
           kolumna != K::dwukierunkowe && kolumna != K::miarodajna;
}

}  // namespace

// Linear search of teksty_kolumn; a result column or the marker gets nullptr, which callers treat
// as "not editable".
std::string TKombinacja::*tekst_kolumny(TKolumnaTabeliKombinacji kolumna)
{
    for (const auto& k : teksty_kolumn) {
        if (k.kolumna == kolumna) {
            return k.tekst;
        }
    }
    return nullptr;
}

// A member not in the table maps to the name column.
TKolumnaTabeliKombinacji kolumna_tekstu(std::string TKombinacja::*tekst)
{
    for (const auto& k : teksty_kolumn) {
        if (k.tekst == tekst) {
            return k.kolumna;
        }
    }
    return K::nazwa;
}

TModelKombinacji::TModelKombinacji(QObject* rodzic)
    : QAbstractTableModel(rodzic)
{
    setObjectName(QStringLiteral("mdl_Kombinacje_"));
}

void TModelKombinacji::ustaw_wiersze(std::vector<TKombinacja> wiersze)
{
    // A model reset drops any results and the current row, since they belonged to the old rows;
    // both signals follow so listeners re-read rows and current.
    beginResetModel();
    wiersze_ = std::move(wiersze);
    wyniki_.clear();
    biezacy_ = -1;
    endResetModel();
    emit zmiana_wierszy();
    emit zmiana_biezacego();
}

void TModelKombinacji::ustaw_biezacy(int wiersz)
{
    // -1 is allowed and means no current row; out-of-range values and the row already current
    // change nothing and emit nothing.
    if (wiersz < -1 || wiersz >= rowCount() || wiersz == biezacy_) {
        return;
    }
    biezacy_ = wiersz;
    if (rowCount() > 0) {
        // The whole vertical header is refreshed because the "▸" marker leaves one row's number
        // and lands on another's.
        emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
    }
    emit zmiana_biezacego();
}

void TModelKombinacji::ustaw_tekst(int wiersz, std::string TKombinacja::*tekst,
                                   const std::string& wartosc)
{
    if (wiersz < 0 || wiersz >= rowCount()) {
        return;
    }
    std::string& pole = wiersze_[static_cast<std::size_t>(wiersz)].*tekst;
    // An unchanged text emits nothing, so retyping the same value does not mark the data as
    // edited.
    if (pole == wartosc) {
        return;
    }
    pole = wartosc;
    // Only the one cell holding this text is repainted; its column comes from the member pointer
    // through kolumna_tekstu.
    const QModelIndex i =
        index(wiersz, static_cast<int>(kolumna_tekstu(tekst)));
    emit dataChanged(i, i);
    emit zmiana_tekstu(wiersz);
}

void TModelKombinacji::wstaw(int gdzie, TKombinacja kombinacja)
{
    beginInsertRows({}, gdzie, gdzie);
    wiersze_.insert(wiersze_.begin() + gdzie, std::move(kombinacja));
    // Results exist for all rows or for none; a new row gets an empty result so wyniki_ stays one
    // per row.
    if (!wyniki_.empty()) {
        wyniki_.insert(wyniki_.begin() + gdzie, TWynikKombinacji{});
    }
    // A current row at or below the insertion point moves down by one so it keeps pointing at the
    // same combination.
    if (biezacy_ >= gdzie) {
        ++biezacy_;
    }
    endInsertRows();
    emit zmiana_wierszy();
}

void TModelKombinacji::usun(int wiersz)
{
    beginRemoveRows({}, wiersz, wiersz);
    wiersze_.erase(wiersze_.begin() + wiersz);
    if (!wyniki_.empty()) {
        wyniki_.erase(wyniki_.begin() + wiersz);
    }
    const bool biezacy_usuniety = wiersz == biezacy_;
    if (wiersz < biezacy_) {
        --biezacy_;
    } else if (biezacy_usuniety) {
        // The removed current row is replaced by the row that slid into its place, or the new last
        // row; e.g. three rows, current 2, removing row 2 leaves min(2, 1) = 1, and removing the
        // only row leaves -1.
        biezacy_ = std::min(wiersz, rowCount() - 1);
    }
    endRemoveRows();
    emit zmiana_wierszy();
    // Only a removal of the current row changes which combination is current; a shift of its index
    // alone does not emit.
    if (biezacy_usuniety) {
        emit zmiana_biezacego();
    }
}

void TModelKombinacji::przesun(int wiersz, int kierunek)
{
    const int cel = wiersz + kierunek;
    // Only a move to an existing neighbour is done; a move off either end or with direction 0 is
    // ignored.
    if (cel < 0 || cel >= rowCount() || kierunek == 0) {
        return;
    }
    // Qt's destination is the row the moved one goes before.
    beginMoveRows({}, wiersz, wiersz, {}, kierunek > 0 ? cel + 1 : cel);
    // A move by one is a swap of the two neighbours, applied to texts and results alike so they
    // stay paired.
    std::swap(wiersze_[static_cast<std::size_t>(wiersz)],
              wiersze_[static_cast<std::size_t>(cel)]);
    if (!wyniki_.empty()) {
        std::swap(wyniki_[static_cast<std::size_t>(wiersz)],
                  wyniki_[static_cast<std::size_t>(cel)]);
    }
    // The current marker follows its combination: if it was on either of the two swapped rows it
    // moves to the other index.
    if (biezacy_ == wiersz) {
        biezacy_ = cel;
    } else if (biezacy_ == cel) {
        biezacy_ = wiersz;
    }
    endMoveRows();
    emit zmiana_wierszy();
}

void TModelKombinacji::ustaw_wyniki(std::vector<TWynikKombinacji> wyniki)
{
    wyniki_ = std::move(wyniki);
    // Keeps the invariant: a non-empty result list is cut or padded with empty results to exactly
    // the number of rows.
    wyniki_.resize(wyniki_.empty() ? 0 : wiersze_.size());
    if (rowCount() > 0) {
        // Every cell may change, texts included through their bold and sort roles, so the whole
        // table is repainted.
        emit dataChanged(index(0, 0),
                         index(rowCount() - 1, liczba_kolumn_kombinacji - 1));
    }
}

void TModelKombinacji::wyczysc_wyniki()
{
    // Does nothing when there are no results, sparing a needless repaint.
    if (!wyniki_.empty()) {
        ustaw_wyniki({});
    }
}

int TModelKombinacji::miarodajna() const
{
    // The first row flagged as governing; with no results the loop does not run and -1 comes back.
    for (std::size_t i = 0; i < wyniki_.size(); ++i) {
        if (wyniki_[i].miarodajna) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void TModelKombinacji::ustaw_jezyk(TJezyk jezyk)
{
    jezyk_ = jezyk;
    // Column headers and some tooltips depend on the language; the cells' own texts are typed and
    // do not.
    emit headerDataChanged(Qt::Horizontal, 0, liczba_kolumn_kombinacji - 1);
}

int TModelKombinacji::rowCount(const QModelIndex& rodzic) const
{
    // A flat table: no row has children.
    return rodzic.isValid() ? 0 : static_cast<int>(wiersze_.size());
}

int TModelKombinacji::columnCount(const QModelIndex& rodzic) const
{
    return rodzic.isValid() ? 0 : liczba_kolumn_kombinacji;
}

Qt::ItemFlags TModelKombinacji::flags(const QModelIndex& indeks) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(indeks);
    if (indeks.isValid() &&
        tekst_kolumny(static_cast<K>(indeks.column())) != nullptr) {
        f |= Qt::ItemIsEditable;
    }
    return f;
}

QVariant TModelKombinacji::data(const QModelIndex& indeks, int rola) const
{
    // Guards against a stale index after rows were removed.
    if (!indeks.isValid() || indeks.row() >= rowCount()) {
        return {};
    }
    const auto kolumna = static_cast<K>(indeks.column());
    if (rola == Qt::TextAlignmentRole) {
        // Numeric columns and the star are centred, the name and messages left-aligned.
        return liczbowa(kolumna) || kolumna == K::miarodajna
                   ? QVariant(Qt::AlignCenter)
                   : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    }
    if (rola == Qt::FontRole) {
        // The governing row is bold in every column, texts included.
        if (!wyniki_.empty() &&
            wyniki_[static_cast<std::size_t>(indeks.row())].miarodajna) {
            QFont pogrubiona;
            pogrubiona.setBold(true);
            return pogrubiona;
        }
        return {};
    }
    return wartosc(indeks.row(), kolumna, rola);
}

QVariant TModelKombinacji::wartosc(int wiersz, K kolumna, int rola) const
{
    const auto i = static_cast<std::size_t>(wiersz);
    // Text columns: shown and edited as typed; their sort key is the text for the name and the
    // parsed number, or -∞ when it does not parse, for the others.
    if (std::string TKombinacja::*tekst = tekst_kolumny(kolumna)) {
        const std::string& s = wiersze_[i].*tekst;
        switch (rola) {
            case Qt::DisplayRole:
            case Qt::EditRole:
                return QString::fromStdString(s);
            case rola_sortowania:
                if (kolumna == K::nazwa) {
                    return QString::fromStdString(s);
                }
                return odczytaj_liczbe(s).value_or(najmniejszy);
            default:
                return {};
        }
    }
    // Without results every result cell is empty, yet numeric columns still sort all alike at -∞.
    if (wyniki_.empty()) {
        return rola == rola_sortowania && liczbowa(kolumna)
                   ? QVariant(najmniejszy)
                   : QVariant();
    }
    return wynik(wyniki_[i], kolumna, rola);
}

QVariant TModelKombinacji::wynik(const TWynikKombinacji& w, K kolumna,
                                 int rola) const
{
    switch (kolumna) {
        case K::miarodajna:
            // The star doubles as its sort key, so a sort brings the governing row together at one
            // end.
            if (rola == Qt::DisplayRole || rola == rola_sortowania) {
                return w.miarodajna ? QStringLiteral("★") : QString();
            }
            if (rola == Qt::ToolTipRole && w.miarodajna) {
                return t("Kombinacja miarodajna: największe wytężenie η",
                         "Governing combination: the largest utilisation η",
                         jezyk_);
            }
            return {};
        case K::lambda_x:
        case K::lambda_y: {
            const bool x = kolumna == K::lambda_x;
            const double l = x ? w.lambda_x : w.lambda_y;
            const double lim = x ? w.lambda_lim_x : w.lambda_lim_y;
            if (rola == Qt::DisplayRole) {
                return smuklosc(l, lim);
            }
            if (rola == rola_sortowania) {
                return klucz_smuklosci(l, lim);
            }
            return {};
        }
        case K::MEd_I:
        case K::MEd_MNS:
        case K::MEd_MNK:
        case K::MEd_MO: {
            const std::optional<double>& m = moment(w, kolumna);
            if (rola == Qt::DisplayRole) {
                return liczba(m, 2);
            }
            if (rola == rola_sortowania) {
                return klucz(m);
            }
            if (rola == Qt::ToolTipRole && m) {
                return t("MEd w płaszczyźnie ", "MEd in the plane ", jezyk_) +
                       QChar::fromLatin1(w.plaszczyzna);
            }
            return {};
        }
        case K::eta:
            if (rola == Qt::DisplayRole) {
                // +∞: the column cannot carry the load (the message says
                // why).
                return w.eta && std::isinf(*w.eta) ? QStringLiteral("+∞")
                                                   : liczba(w.eta, 3);
            }
            if (rola == rola_sortowania) {
                return klucz(w.eta);
            }
            if (rola == Qt::ForegroundRole && w.eta && *w.eta > 1) {
                return QBrush(QColor(0xc0, 0, 0));
            }
            return {};
        case K::gamma_u:
            if (rola == Qt::DisplayRole) {
                return liczba(w.gamma_u, 2);
            }
            if (rola == rola_sortowania) {
                return klucz(w.gamma_u);
            }
            return {};
        case K::dwukierunkowe:
            if (!w.dwukierunkowe) {
                return {};
            }
            if (rola == Qt::DisplayRole || rola == rola_sortowania) {
                // The column shows only a sign; its full line is in the tooltip.
                return znak_dwukierunkowy(*w.dwukierunkowe);
            }
            if (rola == Qt::ToolTipRole) {
                return w.dwukierunkowe->wiersz;
            }
            return {};
        case K::komunikat:
            if (rola == Qt::DisplayRole || rola == rola_sortowania) {
                // The first line: the whole text is the hint.
                return w.komunikat.section(QLatin1Char('\n'), 0, 0);
            }
            if (rola == Qt::ToolTipRole && !w.komunikat.isEmpty()) {
                return w.komunikat;
            }
            if (rola == Qt::ForegroundRole && w.odrzucony) {
                return QBrush(QColor(0xc0, 0, 0));
            }
            return {};
        default:
            return {};
    }
}

bool TModelKombinacji::setData(const QModelIndex& indeks,
                               const QVariant& wartosc, int rola)
{
    // An invalid index or a result column has no member to write, so the edit is refused.
    std::string TKombinacja::*tekst =
        indeks.isValid() ? tekst_kolumny(static_cast<K>(indeks.column()))
                         : nullptr;
    if (rola != Qt::EditRole || tekst == nullptr) {
        return false;
    }
    // Reports success even when the text is unchanged; ustaw_tekst then emits nothing.
    ustaw_tekst(indeks.row(), tekst, wartosc.toString().toStdString());
    return true;
}

QVariant TModelKombinacji::headerData(int sekcja, Qt::Orientation orientacja,
                                      int rola) const
{
    if (orientacja == Qt::Vertical) {
        // The rows' numbers in their order, the current one marked.
        if (rola != Qt::DisplayRole) {
            return {};
        }
        const QString numer = QString::number(sekcja + 1);
        // The current row's number gets the "▸" prefix, e.g. row 2 shows "▸ 3" because sections
        // count from 0.
        return sekcja == biezacy_ ? QStringLiteral("▸ ") + numer : numer;
    }
    // Two lines: the quantity, then its unit or method, the columns kept
    // narrow.
    const auto metoda = [this](TMetodaWykresu m) {
        const std::string_view skrot = skrot_metody(m, jezyk_);
        return QStringLiteral("MEd [kNm]\n") +
               QString::fromUtf8(skrot.data(),
                                 static_cast<qsizetype>(skrot.size()));
    };
    if (rola == Qt::ToolTipRole) {
        switch (static_cast<K>(sekcja)) {
            case K::miarodajna:
                return t("Kombinacja miarodajna", "Governing combination",
                         jezyk_);
            case K::M0e:
            case K::M0e_y:
            case K::Md_Mc:
            case K::Md_Mc_y:
                return t("Puste: wartość z okna głównego",
                         "Empty: the main window's value", jezyk_);
            case K::eta:
                return t("Wytężenie: największe z metod i płaszczyzn",
                         "Utilisation: the largest over methods and planes",
                         jezyk_);
            case K::gamma_u:
                return t("Mnożnik obciążenia granicznego metody ogólnej",
                         "Ultimate load factor of the general method", jezyk_);
            default:
                return {};
        }
    }
    if (rola != Qt::DisplayRole) {
        return {};
    }
    switch (static_cast<K>(sekcja)) {
        case K::miarodajna:
            return QStringLiteral("★");
        case K::nazwa:
            return t("Nazwa", "Name", jezyk_);
        case K::NEd:
            return QStringLiteral("NEd\n[kN]");
        case K::M01:
            return QStringLiteral("M01\n[kNm]");
        case K::M02:
            return QStringLiteral("M02\n[kNm]");
        case K::M01y:
            return QStringLiteral("M01y\n[kNm]");
        case K::M02y:
            return QStringLiteral("M02y\n[kNm]");
        case K::M0e:
            return QStringLiteral("M0e\n[kNm]");
        case K::M0e_y:
            return QStringLiteral("M0e,y\n[kNm]");
        case K::Md_Mc:
            return QStringLiteral("M0Eqp /\nM0Ed");
        case K::Md_Mc_y:
            return QStringLiteral("M0Eqp /\nM0Ed (y)");
        case K::lambda_x:
            return QStringLiteral("λ /\nλlim");
        case K::lambda_y:
            return QStringLiteral("λy /\nλlim,y");
        case K::MEd_I:
            return metoda(TMetodaWykresu::I);
        case K::MEd_MNS:
            return metoda(TMetodaWykresu::MNS);
        case K::MEd_MNK:
            return metoda(TMetodaWykresu::MNK);
        case K::MEd_MO:
            return metoda(TMetodaWykresu::MO);
        case K::eta:
            return QStringLiteral("η");
        case K::gamma_u:
            return QStringLiteral("γu");
        case K::dwukierunkowe:
            return QStringLiteral("xy");
        case K::komunikat:
            return t("Komunikat", "Message", jezyk_);
    }
    // A section outside the enum has no header.
    return {};
}

}  // namespace kolvan
