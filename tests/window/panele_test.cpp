// Each panel of the window on its own, without the window: what it shows,
// what it reads back and what it signals.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "pola/pola_wejscia.h"
#include "window/kontrolki.h"
#include "window/panel_betonu.h"
#include "window/panel_danych.h"
#include "window/panel_przekroju.h"
#include "window/panel_stali.h"
#include "window/panel_usztywnienia.h"
#include "window/panel_wynikow.h"

namespace kolvan::test {
namespace {

// Looks a child up by its object name; a missing one is recorded as a test failure that names it,
// and the null pointer is still handed back to the caller.
template <typename T = QLineEdit>
T* kontrolka(const QWidget& panel, const char* nazwa)
{
    T* w = panel.findChild<T*>(QString::fromLatin1(nazwa));
    EXPECT_NE(w, nullptr) << nazwa;
    return w;
}

// Text of the named child read as type T, a line edit unless another type with text() is given.
template <typename T = QLineEdit>
QString tekst(const QWidget& panel, const char* nazwa)
{
    return kontrolka<T>(panel, nazwa)->text();
}

// Caption of a labelled edit; the named child must be a TEdycjaZEtykieta.
QString podpis(const QWidget& panel, const char* nazwa)
{
    return kontrolka<TEdycjaZEtykieta>(panel, nazwa)->podpis();
}

// Input texts that differ from the start-up ones in every field.
TTekstyDanych inne_teksty()
{
    // Starting from the start-up set means any member not assigned below keeps its start-up value.
    TTekstyDanych t = teksty_startowe();
    t.fck = "30";
    t.wsp = "1,5";
    t.bd1 = "0,5";
    t.h = "0,7";
    t.bs = "0,25";
    t.t1 = "0,12";
    t.bd2 = "0,45";
    t.t2 = "0,11";
    t.r = "0,35";
    t.fyd = "420";
    t.Es = "210";
    t.M01 = "-12";
    t.M02 = "40";
    t.Teta1_K1 = "0,3";
    t.Teta2_K2 = "0,4";
    t.L = "6";
    t.NEd = "900";
    t.pelz = "2";
    t.Md_Mc = "0,6";
    t.M0e = "15";
    t.licz_pret = "3";
    // Three bar rows whose texts follow the row number, e.g. i = 1 gives n = "2" and the texts
    // "0,2", "-0,2" and "2".
    for (std::size_t i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        t.prety[i] = {"0," + n, "-0," + n, n};
    }
    // Both flags are read back by the data panel further down.
    t.k1k2_podane = true;
    t.bez_obc_poprz = false;
    return t;
}

TEST(Panele, EachInputPanelReadsBackWhatItShowsAndOnlyItsOwnFields)
{
    const TTekstyDanych inne = inne_teksty();
    const TTekstyDanych poczatkowe = teksty_startowe();

    TPanelBetonu beton;
    beton.pokaz(inne);
    // Reading into a fresh start-up set shows which fields the panel owns: the ones it writes
    // change, and any field it does not own stays at its start-up value.
    TTekstyDanych z_betonu = teksty_startowe();
    beton.czytaj(z_betonu);
    // Pointers to members let one loop compare every concrete and section field.
    for (auto pole :
         {&TTekstyDanych::fck, &TTekstyDanych::wsp, &TTekstyDanych::bd1,
          &TTekstyDanych::h, &TTekstyDanych::bs, &TTekstyDanych::t1,
          &TTekstyDanych::bd2, &TTekstyDanych::t2, &TTekstyDanych::r}) {
        EXPECT_EQ(z_betonu.*pole, inne.*pole);
    }
    // fyd and M01 belong to the steel and data panels, so the concrete panel must leave them at
    // their start-up texts.
    EXPECT_EQ(z_betonu.fyd, poczatkowe.fyd);
    EXPECT_EQ(z_betonu.M01, poczatkowe.M01);

    TPanelStali stal;
    stal.pokaz(inne);
    TTekstyDanych ze_stali = teksty_startowe();
    stal.czytaj(ze_stali);
    EXPECT_EQ(ze_stali.fyd, "420");
    EXPECT_EQ(ze_stali.Es, "210");
    EXPECT_EQ(ze_stali.licz_pret, "3");
    // Every bar entry is compared; SCOPED_TRACE puts the row index into any failure.
    for (std::size_t i = 0; i < inne.prety.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ze_stali.prety[i].x, inne.prety[i].x);
        EXPECT_EQ(ze_stali.prety[i].y, inne.prety[i].y);
        EXPECT_EQ(ze_stali.prety[i].pole, inne.prety[i].pole);
    }
    EXPECT_EQ(ze_stali.fck, poczatkowe.fck);

