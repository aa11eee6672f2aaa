#include "window/unt_kolvan.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QWindow>

#include "datafile/uklad_pliku.h"
#include "window/kontrolki.h"
#include "window/obsluga_bledu.h"

namespace kolvan {

Tfrm_Kolvan::Tfrm_Kolvan(TStruktury& struktury, QWidget* rodzic)
    : QWidget(rodzic), s_(struktury)
{
    zbuduj_okno();
    polacz();
    bezpiecznie(this, [this] { FormCreate(); });
    przygotuj_pulpit();
}

Tfrm_Kolvan::~Tfrm_Kolvan() = default;

void Tfrm_Kolvan::polacz()
{
    // Every entry point from the event loop runs through bezpiecznie, so an
    // error reaches the application-wide handler and never crosses Qt.
    const auto wejscie = [this](auto metoda) {
        return
            [this, metoda] { bezpiecznie(this, [&] { (this->*metoda)(); }); };
    };
    connect(rdb_Usztywn_, &QRadioButton::toggled, this,
            [=, this](bool zaznaczony) {
                if (zaznaczony) {
                    wejscie (&Tfrm_Kolvan::rdb_Usztywn_Click)();
                }
            });
    connect(rdb_Nieusztywn_, &QRadioButton::toggled, this,
            [=, this](bool zaznaczony) {
                if (zaznaczony) {
                    wejscie (&Tfrm_Kolvan::rdb_Nieusztywn_Click)();
                }
            });
    connect(chb_K1_K2_, &QCheckBox::toggled, this,
            wejscie(&Tfrm_Kolvan::chb_K1_K2_Click));
    connect(chb_M0e_, &QCheckBox::toggled, this,
            wejscie(&Tfrm_Kolvan::chb_M0e_Click));
    connect(btn_Pokaz_, &QPushButton::clicked, this,
            wejscie(&Tfrm_Kolvan::btn_Pokaz_Click));
    connect(btn_Zapisz_, &QPushButton::clicked, this,
            wejscie(&Tfrm_Kolvan::btn_Zapisz_Click));
    connect(btn_Wczytaj_, &QPushButton::clicked, this,
            wejscie(&Tfrm_Kolvan::btn_Wczytaj_Click));
    connect(btn_Obliczenia_, &QPushButton::clicked, this,
            wejscie(&Tfrm_Kolvan::btn_Obliczenia_Click));
    connect(img_Polski_, &TObraz::klikniety, this,
            wejscie(&Tfrm_Kolvan::img_Polski_Click));
    connect(img_English_, &TObraz::klikniety, this,
            wejscie(&Tfrm_Kolvan::img_English_Click));
    connect(img_LogoDombrel_, &TObraz::klikniety, this,
            wejscie(&Tfrm_Kolvan::img_LogoDombrel_Click));
    connect(lbe_licz_pret_, &QLineEdit::textChanged, this,
            wejscie(&Tfrm_Kolvan::lbe_licz_pret_Change));
    connect(upd_licz_pret_, &TGoraDol::klikniecie, this,
            wejscie(&Tfrm_Kolvan::upd_licz_pret_Click));
    connect(btn_Raport_, &QPushButton::clicked, this,
            wejscie(&Tfrm_Kolvan::btn_Raport_Click));
    connect(btn_Pelzanie_, &QPushButton::clicked, this,
            wejscie(&Tfrm_Kolvan::btn_Pelzanie_Click));
    connect(lbe_pelz_, &QLineEdit::textChanged, this,
            &Tfrm_Kolvan::zmiana_pelzania);
    connect(btn_Nosnosc_, &QPushButton::clicked, this,
            wejscie(&Tfrm_Kolvan::btn_Nosnosc_Click));
    // After Calculate's own slot (connected above): the open diagram
    // follows the run.
    connect(btn_Obliczenia_, &QPushButton::clicked, this,
            wejscie(&Tfrm_Kolvan::nosnosc_po_obliczeniach));
    // Any change of the input makes the last run's report stale. No text
    // is longer than a data file may hold, so what the window computes
    // from a file is what kolvan-cli computes from it.
    for (QLineEdit* pole : findChildren<QLineEdit*>()) {
        connect(pole, &QLineEdit::textChanged, this,
                &Tfrm_Kolvan::zmiana_wejscia);
        pole->setMaxLength(najdluzszy_tekst);
    }
    for (QAbstractButton* opcja : std::initializer_list<QAbstractButton*>{
             rdb_Usztywn_, rdb_Nieusztywn_, chb_K1_K2_, chb_M0e_}) {
        connect(opcja, &QAbstractButton::toggled, this,
                &Tfrm_Kolvan::zmiana_wejscia);
    }
    connect(pgc_Zakladki_, &QTabWidget::currentChanged, this,
            &Tfrm_Kolvan::zmiana_wejscia);
    connect(pgc_Zakladki_, &QTabWidget::currentChanged, this, [=, this] {
        if (!zmiana_zakladki_programowa_) {
            wejscie (&Tfrm_Kolvan::pgc_Zakladki_Change)();
        }
    });
}

void Tfrm_Kolvan::FormCreate()
{
    // 1. Every conversion of this program reads and writes the decimal
    //    comma whatever the regional settings (analysis/skladnia.h), so
    //    there is no process-wide separator to set.
    // 2. Polish: the window is built with its Polish texts, and Qt's own
    //    (dialogs, standard buttons) follow.
    jezyk_ = jezyk_polski;
    tlumaczenia_qt_.ustaw(jezyk_);
    // 3. The rectangle's sheet, highlighted.
    ustaw_zakladke(0);
    for (std::size_t i = 0; i < arkusze_.size(); ++i) {
        arkusze_[i]->setProperty("podswietlona", i == 0);
    }
    // 4. The radius takes the first dimension slot.
    lbe_r_->przesun(15, 145);
    // 5. The rectangle shows b and h only.
    for (TEdycjaZEtykieta* e : {lbe_bs_, lbe_t1_, lbe_bd2_, lbe_t2_, lbe_r_}) {
        e->hide();
    }
    // 6. Option flags as the check boxes start.
    bez_obc_poprz_ = true;
    k1k2_podane_ = false;
    // 7 to 9. The drawing state, the 50 bar rows, the first refresh.
    inicjuj_rysunek();
    utworz_wiersze_pretow();
    odswiez_przekroj();
}

TTekstyDanych Tfrm_Kolvan::teksty_danych() const
{
    const auto tekst = [](const QLineEdit* e) {
        return e->text().toStdString();
    };
    TTekstyDanych t;
    t.bd1 = tekst(lbe_bd1_);
    t.bd2 = tekst(lbe_bd2_);
    t.bs = tekst(lbe_bs_);
    t.h = tekst(lbe_h_);
    t.t1 = tekst(lbe_t1_);
    t.t2 = tekst(lbe_t2_);
    t.r = tekst(lbe_r_);
    t.fck = tekst(lbe_fck_);
    t.wsp = tekst(lbe_wsp_);
    t.fyd = tekst(lbe_fyd_);
    t.Es = tekst(lbe_Es_);
    t.M01 = tekst(lbe_M01_);
    t.M02 = tekst(lbe_M02_);
    t.Teta1_K1 = tekst(lbe_Teta1_K1_);
    t.Teta2_K2 = tekst(lbe_Teta2_K2_);
    t.L = tekst(lbe_L_);
    t.NEd = tekst(lbe_NEd_);
    t.pelz = tekst(lbe_pelz_);
    t.Md_Mc = tekst(lbe_Md_Mc_);
    t.M0e = tekst(lbe_M0e_);
    t.licz_pret = tekst(lbe_licz_pret_);
    for (std::size_t i = 0; i < pola_pretow.size(); ++i) {
        if (pola_pretow[i][0] != nullptr) {
            t.prety[i] = {tekst(pola_pretow[i][0]), tekst(pola_pretow[i][1]),
                          tekst(pola_pretow[i][2])};
        }
    }
    t.k1k2_podane = k1k2_podane_;
    t.bez_obc_poprz = bez_obc_poprz_;
    t.jezyk = jezyk_;
    return t;
}

// A click into an input field or a bar field clears the shown results
// (typing does not); the arrow keys in the bar count move its up-down; the
// exposure of the window's own native window refreshes the section.
bool Tfrm_Kolvan::eventFilter(QObject* obiekt, QEvent* zdarzenie)
{
    if (zdarzenie->type() == QEvent::Expose && obiekt == windowHandle()) {
        // Sent by the window system for the top-level window only (first
        // show, uncovered, restored, a box over it closed); the repaints
        // of the controls inside never produce one. A tooltip or pop-up of
        // this program closing over the window exposes it too: that is a
        // hover, not an uncovering, and refreshes nothing.
        const bool bylo_odsloniete = odsloniete_;
        odsloniete_ = windowHandle()->isExposed();
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        const QRegion obszar =
            static_cast<QExposeEvent*>(zdarzenie)->region().translated(
                mapToGlobal(QPoint(0, 0)));
        QT_WARNING_POP
        if (odsloniete_ &&
            !(bylo_odsloniete && odsloniecie_.po_wlasnych_okienkach(obszar))) {
            odsloniecie_.zapomnij();
            bezpiecznie(this, [this] { FormPaint(); });
        }
    } else if (zdarzenie->type() == QEvent::MouseButtonRelease &&
               obiekt->property("czysci").toBool()) {
        auto* mysz = static_cast<QMouseEvent*>(zdarzenie);
        auto* pole = static_cast<QWidget*>(obiekt);
        if (mysz->button() == Qt::LeftButton &&
            pole->rect().contains(mysz->position().toPoint())) {
            bezpiecznie(this, [this] { Zmiana_Danych_Click(); });
        }
    } else if (zdarzenie->type() == QEvent::KeyPress &&
               obiekt == lbe_licz_pret_) {
        const int klawisz = static_cast<QKeyEvent*>(zdarzenie)->key();
        if (klawisz == Qt::Key_Up || klawisz == Qt::Key_Down) {
            bezpiecznie(this, [&] {
                upd_licz_pret_->krok(klawisz == Qt::Key_Up ? 1 : -1);
            });
            return true;
        }
    }
    return QWidget::eventFilter(obiekt, zdarzenie);
}

// Enter runs the default button "Pokaż przekrój", unless the focus is on
// another button, which it then presses.
void Tfrm_Kolvan::keyPressEvent(QKeyEvent* zdarzenie)
{
    if (zdarzenie->key() == Qt::Key_Return ||
        zdarzenie->key() == Qt::Key_Enter) {
        auto* przycisk = qobject_cast<QPushButton*>(focusWidget());
        (przycisk != nullptr ? przycisk : btn_Pokaz_)->click();
        return;
    }
    QWidget::keyPressEvent(zdarzenie);
}

void Tfrm_Kolvan::showEvent(QShowEvent* zdarzenie)
{
    QWidget::showEvent(zdarzenie);
    // The native window exists by now; its exposures drive the section
    // refresh (installing the filter again changes nothing).
    if (QWindow* natywne = windowHandle()) {
        natywne->installEventFilter(this);
    }
    if (!wysrodkowane_) {
        wysrodkowane_ = true;
        if (const QScreen* ekran = screen()) {
            QRect ramka = frameGeometry();
            ramka.moveCenter(ekran->availableGeometry().center());
            move(ramka.topLeft());
        }
    }
}

void Tfrm_Kolvan::Zmiana_Danych_Click()
{
    wyczysc_wyniki();
}

void Tfrm_Kolvan::wyczysc_wyniki()
{
    // The panel no longer shows the last run: nothing left to report.
    btn_Raport_->setEnabled(false);
    const struct {
        QLabel* etykieta;
        const char* tekst;
    } zera[] = {
        {lbl_MNS_Med1_, "MEd1 = 0,00 kNm"}, {lbl_MNS_Med2_, "MEd2 = 0,00 kNm"},
        {lbl_MNS_Mede_, "MEde = 0,00 kNm"}, {lbl_MNK_Med1_, "MEd1 = 0,00 kNm"},
        {lbl_MNK_Med2_, "MEd2 = 0,00 kNm"}, {lbl_MNK_Mede_, "MEde = 0,00 kNm"}};
    for (const auto& z : zera) {
        z.etykieta->setText(QString::fromLatin1(z.tekst));
        z.etykieta->adjustSize();
    }
}

void Tfrm_Kolvan::rdb_Usztywn_Click()
{
    wyczysc_wyniki();
    s_.dane.usztywniony = true;
    lbl_MNS_Mede_->show();
    lbl_MNK_Mede_->show();
}

void Tfrm_Kolvan::rdb_Nieusztywn_Click()
{
    wyczysc_wyniki();
    s_.dane.usztywniony = false;
    lbl_MNS_Mede_->hide();
    lbl_MNK_Mede_->hide();
}

void Tfrm_Kolvan::chb_K1_K2_Click()
{
    wyczysc_wyniki();
    k1k2_podane_ = chb_K1_K2_->isChecked();
    lbe_Teta1_K1_->ustaw_podpis(k1k2_podane_ ? "k1 [-]" : "teta1 [rad]");
    lbe_Teta2_K2_->ustaw_podpis(k1k2_podane_ ? "k2 [-]" : "teta2 [rad]");
    lbe_Teta1_K1_->setText(QStringLiteral("0,1"));
    lbe_Teta2_K2_->setText(QStringLiteral("0,1"));
}

void Tfrm_Kolvan::chb_M0e_Click()
{
    bez_obc_poprz_ = chb_M0e_->isChecked();
    lbe_M0e_->setEnabled(!bez_obc_poprz_);
}

void Tfrm_Kolvan::btn_Pokaz_Click()
{
    odswiez_przekroj();
}

}  // namespace kolvan
