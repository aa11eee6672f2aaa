/*
 * Tests drive the slenderness window through the Okno fixture. Each TEST_F starts with a fresh
 * offscreen window whose message boxes and file and print dialogs are answered by the recorders.
 * Controls are found by objectName and then clicked, typed into or set, and the test checks their
 * texts, geometry, focus order, icon sizes, captions, results and recorded messages. Tables of
 * expected values are walked in loops, and SCOPED_TRACE names each row so a failure points at one
 * control or case. One test calls SetUp inside its loop so that each case starts from a new
 * window.
 */
#include "okno.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionGroupBox>
#include <QTabWidget>
#include <stdexcept>

#include "pola/pola_wejscia.h"
#include "window/obsluga_bledu.h"

namespace kolvan::test {
namespace {

// Gives a widget's shown text: an edit's or label's text, a button's caption, or a group box's
// title. Any other widget, such as a panel or an up-down, gives an empty string. The table below
// leaves those rows at nullptr, so this empty result is never compared.
QString tekst_kontrolki(const QWidget* w)
{
    if (auto* e = qobject_cast<const QLineEdit*>(w)) {
        return e->text();
    }
    if (auto* l = qobject_cast<const QLabel*>(w)) {
        return l->text();
    }
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) {
        return b->text();
    }
    if (auto* g = qobject_cast<const QGroupBox*>(w)) {
        return g->title();
    }
    return {};
}

// One expected row of the start state. The two flags default to true, so a row with a single false
// is hidden but enabled. The lbe_M0e_ row's true, false means shown but disabled.
struct Kontrolka {
    const char* nazwa;
    const char* tekst;    // text, caption or title; nullptr: not checked
    // A -1 width and height skips the size check. This is used for labels whose size follows their
    // text.
    int x, y, szer, wys;  // szer < 0: sized by its text
    bool widoczna = true;
    bool aktywna = true;
};

TEST_F(Okno, StartStateOfEveryControl)
{
    // Positions are compared with pos(), so they are in each control's parent coordinates, not the
    // window's. lbe_r_ has the same place as lbe_bd1_ and starts hidden, as do bs, t1, bd2 and t2.
    const Kontrolka kontrolki[] = {
        {"pgc_Zakladki_", nullptr, 5, 5, 400, 463},
        {"gbx_Dane_", "Dane", 410, 5, 573, 130},
        {"pnl_Przekroj_", nullptr, 410, 138, 380, 330},
        {"img_Przekroj_", nullptr, 1, 1, 378, 328},
        {"pnl_Polski_", nullptr, 805, 413, 56, 26},
        {"pnl_English_", nullptr, 805, 442, 56, 26},
        {"pnl_LogoDombrel_", nullptr, 870, 412, 116, 56},
        {"gbx_Wyniki_", "Wyniki obliczeń", 805, 150, 180, 250},
        {"pnl_Beton_", nullptr, 3, 6, 110, 420},
        {"pnl_Stal_", nullptr, 125, 6, 260, 350},
        {"pnl_Usztywn_", nullptr, 125, 362, 260, 35},
        {"btn_Wczytaj_", "Wczytaj dane", 167, 403, 75, 25},
        {"btn_Zapisz_", "Zapisz dane", 282, 403, 75, 25},
        {"lbl_Beton_", "Beton", 38, 8, -1, -1},
        {"lbe_fck_", "50", 15, 45, 80, 21},
        {"lbe_wsp_", "1,4", 15, 90, 80, 21},
        {"lbe_bd1_", "0,4", 15, 145, 80, 21},
        {"lbe_h_", "0,6", 15, 192, 80, 21},
        {"lbe_bs_", "0,2", 15, 240, 80, 21, false},
        {"lbe_t1_", "0,1", 15, 288, 80, 21, false},
        {"lbe_bd2_", "0,4", 15, 336, 80, 21, false},
        {"lbe_t2_", "0,1", 15, 384, 80, 21, false},
        {"lbe_r_", "0,3", 15, 145, 80, 21, false},
        {"lbl_Stal_", "Stal", 119, 8, -1, -1},
        {"lbl_num_pret_", "nr", 15, 126, -1, -1},
        {"lbl_wspX_", "X [m]", 53, 126, -1, -1},
        {"lbl_wspY_", "Y [m]", 113, 126, -1, -1},
        {"lbl_pole_", "pole [cm2]", 163, 126, -1, -1},
        {"lbe_fyd_", "435", 36, 45, 80, 21},
        {"lbe_Es_", "200", 143, 45, 80, 21},
        {"lbe_licz_pret_", "1", 36, 90, 80, 21},
        {"upd_licz_pret_", nullptr, 116, 90, 15, 21},
        {"btn_Pokaz_", "Pokaż przekrój", 143, 90, 80, 21},
        {"scb_Prety_", nullptr, 7, 145, 245, 200},
        {"rdb_Usztywn_", "słup usztywniony", 10, 9, 120, 17},
        {"rdb_Nieusztywn_", "słup nieusztywniony", 130, 9, 120, 17},
        {"chb_K1_K2_", "k1, k2 podawane przez użytkownika", 30, 20, 200, 17},
        {"lbe_M01_", "10", 5, 60, 80, 21},
        {"lbe_M02_", "30", 5, 105, 80, 21},
        {"lbe_Teta1_K1_", "0,1", 101, 60, 80, 21},
        {"lbe_Teta2_K2_", "0,1", 101, 105, 80, 21},
        {"lbe_L_", "5", 197, 60, 80, 21},
        {"lbe_NEd_", "300", 197, 105, 80, 21},
        {"lbe_Md_Mc_", "0,7", 293, 60, 80, 21},
        {"lbe_pelz_", "1,5", 293, 104, 80, 21},
        {"btn_Obliczenia_", "Obliczenia", 483, 95, 75, 25},
        {"chb_M0e_", "bez obciążenia poprzecznego", 400, 20, 160, 17},
        {"lbe_M0e_", "0", 480, 60, 80, 21, true, false},
        {"lbl_lambda1_", "λ", 50, 20, -1, -1},
        {"lbl_nierownosc_", " >", 70, 20, -1, -1},
        {"lbl_lambda2_", "λ", 105, 20, -1, -1},
        {"lbl_lim_symbol_", "lim", 115, 25, -1, -1},
        {"lbl_tekst_MNS_", "Metoda nominalnej sztywności", 18, 50, -1, -1},
        {"lbl_MNS_Med1_", "MEd1 = 0,00 kNm", 30, 75, -1, -1},
        {"lbl_MNS_Med2_", "MEd2 =  0,00 kNm", 30, 100, -1, -1},
        {"lbl_MNS_Mede_", "MEde =  0,00 kNm", 30, 125, -1, -1},
        {"lbl_tekst_MNK_", "Metoda nominalnej krzywizny", 18, 150, -1, -1},
        {"lbl_MNK_Med1_", "MEd1 =  0,00 kNm", 30, 175, -1, -1},
        {"lbl_MNK_Med2_", "MEd2 =  0,00 kNm", 30, 200, -1, -1},
        {"lbl_MNK_Mede_", "MEde =  0,00 kNm", 30, 225, -1, -1},
    };
    for (const Kontrolka& k : kontrolki) {
        SCOPED_TRACE(k.nazwa);
        // w already records a failure naming the control. ASSERT_NE then stops the test, so a
        // missing control is never dereferenced.
        const QWidget* kontrolka = w(k.nazwa);
        ASSERT_NE(kontrolka, nullptr);
        // Texts are compared after UTF-8 decoding, since the table holds Polish letters and λ.
        if (k.tekst) {
            EXPECT_EQ(tekst_kontrolki(kontrolka), QString::fromUtf8(k.tekst));
        }
        EXPECT_EQ(kontrolka->pos(), QPoint(k.x, k.y));
        if (k.szer >= 0) {
            EXPECT_EQ(kontrolka->size(), QSize(k.szer, k.wys));
        }
        // isVisible is true only when the control and all its ancestors are shown. The fixture
        // shows the window first, so false here means the control or one of its parents is hidden.
        EXPECT_EQ(kontrolka->isVisible(), k.widoczna);
        EXPECT_EQ(kontrolka->isEnabled(), k.aktywna);
    }

    EXPECT_EQ(okno->windowTitle(), "Wpływ smukłości");
    EXPECT_EQ(okno->size(), QSize(991, 475));
    // Equal minimum and maximum sizes mean the window cannot be resized. Together with the two
    // missing hints below, the frame offers no maximize or minimize.
    EXPECT_EQ(okno->minimumSize(), okno->maximumSize());
    EXPECT_FALSE(okno->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(okno->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(w<QRadioButton>("rdb_Usztywn_")->isChecked());
    EXPECT_FALSE(w<QCheckBox>("chb_K1_K2_")->isChecked());
    EXPECT_TRUE(w<QCheckBox>("chb_M0e_")->isChecked());
    EXPECT_FALSE(pole("lbe_licz_pret_")->isReadOnly());  // typed 1 to 50
    EXPECT_EQ(okno->jezyk(), jezyk_polski);
    EXPECT_TRUE(okno->bez_obc_poprz());
    EXPECT_FALSE(okno->k1k2_podane());
    EXPECT_TRUE(okno->stan_wejscia().usztywniony);
    // The section picture is first drawn from shape 0.
    EXPECT_EQ(przekroj().ksztalt, 0);
}

// Every labelled edit carries its caption label at the same x, exactly odstep_etykiety pixels
// above the edit, and the label copies the edit's visibility and enabled state.
TEST_F(Okno, LabelledEditsCarryTheirCaptionJustAbove)
{
    const std::pair<const char*, const char*> podpisy[] = {
        {"lbe_fck_", "fck [MPa]"},
        {"lbe_wsp_", "częściowy wsp."},
        {"lbe_bd1_", "b [m]"},
        {"lbe_h_", "h [m]"},
        {"lbe_bs_", "bs [m]"},
        {"lbe_t1_", "t1 [m]"},
        {"lbe_bd2_", "bd2 [m]"},
        {"lbe_t2_", "t2 [m]"},
        {"lbe_r_", "r [m]"},
        {"lbe_fyd_", "fyd [MPa]"},
        {"lbe_Es_", "Es [GPa]"},
        {"lbe_licz_pret_", "liczba prętów"},
        {"lbe_M01_", "M01 [kNm]"},
        {"lbe_M02_", "M02 [kNm]"},
        {"lbe_Teta1_K1_", "teta1 [rad]"},
        {"lbe_Teta2_K2_", "teta2 [rad]"},
        {"lbe_L_", "L [m]"},
        {"lbe_NEd_", "NEd [kN]"},
        {"lbe_Md_Mc_", "M0Eqp / M0Ed"},
        {"lbe_pelz_", "wsp. pełzania"},
        {"lbe_M0e_", "M0e [kNm]"},
    };
    for (const auto& [nazwa, podpis] : podpisy) {
        SCOPED_TRACE(nazwa);
        const TEdycjaZEtykieta* e = pole(nazwa);
        EXPECT_EQ(e->podpis(), QString::fromUtf8(podpis));
        EXPECT_EQ(e->etykieta()->x(), e->x());
        // QRect::bottom() is top + height - 1, hence the +1. For example, a label at y 24 with
        // height 15 has bottom 38, so with a gap of 3 the edit must start at y 42.
        EXPECT_EQ(e->etykieta()->geometry().bottom() + 1 +
                      TEdycjaZEtykieta::odstep_etykiety,
                  e->y());
        EXPECT_EQ(e->etykieta()->isVisible(), e->isVisible());
        EXPECT_EQ(e->etykieta()->isEnabled(), e->isEnabled());
        EXPECT_EQ(e->alignment(), Qt::AlignCenter);
    }
    // The caption follows the edit when it is enabled.
    kliknij("chb_M0e_");
    EXPECT_TRUE(pole("lbe_M0e_")->etykieta()->isEnabled());
}

// The window opens with the input fields' table: each field, found by its
// objectName, holds its initial text under its caption, and the whole
// input it holds is teksty_startowe().
TEST_F(Okno, FieldsOpenWithTheTableOfInputFields)
{
    // pola_wejscia is one table of input fields. Each entry names the control, its initial text
    // and its caption in each language.
    for (const TPoleWejscia& p : pola_wejscia) {
        SCOPED_TRACE(p.kontrolka);
        const auto* e = okno->findChild<TEdycjaZEtykieta*>(
            QString::fromLatin1(p.kontrolka));
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->text(), QString::fromUtf8(p.poczatkowy));
        EXPECT_EQ(e->podpis(), QString::fromUtf8(p.podpis.tekst(jezyk_polski)));
    }
    const TTekstyDanych startowe = teksty_startowe();
    const TTekstyDanych t = okno->teksty_danych();
    for (const TPoleWejscia& p : pola_wejscia) {
        // p.tekst is a pointer to a member of TTekstyDanych. The same table row therefore selects
        // both the widget above and the data string compared here.
        EXPECT_EQ(t.*p.tekst, startowe.*p.tekst) << p.kontrolka;
    }
    // ASSERT so the loop below never indexes past either bar list.
    ASSERT_EQ(t.prety.size(), startowe.prety.size());
    for (std::size_t i = 0; i < t.prety.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(t.prety[i].x, startowe.prety[i].x);
        EXPECT_EQ(t.prety[i].y, startowe.prety[i].y);
        EXPECT_EQ(t.prety[i].pole, startowe.prety[i].pole);
    }
    EXPECT_EQ(t.k1k2_podane, startowe.k1k2_podane);
    EXPECT_EQ(t.bez_obc_poprz, startowe.bez_obc_poprz);
    EXPECT_EQ(t.jezyk, startowe.jezyk);
}

// Walks the focus chain from the first name, skipping widgets with Qt::NoFocus such as labels.
// Each listed control must be the next focusable one after the previous.
TEST_F(Okno, TabChainFollowsTheInventory)
{
    const char* const kolejnosc[] = {
        "chb_K1_K2_",      "lbe_M01_",      "lbe_M02_",    "lbe_Teta1_K1_",
        "lbe_Teta2_K2_",   "lbe_L_",        "lbe_NEd_",    "lbe_Md_Mc_",
        "lbe_pelz_",       "btn_Pelzanie_", "btn_Raport_", "btn_Nosnosc_",
        "btn_Obliczenia_", "chb_M0e_"};
    QWidget* biezacy = w(kolejnosc[0]);
    for (std::size_t i = 1; i < std::size(kolejnosc); ++i) {
        SCOPED_TRACE(kolejnosc[i]);
        // do-while always moves at least one step. Without it, the start widget would compare with
        // itself.
        do {
            biezacy = biezacy->nextInFocusChain();
        } while (biezacy->focusPolicy() == Qt::NoFocus);
        EXPECT_EQ(biezacy->objectName(), kolejnosc[i]);
    }
}

// Tab goes from "Pokaż przekrój" through the bar rows, row by row, to the
// bracing.
TEST_F(Okno, BarRowsFollowShowSectionInTheTabChain)
{
    // Checks chain order only. nextInFocusChain does not skip hidden or disabled widgets, so all
    // 50 rows must be in the chain whatever the bar count is.
    QWidget* biezacy = w("btn_Pokaz_");
    const auto nastepny = [&] {
        do {
            biezacy = biezacy->nextInFocusChain();
        } while (biezacy->focusPolicy() == Qt::NoFocus);
        return biezacy->objectName();
    };
    // 50 rows of three edits give 150 steps named edt_pret_row_column. ASSERT stops at the first
    // mismatch, since every later name would then be off too.
    for (int i = 1; i <= 50; ++i) {
        for (int j = 1; j <= 3; ++j) {
            ASSERT_EQ(nastepny(),
                      QStringLiteral("edt_pret_%1_%2").arg(i).arg(j));
        }
    }
    EXPECT_EQ(nastepny(), "rdb_Usztywn_");
}

// The window carries the application icon in every size of desktop/icons/.
TEST_F(Okno, WindowIconHasEverySize)
{
    // availableSizes lists the sizes the icon holds. With all eight checked and the count being 8,
    // there are no other sizes.
    const QList<QSize> rozmiary = okno->windowIcon().availableSizes();
    for (const int bok : {16, 22, 24, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(bok);
        EXPECT_TRUE(rozmiary.contains(QSize(bok, bok)));
        // pixmap(bok) must come back at exactly that size, not scaled from a neighbour to a
        // smaller one.
        EXPECT_EQ(okno->windowIcon().pixmap(bok).size(), QSize(bok, bok));
    }
    EXPECT_EQ(rozmiary.size(), 8);
}

// Which actions put the six moments back to their zero texts.
TEST_F(Okno, OptionHandlersAndClicksClearTheResultsOrNot)
{
    // Each case has a traced description, an action on the fixture, and whether the six moments
    // must fall back to their zero texts.
    struct {
        const char* opis;
        std::function<void(Okno&)> dzialanie;
        bool czysci;
    } const przypadki[] = {
        {"click into fck", [](Okno& o) { o.kliknij("lbe_fck_"); }, true},
        {"click into L", [](Okno& o) { o.kliknij("lbe_L_"); }, true},
        {"click into a bar field", [](Okno& o) { o.kliknij("edt_pret_1_3"); },
         true},
        {"unbraced", [](Okno& o) { o.kliknij("rdb_Nieusztywn_"); }, true},
        {"k1, k2 box", [](Okno& o) { o.kliknij("chb_K1_K2_"); }, true},
        {"bar count arrow", [](Okno& o) { o.kliknij("upd_licz_pret_gora"); },
         true},
        // Any change of the input leaves no numbers of another input on
        // show: the transverse load box and typing clear too.
        {"transverse load box", [](Okno& o) { o.kliknij("chb_M0e_"); }, true},
        {"typing into fck",
         [](Okno& o) { QTest::keyClicks(o.w("lbe_fck_"), "5"); }, true},
        {"a key that changes nothing",
         [](Okno& o) { QTest::keyClick(o.w("lbe_fck_"), Qt::Key_End); }, false},
        {"Calculate again", [](Okno& o) { o.oblicz(); }, false},
        {"English flag", [](Okno& o) { o.kliknij("img_English_"); }, false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        // SetUp clears the recorders, drops the old window and builds a new one, so one case's
        // change cannot leak into the next. TearDown still runs once at the end.
        SetUp();
        oblicz();
        // The start input gives 13,75 kNm. Asserting this first means a case that does not clear
        // is told apart from one that never computed.
        ASSERT_EQ(tekst("lbl_MNS_Med1_"), "MEd1 =    13,75 kNm");
        p.dzialanie(*this);
        // Comparing the bool with czysci covers both outcomes in one line. The End key moves the
        // cursor without changing text, and Calculate again yields the same numbers, so neither
        // clears.
        EXPECT_EQ(tekst("lbl_MNS_Med1_") == "MEd1 = 0,00 kNm", p.czysci);
        if (p.czysci) {
            EXPECT_EQ(tekst("lbl_MNS_Med2_"), "MEd2 = 0,00 kNm");
            EXPECT_EQ(tekst("lbl_MNS_Mede_"), "MEde = 0,00 kNm");
            EXPECT_EQ(tekst("lbl_MNK_Med1_"), "MEd1 = 0,00 kNm");
            EXPECT_EQ(tekst("lbl_MNK_Med2_"), "MEd2 = 0,00 kNm");
            EXPECT_EQ(tekst("lbl_MNK_Mede_"), "MEde = 0,00 kNm");
            // Clearing changes texts only: the not-slender layout stays.
            EXPECT_EQ(tekst("lbl_nierownosc_"), "<=");
            EXPECT_FALSE(w("lbl_tekst_MNS_")->isVisible());
        }
    }
}

TEST_F(Okno, BracingShowsOrHidesTheEquivalentMoments)
{
    // An unbraced column shows no equivalent moment MEde in either method.
    kliknij("rdb_Nieusztywn_");
    EXPECT_FALSE(okno->stan_wejscia().usztywniony);
    EXPECT_FALSE(w("lbl_MNS_Mede_")->isVisible());
    EXPECT_FALSE(w("lbl_MNK_Mede_")->isVisible());
    kliknij("rdb_Usztywn_");
    EXPECT_TRUE(okno->stan_wejscia().usztywniony);
    EXPECT_TRUE(w("lbl_MNS_Mede_")->isVisible());
    // The cleared text has one space after "=", while the start text has two. Matching it shows
    // the bracing handler rewrote the label.
    EXPECT_EQ(tekst("lbl_MNK_Mede_"), "MEde = 0,00 kNm");
    // A change made by the program runs the handler too.
    w<QRadioButton>("rdb_Nieusztywn_")->setChecked(true);
    EXPECT_FALSE(okno->stan_wejscia().usztywniony);
}

TEST_F(Okno, K1K2BoxSwitchesCaptionsAndResetsBothTexts)
{
    // Both theta fields get changed texts, one of them not a number. Toggling the box must replace
    // both with 0,1 whatever they held.
    wpisz("lbe_Teta1_K1_", "0,3");
    wpisz("lbe_Teta2_K2_", "abc");
    kliknij("chb_K1_K2_");
    EXPECT_TRUE(okno->k1k2_podane());
    EXPECT_EQ(pole("lbe_Teta1_K1_")->podpis(), "k1 [-]");
    EXPECT_EQ(pole("lbe_Teta2_K2_")->podpis(), "k2 [-]");
    EXPECT_EQ(tekst("lbe_Teta1_K1_"), "0,1");
    // The second toggle must reset the typed 7 as well, so the reset happens in both directions.
    wpisz("lbe_Teta1_K1_", "7");
    kliknij("chb_K1_K2_");
    EXPECT_FALSE(okno->k1k2_podane());
    EXPECT_EQ(pole("lbe_Teta1_K1_")->podpis(), "teta1 [rad]");
    EXPECT_EQ(pole("lbe_Teta2_K2_")->podpis(), "teta2 [rad]");
    EXPECT_EQ(tekst("lbe_Teta1_K1_"), "0,1");
    EXPECT_EQ(tekst("lbe_Teta2_K2_"), "0,1");
}

TEST_F(Okno, TransverseLoadBoxEnablesM0eAndKeepsItsText)
{
    // Disabling lbe_M0e_ leaves its text alone. The 12 typed while it was disabled survives both
    // toggles.
    wpisz("lbe_M0e_", "12");
    kliknij("chb_M0e_");
    EXPECT_FALSE(okno->bez_obc_poprz());
    EXPECT_TRUE(pole("lbe_M0e_")->isEnabled());
    kliknij("chb_M0e_");
    EXPECT_TRUE(okno->bez_obc_poprz());
    EXPECT_FALSE(pole("lbe_M0e_")->isEnabled());
    EXPECT_EQ(tekst("lbe_M0e_"), "12");
}

TEST_F(Okno, LanguageSwitchBothWays)
{
    // English switches the title, tab texts, captions, hints and the recorded box title. Symbol
    // captions such as fck stay the same.
    kliknij("img_English_");
    EXPECT_EQ(okno->jezyk(), jezyk_angielski);
    EXPECT_EQ(okno->windowTitle(), "Slenderness effect");
    const auto* zakladki = w<QTabWidget>("pgc_Zakladki_");
    EXPECT_EQ(zakladki->tabText(0), "Rectangle");
    EXPECT_EQ(zakladki->tabText(1), "T-Section");
    EXPECT_EQ(zakladki->tabText(2), "2T-section");
    EXPECT_EQ(zakladki->tabText(3), "Circle");
    const std::pair<const char*, const char*> angielskie[] = {
        {"btn_Obliczenia_", "Calculate"},
        {"gbx_Dane_", "Data"},
        {"gbx_Wyniki_", "Results"},
        {"lbl_Beton_", "Concrete"},
        {"lbl_Stal_", "Steel"},
        {"lbl_pole_", "section [cm2]"},
        {"btn_Pokaz_", "Draw section"},
        {"rdb_Usztywn_", "braced member"},
        {"rdb_Nieusztywn_", "unbraced member"},
        {"btn_Wczytaj_", "Load data"},
        {"btn_Zapisz_", "Save data"},
        {"chb_K1_K2_", "k1, k2 defined by user"},
        {"chb_M0e_", "without transverse loading"},
        {"lbl_tekst_MNS_", "Nominal stiffness"},
        {"lbl_tekst_MNK_", "Nominal curvature"},
    };
    for (const auto& [nazwa, napis] : angielskie) {
        SCOPED_TRACE(nazwa);
        EXPECT_EQ(tekst_kontrolki(w(nazwa)), napis);
    }
    EXPECT_EQ(pole("lbe_wsp_")->podpis(), "partial coefficient");
    EXPECT_EQ(pole("lbe_licz_pret_")->podpis(), "number of bars");
    EXPECT_EQ(pole("lbe_pelz_")->podpis(), "creep ratio");
    EXPECT_EQ(pole("lbe_fck_")->podpis(), "fck [MPa]");  // symbols stay
    EXPECT_EQ(w("img_LogoDombrel_")->toolTip(), "Dombrel Vesk, click for info");
    EXPECT_EQ(w("img_Polski_")->toolTip(), "wersja polska");
    // The Beton and Stal labels move on a language switch, to 30 and 116 in English.
    EXPECT_EQ(w("lbl_Beton_")->x(), 30);
    EXPECT_EQ(w("lbl_Stal_")->x(), 116);

    // The next message box carries the English title.
    kliknij("img_LogoDombrel_");
    // The logo click shows exactly one message. Its lines are joined with CRLF, four separators in
    // the English text.
    ASSERT_EQ(komunikaty.pokazane.size(), 1u);
    EXPECT_EQ(komunikaty.pokazane[0].tytul, "Slenderness effect");
    EXPECT_TRUE(komunikaty.pokazane[0].tekst.startsWith("Designed by:\r\n"));
    EXPECT_EQ(komunikaty.pokazane[0].tekst.count("\r\n"), 4);

    // Switching back restores Polish texts and label places, and the next box carries the Polish
    // title.
    kliknij("img_Polski_");
    EXPECT_EQ(okno->windowTitle(), "Wpływ smukłości");
    EXPECT_EQ(zakladki->tabText(3), "Koło");
    EXPECT_EQ(tekst("lbl_Beton_"), "Beton");
    EXPECT_EQ(w("lbl_Beton_")->x(), 39);  // one pixel right of its start
    EXPECT_EQ(w("lbl_Stal_")->x(), 119);
    EXPECT_EQ(w("img_LogoDombrel_")->toolTip(),
              "Dombrel Vesk, kliknij po info");
    kliknij("img_LogoDombrel_");
    EXPECT_EQ(komunikaty.pokazane.back().tytul, "Wpływ smukłości");
    EXPECT_TRUE(
        komunikaty.pokazane.back().tekst.startsWith("Program wykonano w:\r\n"));
}

// The buttons of the data group lie inside its frame, clear of the border
// its title sits on, and the N–M button's text fits it in both languages.
TEST_F(Okno, DataGroupButtonsLieInsideItsFrame)
{
    auto* grupa = w<QGroupBox>("gbx_Dane_");
    // Builds the style option as a group box paints itself: its title plus the frame and label
    // sub-controls. The style then gives the contents area below the title and inside the frame.
    QStyleOptionGroupBox opcje;
    opcje.initFrom(grupa);
    opcje.text = grupa->title();
    opcje.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect ramka = grupa->style()->subControlRect(
        QStyle::CC_GroupBox, &opcje, QStyle::SC_GroupBoxContents, grupa);
    for (const char* nazwa :
         {"btn_Nosnosc_", "btn_Raport_", "btn_Obliczenia_", "btn_Pelzanie_"}) {
        SCOPED_TRACE(nazwa);
        // contains requires the whole button rectangle inside that area, not just its corner.
        EXPECT_TRUE(ramka.contains(w(nazwa)->geometry()));
    }
    for (const char* flaga : {"img_Polski_", "img_English_"}) {
        kliknij(flaga);
        auto* b = w<QPushButton>("btn_Nosnosc_");
        // Four pixels of margin over the text's advance width. The check runs after each flag
        // click, so both languages are measured.
        EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()) + 4,
                  b->width());
    }
}

// Each field's hint says what it accepts, in the window's language.
TEST_F(Okno, FieldHintsGiveTheirDomains)
{
    // Hints write ranges with [ for an included end and ( for an excluded one. For example, NEd
    // accepts any value above 0 up to 10000000.
    EXPECT_EQ(w("lbe_fck_")->toolTip(), "Zakres: [12; 90]");
    EXPECT_EQ(w("lbe_NEd_")->toolTip(), "Zakres: (0; 10000000]");
    EXPECT_EQ(w("edt_pret_7_3")->toolTip(), "Zakres: [0; 100]");
    kliknij("img_English_");
    EXPECT_EQ(w("lbe_fck_")->toolTip(), "Range: [12; 90]");
    // The rotation field's hint gives both ranges, since the same field takes θ or a typed k.
    EXPECT_EQ(w("lbe_Teta1_K1_")->toolTip(),
              "Rotation θ [rad]: (0; 10]; typed k: [0; 1000000]");
    EXPECT_EQ(w("edt_pret_7_1")->toolTip(),
              "Range: [-10; 10]; a bar with an area lies in the concrete");
}

TEST_F(Okno, LanguageSwitchKeepsInputOptionsAndResults)
{
    // Input, the k1, k2 option with its caption, and already shown results must all survive a
    // switch to English and back.
    wpisz("lbe_fck_", "45");
    kliknij("chb_K1_K2_");
    oblicz();
    const QString wynik = tekst("lbl_MNS_Med1_");
    kliknij("img_English_");
    kliknij("img_Polski_");
    EXPECT_EQ(tekst("lbe_fck_"), "45");
    EXPECT_TRUE(okno->k1k2_podane());
    EXPECT_EQ(pole("lbe_Teta1_K1_")->podpis(), "k1 [-]");
    EXPECT_EQ(tekst("lbl_MNS_Med1_"), wynik);
}

TEST_F(Okno, ErrorInAHandlerReachesTheApplicationHandlerAndTheProgramGoesOn)
{
    // The file dialog answers with a path that cannot be read, so loading fails inside the
    // button's handler.
    const QString brak = QStringLiteral("/nonexistent/kolvan/brak.txt");
    komunikaty.pokazane.clear();
    pliki.odpowiedzi.push_back({brak, 0});
    kliknij("btn_Wczytaj_");
    ASSERT_FALSE(komunikaty.pokazane.empty());
    // The message is a fixed Polish prefix, CRLF, then the read error with the path in quotes.
    EXPECT_EQ(komunikaty.pokazane.back().tekst,
              "Podczas działania programu wystąpił błąd: \r\n"
              "Nie można odczytać pliku '" +
                  brak + "': Nie ma takiego pliku ani katalogu");
    EXPECT_EQ(komunikaty.pokazane.back().tytul, "Wpływ smukłości");

    // Always Polish, and the window goes on.
    kliknij("img_English_");
    komunikaty.pokazane.clear();
    pliki.odpowiedzi.push_back({brak, 0});
    kliknij("btn_Wczytaj_");
    EXPECT_TRUE(ostatni_komunikat().startsWith(
        "Podczas działania programu wystąpił błąd: \r\n"));
    EXPECT_EQ(komunikaty.pokazane.back().tytul, "Slenderness effect");
    // After the failure, Calculate still works and shows the start input's not-slender layout.
    oblicz();
    EXPECT_EQ(tekst("lbl_nierownosc_"), "<=");
}

TEST_F(Okno, AnythingThatEscapesAnEventHandlerIsRoutedToTheHandler)
{
    // An event handler that throws, delivered through the application.
    class Rzucajacy : public QObject {
    public:
        // Throws only for QEvent::User. Every other event goes to the base class as usual.
        bool event(QEvent* e) override
        {
            if (e->type() == QEvent::User) {
                throw std::runtime_error("Floating point overflow");
            }
            return QObject::event(e);
        }
    } rzucajacy;
    QEvent zdarzenie(QEvent::User);
    // sendEvent delivers through the application's notify. Had the exception escaped this call,
    // gtest would report the test as failed by an uncaught exception. Passing means it was caught
    // on the way and shown as a message with the exception's text.
    QApplication::sendEvent(&rzucajacy, &zdarzenie);
    EXPECT_EQ(ostatni_komunikat(),
              "Podczas działania programu wystąpił błąd: \r\n"
              "Floating point overflow");
}

}  // namespace
}  // namespace kolvan::test