    TPanelDanych dane;
    dane.pokaz(inne);
    TTekstyDanych z_danych = teksty_startowe();
    dane.czytaj(z_danych);
    for (auto pole :
         {&TTekstyDanych::M01, &TTekstyDanych::M02, &TTekstyDanych::Teta1_K1,
          &TTekstyDanych::Teta2_K2, &TTekstyDanych::L, &TTekstyDanych::NEd,
          &TTekstyDanych::pelz, &TTekstyDanych::Md_Mc, &TTekstyDanych::M0e}) {
        EXPECT_EQ(z_danych.*pole, inne.*pole);
    }
    // The k1, k2 box went first: its "0,1" did not overwrite the texts.
    EXPECT_TRUE(z_danych.k1k2_podane);
    EXPECT_FALSE(z_danych.bez_obc_poprz);
    // With k1k2_podane shown as true, the first field is captioned as k1 instead of its other
    // caption.
    EXPECT_EQ(podpis(dane, "lbe_Teta1_K1_"), "k1 [-]");
    // Showing bez_obc_poprz as false leaves the M0e field enabled.
    EXPECT_TRUE(kontrolka(dane, "lbe_M0e_")->isEnabled());
    EXPECT_EQ(z_danych.bd1, poczatkowe.bd1);
}

TEST(Panele, ConcretePanelShowsTheFieldsOfEachShape)
{
    // Each case gives a shape, the dimension fields that must be visible for it, and the caption
    // of bd1, or nullptr for the circle, where bd1 is hidden and its caption not checked.
    const struct {
        int ksztalt;
        std::vector<const char*> widoczne;
        const char* podpis_bd1;
    } przypadki[] = {
        {ksztalt_prostokat, {"lbe_bd1_", "lbe_h_"}, "b [m]"},
        {ksztalt_teownik,
         {"lbe_bd1_", "lbe_h_", "lbe_bs_", "lbe_t1_"},
         "bd [m]"},
        {ksztalt_dwuteownik,
         {"lbe_bd1_", "lbe_h_", "lbe_bs_", "lbe_t1_", "lbe_bd2_", "lbe_t2_"},
         "bd1 [m]"},
        {ksztalt_kolo, {"lbe_r_"}, nullptr},
    };
    // All seven dimension fields are checked in each case, so a field missing from the case's list
    // is expected to be hidden.
    const char* const wymiary[] = {"lbe_bd1_", "lbe_h_",  "lbe_bs_", "lbe_t1_",
                                   "lbe_bd2_", "lbe_t2_", "lbe_r_"};
    TPanelBetonu beton;
    // isVisible is true only when the widget and all its ancestors are shown, so the panel itself
    // must be shown first.
    beton.show();
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.ksztalt);
        beton.ustaw_ksztalt(p.ksztalt);
        for (const char* nazwa : wymiary) {
            // Names are compared as std::string, because comparing two const char* would compare
            // addresses, not texts.
            const bool ma_byc =
                std::find_if(p.widoczne.begin(), p.widoczne.end(), [&](auto n) {
                    return std::string(n) == nazwa;
                }) != p.widoczne.end();
            EXPECT_EQ(kontrolka(beton, nazwa)->isVisible(), ma_byc) << nazwa;
        }
        if (p.podpis_bd1 != nullptr) {
            EXPECT_EQ(podpis(beton, "lbe_bd1_"), p.podpis_bd1);
        }
        // The fck field stays visible under every shape.
        EXPECT_TRUE(kontrolka(beton, "lbe_fck_")->isVisible());
    }
}

TEST(Panele, AClickIntoAFieldIsSignalledTypingIsNot)
{
    TPanelBetonu beton;
    TPanelStali stal;
    TPanelDanych dane;
    // A field with sygnal false, the bar count and M0e, must not signal even when clicked.
    const struct {
        QWidget* panel;
        const char* pole;
        bool sygnal;
    } przypadki[] = {
        {&beton, "lbe_fck_", true},       {&beton, "lbe_r_", true},
        {&stal, "lbe_fyd_", true},        {&stal, "edt_pret_50_3", true},
        {&stal, "lbe_licz_pret_", false}, {&dane, "lbe_NEd_", true},
        {&dane, "lbe_pelz_", true},       {&dane, "lbe_M0e_", false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.pole);
        // A new spy for each case starts its count at zero, so counts from earlier cases do not
        // add up.
        QSignalSpy klikniecia(p.panel, SIGNAL(pole_klikniete()));
        QLineEdit* pole = kontrolka(*p.panel, p.pole);
        // Enabling the field first means a missing signal comes from the panel and not from a
        // field that takes no input.
        pole->setEnabled(true);
        QTest::keyClicks(pole, "7");
        // Typing alone must not count as a click.
        EXPECT_EQ(klikniecia.count(), 0);
        QTest::mouseClick(pole, Qt::LeftButton);
        EXPECT_EQ(klikniecia.count(), p.sygnal ? 1 : 0);
    }
}

