#include <QCheckBox>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <set>

#include "okno.h"
#include "przebieg/etykiety_wynikow.h"
#include "przebieg/przebieg.h"

namespace kolvan::test {
namespace {

const char* const etykiety_momentow[] = {"lbl_MNS_Med1_", "lbl_MNS_Med2_",
                                         "lbl_MNS_Mede_", "lbl_MNK_Med1_",
                                         "lbl_MNK_Med2_", "lbl_MNK_Mede_"};

class Obliczenia : public Okno {
public:
    // The worked example of both methods, typed as a user does.
    void wpisz_przyklad(bool usztywniony)
    {
        if (!usztywniony) {
            kliknij("rdb_Nieusztywn_");
        }
        wpisz("lbe_fck_", "30");
        wpisz("lbe_NEd_", "3000");
        kliknij("chb_K1_K2_");
        wpisz("lbe_L_", usztywniony ? "14" : "5,25");
        wpisz("lbe_Teta1_K1_", usztywniony ? "0,45" : "0,6");
        wpisz("lbe_Teta2_K2_", usztywniony ? "0,45" : "0,6");
        ustaw_liczbe_pretow(2);
        wpisz("edt_pret_1_2", "0,25");
        wpisz("edt_pret_1_3", "12");
        wpisz("edt_pret_2_2", "-0,25");
        wpisz("edt_pret_2_3", "12");
    }
    std::vector<bool> widoczne() const
    {
        std::vector<bool> v;
        for (const char* nazwa : etykiety_momentow) {
            v.push_back(w(nazwa)->isVisible());
        }
        return v;
    }
    // Everything the panel shows, to prove that it did not change.
    QStringList panel() const
    {
        QStringList p{tekst("lbl_nierownosc_")};
        for (const char* nazwa : etykiety_momentow) {
            p << tekst(nazwa) << QString::number(w(nazwa)->isVisible());
        }
        p << QString::number(w("lbl_tekst_MNS_")->isVisible());
        return p;
    }
};

TEST_F(Obliczenia, FreshWindowIsNotSlender)
{
    oblicz();
    EXPECT_TRUE(komunikaty.pokazane.empty());
    EXPECT_EQ(tekst("lbl_nierownosc_"), "<=");
    EXPECT_EQ(tekst("lbl_MNS_Med1_"), "MEd1 =    13,75 kNm");
    EXPECT_EQ(tekst("lbl_MNS_Med2_"), "MEd2 =    33,75 kNm");
    EXPECT_FALSE(w("lbl_tekst_MNS_")->isVisible());
    EXPECT_FALSE(w("lbl_tekst_MNK_")->isVisible());
    EXPECT_EQ(widoczne(),
              (std::vector<bool>{true, true, false, false, false, false}));
    // Hidden labels keep their texts.
    EXPECT_EQ(tekst("lbl_MNK_Med1_"), "MEd1 =  0,00 kNm");
}

TEST_F(Obliczenia, WorkedExampleBraced)
{
    wpisz_przyklad(true);
    oblicz();
    EXPECT_TRUE(komunikaty.pokazane.empty());
    EXPECT_EQ(tekst("lbl_nierownosc_"), " >");
    EXPECT_TRUE(w("lbl_tekst_MNS_")->isVisible());
    EXPECT_TRUE(w("lbl_tekst_MNK_")->isVisible());
    EXPECT_EQ(widoczne(), std::vector<bool>(6, true));
    EXPECT_EQ(tekst("lbl_MNS_Med1_"), "MEd1 =    88,75 kNm");
    EXPECT_EQ(tekst("lbl_MNS_Med2_"), "MEd2 =   108,75 kNm");
    EXPECT_EQ(tekst("lbl_MNS_Mede_"), "MEde =   308,71 kNm");
    EXPECT_EQ(tekst("lbl_MNK_Med1_"), tekst("lbl_MNS_Med1_"));
    EXPECT_EQ(tekst("lbl_MNK_Med2_"), tekst("lbl_MNS_Med2_"));
    EXPECT_EQ(tekst("lbl_MNK_Mede_"), "MEde =   347,62 kNm");
}

TEST_F(Obliczenia, WorkedExampleUnbraced)
{
    wpisz_przyklad(false);
    oblicz();
    EXPECT_TRUE(komunikaty.pokazane.empty());
    EXPECT_EQ(tekst("lbl_nierownosc_"), " >");
    EXPECT_EQ(widoczne(),
              (std::vector<bool>{true, true, false, true, true, false}));
    EXPECT_EQ(tekst("lbl_MNS_Med1_"), "MEd1 =   271,94 kNm");
    EXPECT_EQ(tekst("lbl_MNS_Med2_"), "MEd2 =   333,23 kNm");
    EXPECT_EQ(tekst("lbl_MNS_Mede_"),
              "MEde =     0,00 kNm");  // written, hidden
    EXPECT_EQ(tekst("lbl_MNK_Med1_"), "MEd1 =   335,62 kNm");
    EXPECT_EQ(tekst("lbl_MNK_Med2_"), "MEd2 =   355,62 kNm");
}

TEST_F(Obliczenia, MethodErrorUsesThePatternOfTheCurrentLanguage)
{
    oblicz();
    kliknij("rdb_Nieusztywn_");  // clears, hides MEde
    oblicz();
    EXPECT_EQ(ostatni_komunikat(), "błąd: ro < 0,002, popraw dane");
    const QStringList po_bledzie = panel();

    kliknij("img_English_");
    oblicz();
    EXPECT_EQ(ostatni_komunikat(), "error: ro < 0,002, change data");
    EXPECT_EQ(komunikaty.pokazane.back().tytul, "Slenderness effect");
    EXPECT_EQ(panel(), po_bledzie);
}

// A run that decides slenderness writes the relation together with the
// numbers under it, also when a nominal method then stops: after a column
// that is not slender ("<="), each of these shows " >" above its own λ and
// λlim, the reason of a method that stopped where its moments would stand
// and the moments of one that finished, as kolvan-cli prints them; the
// message box as before. A change of the input then clears the numbers and
// the moments (the stopped method's lines back), the relation stays.
TEST_F(Obliczenia, TheRelationAndTheMomentsShownAreThoseOfTheRunThatStopped)
{
    struct {
        const char* plik;
        const char* lambdy;
    } const przypadki[] = {
        // Both methods stop: "ro < 0,002", "As = 0".
        {"bez_zbrojenia_nieusztywniony.txt", "λ = 1057,91;  λlim = 61,85"},
        // The stiffness method stops ("NB < NEd"), the curvature method
        // finishes (MEde 1220,69 kNm).
        {"NB_mniejsze_od_NEd.txt", "λ = 129,90;  λlim = 35,07"},
        // The curvature method stops ("NEd > Ac·fcd + As·fyd"), the
        // stiffness method finishes.
        {"ponad_nosnosc.txt", "λ = 25,98;  λlim = 23,83"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.plik);
        SetUp();
        oblicz();
        ASSERT_EQ(tekst("lbl_nierownosc_"), "<=");
        const QString sciezka =
            QStringLiteral(KOLVAN_CLI_DANE "/") + QString::fromLatin1(p.plik);
        pliki.odpowiedzi.push_back({sciezka, 0});
        kliknij("btn_Wczytaj_");
        komunikaty.pokazane.clear();
        oblicz();
        const TPrzebieg cli = przebieg_pliku(sciezka, jezyk_polski);
        ASSERT_EQ(cli.rodzaj, TRodzajPrzebiegu::blad);
        EXPECT_EQ(ostatni_komunikat(), QString::fromStdString(cli.komunikat));
        EXPECT_EQ(tekst("lbl_nierownosc_"), " >");
        EXPECT_EQ(tekst("lbl_lambda_wartosci_"), p.lambdy);
        const TWyniki& wyn = cli.wyniki;
        const struct {
            bool gotowa;
            const std::string& powod;
            std::vector<TNapis> napisy;
            const char* med1;
            const char* med2;
            const char* mede;
        } metody[] = {
            {wyn.MNS_gotowe, wyn.komunikat_MNS, napisy_MNS(wyn),
             "lbl_MNS_Med1_", "lbl_MNS_Med2_", "lbl_MNS_Mede_"},
            {wyn.MNK_gotowe, wyn.komunikat_MNK, napisy_MNK(wyn),
             "lbl_MNK_Med1_", "lbl_MNK_Med2_", "lbl_MNK_Mede_"},
        };
        for (const auto& m : metody) {
            SCOPED_TRACE(m.med1);
            if (m.gotowa) {
                for (const TNapis& n : m.napisy) {
                    const char* etykieta = etykieta_wyniku(n.pole);
                    EXPECT_EQ(tekst(etykieta), QString::fromStdString(n.tekst));
                    const bool mede = etykieta == std::string(m.mede);
                    EXPECT_EQ(w(etykieta)->isVisible(),
                              !mede || cli.usztywniony);
                }
            } else {
                // Whole, or cut short with the whole in its hint.
                const QString powod = QString::fromStdString(m.powod);
                EXPECT_EQ(w(m.med1)->toolTip(), powod);
                EXPECT_TRUE(tekst(m.med1) == powod ||
                            (tekst(m.med1).endsWith(u'…') &&
                             powod.startsWith(tekst(m.med1).chopped(1))))
                    << tekst(m.med1).toStdString();
                EXPECT_TRUE(w(m.med1)->isVisible());
                EXPECT_FALSE(w(m.med2)->isVisible());
                EXPECT_FALSE(w(m.mede)->isVisible());
            }
        }

        wpisz("lbe_L_", "20");
        EXPECT_EQ(tekst("lbl_nierownosc_"), " >");
        EXPECT_EQ(tekst("lbl_lambda_wartosci_"), "");
        EXPECT_EQ(tekst("lbl_MNS_Med1_"), "MEd1 = 0,00 kNm");
        EXPECT_EQ(tekst("lbl_MNK_Med1_"), "MEd1 = 0,00 kNm");
        EXPECT_TRUE(w("lbl_MNS_Med2_")->isVisible());
        EXPECT_TRUE(w("lbl_MNK_Med2_")->isVisible());
    }
}

TEST_F(Obliczenia, MomentRejectionLeavesThePanel)
{
    oblicz();
    wpisz("lbe_M01_", "40");
    const QStringList przed = panel();  // typing cleared the moments
    oblicz();
    EXPECT_EQ(ostatni_komunikat(), "Popraw wartości momentów");
    EXPECT_EQ(panel(), przed);
}

// NEd typed with a point, then F9: the message names the field, the focus
// goes there with the text selected, and no result is shown.
TEST_F(Obliczenia, TextWithAPointIsRefusedNamingTheField)
{
    okno->activateWindow();
    oblicz();
    QLineEdit* NEd = qobject_cast<QLineEdit*>(w("lbe_NEd_"));
    NEd->setFocus();
    NEd->selectAll();
    QTest::keyClicks(NEd, "2500.5");
    QTest::keyClick(NEd, Qt::Key_F9);
    EXPECT_EQ(ostatni_komunikat(),
              "Pole „NEd [kN]”: „2500.5” nie jest liczbą. Separatorem "
              "dziesiętnym jest przecinek, nie kropka: wpisz „2500,5”. Wpisz "
              "liczbę z przedziału (0; 10000000].");
    EXPECT_EQ(QApplication::focusWidget(), NEd);
    EXPECT_EQ(NEd->selectedText(), "2500.5");
    EXPECT_EQ(tekst("lbl_MNS_Med1_"), "MEd1 = 0,00 kNm");
    EXPECT_EQ(tekst("lbl_lambda_wartosci_"), "");
}

// A bar text is refused naming its row and column, the focus in that cell
// (scrolled into view).
TEST_F(Obliczenia, BarTextIsRefusedNamingItsRowAndColumn)
{
    okno->activateWindow();
    ustaw_liczbe_pretow(12);
    wpisz("edt_pret_12_2", "abc");
    kliknij("img_English_");
    oblicz();
    EXPECT_EQ(ostatni_komunikat(),
              "Bar 12, Y: \"abc\" is not a number. Type a number in [-10; "
              "10].");
    EXPECT_EQ(QApplication::focusWidget(), w("edt_pret_12_2"));
    EXPECT_EQ(komunikaty.pokazane.size(), 1u);
}

TEST_F(Obliczenia, M0eRejectionMovesTheFocusToM0e)
{
    okno->activateWindow();
    kliknij("chb_M0e_");
    w("lbe_fck_")->setFocus();
    kliknij("img_English_");
    oblicz();
    EXPECT_EQ(ostatni_komunikat(), "M0e value must be positive");
    EXPECT_EQ(QApplication::focusWidget(), w("lbe_M0e_"));
    kliknij("img_Polski_");
    oblicz();
    EXPECT_EQ(ostatni_komunikat(), "wartość M0e musi być dodatnia");
    wpisz("lbe_M0e_", "0,00001");
    oblicz();
    EXPECT_EQ(tekst("lbl_nierownosc_"), "<=");
}

// A zero width used to stop Calculate in the picture's refresh with a
// bare "Floating point division by zero": the field is named instead, in
// one box (the picture's own failure is held, not shown twice).
TEST_F(Obliczenia, ZeroWidthIsRefusedNamingTheField)
{
    okno->activateWindow();
    oblicz();
    wpisz("lbe_bd1_", "0");
    const QStringList przed = panel();
    komunikaty.pokazane.clear();
    oblicz();
    EXPECT_EQ(ostatni_komunikat(),
              "Pole „b [m]”: „0” leży poza przedziałem (0; 20]. Wpisz liczbę "
              "z tego przedziału.");
    EXPECT_EQ(komunikaty.pokazane.size(), 1u);
    EXPECT_EQ(QApplication::focusWidget(), w("lbe_bd1_"));
    EXPECT_EQ(panel(), przed);
}

TEST_F(Obliczenia, BracingAfterANotSlenderResultShowsOnlyTheZeroMEde)
{
    kliknij("rdb_Nieusztywn_");
    kliknij("chb_K1_K2_");
    wpisz("lbe_L_", "1");
    oblicz();
    ASSERT_EQ(tekst("lbl_nierownosc_"), "<=");
    kliknij("rdb_Usztywn_");
    EXPECT_EQ(widoczne(),
              (std::vector<bool>{true, true, true, false, false, true}));
    EXPECT_EQ(tekst("lbl_MNS_Mede_"), "MEde = 0,00 kNm");
    EXPECT_FALSE(w("lbl_tekst_MNS_")->isVisible());
}

struct ZestawPol {
    int zakladka;
    std::vector<std::pair<const char*, const char*>>
        widoczne;  // field, caption
};

TEST_F(Obliczenia, EachShapeShowsItsFieldsWithItsCaptions)
{
    const char* const wszystkie[] = {"lbe_bd1_", "lbe_h_",   "lbe_bs_",
                                     "lbe_t1_",  "lbe_bd2_", "lbe_t2_",
                                     "lbe_r_"};
    const ZestawPol zestawy[] = {
        {1,
         {{"lbe_bd1_", "bd [m]"},
          {"lbe_h_", "h [m]"},
          {"lbe_bs_", "bs [m]"},
          {"lbe_t1_", "t [m]"}}},
        {2,
         {{"lbe_bd1_", "bd1 [m]"},
          {"lbe_h_", "h [m]"},
          {"lbe_bs_", "bs [m]"},
          {"lbe_t1_", "t1 [m]"},
          {"lbe_bd2_", "bd2 [m]"},
          {"lbe_t2_", "t2 [m]"}}},
        {3, {{"lbe_r_", "r [m]"}}},
        {0, {{"lbe_bd1_", "b [m]"}, {"lbe_h_", "h [m]"}}},
    };
    auto* zakladki = w<QTabWidget>("pgc_Zakladki_");
    for (const ZestawPol& z : zestawy) {
        SCOPED_TRACE(z.zakladka);
        oblicz();
        zakladki->setCurrentIndex(z.zakladka);
        EXPECT_EQ(przekroj().ksztalt, z.zakladka);
        EXPECT_EQ(tekst("lbl_MNS_Med1_"), "MEd1 = 0,00 kNm");  // cleared
        for (const char* pole_ : wszystkie) {
            bool widoczne = false;
            for (const auto& [nazwa, podpis] : z.widoczne) {
                if (std::string(nazwa) == pole_) {
                    widoczne = true;
                    EXPECT_EQ(pole(pole_)->podpis(), QString::fromUtf8(podpis));
                }
            }
            EXPECT_EQ(w(pole_)->isVisible(), widoczne) << pole_;
        }
        EXPECT_EQ(pole("lbe_r_")->y(), 145);
        // The shared panels stand on the active sheet, at their places.
        QWidget* arkusz = zakladki->currentWidget();
        EXPECT_EQ(w("pnl_Stal_")->parentWidget(), arkusz);
        EXPECT_EQ(w("btn_Zapisz_")->parentWidget(), arkusz);
        EXPECT_EQ(w("pnl_Beton_")->pos(), QPoint(3, 6));
        EXPECT_TRUE(w("pnl_Usztywn_")->isVisible());
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(zakladki->widget(i)->property("podswietlona").toBool(),
                      i == z.zakladka);
        }
    }
    // A hidden field keeps the caption it had.
    EXPECT_EQ(pole("lbe_t1_")->podpis(), "t1 [m]");
}

TEST_F(Obliczenia, TabChangeDrawsTheStoredDimensionsUntilTheNextRefresh)
{
    auto* zakladki = w<QTabWidget>("pgc_Zakladki_");
    zakladki->setCurrentIndex(1);
    EXPECT_EQ(tekst("lbe_bs_"), "0,2");
    wpisz("lbe_bs_", "0,3");
    zakladki->setCurrentIndex(2);
    EXPECT_EQ(przekroj().bs, 0.2);
    // The I-section drawn with the stored web: its right side at x = 242.
    const QImage& obraz = w<TObrazPrzekroju>("img_Przekroj_")->bitmapa();
    EXPECT_EQ(obraz.pixelColor(242, 150), QColor(Qt::black));
    kliknij("btn_Pokaz_");
    EXPECT_EQ(przekroj().bs, 0.3);
    EXPECT_EQ(obraz.pixelColor(242, 150), QColor(Qt::white));

    // Typed values survive every change of tab.
    zakladki->setCurrentIndex(3);
    zakladki->setCurrentIndex(0);
    EXPECT_EQ(tekst("lbe_bs_"), "0,3");
    EXPECT_TRUE(w("lbe_bd1_")->isVisible());
}

TEST_F(Obliczenia, ClickingTheActiveTabChangesNothing)
{
    oblicz();
    const QStringList przed = panel();
    auto* pasek = w<QTabWidget>("pgc_Zakladki_")->tabBar();
    QTest::mouseClick(pasek, Qt::LeftButton, {}, pasek->tabRect(0).center());
    EXPECT_EQ(panel(), przed);
}

TEST_F(Obliczenia, EveryShapeCalculates)
{
    auto* zakladki = w<QTabWidget>("pgc_Zakladki_");
    std::set<double> pola;
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        zakladki->setCurrentIndex(i);
        oblicz();
        EXPECT_TRUE(komunikaty.pokazane.empty());
        EXPECT_EQ(tekst("lbl_nierownosc_"), "<=");
        EXPECT_EQ(przekroj().ksztalt, i);
        ASSERT_TRUE(okno->ostatni_przebieg());
        EXPECT_EQ(okno->ostatni_przebieg()->wejscie.ksztalt, i);
        pola.insert(okno->ostatni_przebieg()->wlasnosci.Ac);
    }
    EXPECT_EQ(pola.size(), 4u);  // each run used its own shape
}

}  // namespace
}  // namespace kolvan::test
