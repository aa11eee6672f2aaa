/*
 * A modeless table dialog over the shared combinations model. A sort proxy stands between the
 * model and the view, so each row number from the view is mapped to the model before use. Buttons
 * add, duplicate, remove, move, paste, import and export rows through the model's methods. Each
 * insertion, removal or move runs with zmiana_wierszy_ set, so the view's passing current-row
 * changes do not overwrite the model's; zaznacz then selects the row the model names. The current
 * row flows both ways, and odswiez_przyciski recomputes the buttons after each selection or data
 * change.
 */
#include "window/kombinacje_okno.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "datafile/wklejanie.h"
#include "window/komunikaty.h"
#include "window/model_kombinacji.h"
#include "window/obsluga_bledu.h"
#include "window/wymiana_kombinacji.h"

namespace kolvan {

namespace {

QString t(const char* polski, const char* angielski, TJezyk jezyk)
{
    return QString::fromUtf8(jezyk == jezyk_angielski ? angielski : polski);
}

QPushButton* przycisk(const char* nazwa, QWidget* rodzic)
{
    auto* b = new QPushButton(rodzic);
    b->setObjectName(QString::fromLatin1(nazwa));
    // Buttons never become the dialog's default, so Enter while editing a cell does not click one.
    b->setAutoDefault(false);
    return b;
}

}  // namespace

TOknoKombinacji::TOknoKombinacji(TModelKombinacji* model,
                                 std::function<TKombinacja()> nowy_wiersz,
                                 QWidget* rodzic)
    : QDialog(rodzic),
      model_(model),
      nowy_wiersz_(std::move(nowy_wiersz)),
      widok_(new QSortFilterProxyModel(this)),
      tabela_(new QTableView(this)),
      dlg_import_(dialog_csv(false)),
      dlg_eksport_(dialog_csv(true))
{
    setObjectName(QStringLiteral("dlg_Kombinacje_"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    resize(1040, 380);

    widok_->setSourceModel(model_);
    // Sorting uses the model's own sort role, not the displayed text.
    widok_->setSortRole(TModelKombinacji::rola_sortowania);
    tabela_->setObjectName(QStringLiteral("tbl_Kombinacje_"));
    tabela_->setModel(widok_);
    tabela_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabela_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Editing starts on a double-click, on the platform's edit key, or on any typed key.
    tabela_->setEditTriggers(QAbstractItemView::DoubleClicked |
                             QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::AnyKeyPressed);
    tabela_->setSortingEnabled(true);
    // The rows' own order until a header is clicked; a third click on it
    // goes back there.
    tabela_->horizontalHeader()->setSortIndicatorClearable(true);
    // With a clearable indicator, section -1 means no sort column, and sort(-1) restores the
    // model's order.
    tabela_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    widok_->sort(-1);
    tabela_->horizontalHeader()->setSectionResizeMode(
        QHeaderView::ResizeToContents);
    tabela_->horizontalHeader()->setStretchLastSection(true);
    // Rows are the font's height plus 8 pixels.
    tabela_->verticalHeader()->setDefaultSectionSize(
        tabela_->fontMetrics().height() + 8);
    // The filter takes the copy keystroke before the view handles it (see eventFilter).
    tabela_->installEventFilter(this);

    btn_dodaj_ = przycisk("btn_KombinacjaDodaj_", this);
    btn_duplikuj_ = przycisk("btn_KombinacjaDuplikuj_", this);
    btn_usun_ = przycisk("btn_KombinacjaUsun_", this);
    btn_w_gore_ = przycisk("btn_KombinacjaWGore_", this);
    btn_w_dol_ = przycisk("btn_KombinacjaWDol_", this);
    btn_miarodajna_ = przycisk("btn_KombinacjaMiarodajna_", this);
    btn_wklej_ = przycisk("btn_KombinacjeWklej_", this);
    btn_import_ = przycisk("btn_KombinacjeImport_", this);
    btn_eksport_ = przycisk("btn_KombinacjeEksport_", this);
    btn_oblicz_ = przycisk("btn_KombinacjeObliczenia_", this);
    btn_zamknij_ = przycisk("btn_KombinacjeZamknij_", this);
    lbl_liczba_ = new QLabel(this);
    lbl_liczba_->setObjectName(QStringLiteral("lbl_LiczbaKombinacji_"));

    auto* gora = new QHBoxLayout;
    for (QPushButton* b :
         {btn_dodaj_, btn_duplikuj_, btn_usun_, btn_w_gore_, btn_w_dol_}) {
        gora->addWidget(b);
    }
    gora->addSpacing(16);
    gora->addWidget(btn_miarodajna_);
    gora->addStretch();
    gora->addWidget(lbl_liczba_);
    auto* dol = new QHBoxLayout;
    dol->addWidget(btn_wklej_);
    dol->addWidget(btn_import_);
    dol->addWidget(btn_eksport_);
    dol->addStretch();
    dol->addWidget(btn_oblicz_);
    dol->addWidget(btn_zamknij_);
    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(gora);
    uklad->addWidget(tabela_);
    uklad->addLayout(dol);

    // Turns a member function pointer into a slot that runs it through bezpiecznie; capturing by
    // reference is valid because the call happens at once.
    const auto wejscie = [this](auto metoda) {
        return
            [this, metoda] { bezpiecznie(this, [&] { (this->*metoda)(); }); };
    };
    connect(btn_dodaj_, &QPushButton::clicked, this,
            wejscie(&TOknoKombinacji::dodaj));
    connect(btn_duplikuj_, &QPushButton::clicked, this,
            wejscie(&TOknoKombinacji::duplikuj));
    connect(btn_usun_, &QPushButton::clicked, this,
            wejscie(&TOknoKombinacji::usun));
    connect(btn_w_gore_, &QPushButton::clicked, this,
            [this] { bezpiecznie(this, [this] { przesun(-1); }); });
    connect(btn_w_dol_, &QPushButton::clicked, this,
            [this] { bezpiecznie(this, [this] { przesun(1); }); });
    connect(btn_miarodajna_, &QPushButton::clicked, this,
            wejscie(&TOknoKombinacji::pokaz_miarodajna));
    connect(btn_wklej_, &QPushButton::clicked, this,
            wejscie(&TOknoKombinacji::wklej));
    connect(btn_import_, &QPushButton::clicked, this,
            wejscie(&TOknoKombinacji::importuj));
    connect(btn_eksport_, &QPushButton::clicked, this,
            wejscie(&TOknoKombinacji::eksportuj));
    // Re-emitted as a signal; the main window connects it to its own Calculate.
    connect(btn_oblicz_, &QPushButton::clicked, this,
            &TOknoKombinacji::obliczenia);
    connect(btn_zamknij_, &QPushButton::clicked, this, &QDialog::close);
    // F9 works only while this dialog has focus, and it presses the same button as a click.
    auto* f9 = new QShortcut(QKeySequence(Qt::Key_F9), this);
    connect(f9, &QShortcut::activated, btn_oblicz_, &QPushButton::click);

    // The view's current row is the model's current one, both ways.
    connect(
        tabela_->selectionModel(), &QItemSelectionModel::currentRowChanged,
        this, [this](const QModelIndex& biezacy) {
            bezpiecznie(this, [&] {
                // Ignored while rows are inserted, removed or moved, because the view then picks
                // rows of its own; an invalid index is ignored too.
                if (biezacy.isValid() && !zmiana_wierszy_) {
                    model_->ustaw_biezacy(widok_->mapToSource(biezacy).row());
                }
            });
        });
    connect(tabela_->selectionModel(), &QItemSelectionModel::selectionChanged,
            this, wejscie(&TOknoKombinacji::odswiez_przyciski));
    connect(model_, &TModelKombinacji::zmiana_biezacego, this,
            wejscie(&TOknoKombinacji::pokaz_biezacy));
    connect(model_, &TModelKombinacji::zmiana_wierszy, this,
            wejscie(&TOknoKombinacji::odswiez_przyciski));
    connect(model_, &QAbstractItemModel::dataChanged, this,
            wejscie(&TOknoKombinacji::odswiez_przyciski));

    // Polish texts until the window applies its language.
    zastosuj_jezyk(jezyk_polski);
    pokaz_biezacy();
}

void TOknoKombinacji::zastosuj_jezyk(TJezyk jezyk)
{
    jezyk_ = jezyk;
    setWindowTitle(t("Kombinacje obciążeń", "Load combinations", jezyk));
    const struct {
        QPushButton* przycisk;
        const char* polski;
        const char* angielski;
        const char* podpowiedz_pl;
        const char* podpowiedz_en;
    } teksty[] = {
        {btn_dodaj_, "Dodaj", "Add",
         "Nowa kombinacja z obciążeniami z okna głównego",
         "A new combination with the main window's loads"},
        {btn_duplikuj_, "Duplikuj", "Duplicate",
         "Kopia bieżącej kombinacji pod nią",
         "A copy of the current combination below it"},
        {btn_usun_, "Usuń", "Remove", "Usuwa zaznaczone kombinacje",
         "Removes the selected combinations"},
        {btn_w_gore_, "W górę", "Up", "Przesuwa bieżącą kombinację wyżej",
         "Moves the current combination up"},
        {btn_w_dol_, "W dół", "Down", "Przesuwa bieżącą kombinację niżej",
         "Moves the current combination down"},
        {btn_miarodajna_, "Miarodajna", "Governing",
         "Zaznacza kombinację o największym wytężeniu η",
         "Selects the combination with the largest utilisation η"},
        {btn_wklej_, "Wklej", "Paste",
         "Dopisuje wiersze ze schowka (kolumny rozdzielone tabulatorami)",
         "Appends rows from the clipboard (tab-separated columns)"},
        {btn_import_, "Import CSV…", "Import CSV…",
         "Zastępuje kombinacje wierszami pliku CSV",
         "Replaces the combinations with the rows of a CSV file"},
        {btn_eksport_, "Eksport CSV…", "Export CSV…",
         "Zapisuje kombinacje do pliku CSV",
         "Saves the combinations to a CSV file"},
        {btn_oblicz_, "Obliczenia", "Calculate",
         "Oblicza wszystkie kombinacje (F9)",
         "Calculates every combination (F9)"},
        {btn_zamknij_, "Zamknij", "Close", "", ""},
    };
    for (const auto& p : teksty) {
        p.przycisk->setText(t(p.polski, p.angielski, jezyk));
        p.przycisk->setToolTip(t(p.podpowiedz_pl, p.podpowiedz_en, jezyk));
    }
    tabela_->setToolTip(
        t("Zaznaczony wiersz jest bieżący: jego NEd, M01, M02 są w oknie "
          "głównym. Ctrl+C kopiuje zaznaczone wiersze.",
          "The selected row is the current one: its NEd, M01, M02 are in the "
          "main window. Ctrl+C copies the selected rows.",
          jezyk));
    // The titles are kept in the dialog descriptions and used at their next opening.
    dlg_import_.tytul = t("Import kombinacji", "Importing combinations", jezyk);
    dlg_eksport_.tytul =
        t("Eksport kombinacji", "Exporting combinations", jezyk);
    odswiez_przyciski();
}

// Only the listed columns are shown or hidden; every other column keeps its state. The y columns
// need biaxial data, and the M0e,y column also needs a transverse load about y.
void TOknoKombinacji::ustaw_kolumny(bool dwukierunkowe, bool M0e_x, bool M0e_y)
{
    using K = TKolumnaTabeliKombinacji;
    const struct {
        K kolumna;
        bool widoczna;
    } kolumny[] = {
        {K::M01y, dwukierunkowe},
        {K::M02y, dwukierunkowe},
        {K::M0e, M0e_x},
        {K::M0e_y, dwukierunkowe && M0e_y},
        {K::Md_Mc_y, dwukierunkowe},
        {K::lambda_y, dwukierunkowe},
        {K::dwukierunkowe, dwukierunkowe},
    };
    for (const auto& k : kolumny) {
        tabela_->setColumnHidden(static_cast<int>(k.kolumna), !k.widoczna);
    }
}

void TOknoKombinacji::dopasuj_szerokosc()
{
    const QScreen* ekran = screen();
    if (ekran == nullptr || !isVisible()) {
        return;
    }
    tabela_->horizontalHeader()->resizeSections(QHeaderView::ResizeToContents);
    const QRect obszar = ekran->availableGeometry();
    // The width the window frame adds on both sides together.
    const int ramka = frameGeometry().width() - width();
    const QMargins marginesy = layout()->contentsMargins();
    // The width is the vertical header, all sections, the table frame on both sides, the scroll
    // bar and the layout margins. For example, 40 + 900 + 2·1 + 17 + 9 + 9 = 977.
    const int potrzebna = tabela_->verticalHeader()->width() +
                          tabela_->horizontalHeader()->length() +
                          2 * tabela_->frameWidth() +
                          tabela_->verticalScrollBar()->sizeHint().width() +
                          marginesy.left() + marginesy.right();
    const int szerokosc = std::min(potrzebna, obszar.width() - ramka);
    // The dialog only ever widens: a window the user made wider stays as it is.
    if (szerokosc <= width()) {
        return;
    }
    resize(szerokosc, height());
    // Widening may push the right edge off the screen; the dialog then moves left so its frame
    // ends on the screen's right edge. For example, with the area's right edge at 1919 and a frame
    // 1000 wide, x becomes 920.
    if (frameGeometry().right() > obszar.right()) {
        move(obszar.right() - frameGeometry().width() + 1, y());
    }
}

bool TOknoKombinacji::eventFilter(QObject* obiekt, QEvent* zdarzenie)
{
    // The platform's copy keys copy the selection as text, and returning true keeps the view from
    // handling them too.
    if (obiekt == tabela_ && zdarzenie->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(zdarzenie)->matches(QKeySequence::Copy)) {
        bezpiecznie(this, [this] { kopiuj(); });
        return true;
    }
    return QDialog::eventFilter(obiekt, zdarzenie);
}

// Rows are returned in the model's order, ascending; usun relies on this order to remove from the
// bottom up.
std::vector<int> TOknoKombinacji::zaznaczone() const
{
    std::vector<int> wiersze;
    for (const QModelIndex& i : tabela_->selectionModel()->selectedRows()) {
        wiersze.push_back(widok_->mapToSource(i).row());
    }
    std::sort(wiersze.begin(), wiersze.end());
    return wiersze;
}

// Produces tab-separated text of the visible columns, with a header line. The rows are the view's
// rows and are not mapped to the model, so the text follows the sort on screen; with nothing
// selected every row is copied.
QString TOknoKombinacji::tekst_zaznaczenia() const
{
    std::vector<int> kolumny;
    for (int k = 0; k < widok_->columnCount(); ++k) {
        if (!tabela_->isColumnHidden(k)) {
            kolumny.push_back(k);
        }
    }
    std::vector<int> wiersze;
    for (const QModelIndex& i : tabela_->selectionModel()->selectedRows()) {
        wiersze.push_back(i.row());
    }
    if (wiersze.empty()) {
        for (int w = 0; w < widok_->rowCount(); ++w) {
            wiersze.push_back(w);
        }
    }
    std::sort(wiersze.begin(), wiersze.end());
    QStringList linie;
    QStringList naglowek;
    for (int k : kolumny) {
        // A header of two lines in one.
        naglowek << widok_->headerData(k, Qt::Horizontal)
                        .toString()
                        .replace(QLatin1Char('\n'), QLatin1Char(' '));
    }
    linie << naglowek.join(QLatin1Char('\t'));
    for (int w : wiersze) {
        QStringList komorki;
        for (int k : kolumny) {
            // A cell is one line: a message's first line.
            komorki << widok_->index(w, k).data().toString().replace(
                QLatin1Char('\t'), QLatin1Char(' '));
        }
        linie << komorki.join(QLatin1Char('\t'));
    }
    // The last line also ends with a newline. For example, two visible columns and one selected
    // row give "A\tB\nx\ty\n".
    return linie.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

void TOknoKombinacji::kopiuj()
{
    QApplication::clipboard()->setText(tekst_zaznaczenia());
}

void TOknoKombinacji::zaznacz(int wiersz)
{
    // Out-of-range rows, including -1 for "none", are ignored.
    if (wiersz < 0 || wiersz >= model_->rowCount()) {
        return;
    }
    const QModelIndex i = widok_->mapFromSource(model_->index(wiersz, 1));
    // Makes the whole row the only selection and the current one. This fires currentRowChanged,
    // which sets the model's current row unless zmiana_wierszy_ is set.
    tabela_->selectionModel()->setCurrentIndex(
        i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    tabela_->scrollTo(i);
}

// The model's current row changed elsewhere (a load, a removal): the view
// follows.
void TOknoKombinacji::pokaz_biezacy()
{
    const int b = model_->biezacy();
    const QModelIndex obecny = tabela_->selectionModel()->currentIndex();
    // The row is reselected only when the view's current row differs, so a selection of several
    // rows that already includes the current one is kept.
    if (b >= 0 &&
        (!obecny.isValid() || widok_->mapToSource(obecny).row() != b)) {
        zaznacz(b);
    }
    odswiez_przyciski();
}

void TOknoKombinacji::odswiez_przyciski()
{
    const int n = model_->rowCount();
    const int b = model_->biezacy();
    const bool miejsce = static_cast<std::size_t>(n) < maks_kombinacji;
    btn_dodaj_->setEnabled(miejsce);
    btn_duplikuj_->setEnabled(miejsce && b >= 0);
    btn_usun_->setEnabled(!zaznaczone().empty());
    // Up needs a row above and Down a row below: with n = 3 and b = 2 only Up is enabled.
    btn_w_gore_->setEnabled(b > 0);
    btn_w_dol_->setEnabled(b >= 0 && b + 1 < n);
    // miarodajna is negative while no row has a governing result.
    btn_miarodajna_->setEnabled(model_->miarodajna() >= 0);
    btn_eksport_->setEnabled(n > 0);
    btn_oblicz_->setEnabled(n > 0);
    lbl_liczba_->setText(t("Kombinacji: %1 (najwyżej %2)",
                           "Combinations: %1 (at most %2)", jezyk_)
                             .arg(n)
                             .arg(maks_kombinacji));
}

void TOknoKombinacji::dodaj()
{
    TKombinacja k = nowy_wiersz_();
    // The name comes from the row count: with 3 rows the new one is "K4", whatever names the rows
    // already have.
    k.nazwa = "K" + std::to_string(model_->rowCount() + 1);
    {
        // The flag covers only the insertion; the block ends before zaznacz, so the new selection
        // reaches the model.
        const QScopedValueRollback zmiana(zmiana_wierszy_, true);
        model_->wstaw(model_->rowCount(), std::move(k));
    }
    zaznacz(model_->rowCount() - 1);
}

void TOknoKombinacji::duplikuj()
{
    const int b = model_->biezacy();
    if (b < 0) {
        return;
    }
    TKombinacja kopia = model_->wiersze()[static_cast<std::size_t>(b)];
    // The suffix is in the dialog's current language.
    kopia.nazwa += jezyk_ == jezyk_angielski ? " (copy)" : " (kopia)";
    {
        const QScopedValueRollback zmiana(zmiana_wierszy_, true);
        model_->wstaw(b + 1, std::move(kopia));
    }
    zaznacz(b + 1);
}

void TOknoKombinacji::usun()
{
    const std::vector<int> wiersze = zaznaczone();
    {
        // The view picks its own current row as rows go: the model's is
        // the one that counts.
        const QScopedValueRollback zmiana(zmiana_wierszy_, true);
        // Rows are removed from the highest down, so the lower indices stay valid: for rows 2 and
        // 5, row 5 goes first.
        for (auto w = wiersze.rbegin(); w != wiersze.rend(); ++w) {
            model_->usun(*w);
        }
    }
    // After removal the view selects whatever row the model now names current.
    zaznacz(model_->biezacy());
}

void TOknoKombinacji::przesun(int kierunek)
{
    const int b = model_->biezacy();
    if (b < 0) {
        return;
    }
    // Moving is in the rows' own order: the view goes back to it.
    tabela_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    widok_->sort(-1);
    {
        const QScopedValueRollback zmiana(zmiana_wierszy_, true);
        model_->przesun(b, kierunek);
    }
    zaznacz(model_->biezacy());
}

void TOknoKombinacji::pokaz_miarodajna()
{
    zaznacz(model_->miarodajna());
}

void TOknoKombinacji::dopisz(std::vector<TKombinacja> wiersze)
{
    // The room left under the limit. If it is 2 and 5 rows come, the message reads "2 of 5" and
    // only the first two are added.
    const std::size_t miejsce =
        maks_kombinacji - static_cast<std::size_t>(model_->rowCount());
    if (wiersze.size() > miejsce) {
        pokaz_komunikat(t("Kombinacji może być najwyżej %1: dopisano %2 z %3.",
                          "There may be at most %1 combinations: %2 of %3 "
                          "were added.",
                          jezyk_)
                            .arg(maks_kombinacji)
                            .arg(miejsce)
                            .arg(wiersze.size()));
        wiersze.resize(miejsce);
    }
    const int pierwszy = model_->rowCount();
    {
        const QScopedValueRollback zmiana(zmiana_wierszy_, true);
        for (TKombinacja& k : wiersze) {
            model_->wstaw(model_->rowCount(), std::move(k));
        }
    }
    // With nothing added, pierwszy equals the row count and zaznacz ignores it.
    zaznacz(pierwszy);
}

std::vector<TKolumna> TOknoKombinacji::kolumny_widoczne() const
{
    // The table's input columns in the data file's order (both start
    // with the name).
    std::vector<TKolumna> k;
    // Table columns from nazwa to Md_Mc_y map to TKolumna by their offset from nazwa; for example,
    // nazwa maps to 0. Only visible columns count, so paste and export use what is shown.
    for (int i = static_cast<int>(TKolumnaTabeliKombinacji::nazwa);
         i <= static_cast<int>(TKolumnaTabeliKombinacji::Md_Mc_y); ++i) {
        if (!tabela_->isColumnHidden(i)) {
            k.push_back(static_cast<TKolumna>(
                i - static_cast<int>(TKolumnaTabeliKombinacji::nazwa)));
        }
    }
    return k;
}

void TOknoKombinacji::wklej()
{
    try {
        // A paste error is thrown before dopisz runs, so either all the clipboard's rows go in or
        // none.
        dopisz(kombinacje_ze_schowka(QApplication::clipboard()->text(),
                                     kolumny_widoczne(), jezyk_));
    } catch (const BladWklejania& blad) {
        // Nothing pasted: the message names the row and column.
        pokaz_komunikat(QString::fromUtf8(blad.what()));
    }
}

void TOknoKombinacji::importuj()
{
    // On cancel the rows stay as they are.
    if (!wybierz_plik(this, dlg_import_)) {
        return;
    }
    std::vector<TKombinacja> wiersze;
    try {
        wiersze = importuj_kombinacje_csv(dlg_import_.nazwa, jezyk_);
    } catch (const BladWklejania& blad) {
        pokaz_komunikat(QString::fromUtf8(blad.what()));
        return;
    }
    if (wiersze.size() > maks_kombinacji) {
        // %1 appears twice: the limit is also the number of rows kept.
        pokaz_komunikat(t("Kombinacji może być najwyżej %1: wczytano %1 z %2.",
                          "There may be at most %1 combinations: %1 of %2 "
                          "were read.",
                          jezyk_)
                            .arg(maks_kombinacji)
                            .arg(wiersze.size()));
        wiersze.resize(maks_kombinacji);
    }
    // Import replaces every row. The first row becomes current, or none if the file had no rows.
    model_->ustaw_wiersze(std::move(wiersze));
    model_->ustaw_biezacy(model_->rowCount() > 0 ? 0 : -1);
}

void TOknoKombinacji::eksportuj()
{
    if (!wybierz_plik(this, dlg_eksport_)) {
        return;
    }
    // Only the visible columns are written.
    eksportuj_kombinacje_csv(dlg_eksport_.nazwa, model_->wiersze(),
                             kolumny_widoczne(), jezyk_);
}

}  // namespace kolvan