TEST(Panele, SteelPanelKeepsTheCountWithinRangeWithoutSignallingIt)
{
    // Each case gives the count put in, the text the counter must then show and how many rows must
    // be visible, e.g. "70" is shown as "50" with 50 rows and "0" as "1" with one row.
    const struct {
        const char* licz_pret;
        const char* pokazany;
        int wierszy;
    } przypadki[] = {
        {"3", "3", 3},
        {"70", "50", 50},
        {"0", "1", 1},
        {"x", "x", 4},  // no integer: the text stays, four rows
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.licz_pret);
        // A fresh panel for each case keeps rows shown by an earlier case from being counted.
        TPanelStali stal;
        stal.show();
        // pokaz may correct the counter's text, but it must do so without emitting textChanged.
        QSignalSpy zmiany(stal.licznik(), &QLineEdit::textChanged);
        TTekstyDanych t = teksty_startowe();
        t.licz_pret = p.licz_pret;
        stal.pokaz(t);
        EXPECT_EQ(zmiany.count(), 0);
        EXPECT_EQ(stal.licznik()->text(), p.pokazany);
        // Rows are shown only on this call; the visibility checks need the show() above.
        stal.pokaz_wiersze();
        EXPECT_TRUE(kontrolka(stal, "edt_pret_1_1")->isVisible());
        // Last visible row, third column, e.g. 50 rows give "edt_pret_50_3".
        const std::string ostatni =
            "edt_pret_" + std::to_string(p.wierszy) + "_3";
        EXPECT_TRUE(kontrolka(stal, ostatni.c_str())->isVisible());
        // When the count is at maks_pretow, no later row is checked.
        if (p.wierszy < maks_pretow) {
            const std::string nastepny =
                "edt_pret_" + std::to_string(p.wierszy + 1) + "_1";
            EXPECT_FALSE(kontrolka(stal, nastepny.c_str())->isVisible());
        }
    }
}

// From the start count, two Up presses give 3 and one Down gives 2; each of the three presses
// emits klikniecie once.
TEST(Panele, ArrowKeysInTheBarCountStepIt)
{
    TPanelStali stal;
    QSignalSpy klikniecia(stal.gora_dol(), &TGoraDol::klikniecie);
    QTest::keyClick(stal.licznik(), Qt::Key_Up);
    QTest::keyClick(stal.licznik(), Qt::Key_Up);
    EXPECT_EQ(stal.licznik()->text(), "3");
    QTest::keyClick(stal.licznik(), Qt::Key_Down);
    EXPECT_EQ(stal.licznik()->text(), "2");
    EXPECT_EQ(klikniecia.count(), 3);
}

TEST(Panele, BracingSignalsAChangeOnlyWhenTheChoiceChanges)
{
    TPanelUsztywnienia usztywnienie;
    QSignalSpy zmiany(&usztywnienie, &TPanelUsztywnienia::zmiana);
    // The panel starts braced, so setting braced again is no change and emits nothing.
    EXPECT_TRUE(usztywnienie.usztywniony());
    usztywnienie.ustaw(true);
    EXPECT_EQ(zmiany.count(), 0);
    usztywnienie.ustaw(false);
    ASSERT_EQ(zmiany.count(), 1);
    // The signal's argument carries the new choice.
    EXPECT_FALSE(zmiany.at(0).at(0).toBool());
    EXPECT_FALSE(usztywnienie.usztywniony());
    // Clicking the braced button changes the choice back, so a second signal follows, this time
    // with true.
    QTest::mouseClick(kontrolka<QRadioButton>(usztywnienie, "rdb_Usztywn_"),
                      Qt::LeftButton);
    ASSERT_EQ(zmiany.count(), 2);
    EXPECT_TRUE(zmiany.at(1).at(0).toBool());
}

