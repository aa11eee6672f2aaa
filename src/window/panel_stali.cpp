/*
 * Builds the steel panel: the fyd and Es fields, a bar-count field paired with an up-down, and a
 * scrolling table of maks_pretow rows of x, y and area fields, all created once. pokaz_wiersze
 * then shows only as many rows as the count gives. czytaj copies every row's texts into
 * TTekstyDanych, shown or not, and pokaz writes them back. The panel filters the count field's
 * events to keep a valid count and to step it with the arrow keys. A click detector reports clicks
 * in fyd, Es and the bar fields as pole_klikniete.
 */
#include "window/panel_stali.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QSignalBlocker>
#include <algorithm>
#include <optional>

#include "analysis/skladnia.h"
#include "datafile/uklad_pliku.h"
#include "pola/pola_wejscia.h"
#include "window/budowa_kontrolek.h"
#include "window/kontrolki.h"

namespace kolvan {

namespace {

// Row pitch in pixels: row i's fields sit at y = 22(i − 1) + 5, so row 3 is at y = 49.
constexpr int odstep_wierszy = 22;
constexpr int wysokosc_pola = 21;

}  // namespace

TPanelStali::TPanelStali(QWidget* rodzic)
    : QFrame(rodzic), czujnik_(new TCzujnikKlikniec(this))
{
    ustaw_ramke(this, "pnl_Stal_", 125, 6, 260, 350);
    lbl_Stal_ = nowy_tytul("lbl_Stal_", para_stal, this, 119, 8);
    nowa_etykieta("lbl_num_pret_", "nr", this, 15, 126);
    nowa_etykieta("lbl_wspX_", "X [m]", this, 53, 126);
    nowa_etykieta("lbl_wspY_", "Y [m]", this, 113, 126);
    lbl_pole_ =
        nowa_etykieta("lbl_pole_", po_polsku(para_pole), this, 163, 126);
    lbe_fyd_ = nowa_edycja(&TTekstyDanych::fyd, this, 36, 45);
    lbe_Es_ = nowa_edycja(&TTekstyDanych::Es, this, 143, 45);
    // The count field is not watched, so clicking into it gives no pole_klikniete.
    czujnik_->obserwuj(lbe_fyd_);
    czujnik_->obserwuj(lbe_Es_);
    lbe_licz_pret_ = nowa_edycja(&TTekstyDanych::licz_pret, this, 36, 90);
    // Typed as in a spin box: only whole numbers 1 to 50 are taken, the
    // up-down follows; a count left half-typed goes back to the up-down's.
    static_assert(maks_pretow == 50, "the pattern below spells 1 to 50");
    // The validator rules out "0" and "51" as the user types; an empty text still passes as
    // intermediate, which the focus-out filter then handles.
    lbe_licz_pret_->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[1-9]|[1-4][0-9]|50")), this));
    lbe_licz_pret_->installEventFilter(this);
    upd_licz_pret_ =
        new TGoraDol(QStringLiteral("upd_licz_pret_"), lbe_licz_pret_, this);
    upd_licz_pret_->setGeometry(116, 90, 15, 21);
    // textEdited fires only for the user's own edits, never for setText, so counts set from code
    // do not echo back into the up-down.
    connect(lbe_licz_pret_, &QLineEdit::textEdited, this,
            [this](const QString& tekst) {
                // A text outside 1 to maks_pretow leaves the up-down where it is.
                if (const auto n = liczba_pretow(tekst)) {
                    upd_licz_pret_->ustaw_pozycje(*n);
                }
            });
    btn_Pokaz_ = nowy_przycisk("btn_Pokaz_", po_polsku(para_pokaz_przekroj),
                               this, 143, 90, 80, 21);
    btn_Pokaz_->setDefault(true);

    scb_Prety_ = new QScrollArea(this);
    scb_Prety_->setObjectName(QStringLiteral("scb_Prety_"));
    scb_Prety_->setGeometry(7, 145, 245, 200);
    scb_Prety_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scb_Prety_->setBackgroundRole(QPalette::Button);
    scb_Prety_->setFocusPolicy(Qt::NoFocus);  // Tab goes to the rows inside
    wnetrze_pretow_ = new QWidget;
    wnetrze_pretow_->setObjectName(QStringLiteral("scb_Prety_wnetrze"));
    wnetrze_pretow_->setBackgroundRole(QPalette::Button);
    wnetrze_pretow_->setAutoFillBackground(true);
    scb_Prety_->setWidget(wnetrze_pretow_);
    // The interior starts at the viewport's width with zero height, so nothing scrolls until
    // pokaz_wiersze sizes it.
    wnetrze_pretow_->resize(scb_Prety_->viewport()->width(), 0);
    utworz_wiersze_pretow();

    connect(czujnik_, &TCzujnikKlikniec::klikniecie, this,
            &TPanelStali::pole_klikniete);
    zastosuj_jezyk(jezyk_polski);
}

QLineEdit* TPanelStali::odslon_pole_preta(int wiersz, TKolumnaPreta kolumna)
{
    if (wiersz < 1 || wiersz > maks_pretow) {
        return nullptr;
    }
    // Column x, and any value that is neither y nor pole, maps to index 0.
    const std::size_t k = kolumna == TKolumnaPreta::y      ? 1
                          : kolumna == TKolumnaPreta::pole ? 2
                                                           : 0;
    QLineEdit* pole = pola_pretow_[static_cast<std::size_t>(wiersz - 1)][k];
    // Scrolls the table until the field is in view and returns the field so the caller can act on
    // it; a row outside 1 to maks_pretow gives null.
    scb_Prety_->ensureWidgetVisible(pole);
    return pole;
}

void TPanelStali::utworz_wiersze_pretow()
{
    // The up-down's range is set to the size of the table that follows.
    upd_licz_pret_->ustaw_maksimum(maks_pretow);
    for (int i = 1; i <= maks_pretow; ++i) {
        const int gora = odstep_wierszy * (i - 1);
        // Each control is hidden before it gets its parent, so building the
        // table draws nothing.
        auto* etykieta = new QLabel(QString::number(i));
        etykieta->hide();
        etykieta->setObjectName(QStringLiteral("lbl_pret_%1").arg(i));
        etykieta->setTextFormat(Qt::PlainText);
        etykieta->move(5, gora + 8);
        etykieta->setParent(wnetrze_pretow_);
        etykieta->adjustSize();
        etykiety_pretow_[i - 1] = etykieta;
        for (int j = 1; j <= 3; ++j) {
            // Every field starts as "0" and is limited to the longest text a data file holds.
            auto* pole = new QLineEdit(QStringLiteral("0"));
            pole->hide();
            pole->setObjectName(QStringLiteral("edt_pret_%1_%2").arg(i).arg(j));
            pole->setAlignment(Qt::AlignCenter);
            pole->setMaxLength(najdluzszy_tekst);  // what a data file holds
            // The columns start at x = 30, 90 and 150, each 50 wide with 10 pixels between them.
            pole->setGeometry(60 * (j - 1) + 30, gora + 5, 50, wysokosc_pola);
            pole->setParent(wnetrze_pretow_);
            czujnik_->obserwuj(pole);
            pola_pretow_[i - 1][j - 1] = pole;
        }
    }
    // Keyboard order: the rows, row by row, right after "Pokaż przekrój"
    // and before what follows the panel, as they stand in it.
    QWidget* poprzedni = btn_Pokaz_;
    for (const auto& wiersz : pola_pretow_) {
        for (QLineEdit* pole : wiersz) {
            setTabOrder(poprzedni, pole);
            poprzedni = pole;
        }
    }
}

QLineEdit* TPanelStali::licznik() const
{
    return lbe_licz_pret_;
}

void TPanelStali::czytaj(TTekstyDanych& t) const
{
    t.fyd = lbe_fyd_->text().toStdString();
    t.Es = lbe_Es_->text().toStdString();
    t.licz_pret = lbe_licz_pret_->text().toStdString();
    // Every row is read, including rows past the count, so t.prety must hold at least as many
    // entries as the table has rows.
    for (std::size_t i = 0; i < pola_pretow_.size(); ++i) {
        t.prety[i] = {pola_pretow_[i][0]->text().toStdString(),
                      pola_pretow_[i][1]->text().toStdString(),
                      pola_pretow_[i][2]->text().toStdString()};
    }
}

void TPanelStali::pokaz(const TTekstyDanych& t)
{
    lbe_fyd_->setText(QString::fromStdString(t.fyd));
    lbe_Es_->setText(QString::fromStdString(t.Es));

    // A readable count is set through the up-down, and an unreadable text goes into the field as
    // it is; the blocker keeps the field's signals quiet meanwhile.
    const std::optional<int> licz_pret = odczytaj_calkowita(t.licz_pret);
    {
        const QSignalBlocker bez_odswiezania(lbe_licz_pret_);
        if (licz_pret) {
            upd_licz_pret_->ustaw_pozycje(*licz_pret);
        } else {
            lbe_licz_pret_->setText(QString::fromStdString(t.licz_pret));
        }
    }
    // For example, a count of "7" always rewrites rows 0 to 6; an unreadable count gives 0, and
    // anything above maks_pretow is cut down to it.
    const std::size_t wierszy = static_cast<std::size_t>(
        std::clamp(licz_pret.value_or(0), 0, maks_pretow));
    for (std::size_t i = 0; i < t.prety.size() && i < pola_pretow_.size();
         ++i) {
        const std::array<const std::string*, 3> teksty{
            &t.prety[i].x, &t.prety[i].y, &t.prety[i].pole};
        for (std::size_t k = 0; k < teksty.size(); ++k) {
            const QString tekst_pola = QString::fromStdString(*teksty[k]);
            // Rows past the count are rewritten only when their text differs, so unchanged hidden
            // fields are left untouched.
            if (i < wierszy || pola_pretow_[i][k]->text() != tekst_pola) {
                pola_pretow_[i][k]->setText(tekst_pola);
            }
        }
    }
}

void TPanelStali::pokaz_wiersze()
{
    // An unreadable count shows 4 rows; a count of 0 or below shows none, and one above
    // maks_pretow shows all rows.
    const int n =
        odczytaj_calkowita(lbe_licz_pret_->text().toStdString()).value_or(4);
    int dol = 0;  // bottom edge of the lowest shown row
    for (int i = 1; i <= maks_pretow; ++i) {
        const bool widoczny = i <= n;
        etykiety_pretow_[i - 1]->setVisible(widoczny);
        for (QLineEdit* pole : pola_pretow_[i - 1]) {
            pole->setVisible(widoczny);
        }
        if (widoczny) {
            // geometry().bottom() is the last pixel row, so adding 1 gives the row's lower edge:
            // row 4 starts at y = 71 and is 21 high, giving 92.
            dol = pola_pretow_[i - 1][0]->geometry().bottom() + 1;
        }
    }
    // The interior's height follows the lowest shown row, and is 0 when no row is shown, so the
    // scroll range matches.
    wnetrze_pretow_->resize(scb_Prety_->viewport()->width(), dol);
}

void TPanelStali::zastosuj_jezyk(TJezyk jezyk)
{
    const auto t = [jezyk](TPara para) {
        return QString::fromUtf8(tekst(para, jezyk));
    };
    lbl_Stal_->setText(t(para_stal));
    lbl_Stal_->adjustSize();
    lbe_licz_pret_->ustaw_podpis(t(para_liczba_pretow));
    lbl_pole_->setText(t(para_pole));
    lbl_pole_->adjustSize();
    const TKolumnaPreta kolumny[] = {TKolumnaPreta::x, TKolumnaPreta::y,
                                     TKolumnaPreta::pole};
    for (const auto& wiersz : pola_pretow_) {
        for (std::size_t j = 0; j < wiersz.size(); ++j) {
            // Each column gets its own tooltip in the chosen language, the same in every row.
            wiersz[j]->setToolTip(
                QString::fromStdString(podpowiedz_preta(kolumny[j], jezyk)));
        }
    }
    btn_Pokaz_->setText(t(para_pokaz_przekroj));
    // The bold title differs in width between the languages.
    lbl_Stal_->move(jezyk == jezyk_polski ? 119 : 116, lbl_Stal_->y());
}

std::optional<int> liczba_pretow(const QString& tekst)
{
    const std::optional<std::int32_t> n =
        odczytaj_calkowita(tekst.toStdString());
    // For example, "12" gives 12, while "0", "51" and text that is no number give nothing.
    if (n && *n >= 1 && *n <= maks_pretow) {
        return *n;
    }
    return std::nullopt;
}

bool TPanelStali::eventFilter(QObject* obiekt, QEvent* zdarzenie)
{
    // Focus-out is not consumed, so the field still loses focus normally after the count is
    // restored.
    if (zdarzenie->type() == QEvent::FocusOut && obiekt == lbe_licz_pret_ &&
        !liczba_pretow(lbe_licz_pret_->text())) {
        // Left empty or at 0: the count stays the up-down's.
        upd_licz_pret_->ustaw_pozycje(upd_licz_pret_->pozycja());
    }
    if (zdarzenie->type() == QEvent::KeyPress && obiekt == lbe_licz_pret_) {
        const int klawisz = static_cast<QKeyEvent*>(zdarzenie)->key();
        if (klawisz == Qt::Key_Up || klawisz == Qt::Key_Down) {
            // Its signals reach the window's slots, which run their work
            // through the application-wide handler.
            upd_licz_pret_->krok(klawisz == Qt::Key_Up ? 1 : -1);
            // The arrow key is consumed so the field does not also handle it.
            return true;
        }
    }
    // All other events go on to the watched object unchanged.
    return QFrame::eventFilter(obiekt, zdarzenie);
}

}  // namespace kolvan
