/*
 * A dialog for the bending inputs about y. The constructor builds a grid of captioned line edits
 * from the miejsca table, plus two check boxes and a pair of bracing radios, all filled from the
 * texts passed in. The check boxes' slots change the captions, the end fields' texts and the M0e
 * field's enabled state as the user clicks. ok_click copies every field and switch into wynik_ and
 * accepts; the caller reads wynik() on the accepted signal. A field is found again through pola_,
 * keyed by the member pointer of its counterpart about x.
 */
#include "window/kierunek_y_okno.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "datafile/uklad_pliku.h"
#include "language/teksty_dodatkowe.h"
#include "pola/pola_wejscia.h"
#include "window/budowa_kontrolek.h"
#include "window/obsluga_bledu.h"

namespace kolvan {

namespace {

// Any language other than English gets the Polish literal.
QString t(const char* polski, const char* angielski, TJezyk jezyk)
{
    return QString::fromUtf8(jezyk == jezyk_angielski ? angielski : polski);
}

// Where each field stands in the grid, as its counterpart in the loads
// panel: the end moments in the first column, the ends in the second,
// M0Eqp / M0Ed in the third, M0e,y under its box in the fourth.
struct TMiejsce {
    // The member of TTekstyDanych naming the counterpart about x; it is the key both for
    // pole_kierunku_y and for pola_.
    std::string TTekstyDanych::*pole_x;
    int wiersz, kolumna;
};
// Captions stand in rows 2 and 4 and their fields one row below (3 and 5); row 0 holds the check
// boxes and row 1 is a spacer. For example, M02's caption is at (4,0) and its edit at (5,0).
constexpr TMiejsce miejsca[] = {
    {&TTekstyDanych::M01, 2, 0},      {&TTekstyDanych::M02, 4, 0},
    {&TTekstyDanych::Teta1_K1, 2, 1}, {&TTekstyDanych::Teta2_K2, 4, 1},
    {&TTekstyDanych::Md_Mc, 2, 2},    {&TTekstyDanych::M0e, 2, 3},
};

}  // namespace

TOknoKierunkuY::TOknoKierunkuY(const TTekstyKierunkuY& teksty, TJezyk jezyk,
                               QWidget* rodzic)
    : QDialog(rodzic), wynik_(teksty)
{
    setObjectName(QStringLiteral("dlg_KierunekY_"));
    setWindowTitle(
        t("Zginanie względem osi y", "Bending about the y axis", jezyk));
    // The dialog frees itself when closed, so the opener keeps only a pointer it must not use
    // after closing.
    setAttribute(Qt::WA_DeleteOnClose);

    auto* siatka = new QGridLayout;
    siatka->setHorizontalSpacing(16);
    siatka->setVerticalSpacing(3);

    // Created in the order of the tab chain, as in the loads panel: the
    // ends' box, the fields, the transverse load's box and M0e,y.
    chb_K1_K2y_ = new QCheckBox(
        QString::fromUtf8(tekst(para_k1_k2, jezyk)) + QStringLiteral(" (y)"),
        this);
    chb_K1_K2y_->setObjectName(QStringLiteral("chb_K1_K2y_"));
    chb_K1_K2y_->setChecked(teksty.k1k2_podane);
    siatka->addWidget(chb_K1_K2y_, 0, 0, 1, 2);
    siatka->setRowMinimumHeight(1, 6);  // the boxes apart from the captions
    for (const TMiejsce& m : miejsca) {
        // The table lookup is dereferenced unchecked: every entry of miejsca must have its row in
        // the table of inputs about y.
        const TPoleKierunkuY& p = *pole_kierunku_y(m.pole_x);
        auto* podpis = new QLabel(
            QString::fromUtf8(podpis_pola_y(m.pole_x, teksty.k1k2_podane)),
            this);
        podpis->setObjectName(QString::fromLatin1(p.kontrolka) +
                              QStringLiteral("etykieta"));
        podpis->setTextFormat(Qt::PlainText);
        auto* e = new QLineEdit(QString::fromStdString(teksty.*p.tekst), this);
        e->setObjectName(QString::fromLatin1(p.kontrolka));
        e->setAlignment(Qt::AlignCenter);
        e->setFixedWidth(80);
        // The same length limit the data file allows for a text.
        e->setMaxLength(najdluzszy_tekst);
        e->setToolTip(QString::fromStdString(podpowiedz_pola(m.pole_x, jezyk)));
        siatka->addWidget(podpis, m.wiersz, m.kolumna, Qt::AlignBottom);
        siatka->addWidget(e, m.wiersz + 1, m.kolumna);
        pola_.push_back({m.pole_x, podpis, e});
        // The transverse-load box is created right after the Md_Mc field, to keep the tab order;
        // it spans columns 2–3 of row 0.
        if (m.pole_x == &TTekstyDanych::Md_Mc) {
            chb_M0ey_ = new QCheckBox(
                QString::fromUtf8(tekst(para_bez_obciazenia, jezyk)) +
                    QStringLiteral(" (y)"),
                this);
            chb_M0ey_->setObjectName(QStringLiteral("chb_M0ey_"));
            chb_M0ey_->setChecked(teksty.bez_obc_poprz);
            siatka->addWidget(chb_M0ey_, 0, 2, 1, 2, Qt::AlignRight);
        }
    }
    // M0e is among the fields of miejsca, so pole finds it here. With no transverse load there is
    // no M0e,y to type.
    pole(&TTekstyDanych::M0e)->setEnabled(!teksty.bez_obc_poprz);

    // The bracing about y, framed as the window's.
    auto* usztywnienie = new QFrame(this);
    usztywnienie->setObjectName(QStringLiteral("pnl_Usztywny_"));
    usztywnienie->setFrameStyle(QFrame::Panel | QFrame::Raised);
    rdb_Usztywny_ = new QRadioButton(
        QString::fromUtf8(tekst(para_usztywniony, jezyk)), usztywnienie);
    rdb_Usztywny_->setObjectName(QStringLiteral("rdb_Usztywny_"));
    rdb_Nieusztywny_ = new QRadioButton(
        QString::fromUtf8(tekst(para_nieusztywniony, jezyk)), usztywnienie);
    rdb_Nieusztywny_->setObjectName(QStringLiteral("rdb_Nieusztywny_"));
    (teksty.usztywniony ? rdb_Usztywny_ : rdb_Nieusztywny_)->setChecked(true);
    auto* radia = new QHBoxLayout(usztywnienie);
    radia->setContentsMargins(10, 6, 10, 6);
    radia->addWidget(rdb_Usztywny_);
    radia->addSpacing(20);
    radia->addWidget(rdb_Nieusztywny_);
    radia->addStretch();

    const auto [przyciski, ok, anuluj] =
        nowe_ok_anuluj(this, "btn_KierunekYOK_", "btn_KierunekYAnuluj_",
                       para_podpowiedz_anuluj_zmiany, jezyk);

    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(siatka);
    uklad->addSpacing(8);
    uklad->addWidget(usztywnienie);
    uklad->addSpacing(4);
    uklad->addLayout(przyciski);

    connect(chb_K1_K2y_, &QCheckBox::toggled, this,
            [this] { bezpiecznie(this, [this] { chb_K1_K2y_Click(); }); });
    connect(chb_M0ey_, &QCheckBox::toggled, this,
            [this] { bezpiecznie(this, [this] { chb_M0ey_Click(); }); });
    connect(ok, &QPushButton::clicked, this,
            [this] { bezpiecznie(this, [this] { ok_click(); }); });
    // Cancel leaves wynik_ untouched, so it still holds the texts given to the constructor.
    connect(anuluj, &QPushButton::clicked, this, &QDialog::reject);
}

// A linear search over the few fields; a member not in miejsca gives nullptr.
QLineEdit* TOknoKierunkuY::pole(std::string TTekstyDanych::*pole_x) const
{
    for (const TPole& p : pola_) {
        if (p.pole_x == pole_x) {
            return p.edycja;
        }
    }
    return nullptr;
}

// As the window's box: the captions follow it and both ends start again
// from their initial texts.
void TOknoKierunkuY::chb_K1_K2y_Click()
{
    // Both ends are reset to their initial texts on every toggle, so a typed θ or k is lost, and
    // the captions switch between the two meanings.
    const bool k = chb_K1_K2y_->isChecked();
    for (const TPole& p : pola_) {
        if (p.pole_x == &TTekstyDanych::Teta1_K1 ||
            p.pole_x == &TTekstyDanych::Teta2_K2) {
            p.podpis->setText(QString::fromUtf8(podpis_pola_y(p.pole_x, k)));
            p.edycja->setText(
                QString::fromUtf8(pole_kierunku_y(p.pole_x)->poczatkowy));
        }
    }
}

void TOknoKierunkuY::chb_M0ey_Click()
{
    pole(&TTekstyDanych::M0e)->setEnabled(!chb_M0ey_->isChecked());
}

void TOknoKierunkuY::ok_click()
{
    TTekstyKierunkuY w;
    for (const TPole& p : pola_) {
        // Each edit's text is written back through its own member pointer of TTekstyKierunkuY.
        w.*pole_kierunku_y(p.pole_x)->tekst = p.edycja->text().toStdString();
    }
    w.k1k2_podane = chb_K1_K2y_->isChecked();
    w.usztywniony = rdb_Usztywny_->isChecked();
    w.bez_obc_poprz = chb_M0ey_->isChecked();
    // wynik_ changes only here, just before accept(), so a slot on accepted reads the edited
    // inputs.
    wynik_ = std::move(w);
    accept();
}

}  // namespace kolvan