TEST(Panele, DataPanelK1K2BoxRecaptionsAndResetsBothFields)
{
    TPanelDanych dane;
    QSignalSpy zmiany(&dane, &TPanelDanych::zmiana_k1k2);
    // Text typed before the box is checked, so the reset to "0,1" can be seen.
    kontrolka(dane, "lbe_Teta1_K1_")->setText("0,7");
    kontrolka<QCheckBox>(dane, "chb_K1_K2_")->setChecked(true);
    EXPECT_EQ(zmiany.count(), 1);
    EXPECT_TRUE(dane.k1k2_podane());
    EXPECT_EQ(podpis(dane, "lbe_Teta2_K2_"), "k2 [-]");
    EXPECT_EQ(tekst(dane, "lbe_Teta1_K1_"), "0,1");
    // Unchecking the M0e box leaves its field enabled.
    kontrolka<QCheckBox>(dane, "chb_M0e_")->setChecked(false);
    EXPECT_TRUE(kontrolka(dane, "lbe_M0e_")->isEnabled());
    // Switching language recaptions the panel's buttons.
    dane.zastosuj_jezyk(jezyk_angielski);
    EXPECT_EQ(kontrolka<QPushButton>(dane, "btn_Raport_")->text(), "Report");
    EXPECT_EQ(kontrolka<QPushButton>(dane, "btn_Nosnosc_")->text(),
              "N–M resistance");
}

TEST(Panele, ResultsPanelShowsClearsAndHidesTheEquivalentMoments)
{
    TPanelWynikow wyniki;
    wyniki.show();
    TWyniki w;
    w.rodzaj = TRodzajWyniku::smukly;
    w.MEd1_MNS = 12.5;
    w.MEd2_MNS = 30;
    w.MEde_MNS = 40.25;
    w.MEd1_MNK = 13;
    w.MEd2_MNK = 31;
    w.MEde_MNK = 41;
    wyniki.pokaz_metody(w, true);
    // 40,25 is shown with a decimal comma and two places, padded to a fixed width.
    EXPECT_EQ(tekst<QLabel>(wyniki, "lbl_MNS_Mede_"), "MEde =    40,25 kNm");
    EXPECT_EQ(tekst<QLabel>(wyniki, "lbl_nierownosc_"), " >");
    EXPECT_TRUE(kontrolka<QLabel>(wyniki, "lbl_tekst_MNK_")->isVisible());
    // etykieta_pola maps a result field to the label that shows it.
    EXPECT_EQ(wyniki.etykieta_pola(TPoleWyniku::MNK_Med2)->objectName(),
              "lbl_MNK_Med2_");
    // Unbraced, both MEde labels are hidden.
    wyniki.ustaw_usztywnienie(false);
    EXPECT_FALSE(kontrolka<QLabel>(wyniki, "lbl_MNS_Mede_")->isVisible());
    EXPECT_FALSE(kontrolka<QLabel>(wyniki, "lbl_MNK_Mede_")->isVisible());
    // wyczysc writes zero values without the padding used for computed ones.
    wyniki.wyczysc();
    EXPECT_EQ(tekst<QLabel>(wyniki, "lbl_MNS_Med1_"), "MEd1 = 0,00 kNm");
    EXPECT_EQ(tekst<QLabel>(wyniki, "lbl_MNK_Mede_"), "MEde = 0,00 kNm");
}

TEST(Panele, PictureKeepsItsGeometryAndReportsAFailureOnce)
{
    TPanelPrzekroju przekroj;
    TTekstyDanych t = teksty_startowe();
    // inicjuj is called before any odswiez.
    przekroj.inicjuj(t);
    t.bd1 = "0,5";
    t.bs = "0,3";
    przekroj.odswiez(t, ksztalt_teownik);
    EXPECT_EQ(przekroj.przekroj().ksztalt, ksztalt_teownik);
    // Exact comparison holds because the texts "0,5" and "0,3" parse to the same doubles as the
    // literals 0.5 and 0.3.
    EXPECT_EQ(przekroj.przekroj().bd1, 0.5);
    EXPECT_EQ(przekroj.przekroj().bs, 0.3);
    EXPECT_TRUE(przekroj.ostatni_blad().empty());

    // A T-section of no area fails in its centroid; what was read stays.
    TTekstyDanych zle = t;
    zle.bd1 = "0";
    zle.bs = "0";
    // With bd1 and bs at 0 the T-section has no area, so refreshing throws and records an error
    // text.
    EXPECT_THROW(przekroj.odswiez(zle, ksztalt_teownik), std::exception);
    const std::string blad = przekroj.ostatni_blad();
    EXPECT_FALSE(blad.empty());
    // The same failing input again gives an error text equal to the first one.
    EXPECT_THROW(przekroj.odswiez(zle, ksztalt_teownik), std::exception);
    EXPECT_EQ(przekroj.ostatni_blad(), blad);
    // A refresh that succeeds clears the stored error and takes the new shape.
    przekroj.odswiez(t, ksztalt_prostokat);
    EXPECT_TRUE(przekroj.ostatni_blad().empty());
    EXPECT_EQ(przekroj.przekroj().ksztalt, ksztalt_prostokat);
}

}  // namespace
}  // namespace kolvan::test
