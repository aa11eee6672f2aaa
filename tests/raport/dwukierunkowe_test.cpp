#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <string>
#include <vector>

#include "pomoc.h"
#include "raport/dwukierunkowe_raportu.h"
#include "raport/liczby.h"

namespace kolvan {
namespace {

using test::tekst_raportu;

// The braced worked example with bending about y switched on: no end
// moments about y, typed k1 = k2 = 1 (its bars lie on X = 0).
TPrzebieg z_kierunkiem_y(TJezyk jezyk)
{
    QFile plik(test::dane("przyklad_usztywniony.txt"));
    EXPECT_TRUE(plik.open(QIODevice::ReadOnly));
    const QByteArray bajty =
        plik.readAll() +
        "[kierunek y]\nM01=0\nM02=0\nTeta1_K1=1\nTeta2_K2=1\n"
        "k1k2_podane=TRUE\nusztywniony=TRUE\nbez_obc_poprz=TRUE\nM0e=0\n"
        "Md_Mc=0,7\n";
    return przebieg_bajtow(bajty, QStringLiteral("y.txt"), jezyk);
}

// One row of a table as the report's text has it: a cell a line.
std::string wiersz(const std::vector<std::string>& komorki)
{
    std::string tekst;
    for (const std::string& k : komorki) {
        tekst += (tekst.empty() ? "" : "\n") + k;
    }
    return tekst;
}

// A row of the scenarios' table: the caption, then each scenario's cell.
template <typename F>
std::string wiersz_scenariuszy(const std::string& opis, const TDwukierunkowe& d,
                               F wartosc)
{
    std::vector<std::string> komorki{opis};
    for (const TScenariusz& s : d.scenariusze) {
        komorki.push_back(wartosc(s));
    }
    return wiersz(komorki);
}

void zawiera(const std::string& tekst, const std::string& fragment)
{
    EXPECT_NE(tekst.find(fragment), std::string::npos) << "missing:\n"
                                                       << fragment;
}

TEST(RaportDwukierunkowy, TheChapterAppearsOnlyWithTheSwitchOn)
{
    const struct {
        const char* nazwa;
        TPrzebieg przebieg;
        std::vector<std::string> zawiera;
        std::vector<std::string> nie_zawiera;
    } przypadki[] = {
        {"about x alone",
         test::przebieg("przyklad_usztywniony.txt", jezyk_polski),
         {"4. Metoda ogólna"},
         {"Zginanie dwukierunkowe", "względem osi y", "Scenariusz"}},
        {"both axes, Polish",
         z_kierunkiem_y(jezyk_polski),
         {"5. Zginanie dwukierunkowe", "5.1. Dane zginania względem osi y",
          "Obliczenia krok po kroku względem osi y",
          "Nośność przekroju względem osi y", "Metoda ogólna względem osi y",
          "Scenariusze obliczeniowe", "Sprawdzenie dokładne",
          "wspólne ze zginaniem względem osi x"},
         {}},
        {"both axes, English",
         z_kierunkiem_y(jezyk_angielski),
         {"5. Biaxial bending", "Input about y",
          "Step-by-step calculation about y", "Design scenarios", "Exact check",
          "shared with bending about x"},
         {"Zginanie dwukierunkowe", "Scenariusze", "względem osi y"}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        const std::string tekst = tekst_raportu(p.przebieg);
        for (const std::string& z : p.zawiera) {
            zawiera(tekst, z);
        }
        for (const std::string& z : p.nie_zawiera) {
            EXPECT_EQ(tekst.find(z), std::string::npos) << "present: " << z;
        }
    }
}

// The inputs about y as typed, and the steps of the turned section: its
// depth is the width b, and the bars on X = 0 give it no Is.
TEST(RaportDwukierunkowy, TheAnalysisAboutYIsThatOfTheTurnedSection)
{
    const std::string tekst = tekst_raportu(z_kierunkiem_y(jezyk_polski));
    for (const std::string& z : {
             wiersz({"M01y [kNm]", "0"}),
             wiersz({"k1y [-]", "1"}),
             wiersz({"M0Eqp / M0Ed (y)", "0,7"}),
             wiersz({"Ic,y", "—", "h·b³/12 = 0,6·0,4³/12", "3,200·10⁻³ m⁴"}),
             wiersz({"Is,y", "—",
                     "Σ Xi²·Asi, i = 1…2: wszystkie pręty na osi X = 0",
                     "0 m⁴"}),
             wiersz({"d", "§5.8.8.3(2), (5.35)", "w/2 + is = 0,4/2 + 0",
                     "0,2000 m"}),
             wiersz({"e0", "§6.1(4)", "e0 = max(w / 30; 0,02 m)", "0,02000 m"}),
             std::string("Płaszczyzna przy NEd, ściskana góra (X > 0)"),
         }) {
        zawiera(tekst, z);
    }
}

// The table and the steps hold each scenario's numbers as the run has
// them; a scenario whose method gave no moment shows the method's message,
// one without MRd(θ) says why (the biaxial model may find none).
TEST(RaportDwukierunkowy, TheScenariosAreReportedAsTheRunHasThem)
{
    for (const TJezyk j : {jezyk_polski, jezyk_angielski}) {
        SCOPED_TRACE(j == jezyk_polski ? "pl" : "en");
        const TPrzebieg p = z_kierunkiem_y(j);
        ASSERT_TRUE(p.dwukierunkowe);
        const TDwukierunkowe& d = *p.dwukierunkowe;
        ASSERT_FALSE(d.scenariusze.empty());
        const std::string tekst = tekst_raportu(p);
        const auto lub_kreska = [](bool jest, const std::string& w) {
            return jest ? w : std::string("—");
        };
        zawiera(tekst,
                wiersz_scenariuszy("MEd,x [kNm]", d, [&](const TScenariusz& s) {
                    return lub_kreska(s.policzony, dwa_miejsca(s.MEd_x));
                }));
        zawiera(tekst,
                wiersz_scenariuszy("MEd,y [kNm]", d, [&](const TScenariusz& s) {
                    return lub_kreska(s.policzony, dwa_miejsca(s.MEd_y));
                }));
        zawiera(tekst, wiersz_scenariuszy("ηy", d, [&](const TScenariusz& s) {
                    return lub_kreska(s.ma_eta_planow, liczba(s.eta_y));
                }));
        zawiera(tekst,
                wiersz_scenariuszy("(5.39)", d, [&](const TScenariusz& s) {
                    return lub_kreska(s.ma_539, liczba(s.suma_539));
                }));
        bool bez_metody = false;
        for (const TScenariusz& s : d.scenariusze) {
            if (!s.policzony) {
                bez_metody = true;
                zawiera(tekst, s.komunikat);
            } else if (s.ma_MRd_kierunek) {
                zawiera(tekst, dwa_miejsca(s.MRd_kierunek));
            } else if (s.ma_539) {
                zawiera(tekst, s.komunikat_MRd);
            }
        }
        // About y the stiffness method stops (NB < NEd): its scenarios
        // have no moments.
        EXPECT_TRUE(bez_metody);
        zawiera(tekst, "λx/λy ≤ 2 ∧ λy/λx ≤ 2: " + dwa_miejsca(d.lambda_x));
        zawiera(tekst, j == jezyk_polski ? "Zginanie dwukierunkowe: "
                                         : "Biaxial bending: ");
    }
}

// The contour picture marks each computed scenario in its method's colour;
// a run about x alone has no picture.
TEST(ObrazKonturu, MarksTheScenariosDesignPoints)
{
    const auto pomaranczowe = [](const QImage& obraz) {
        int n = 0;
        for (int y = 0; y < obraz.height(); ++y) {
            for (int x = 0; x < obraz.width(); ++x) {
                n += obraz.pixelColor(x, y) == QColor(0xd3, 0x84, 0x00);
            }
        }
        return n;
    };
    EXPECT_GT(pomaranczowe(obraz_konturu(z_kierunkiem_y(jezyk_polski))), 20);
    EXPECT_EQ(pomaranczowe(obraz_konturu(
                  test::przebieg("przyklad_usztywniony.txt", jezyk_polski))),
              0);
}

}  // namespace
}  // namespace kolvan
