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
#include "window/model_kombinacji.h"
#include "window/obsluga_bledu.h"
#include "window/panel_betonu.h"
#include "window/panel_danych.h"
#include "window/panel_przekroju.h"
#include "window/panel_stali.h"
#include "window/panel_usztywnienia.h"
#include "window/panel_wynikow.h"

namespace kolvan {

Tfrm_Kolvan::Tfrm_Kolvan(QWidget* rodzic) : QWidget(rodzic)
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
    connect(usztywnienie_, &TPanelUsztywnienia::zmiana, this,
            [this](bool usztywniony) {
                bezpiecznie(this, [&] { zmiana_usztywnienia(usztywniony); });
            });
    connect(dane_, &TPanelDanych::zmiana_k1k2, this,
            wejscie(&Tfrm_Kolvan::wyczysc_wyniki));
    connect(dane_, &TPanelDanych::zmiana_kierunku_y, this,
            &Tfrm_Kolvan::zmiana_wejscia);
    connect(dane_->przycisk_kierunku_y(), &QPushButton::clicked, this,
            wejscie(&Tfrm_Kolvan::bt_kierunek_y_Click));
    // A click into a field clears the shown results (typing does not); M0e
    // is no such field.
    connect(beton_, &TPanelBetonu::pole_klikniete, this,
            wejscie(&Tfrm_Kolvan::Zmiana_Danych_Click));
    connect(stal_, &TPanelStali::pole_klikniete, this,
            wejscie(&Tfrm_Kolvan::Zmiana_Danych_Click));
    connect(dane_, &TPanelDanych::pole_klikniete, this,
            wejscie(&Tfrm_Kolvan::Zmiana_Danych_Click));
    connect(stal_->przycisk_pokaz(), &QPushButton::clicked, this,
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
    connect(stal_->licznik(), &QLineEdit::textChanged, this,
            wejscie(&Tfrm_Kolvan::lbe_licz_pret_Change));
    connect(stal_->gora_dol(), &TGoraDol::klikniecie, this,
            wejscie(&Tfrm_Kolvan::upd_licz_pret_Click));
    connect(btn_Raport_, &QPushButton::clicked, this,
            wejscie(&Tfrm_Kolvan::btn_Raport_Click));
    connect(dane_->przycisk_pelzania(), &QPushButton::clicked, this,
            wejscie(&Tfrm_Kolvan::btn_Pelzanie_Click));
    connect(dane_->pole_pelzania(), &QLineEdit::textChanged, this,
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
    for (QAbstractButton* opcja : findChildren<QAbstractButton*>()) {
        if (opcja->isCheckable()) {
            connect(opcja, &QAbstractButton::toggled, this,
                    &Tfrm_Kolvan::zmiana_wejscia);
        }
    }
    connect(pgc_Zakladki_, &QTabWidget::currentChanged, this,
            &Tfrm_Kolvan::zmiana_wejscia);
    // After every field's own: the current row follows the fields.
    polacz_kombinacje();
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
    ustaw_podpowiedzi_pol();
    // 3. The rectangle's sheet, highlighted; the concrete panel starts
    //    with the rectangle's b and h.
    ustaw_zakladke(0);
    for (std::size_t i = 0; i < arkusze_.size(); ++i) {
        arkusze_[i]->setProperty("podswietlona", i == 0);
    }
    // 4. The drawing state and the first refresh.
    inicjuj_rysunek();
    odswiez_przekroj();
}

bool Tfrm_Kolvan::k1k2_podane() const
{
    return dane_->k1k2_podane();
}

bool Tfrm_Kolvan::bez_obc_poprz() const
{
    return dane_->bez_obc_poprz();
}

const TPrzekroj& Tfrm_Kolvan::przekroj_rysunku() const
{
    return przekroj_->przekroj();
}

TTekstyDanych Tfrm_Kolvan::teksty_danych() const
{
    TTekstyDanych t;
    beton_->czytaj(t);
    stal_->czytaj(t);
    dane_->czytaj(t);
    t.jezyk = jezyk_;
    t.kombinacje = kombinacje_->wiersze();
    return t;
}

// The exposure of the window's own native window refreshes the section.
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
        (przycisk != nullptr ? przycisk : stal_->przycisk_pokaz())->click();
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
    raport_mozliwy_ = false;
    odswiez_przyciski_wynikow();
    wyniki_->wyczysc();
}

void Tfrm_Kolvan::zmiana_usztywnienia(bool usztywniony)
{
    wyczysc_wyniki();
    wyniki_->ustaw_usztywnienie(usztywniony);
}

void Tfrm_Kolvan::btn_Pokaz_Click()
{
    odswiez_przekroj();
}

}  // namespace kolvan
