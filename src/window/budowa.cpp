// Building the main window: the shape tabs carrying the input panels, the
// loads panel, the section picture, the flags and the logo, the results,
// created in the order of the tab chain.

#include <QFrame>
#include <QPushButton>
#include <QTabWidget>

#include "window/budowa_kontrolek.h"
#include "window/czcionki.h"
#include "window/kontrolki.h"
#include "window/model_kombinacji.h"
#include "window/obrazki.h"
#include "window/panel_betonu.h"
#include "window/panel_danych.h"
#include "window/panel_przekroju.h"
#include "window/panel_stali.h"
#include "window/panel_usztywnienia.h"
#include "window/panel_wynikow.h"
#include "window/rachunek_kombinacji.h"
#include "window/unt_kolvan.h"

namespace kolvan {

void Tfrm_Kolvan::zbuduj_okno()
{
    setObjectName(QStringLiteral("frm_Kolvan"));
    setWindowTitle(po_polsku(para_tytul_okna));
    setWindowIcon(ikona_programu());
    setFont(czcionka_okna());
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint |
                   Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // The size is fixed, and the flags give the title bar only a title, the system menu and a
    // close button, with no minimise or maximise buttons.
    setFixedSize(szerokosc_okna, wysokosc_okna);

    pgc_Zakladki_ = new QTabWidget(this);
    pgc_Zakladki_->setObjectName(QStringLiteral("pgc_Zakladki_"));
    pgc_Zakladki_->setGeometry(5, 5, 400, 463);
    // The object name and caption pair of each sheet, in tab order; the loop indexes this table by
    // the positions of arkusze_, so arkusze_ must not hold more entries than its four rows.
    const struct {
        const char* nazwa;
        TPara podpis;
    } arkusze[] = {{"tsh_Prostokat_", para_prostokat},
                   {"tsh_Teownik_", para_teownik},
                   {"tsh_DwuTeownik_", para_dwuteownik},
                   {"tsh_Kolo_", para_kolo}};
    // Each sheet is created without a parent and becomes the tab widget's child through addTab;
    // arkusze_[i] keeps it at the same index as its row in the table and its tab.
    for (std::size_t i = 0; i < arkusze_.size(); ++i) {
        auto* arkusz = new QWidget;
        arkusz->setObjectName(QString::fromLatin1(arkusze[i].nazwa));
        arkusz->setProperty("podswietlona", false);
        pgc_Zakladki_->addTab(arkusz, po_polsku(arkusze[i].podpis));
        arkusze_[i] = arkusz;
    }

    // The five shared controls, created on the first sheet; the active
    // sheet carries them.
    QWidget* pierwszy = arkusze_[0];
    beton_ = new TPanelBetonu(pierwszy);
    stal_ = new TPanelStali(pierwszy);
    usztywnienie_ = new TPanelUsztywnienia(pierwszy);
    btn_Wczytaj_ = nowy_przycisk("btn_Wczytaj_", po_polsku(para_wczytaj),
                                 pierwszy, 167, 403, 75, 25);
    btn_Zapisz_ = nowy_przycisk("btn_Zapisz_", po_polsku(para_zapisz), pierwszy,
                                282, 403, 75, 25);

    dane_ = new TPanelDanych(this);
    // These three buttons are built and owned by the data panel; the window only keeps pointers to
    // them, taken after the panel exists.
    btn_Raport_ = dane_->przycisk_raportu();
    btn_Nosnosc_ = dane_->przycisk_nosnosci();
    btn_Obliczenia_ = dane_->przycisk_obliczen();

    przekroj_ = new TPanelPrzekroju(this);

    // Widgets are created in the order of the tab chain, because Qt's default focus order among
    // siblings follows the order of creation; the pictures therefore come before the results
    // panel.
    zbuduj_obrazki();
    wyniki_ = new TPanelWynikow(this);

    // The load combinations (no rows as the window opens).
    kombinacje_ = new TModelKombinacji(this);
    rachunek_kombinacji_ = new TRachunekKombinacji(this);
}

// The two flags are stacked at x 805, 29 pixels apart, with the logo to their right at x 870; each
// one sits in its own framed panel.
void Tfrm_Kolvan::zbuduj_obrazki()
{
    // Builds a raised frame at the given place and puts a picture inside it, inset one pixel on
    // every side, so a 56 by 26 frame holds a 54 by 24 picture, the size the flags are drawn at.
    const auto obraz = [this](const char* pnl, const char* img, int x, int y,
                              int w, int h) {
        QFrame* p = nowa_ramka(pnl, this, x, y, w, h);
        auto* i = new TObraz(QString::fromLatin1(img), p);
        i->setGeometry(1, 1, w - 2, h - 2);
        return i;
    };
    img_Polski_ = obraz("pnl_Polski_", "img_Polski_", 805, 413, 56, 26);
    img_Polski_->setPixmap(flaga_polska(54, 24));
    img_Polski_->setScaledContents(true);
    img_Polski_->setToolTip(QStringLiteral("wersja polska"));

    img_English_ = obraz("pnl_English_", "img_English_", 805, 442, 56, 26);
    img_English_->setPixmap(flaga_brytyjska(54, 24));
    img_English_->setScaledContents(true);
    img_English_->setToolTip(QStringLiteral("english version"));

    img_LogoDombrel_ =
        obraz("pnl_LogoDombrel_", "img_LogoDombrel_", 870, 412, 116, 56);
    img_LogoDombrel_->setPixmap(logo());
    img_LogoDombrel_->setToolTip(po_polsku(para_podpowiedz_logo));
}

}  // namespace kolvan
