#include "window/panel_danych.h"

#include <QCheckBox>
#include <QPushButton>

#include "pola/pola_wejscia.h"
#include "window/budowa_kontrolek.h"
#include "window/kontrolki.h"

namespace kolvan {

TPanelDanych::TPanelDanych(QWidget* rodzic)
    : QGroupBox(po_polsku(para_dane), rodzic),
      czujnik_(new TCzujnikKlikniec(this))
{
    setObjectName(QStringLiteral("gbx_Dane_"));
    setGeometry(410, 5, 573, 130);

    chb_K1_K2_ = new QCheckBox(po_polsku(para_k1_k2), this);
    chb_K1_K2_->setObjectName(QStringLiteral("chb_K1_K2_"));
    chb_K1_K2_->setGeometry(30, 20, 200, 17);
    lbe_M01_ = nowa_edycja(&TTekstyDanych::M01, this, 5, 60);
    lbe_M02_ = nowa_edycja(&TTekstyDanych::M02, this, 5, 105);
    lbe_Teta1_K1_ = nowa_edycja(&TTekstyDanych::Teta1_K1, this, 101, 60);
    lbe_Teta2_K2_ = nowa_edycja(&TTekstyDanych::Teta2_K2, this, 101, 105);
    lbe_L_ = nowa_edycja(&TTekstyDanych::L, this, 197, 60);
    lbe_NEd_ = nowa_edycja(&TTekstyDanych::NEd, this, 197, 105);
    lbe_Md_Mc_ = nowa_edycja(&TTekstyDanych::Md_Mc, this, 293, 60);
    lbe_pelz_ = nowa_edycja(&TTekstyDanych::pelz, this, 293, 104);
    // The creep coefficient from Annex B: a small button in the gap between
    // the field and "Raport".
    btn_Pelzanie_ = nowy_przycisk("btn_Pelzanie_", QStringLiteral("…"), this,
                                  375, 104, 18, 21);
    // The report of the last run, in the free space left of Calculate.
    btn_Raport_ = nowy_przycisk("btn_Raport_", QStringLiteral("Raport"), this,
                                395, 95, 80, 25);
    btn_Raport_->setEnabled(false);
    // The N–M diagram, above "Raport" in the free column between the
    // fields and M0e, clear of the group's border.
    btn_Nosnosc_ =
        nowy_przycisk("btn_Nosnosc_", QString(), this, 395, 58, 80, 25);
    btn_Nosnosc_->setEnabled(false);
    btn_Obliczenia_ = nowy_przycisk(
        "btn_Obliczenia_", po_polsku(para_obliczenia), this, 483, 95, 75, 25);
    chb_M0e_ = new QCheckBox(po_polsku(para_bez_obciazenia), this);
    chb_M0e_->setObjectName(QStringLiteral("chb_M0e_"));
    chb_M0e_->setGeometry(400, 20, 160, 17);
    chb_M0e_->setChecked(true);
    lbe_M0e_ = nowa_edycja(&TTekstyDanych::M0e, this, 480, 60);
    lbe_M0e_->setEnabled(false);
    // Bending about both axes, off as the window opens: the switch and,
    // as beside the creep coefficient, a small button of its dialog, in
    // the free space between the two option boxes (created last, so that
    // they follow them in the tab chain).
    cb_dwukierunkowe_ = new QCheckBox(this);
    cb_dwukierunkowe_->setObjectName(QStringLiteral("cb_dwukierunkowe_"));
    cb_dwukierunkowe_->setGeometry(231, 20, 148, 17);
    bt_kierunek_y_ = nowy_przycisk("bt_kierunek_y_", QStringLiteral("…"), this,
                                   380, 18, 18, 21);
    bt_kierunek_y_->setEnabled(false);
    // The load combinations, whose current row NEd, M01, M02 show: a small
    // button in the gap right of NEd.
    btn_kombinacje_ = nowy_przycisk("btn_kombinacje_", QStringLiteral("…"),
                                    this, 278, 105, 14, 21);
    kierunek_y_ = teksty_startowe().kierunek_y;
    zastosuj_jezyk(jezyk_polski);

    pola_ = {{&TTekstyDanych::M01, lbe_M01_},
             {&TTekstyDanych::M02, lbe_M02_},
             {&TTekstyDanych::Teta1_K1, lbe_Teta1_K1_},
             {&TTekstyDanych::Teta2_K2, lbe_Teta2_K2_},
             {&TTekstyDanych::L, lbe_L_},
             {&TTekstyDanych::NEd, lbe_NEd_},
             {&TTekstyDanych::Md_Mc, lbe_Md_Mc_},
             {&TTekstyDanych::pelz, lbe_pelz_},
             {&TTekstyDanych::M0e, lbe_M0e_}};
    for (const TPoleEdycji& p : pola_) {
        // M0e, enabled by its box, is no click that clears the results.
        if (p.edycja != lbe_M0e_) {
            czujnik_->obserwuj(p.edycja);
        }
    }
    connect(czujnik_, &TCzujnikKlikniec::klikniecie, this,
            &TPanelDanych::pole_klikniete);
    connect(chb_K1_K2_, &QCheckBox::toggled, this,
            &TPanelDanych::chb_K1_K2_Click);
    connect(chb_M0e_, &QCheckBox::toggled, this, &TPanelDanych::chb_M0e_Click);
    connect(cb_dwukierunkowe_, &QCheckBox::toggled, bt_kierunek_y_,
            &QPushButton::setEnabled);
}

void TPanelDanych::czytaj(TTekstyDanych& t) const
{
    czytaj_pola(pola_, t);
    t.k1k2_podane = k1k2_podane();
    t.bez_obc_poprz = bez_obc_poprz();
    // Switched off, the input is bending about x alone, as it always was:
    // nothing about y goes with it.
    t.dwukierunkowe = dwukierunkowe();
    t.kierunek_y = t.dwukierunkowe ? kierunek_y_ : TTekstyKierunkuY{};
}

void TPanelDanych::pokaz(const TTekstyDanych& t)
{
    chb_M0e_->setChecked(t.bez_obc_poprz);
    // The k1, k2 box first: its handler writes "0,1" into the two theta/k
    // fields, and the texts replace it.
    chb_K1_K2_->setChecked(t.k1k2_podane);
    pokaz_pola(pola_, t);
    // Without bending about y the texts kept about y stay for the switch.
    if (t.dwukierunkowe) {
        ustaw_kierunek_y(t.kierunek_y);
    }
    cb_dwukierunkowe_->setChecked(t.dwukierunkowe);
}

bool TPanelDanych::k1k2_podane() const
{
    return chb_K1_K2_->isChecked();
}

bool TPanelDanych::bez_obc_poprz() const
{
    return chb_M0e_->isChecked();
}

bool TPanelDanych::dwukierunkowe() const
{
    return cb_dwukierunkowe_->isChecked();
}

void TPanelDanych::ustaw_kierunek_y(const TTekstyKierunkuY& y)
{
    bool zmiana = y.k1k2_podane != kierunek_y_.k1k2_podane ||
                  y.usztywniony != kierunek_y_.usztywniony ||
                  y.bez_obc_poprz != kierunek_y_.bez_obc_poprz;
    for (const TPoleKierunkuY& p : pola_kierunku_y) {
        zmiana = zmiana || y.*p.tekst != kierunek_y_.*p.tekst;
    }
    kierunek_y_ = y;
    if (zmiana) {
        emit zmiana_kierunku_y();
    }
}

void TPanelDanych::chb_K1_K2_Click()
{
    // Either way both fields start again from their initial texts; the
    // captions are the table's, or k1 and k2.
    const bool k = k1k2_podane();
    const struct {
        TEdycjaZEtykieta* edycja;
        const TPoleWejscia& pole;
        const char* podpis_k;
    } pola[] = {
        {lbe_Teta1_K1_, pole_wejscia(&TTekstyDanych::Teta1_K1), "k1 [-]"},
        {lbe_Teta2_K2_, pole_wejscia(&TTekstyDanych::Teta2_K2), "k2 [-]"},
    };
    for (const auto& p : pola) {
        p.edycja->ustaw_podpis(
            k ? QString::fromLatin1(p.podpis_k)
              : QString::fromUtf8(p.pole.podpis.tekst(jezyk_polski)));
    }
    for (const auto& p : pola) {
        p.edycja->setText(QString::fromUtf8(p.pole.poczatkowy));
    }
    emit zmiana_k1k2();
}

void TPanelDanych::chb_M0e_Click()
{
    lbe_M0e_->setEnabled(!bez_obc_poprz());
}

void TPanelDanych::zastosuj_jezyk(TJezyk jezyk)
{
    const auto t = [jezyk](TPara para) {
        return QString::fromUtf8(tekst(para, jezyk));
    };
    const bool en = jezyk == jezyk_angielski;
    setTitle(t(para_dane));
    btn_Obliczenia_->setText(t(para_obliczenia));
    btn_Raport_->setText(en ? QStringLiteral("Report")
                            : QStringLiteral("Raport"));
    btn_Pelzanie_->setToolTip(en ? QStringLiteral("Compute from Annex B")
                                 : QStringLiteral("Oblicz z załącznika B"));
    btn_Nosnosc_->setText(en ? QStringLiteral("N–M resistance")
                             : QStringLiteral("Nośność N–M"));
    btn_Nosnosc_->setToolTip(
        en ? QStringLiteral("Interaction diagram of the section, MRd at NEd "
                            "and the utilisation η (EN 1992-1-1 6.1)")
           : QStringLiteral("Wykres interakcji przekroju, MRd przy NEd i "
                            "wytężenie η (EN 1992-1-1 6.1)"));
    chb_K1_K2_->setText(t(para_k1_k2));
    chb_M0e_->setText(t(para_bez_obciazenia));
    lbe_pelz_->ustaw_podpis(t(para_pelzanie));
    cb_dwukierunkowe_->setText(en ? QStringLiteral("Biaxial bending")
                                  : QStringLiteral("Zginanie dwukierunkowe"));
    cb_dwukierunkowe_->setToolTip(
        en ? QStringLiteral("Bending about both axes: the column checked in "
                            "x and in y as well (EN 1992-1-1 5.8.9)")
           : QStringLiteral("Zginanie względem obu osi: słup sprawdzany "
                            "także w kierunku y (EN 1992-1-1 5.8.9)"));
    btn_kombinacje_->setToolTip(
        en ? QStringLiteral("Load combinations…: NEd, M01, M02 of each, all "
                            "calculated at once")
           : QStringLiteral("Kombinacje obciążeń…: NEd, M01, M02 każdej, "
                            "obliczane razem"));
    bt_kierunek_y_->setToolTip(
        en ? QStringLiteral("Plane y…: moments, ends, bracing and transverse "
                            "load about y")
           : QStringLiteral("Kierunek y…: momenty, końce, usztywnienie i "
                            "obciążenie poprzeczne względem osi y"));
}

}  // namespace kolvan
