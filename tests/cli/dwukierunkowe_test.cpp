// Bending about both axes in one run: the analysis about y on the section
// turned a quarter, the scenarios of EN 1992-1-1 5.8.9 (2) and their
// checks.

#include "przebieg/dwukierunkowe.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <cmath>
#include <string>

#include "analysis/wczytaj_dane.h"
#include "cli/json.h"
#include "pola/pola_wejscia.h"
#include "przebieg/pola_rekordow.h"
#include "przebieg/przebieg.h"

namespace kolvan {
namespace {

struct TPret3 {
    const char *x, *y, *pole;
};

// A rectangle b x h [m texts] with three bars, bending about x with
// M01 = 10, M02 = 30 and k1 = k2 = 1 typed, L and NEd as given.
TStanWejscia prostokat(const char* b, const char* h, const TPret3 (&prety)[3],
                       const char* L, const char* NEd, bool usztywniony)
{
    TStanWejscia s;
    s.ksztalt = ksztalt_prostokat;
    s.usztywniony = usztywniony;
    s.teksty = teksty_startowe();
    TTekstyDanych& t = s.teksty;
    t.bd1 = b;
    t.h = h;
    t.L = L;
    t.NEd = NEd;
    t.k1k2_podane = true;
    t.Teta1_K1 = "1";
    t.Teta2_K2 = "1";
    t.licz_pret = "3";
    for (std::size_t i = 0; i < 3; ++i) {
        t.prety[i] = {prety[i].x, prety[i].y, prety[i].pole};
    }
    return s;
}

// The same moments, ends, bracing and load about y as about x.
void jak_x(TStanWejscia& s)
{
    TTekstyDanych& t = s.teksty;
    t.dwukierunkowe = true;
    t.kierunek_y = {t.M01,         t.M02,         t.Teta1_K1,
                    t.Teta2_K2,    t.M0e,         t.Md_Mc,
                    t.k1k2_podane, s.usztywniony, t.bez_obc_poprz};
}

template <typename T, std::size_t N>
void te_same(const T& a, const T& b, const TPoleRekordu<T> (&pola)[N])
{
    for (const TPoleRekordu<T>& p : pola) {
        SCOPED_TRACE(p.nazwa);
        if (std::isnan(a.*p.pole)) {
            EXPECT_TRUE(std::isnan(b.*p.pole));
        } else {
            EXPECT_EQ(a.*p.pole, b.*p.pole);
        }
    }
}

TEST(Dwukierunkowe, TheTurnedRectangleIsTheRectangleWithBAndHSwapped)
{
    const TPret3 prety[3] = {{"0,15", "0,25", "4,91"},
                             {"-0,15", "-0,25", "3,14"},
                             {"0,1", "-0,2", "2"}};
    // The same bars with X and Y swapped.
    const TPret3 zamienione[3] = {{"0,25", "0,15", "4,91"},
                                  {"-0,25", "-0,15", "3,14"},
                                  {"-0,2", "0,1", "2"}};
    const struct {
        const char *L, *NEd;
        bool usztywniony;
    } przypadki[] = {
        {"9", "1500", true}, {"2", "800", true}, {"7", "900", false}};
    for (const auto& c : przypadki) {
        SCOPED_TRACE(testing::Message() << "L " << c.L << " NEd " << c.NEd);
        TStanWejscia s =
            prostokat("0,4", "0,6", prety, c.L, c.NEd, c.usztywniony);
        jak_x(s);
        const TPrzebieg p = przebieg_stanu(s, jezyk_polski);
        ASSERT_TRUE(p.dwukierunkowe);
        const TPrzebieg& y = p.dwukierunkowe->y;
        const TPrzebieg q = przebieg_stanu(
            prostokat("0,6", "0,4", zamienione, c.L, c.NEd, c.usztywniony),
            jezyk_polski);
        ASSERT_EQ(y.rodzaj, q.rodzaj);
        EXPECT_EQ(y.komunikat, q.komunikat);
        te_same(y.wlasnosci, q.wlasnosci, pola_wlasnosci);
        te_same(y.mns, q.mns, pola_MNS);
        te_same(y.mnk, q.mnk, pola_MNK);
        EXPECT_EQ(y.wyniki.MEd2_I, q.wyniki.MEd2_I);
        EXPECT_EQ(y.wyniki.MEd2_MNS, q.wyniki.MEd2_MNS);
        EXPECT_EQ(y.wyniki.MEde_MNK, q.wyniki.MEde_MNK);
        EXPECT_EQ(y.nosnosc.e0, q.nosnosc.e0);
        // The bars are no mirror image about either axis: the resistance
        // is the exact model's with the other moment zero, which agrees in
        // the two frames to its own accuracy, not bit for bit.
        const TNosnosc& ny = y.nosnosc.nosnosc;
        const TNosnosc& nq = q.nosnosc.nosnosc;
        ASSERT_TRUE(ny.skosna && nq.skosna);
        for (const auto& [a, b] : {std::pair{ny.MRd_gora, nq.MRd_gora},
                                   std::pair{ny.MRd_dol, nq.MRd_dol},
                                   std::pair{ny.NRd_max, nq.NRd_max},
                                   std::pair{ny.NRd_min, nq.NRd_min}}) {
            EXPECT_NEAR(a, b, 1e-12 * std::fabs(b));
        }
        ASSERT_EQ(y.metoda_ogolna.has_value(), q.metoda_ogolna.has_value());
        if (y.metoda_ogolna) {
            EXPECT_EQ(y.metoda_ogolna->gamma_u, q.metoda_ogolna->gamma_u);
            EXPECT_EQ(y.metoda_ogolna->MEd, q.metoda_ogolna->MEd);
        }
    }
}

TEST(Dwukierunkowe, SwitchedOffThereIsNoSecondPlane)
{
    const TPret3 prety[3] = {{"0,15", "0,25", "4,91"},
                             {"-0,15", "-0,25", "3,14"},
                             {"0,1", "-0,2", "2"}};
    TStanWejscia s = prostokat("0,4", "0,6", prety, "9", "1500", true);
    jak_x(s);
    s.teksty.dwukierunkowe = false;
    s.teksty.kierunek_y.M02 = "abc";  // not read while off
    const TPrzebieg p = przebieg_stanu(s, jezyk_polski);
    EXPECT_EQ(p.rodzaj, TRodzajPrzebiegu::niesmukly);
    EXPECT_FALSE(p.dwukierunkowe);
}

// The imperfection and e0 act in one plane at a time: the other plane's
// first-order moment holds no NEd ei and has no e0 floor.
TEST(Dwukierunkowe, ImperfectionAndE0ActInOnePlaneAtATime)
{
    const TPret3 prety[3] = {{"0,15", "0,25", "4,91"},
                             {"-0,15", "-0,25", "3,14"},
                             {"0,1", "-0,2", "2"}};
    TStanWejscia s = prostokat("0,4", "0,6", prety, "2", "800", true);
    jak_x(s);
    s.teksty.kierunek_y.M01 = "0";
    s.teksty.kierunek_y.M02 = "5";
    const TPrzebieg p = przebieg_stanu(s, jezyk_polski);
    ASSERT_EQ(p.rodzaj, TRodzajPrzebiegu::niesmukly);
    const TDwukierunkowe& d = *p.dwukierunkowe;
    ASSERT_EQ(d.y.rodzaj, TRodzajPrzebiegu::niesmukly);
    ASSERT_EQ(d.scenariusze.size(), 2u);
    const double NEd = 800;
    const double ei_x = p.wlasnosci.ei, ei_y = d.y.wlasnosci.ei;
    const TScenariusz& x = d.scenariusze[0];
    const TScenariusz& y = d.scenariusze[1];
    EXPECT_EQ(x.metoda, TMetodaScenariusza::I);
    EXPECT_EQ(x.imperfekcja, 'x');
    EXPECT_EQ(y.imperfekcja, 'y');
    // About x: M02 + NEd ei (30 + 800 · 0,005 = 34 > NEd e0 = 16).
    EXPECT_DOUBLE_EQ(x.MEd_x, 30 + NEd * ei_x);
    EXPECT_DOUBLE_EQ(y.MEd_x, 30);
    // About y: 5 without imperfection; with it the e0 floor
    // 800 · max(b / 30; 0,02) = 16 > 5 + NEd ei.
    EXPECT_DOUBLE_EQ(x.MEd_y, 5);
    EXPECT_DOUBLE_EQ(d.y.nosnosc.e0, 0.02);
    EXPECT_DOUBLE_EQ(y.MEd_y, 16);
    EXPECT_LT(5 + NEd * ei_y, 16);
    // The uniaxial checks take each plane's own resistance.
    EXPECT_DOUBLE_EQ(x.eta_y, 5 / std::min(d.y.nosnosc.nosnosc.MRd_gora,
                                           d.y.nosnosc.nosnosc.MRd_dol));
}

TEST(Dwukierunkowe, ARefusalAboutYNamesItsField)
{
    const TPret3 prety[3] = {{"0,15", "0,25", "4,91"},
                             {"-0,15", "-0,25", "3,14"},
                             {"0,1", "-0,2", "2"}};
    const struct {
        std::string TTekstyKierunkuY::*pole;
        const char* tekst;
        bool k_podane;
        const char* komunikat;
    } przypadki[] = {
        {&TTekstyKierunkuY::M02, "abc", true,
         "Pole „M02y [kNm]”: „abc” nie jest liczbą. Wpisz liczbę z przedziału "
         "[-10000000; 10000000]."},
        {&TTekstyKierunkuY::Teta1_K1, "-1", true,
         "Pole „k1y [-]”: „-1” leży poza przedziałem [0; 1000000]. Wpisz "
         "liczbę z tego przedziału."},
        {&TTekstyKierunkuY::M01, "50", true, "Popraw wartości momentów"},
        {&TTekstyKierunkuY::Md_Mc, "1,5", true,
         "Pole „M0Eqp / M0Ed (y)”: „1,5” leży poza przedziałem [0; 1]. Wpisz "
         "liczbę z tego przedziału."},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.komunikat);
        TStanWejscia s = prostokat("0,4", "0,6", prety, "9", "1500", true);
        jak_x(s);
        s.teksty.kierunek_y.k1k2_podane = c.k_podane;
        s.teksty.kierunek_y.*c.pole = c.tekst;
        const TPrzebieg p = przebieg_stanu(s, jezyk_polski);
        EXPECT_EQ(p.rodzaj, TRodzajPrzebiegu::odrzucenie);
        EXPECT_EQ(p.komunikat, c.komunikat);
        ASSERT_TRUE(p.odrzucenie);
        EXPECT_TRUE(p.odrzucenie->kierunek_y);
        EXPECT_FALSE(p.dwukierunkowe);
    }
}

// A refusal about y names for scripts the field of the dialog about y, as
// its message does, in both languages: in the single run and in a row of
// combinations (its columns about y).
TEST(Dwukierunkowe, ARefusalAboutYGivesTheObjectNameOfTheFieldAboutY)
{
    const TPret3 prety[3] = {{"0,15", "0,25", "4,91"},
                             {"-0,15", "-0,25", "3,14"},
                             {"0,1", "-0,2", "2"}};
    using Y = TTekstyKierunkuY;
    const struct {
        std::string Y::*pole;
        const char* tekst;
        const char* kontrolka;
        const char* podpis;  // as the message names it
    } przypadki[] = {
        {&Y::M01, "abc", "lbe_M01y_", "M01y [kNm]"},
        {&Y::M02, "x", "lbe_M02y_", "M02y [kNm]"},
        {&Y::Teta1_K1, "-1", "lbe_Teta1y_K1y_", "k1y [-]"},
        {&Y::Teta2_K2, "", "lbe_Teta2y_K2y_", "k2y [-]"},
        {&Y::M0e, "5.5", "lbe_M0ey_", "M0e,y [kNm]"},
        {&Y::Md_Mc, "1,5", "lbe_Md_Mcy_", "M0Eqp / M0Ed (y)"},
    };
    for (const TJezyk jezyk : {jezyk_polski, jezyk_angielski}) {
        for (const auto& c : przypadki) {
            SCOPED_TRACE(std::string(c.kontrolka) + (jezyk ? " en" : " pl"));
            TStanWejscia s = prostokat("0,4", "0,6", prety, "9", "1500", true);
            jak_x(s);
            s.teksty.kierunek_y.bez_obc_poprz = false;  // M0e,y is read
            s.teksty.kierunek_y.M0e = "5";
            s.teksty.kierunek_y.*c.pole = c.tekst;
            const QJsonObject o = obiekt_json(przebieg_stanu(s, jezyk));
            EXPECT_EQ(o["rodzaj"].toString(), "odrzucenie");
            EXPECT_EQ(o["pole"].toString(), c.kontrolka);
            EXPECT_TRUE(o["komunikat"].toString().contains(c.podpis))
                << o["komunikat"].toString().toStdString();
        }
    }

    // The columns about y of a row of combinations.
    const struct {
        std::string TKombinacja::*kolumna;
        const char* kontrolka;
    } kolumny[] = {
        {&TKombinacja::M01y, "lbe_M01y_"},
        {&TKombinacja::M02y, "lbe_M02y_"},
        {&TKombinacja::M0e_y, "lbe_M0ey_"},
        {&TKombinacja::Md_Mc_y, "lbe_Md_Mcy_"},
    };
    for (const TJezyk jezyk : {jezyk_polski, jezyk_angielski}) {
        for (const auto& k : kolumny) {
            SCOPED_TRACE(std::string(k.kontrolka) + (jezyk ? " en" : " pl"));
            TStanWejscia s = prostokat("0,4", "0,6", prety, "9", "1500", true);
            jak_x(s);
            s.teksty.kierunek_y.bez_obc_poprz = false;
            s.teksty.kierunek_y.M0e = "5";
            TKombinacja dobry;
            dobry.nazwa = "A";
            dobry.NEd = "1500";
            dobry.M01 = "10";
            dobry.M02 = "30";
            dobry.M01y = "5";
            dobry.M02y = "20";
            TKombinacja zly = dobry;
            zly.nazwa = "B";
            zly.*k.kolumna = "abc";
            s.teksty.kombinacje = {dobry, zly};
            const QJsonObject o = obiekt_json(przebieg_stanu(s, jezyk));
            const QJsonArray wiersze = o["kombinacje"].toArray();
            ASSERT_EQ(wiersze.size(), 2);
            EXPECT_FALSE(wiersze[0].toObject().contains("pole"));
            EXPECT_EQ(wiersze[1].toObject()["rodzaj"].toString(), "odrzucenie");
            EXPECT_EQ(wiersze[1].toObject()["pole"].toString(), k.kontrolka);
        }
    }
}

}  // namespace
}  // namespace kolvan

