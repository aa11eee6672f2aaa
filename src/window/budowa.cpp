// Building the main window: every control with its name, caption, default
// text, position and size, created in the order of the tab chain.

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>

#include "window/czcionki.h"
#include "window/kontrolki.h"
#include "window/obrazki.h"
#include "window/unt_kolvan.h"

namespace kolvan {

namespace {

QLabel* etykieta(const char* nazwa, const QString& tekst, QWidget* rodzic,
                 int x, int y)
{
    auto* l = new QLabel(tekst, rodzic);
    l->setObjectName(QString::fromLatin1(nazwa));
    l->setTextFormat(Qt::PlainText);
    l->move(x, y);
    l->adjustSize();
    return l;
}

QFrame* panel(const char* nazwa, QWidget* rodzic, int x, int y, int w, int h)
{
    auto* p = new QFrame(rodzic);
    p->setObjectName(QString::fromLatin1(nazwa));
    p->setFrameStyle(QFrame::Panel | QFrame::Raised);
    p->setLineWidth(1);
    p->setGeometry(x, y, w, h);
    return p;
}

QPushButton* przycisk(const char* nazwa, const QString& tekst, QWidget* rodzic,
                      int x, int y, int w, int h)
{
    auto* b = new QPushButton(tekst, rodzic);
    b->setObjectName(QString::fromLatin1(nazwa));
    b->setGeometry(x, y, w, h);
    b->setAutoDefault(false);
    return b;
}

QString t(TPara para)
{
    return QString::fromUtf8(tekst(para, jezyk_polski));
}

}  // namespace

TEdycjaZEtykieta* Tfrm_Kolvan::edycja(const char* nazwa, const QString& podpis,
                                      const QString& tekst, QWidget* rodzic,
                                      int x, int y, bool czysci)
{
    auto* e =
        new TEdycjaZEtykieta(QString::fromLatin1(nazwa), podpis, tekst, rodzic);
    e->przesun(x, y);
    if (czysci) {
        e->setProperty("czysci", true);
        e->installEventFilter(this);
    }
    return e;
}

void Tfrm_Kolvan::zbuduj_okno()
{
    setObjectName(QStringLiteral("frm_Kolvan"));
    setWindowTitle(t(para_tytul_okna));
    setWindowIcon(ikona_programu());
    setFont(czcionka_okna());
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint |
                   Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(szerokosc_okna, wysokosc_okna);

    pgc_Zakladki_ = new QTabWidget(this);
    pgc_Zakladki_->setObjectName(QStringLiteral("pgc_Zakladki_"));
    pgc_Zakladki_->setGeometry(5, 5, 400, 463);
    const struct {
        const char* nazwa;
        TPara podpis;
    } arkusze[] = {{"tsh_Prostokat_", para_prostokat},
                   {"tsh_Teownik_", para_teownik},
                   {"tsh_DwuTeownik_", para_dwuteownik},
                   {"tsh_Kolo_", para_kolo}};
    for (std::size_t i = 0; i < arkusze_.size(); ++i) {
        auto* arkusz = new QWidget;
        arkusz->setObjectName(QString::fromLatin1(arkusze[i].nazwa));
        arkusz->setProperty("podswietlona", false);
        pgc_Zakladki_->addTab(arkusz, t(arkusze[i].podpis));
        arkusze_[i] = arkusz;
    }

    // The five shared controls, created on the first sheet.
    QWidget* pierwszy = arkusze_[0];
    zbuduj_panel_betonu(pierwszy);
    zbuduj_panel_stali(pierwszy);
    zbuduj_panel_usztywnienia(pierwszy);
    btn_Wczytaj_ =
        przycisk("btn_Wczytaj_", t(para_wczytaj), pierwszy, 167, 403, 75, 25);
    btn_Zapisz_ =
        przycisk("btn_Zapisz_", t(para_zapisz), pierwszy, 282, 403, 75, 25);

    zbuduj_dane();

    pnl_Przekroj_ = new QFrame(this);
    pnl_Przekroj_->setObjectName(QStringLiteral("pnl_Przekroj_"));
    pnl_Przekroj_->setFrameStyle(QFrame::Box | QFrame::Plain);
    pnl_Przekroj_->setLineWidth(1);
    pnl_Przekroj_->setGeometry(410, 138, 380, 330);
    img_Przekroj_ = new TObrazPrzekroju(QStringLiteral("img_Przekroj_"),
                                        QRect(1, 1, 378, 328), pnl_Przekroj_);

    zbuduj_obrazki();
    zbuduj_wyniki();
}

void Tfrm_Kolvan::zbuduj_panel_betonu(QWidget* arkusz)
{
    pnl_Beton_ = panel("pnl_Beton_", arkusz, 3, 6, 110, 420);
    lbl_Beton_ = etykieta("lbl_Beton_", t(para_beton), pnl_Beton_, 38, 8);
    lbl_Beton_->setFont(czcionka_okna(11, true));
    lbl_Beton_->adjustSize();
    lbe_fck_ = edycja("lbe_fck_", "fck [MPa]", "50", pnl_Beton_, 15, 45);
    lbe_wsp_ =
        edycja("lbe_wsp_", t(para_wsp_czesciowy), "1,4", pnl_Beton_, 15, 90);
    lbe_bd1_ = edycja("lbe_bd1_", "b [m]", "0,4", pnl_Beton_, 15, 145);
    lbe_h_ = edycja("lbe_h_", "h [m]", "0,6", pnl_Beton_, 15, 192);
    lbe_bs_ = edycja("lbe_bs_", "bs [m]", "0,2", pnl_Beton_, 15, 240);
    lbe_t1_ = edycja("lbe_t1_", "t1 [m]", "0,1", pnl_Beton_, 15, 288);
    lbe_bd2_ = edycja("lbe_bd2_", "bd2 [m]", "0,4", pnl_Beton_, 15, 336);
    lbe_t2_ = edycja("lbe_t2_", "t2 [m]", "0,1", pnl_Beton_, 15, 384);
    lbe_r_ = edycja("lbe_r_", "r [m]", "0,3", pnl_Beton_, 15, 411);
}

void Tfrm_Kolvan::zbuduj_panel_stali(QWidget* arkusz)
{
    pnl_Stal_ = panel("pnl_Stal_", arkusz, 125, 6, 260, 350);
    lbl_Stal_ = etykieta("lbl_Stal_", t(para_stal), pnl_Stal_, 119, 8);
    lbl_Stal_->setFont(czcionka_okna(11, true));
    lbl_Stal_->adjustSize();
    etykieta("lbl_num_pret_", "nr", pnl_Stal_, 15, 126);
    etykieta("lbl_wspX_", "X [m]", pnl_Stal_, 53, 126);
    etykieta("lbl_wspY_", "Y [m]", pnl_Stal_, 113, 126);
    lbl_pole_ = etykieta("lbl_pole_", t(para_pole), pnl_Stal_, 163, 126);
    lbe_fyd_ = edycja("lbe_fyd_", "fyd [MPa]", "435", pnl_Stal_, 36, 45);
    lbe_Es_ = edycja("lbe_Es_", "Es [GPa]", "200", pnl_Stal_, 143, 45);
    lbe_licz_pret_ = edycja("lbe_licz_pret_", t(para_liczba_pretow), "1",
                            pnl_Stal_, 36, 90, false);
    lbe_licz_pret_->setReadOnly(true);
    lbe_licz_pret_->installEventFilter(this);  // arrow keys move the count
    upd_licz_pret_ = new TGoraDol(QStringLiteral("upd_licz_pret_"),
                                  lbe_licz_pret_, pnl_Stal_);
    upd_licz_pret_->setGeometry(116, 90, 15, 21);
    btn_Pokaz_ = przycisk("btn_Pokaz_", t(para_pokaz_przekroj), pnl_Stal_, 143,
                          90, 80, 21);
    btn_Pokaz_->setDefault(true);

    scb_Prety_ = new QScrollArea(pnl_Stal_);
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
    wnetrze_pretow_->resize(scb_Prety_->viewport()->width(), 0);
}

void Tfrm_Kolvan::zbuduj_panel_usztywnienia(QWidget* arkusz)
{
    pnl_Usztywn_ = panel("pnl_Usztywn_", arkusz, 125, 362, 260, 35);
    rdb_Usztywn_ = new QRadioButton(t(para_usztywniony), pnl_Usztywn_);
    rdb_Usztywn_->setObjectName(QStringLiteral("rdb_Usztywn_"));
    rdb_Usztywn_->setGeometry(10, 9, 120, 17);
    rdb_Usztywn_->setChecked(true);
    rdb_Nieusztywn_ = new QRadioButton(t(para_nieusztywniony), pnl_Usztywn_);
    rdb_Nieusztywn_->setObjectName(QStringLiteral("rdb_Nieusztywn_"));
    rdb_Nieusztywn_->setGeometry(130, 9, 120, 17);
}

void Tfrm_Kolvan::zbuduj_dane()
{
    gbx_Dane_ = new QGroupBox(t(para_dane), this);
    gbx_Dane_->setObjectName(QStringLiteral("gbx_Dane_"));
    gbx_Dane_->setGeometry(410, 5, 573, 130);

    chb_K1_K2_ = new QCheckBox(t(para_k1_k2), gbx_Dane_);
    chb_K1_K2_->setObjectName(QStringLiteral("chb_K1_K2_"));
    chb_K1_K2_->setGeometry(30, 20, 200, 17);
    lbe_M01_ = edycja("lbe_M01_", "M01 [kNm]", "10", gbx_Dane_, 5, 60);
    lbe_M02_ = edycja("lbe_M02_", "M02 [kNm]", "30", gbx_Dane_, 5, 105);
    lbe_Teta1_K1_ =
        edycja("lbe_Teta1_K1_", "teta1 [rad]", "0,1", gbx_Dane_, 101, 60);
    lbe_Teta2_K2_ =
        edycja("lbe_Teta2_K2_", "teta2 [rad]", "0,1", gbx_Dane_, 101, 105);
    lbe_L_ = edycja("lbe_L_", "L [m]", "5", gbx_Dane_, 197, 60);
    lbe_NEd_ = edycja("lbe_NEd_", "NEd [kN]", "300", gbx_Dane_, 197, 105);
    lbe_Md_Mc_ =
        edycja("lbe_Md_Mc_", "M0Eqp / M0Ed", "0,7", gbx_Dane_, 293, 60);
    lbe_pelz_ =
        edycja("lbe_pelz_", t(para_pelzanie), "1,5", gbx_Dane_, 293, 104);
    // The creep coefficient from Annex B: a small button in the gap between
    // the field and "Raport".
    btn_Pelzanie_ = przycisk("btn_Pelzanie_", QStringLiteral("…"), gbx_Dane_,
                             375, 104, 18, 21);
    btn_Pelzanie_->setToolTip(QStringLiteral("Oblicz z załącznika B"));
    // The report of the last run, in the free space left of Calculate.
    btn_Raport_ = przycisk("btn_Raport_", QStringLiteral("Raport"), gbx_Dane_,
                           395, 95, 75, 25);
    btn_Raport_->setEnabled(false);
    // The N–M diagram, in the free space between the two check boxes.
    btn_Nosnosc_ = przycisk("btn_Nosnosc_", QStringLiteral("Nośność N–M"),
                            gbx_Dane_, 270, 14, 100, 24);
    btn_Nosnosc_->setEnabled(false);
    napisy_nosnosci();
    btn_Obliczenia_ = przycisk("btn_Obliczenia_", t(para_obliczenia), gbx_Dane_,
                               483, 95, 75, 25);
    chb_M0e_ = new QCheckBox(t(para_bez_obciazenia), gbx_Dane_);
    chb_M0e_->setObjectName(QStringLiteral("chb_M0e_"));
    chb_M0e_->setGeometry(400, 20, 160, 17);
    chb_M0e_->setChecked(true);
    lbe_M0e_ = edycja("lbe_M0e_", "M0e [kNm]", "0", gbx_Dane_, 480, 60, false);
    lbe_M0e_->setEnabled(false);
}

void Tfrm_Kolvan::zbuduj_obrazki()
{
    const auto obraz = [this](const char* pnl, const char* img, int x, int y,
                              int w, int h) {
        QFrame* p = panel(pnl, this, x, y, w, h);
        auto* i = new TObraz(QString::fromLatin1(img), p);
        i->setGeometry(1, 1, w - 2, h - 2);
        return std::pair{p, i};
    };
    std::tie(pnl_Polski_, img_Polski_) =
        obraz("pnl_Polski_", "img_Polski_", 805, 413, 56, 26);
    img_Polski_->setPixmap(flaga_polska(54, 24));
    img_Polski_->setScaledContents(true);
    img_Polski_->setToolTip(QStringLiteral("wersja polska"));

    std::tie(pnl_English_, img_English_) =
        obraz("pnl_English_", "img_English_", 805, 442, 56, 26);
    img_English_->setPixmap(flaga_brytyjska(54, 24));
    img_English_->setScaledContents(true);
    img_English_->setToolTip(QStringLiteral("english version"));

    std::tie(pnl_LogoDombrel_, img_LogoDombrel_) =
        obraz("pnl_LogoDombrel_", "img_LogoDombrel_", 870, 412, 116, 56);
    img_LogoDombrel_->setPixmap(logo());
    img_LogoDombrel_->setToolTip(t(para_podpowiedz_logo));
}

void Tfrm_Kolvan::zbuduj_wyniki()
{
    gbx_Wyniki_ = new QGroupBox(t(para_wyniki), this);
    gbx_Wyniki_->setObjectName(QStringLiteral("gbx_Wyniki_"));
    gbx_Wyniki_->setGeometry(805, 150, 180, 250);

    const auto wiersz = [this](const char* nazwa, const QString& tekst, int x,
                               int y, const QFont& czcionka) {
        QLabel* l = etykieta(nazwa, tekst, gbx_Wyniki_, x, y);
        l->setFont(czcionka);
        l->adjustSize();
        return l;
    };
    const QFont okno = czcionka_okna();
    const QString lambda = QStringLiteral("λ");
    lbl_lambda1_ = wiersz("lbl_lambda1_", lambda, 50, 20, czcionka_lambdy(16));
    lbl_nierownosc_ =
        wiersz("lbl_nierownosc_", " >", 70, 20, czcionka_okna(16));
    lbl_lambda2_ = wiersz("lbl_lambda2_", lambda, 105, 20, czcionka_lambdy(16));
    lbl_lim_symbol_ =
        wiersz("lbl_lim_symbol_", "lim", 115, 25, czcionka_okna(13));
    lbl_tekst_MNS_ = wiersz("lbl_tekst_MNS_", t(para_metoda_mns), 18, 50, okno);
    lbl_MNS_Med1_ = wiersz("lbl_MNS_Med1_", "MEd1 = 0,00 kNm", 30, 75, okno);
    lbl_MNS_Med2_ = wiersz("lbl_MNS_Med2_", "MEd2 =  0,00 kNm", 30, 100, okno);
    lbl_MNS_Mede_ = wiersz("lbl_MNS_Mede_", "MEde =  0,00 kNm", 30, 125, okno);
    lbl_tekst_MNK_ =
        wiersz("lbl_tekst_MNK_", t(para_metoda_mnk), 18, 150, okno);
    lbl_MNK_Med1_ = wiersz("lbl_MNK_Med1_", "MEd1 =  0,00 kNm", 30, 175, okno);
    lbl_MNK_Med2_ = wiersz("lbl_MNK_Med2_", "MEd2 =  0,00 kNm", 30, 200, okno);
    lbl_MNK_Mede_ = wiersz("lbl_MNK_Mede_", "MEde =  0,00 kNm", 30, 225, okno);
}

}  // namespace kolvan
