// The load combinations: the dialog of the rows, the current row's loads
// in the fields, and every row's run off the window's thread.

#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <algorithm>

#include "pola/pola_wejscia.h"
#include "window/kombinacje_okno.h"
#include "window/model_kombinacji.h"
#include "window/obsluga_bledu.h"
#include "window/panel_danych.h"
#include "window/rachunek_kombinacji.h"
#include "window/unt_kolvan.h"

namespace kolvan {

namespace {

// The loads of a row the fields about x show.
constexpr struct {
    // Pairs a row's member with the member of the window's texts; the loops copy row to fields or
    // fields to row through the same table.
    std::string TKombinacja::*wiersz;
    std::string TTekstyDanych::*pole;
} obciazenia_x[] = {
    {&TKombinacja::NEd, &TTekstyDanych::NEd},
    {&TKombinacja::M01, &TTekstyDanych::M01},
    {&TKombinacja::M02, &TTekstyDanych::M02},
};

// ... and those the dialog about y keeps.
constexpr struct {
    std::string TKombinacja::*wiersz;
    std::string TTekstyKierunkuY::*pole;
} obciazenia_y[] = {
    {&TKombinacja::M01y, &TTekstyKierunkuY::M01},
    {&TKombinacja::M02y, &TTekstyKierunkuY::M02},
};

}  // namespace

// True while the run of the rows has not yet finished or been stopped.
bool Tfrm_Kolvan::liczy_kombinacje() const
{
    return rachunek_kombinacji_->w_toku();
}

void Tfrm_Kolvan::polacz_kombinacje()
{
    connect(dane_->przycisk_kombinacji(), &QPushButton::clicked, this,
            [this] { bezpiecznie(this, [this] { btn_kombinacje_Click(); }); });
    connect(kombinacje_, &TModelKombinacji::zmiana_biezacego, this, [this] {
        bezpiecznie(this, [this] { pokaz_biezaca_kombinacje(); });
    });
    connect(kombinacje_, &TModelKombinacji::zmiana_tekstu, this,
            [this](int wiersz) {
                // The row number is captured by reference; this is valid because bezpiecznie is
                // called at once, inside the slot.
                bezpiecznie(this, [&] { zmiana_tekstu_kombinacji(wiersz); });
            });
    connect(kombinacje_, &TModelKombinacji::zmiana_wierszy, this,
            &Tfrm_Kolvan::zmiana_wejscia);
    // Typing in any of the three load fields about x writes the loads into the current row. The
    // field is looked up by its object name and connected without a null check.
    for (const auto& o : obciazenia_x) {
        connect(findChild<QLineEdit*>(
                    QString::fromLatin1(pole_wejscia(o.pole).kontrolka)),
                &QLineEdit::textChanged, this, [this] {
                    bezpiecznie(this, [this] { zmiana_obciazen_okna(); });
                });
    }
    connect(dane_, &TPanelDanych::zmiana_kierunku_y, this,
            [this] { bezpiecznie(this, [this] { zmiana_obciazen_okna(); }); });
    connect(rachunek_kombinacji_, &TRachunekKombinacji::gotowe, this,
            [this](std::vector<TWynikKombinacji> wyniki,
                   std::shared_ptr<const TPrzebiegKombinacji> k) {
                bezpiecznie(this, [&] {
                    kombinacje_gotowe(std::move(wyniki), std::move(k));
                });
            });
    connect(rachunek_kombinacji_, &TRachunekKombinacji::przerwany, this,
            [this] { bezpiecznie(this, [this] { kombinacje_przerwane(); }); });
}

void Tfrm_Kolvan::kombinacje_gotowe(
    std::vector<TWynikKombinacji> wyniki,
    std::shared_ptr<const TPrzebiegKombinacji> k)
{
    // The state and the run are stored before the model gets the results; after that the dialog
    // widens to the new columns, the buttons refresh, and the capacity window redraws if it is on
    // show.
    stan_kombinacji_ = TStanKombinacji::gotowe;
    przebieg_kombinacji_ = std::move(k);
    kombinacje_->ustaw_wyniki(std::move(wyniki));
    if (okno_kombinacji_ != nullptr) {
        okno_kombinacji_->dopasuj_szerokosc();
    }
    odswiez_przyciski_wynikow();
    if (nosnosc_mozliwa_ && okno_nosnosci_ != nullptr &&
        okno_nosnosci_->isVisible()) {
        odswiez_nosnosc();
    }
}

void Tfrm_Kolvan::kombinacje_przerwane()
{
    stan_kombinacji_ = TStanKombinacji::przerwane;
    przebieg_kombinacji_.reset();
    odswiez_przyciski_wynikow();
    if (nosnosc_mozliwa_ && okno_nosnosci_ != nullptr &&
        okno_nosnosci_->isVisible()) {
        odswiez_nosnosc();
    }
}

void Tfrm_Kolvan::kombinacje_w_jezyku()
{
    // A run still in progress counts too: one started in the old language is started again.
    const bool policzone = stan_kombinacji_ == TStanKombinacji::gotowe ||
                           stan_kombinacji_ == TStanKombinacji::w_toku;
    // The input of the last main run is reused, so nothing is recalculated when there is no main
    // run or the language is unchanged.
    if (policzone && jezyk_kombinacji_ != jezyk_ && przebieg_) {
        oblicz_kombinacje(przebieg_->wejscie);
    }
}

void Tfrm_Kolvan::btn_kombinacje_Click()
{
    if (okno_kombinacji_ == nullptr) {
        // Created once and kept; the lambda gives each added row the window's current loads.
        okno_kombinacji_ = new TOknoKombinacji(
            kombinacje_, [this] { return obciazenia_okna(); }, this);
        okno_kombinacji_->zastosuj_jezyk(jezyk_);
        // The dialog's Calculate clicks the main window's Calculate button, so both follow one
        // path.
        connect(okno_kombinacji_, &TOknoKombinacji::obliczenia, btn_Obliczenia_,
                &QPushButton::click);
        ustaw_kolumny_kombinacji();
        // Below the window, as far as the screen has room: the fields of
        // the current row stay in view.
        if (const QScreen* ekran = screen()) {
            const QRect obszar = ekran->availableGeometry();
            const int wysokosc = okno_kombinacji_->frameGeometry().height();
            // The dialog is kept between the window's bottom and the screen's bottom. For example,
            // with the window's bottom at 700, a screen area from 0 to 1039 and a dialog 420 high:
            // min(701, 619) = 619 and max(0, 619) = 619, so the dialog moves up to stay on screen.
            okno_kombinacji_->move(
                frameGeometry().left(),
                std::max(obszar.top(), std::min(frameGeometry().bottom() + 1,
                                                obszar.bottom() - wysokosc)));
        }
    }
    okno_kombinacji_->show();
    // dopasuj_szerokosc does nothing on a hidden dialog, so it must follow show().
    okno_kombinacji_->dopasuj_szerokosc();
    okno_kombinacji_->raise();
    okno_kombinacji_->activateWindow();
}

TKombinacja Tfrm_Kolvan::obciazenia_okna() const
{
    // The loads about x come from the fields' texts and those about y from the y dialog's inputs.
    const TTekstyDanych t = teksty_danych();
    TKombinacja k;
    for (const auto& o : obciazenia_x) {
        k.*o.wiersz = t.*o.pole;
    }
    for (const auto& o : obciazenia_y) {
        k.*o.wiersz = dane_->kierunek_y().*o.pole;
    }
    return k;
}

// Returns the first row whose loads about x, and for biaxial data also those about y, equal the
// fields' texts. With no match it returns 0, and -1 when there are no rows. Texts are compared, so
// "10" and "10.0" differ.
int Tfrm_Kolvan::kombinacja_pol(const TTekstyDanych& t)
{
    for (std::size_t i = 0; i < t.kombinacje.size(); ++i) {
        const TKombinacja& k = t.kombinacje[i];
        bool te_same = true;
        for (const auto& o : obciazenia_x) {
            te_same = te_same && k.*o.wiersz == t.*o.pole;
        }
        for (const auto& o : obciazenia_y) {
            // For uniaxial data the loads about y do not decide the match.
            te_same = te_same &&
                      (!t.dwukierunkowe || k.*o.wiersz == t.kierunek_y.*o.pole);
        }
        if (te_same) {
            return static_cast<int>(i);
        }
    }
    return t.kombinacje.empty() ? -1 : 0;
}

// Another row became current: its loads go into the fields (and the
// inputs about y). The main results go as for any change of the fields;
// the rows' results stand, the rows being as they were.
void Tfrm_Kolvan::pokaz_biezaca_kombinacje()
{
    const int b = kombinacje_->biezacy();
    if (b < 0) {
        return;
    }
    // While the flag is set, each field's textChanged reaches zmiana_obciazen_okna, which returns
    // early, so the row is not written back from the fields. The rollback clears the flag on
    // return.
    const QScopedValueRollback lustro(w_lustrze_kombinacji_, true);
    const TKombinacja& k = kombinacje_->wiersze()[static_cast<std::size_t>(b)];
    for (const auto& o : obciazenia_x) {
        auto* pole = findChild<QLineEdit*>(
            QString::fromLatin1(pole_wejscia(o.pole).kontrolka));
        const QString tekst = QString::fromStdString(k.*o.wiersz);
        // A field is set only when its text differs, so unchanged fields send no change signal.
        if (pole->text() != tekst) {
            pole->setText(tekst);
        }
    }
    TTekstyKierunkuY y = dane_->kierunek_y();
    for (const auto& o : obciazenia_y) {
        y.*o.pole = k.*o.wiersz;
    }
    dane_->ustaw_kierunek_y(y);
}

// A row's text changed in the dialog: the current row's loads go into the
// fields.
void Tfrm_Kolvan::zmiana_tekstu_kombinacji(int wiersz)
{
    // During mirroring the row's text came from the fields themselves, so it is not copied back
    // into them.
    if (wiersz == kombinacje_->biezacy() && !w_lustrze_kombinacji_) {
        pokaz_biezaca_kombinacje();
    }
    zmiana_wejscia();
}

// A load typed in a field (or about y given by its dialog) is the current
// row's.
void Tfrm_Kolvan::zmiana_obciazen_okna()
{
    const int b = kombinacje_->biezacy();
    // With no current row, loads typed in the fields belong to no row.
    if (b < 0 || w_lustrze_kombinacji_) {
        return;
    }
    const TKombinacja k = obciazenia_okna();
    // The flag is set after the loads are read. It keeps zmiana_tekstu_kombinacji from copying the
    // row back into the fields as each text is set.
    const QScopedValueRollback lustro(w_lustrze_kombinacji_, true);
    for (const auto& o : obciazenia_x) {
        kombinacje_->ustaw_tekst(b, o.wiersz, k.*o.wiersz);
    }
    for (const auto& o : obciazenia_y) {
        kombinacje_->ustaw_tekst(b, o.wiersz, k.*o.wiersz);
    }
}

void Tfrm_Kolvan::ustaw_kolumny_kombinacji()
{
    if (okno_kombinacji_ != nullptr) {
        // The M0e columns show only where a transverse load is given, hence the negated flags.
        okno_kombinacji_->ustaw_kolumny(dane_->dwukierunkowe(),
                                        !dane_->bez_obc_poprz(),
                                        !dane_->kierunek_y().bez_obc_poprz);
        okno_kombinacji_->dopasuj_szerokosc();
    }
}

void Tfrm_Kolvan::oblicz_kombinacje(const TStanWejscia& stan)
{
    // Old results are cleared before any new run, so none outlives changed input.
    kombinacje_->wyczysc_wyniki();
    przebieg_kombinacji_.reset();
    if (stan.teksty.kombinacje.empty()) {
        // With no rows, a run in progress is stopped and the state becomes brak.
        rachunek_kombinacji_->przerwij();
        stan_kombinacji_ = TStanKombinacji::brak;
    } else {
        rachunek_kombinacji_->uruchom(stan, jezyk_);
        stan_kombinacji_ = TStanKombinacji::w_toku;
        // The language of this run, compared in kombinacje_w_jezyku after a language switch.
        jezyk_kombinacji_ = jezyk_;
    }
    odswiez_przyciski_wynikow();
}

}  // namespace kolvan