namespace kolvan {
namespace {

// A T-section 0,8 x 0,6 (flange 0,12, web 0,25) with more steel in the
// flange, short (not slender about either axis), at NEd = 4800 kN, near
// NRd,max: the contour at NEd is far from (5.39)'s curve. (The T is not
// its own mirror image about its horizontal axis: its MRd about y is the
// plane with Mx = 0; at 5000 kN that alone fails.)
TStanWejscia teownik_przy_NRd_max()
{
    TStanWejscia s;
    s.ksztalt = ksztalt_teownik;
    s.usztywniony = true;
    s.teksty = teksty_startowe();
    TTekstyDanych& t = s.teksty;
    t.fck = "30";
    t.bd1 = "0,8";
    t.t1 = "0,12";
    t.bs = "0,25";
    t.h = "0,6";
    t.L = "1";
    t.NEd = "4800";
    t.M01 = "0";
    t.M02 = "50";
    t.k1k2_podane = true;
    t.Teta1_K1 = "1";
    t.Teta2_K2 = "1";
    t.licz_pret = "6";
    const TTekstyPreta prety[6] = {
        {"0,09", "0,25", "4,91"},  {"-0,09", "0,25", "4,91"},
        {"0,09", "-0,25", "4,91"}, {"-0,09", "-0,25", "4,91"},
        {"0,3", "0,25", "3,14"},   {"-0,3", "0,25", "3,14"}};
    for (std::size_t i = 0; i < 6; ++i) {
        t.prety[i] = prety[i];
    }
    t.dwukierunkowe = true;
    t.kierunek_y = {"0", "50", "1", "1", "0", "0,7", true, true, true};
    return s;
}

TEST(Dwukierunkowe, TheSimplifiedCheckCanPassWhereTheExactOneFails)
{
    const TPrzebieg p = przebieg_stanu(teownik_przy_NRd_max(), jezyk_polski);
    ASSERT_EQ(p.rodzaj, TRodzajPrzebiegu::niesmukly);
    const TDwukierunkowe& d = *p.dwukierunkowe;
    ASSERT_EQ(d.scenariusze.size(), 2u);
    EXPECT_TRUE(d.warunek_538a);
    // Scenario y: MEd,y = NEd e0 = 4800 · 0,8 / 30, MEd,x = 50.
    const TScenariusz& s = d.scenariusze[1];
    EXPECT_EQ(s.metoda, TMetodaScenariusza::I);
    EXPECT_DOUBLE_EQ(s.MEd_x, 50);
    EXPECT_DOUBLE_EQ(s.MEd_y, 4800 * 0.8 / 30);
    EXPECT_FALSE(s.warunek_538b);
    EXPECT_LT(s.eta_x, 1);
    EXPECT_LT(s.eta_y, 1);
    EXPECT_NEAR(s.suma_539, 0.91448, 1e-5);
    ASSERT_TRUE(s.ma_MRd_kierunek);
    EXPECT_NEAR(s.eta_dokladne, 1.08638, 1e-5);
    EXPECT_NEAR(s.MRd_kierunek, std::hypot(s.MEd_x, s.MEd_y) / 1.08638, 1e-3);
    // The governing sense: both moments positive (the first of a tie).
    EXPECT_NEAR(s.kat, std::atan2(s.MEd_y, s.MEd_x) * 180 / M_PI, 1e-9);
    EXPECT_FALSE(s.spelniony);
    EXPECT_FALSE(d.spelniony);
    EXPECT_EQ(d.rzadzacy, 1);
}

}  // namespace
}  // namespace kolvan
