// Every number the report puts into an expression is the number the run
// used: a typed value with every digit typed, a computed one with the
// digits that give the value printed beside it. A value the run computed
// that has no meaning is shown as not reached, with why. No mark of the
// report's own markup is left in its text.

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "pelzanie/pelzanie.h"
#include "pola/pola_wejscia.h"
#include "pomoc.h"
#include "raport/liczby.h"
#include "raport/rachunek.h"

namespace kolvan {
namespace {

// The bytes of a data file of the command-line tool's fixtures with some
// of its lines (from 1) replaced, and `dalej` after its last line.
QByteArray plik(const char* nazwa, const std::map<int, std::string>& linie = {},
                const std::string& dalej = {})
{
    QFile f(test::dane(nazwa));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nazwa;
    QList<QByteArray> wiersze = f.readAll().split('\n');
    for (const auto& [nr, tekst] : linie) {
        wiersze[nr - 1] = QByteArray::fromStdString(tekst + "\r");
    }
    QByteArray bajty = wiersze.join('\n');
    return bajty + QByteArray::fromStdString(dalej);
}

// Bending about y of the worked example: its bars on X = 0 make the
// buckling load about y smaller than NEd, and the general method finds no
// equilibrium at the design load.
const std::string kierunek_y =
    "[kierunek y]\r\nM01=20\r\nM02=40\r\nTeta1_K1=1\r\nTeta2_K2=1\r\n"
    "k1k2_podane=TRUE\r\nusztywniony=TRUE\r\nbez_obc_poprz=TRUE\r\nM0e=0\r\n"
    "Md_Mc=0,7\r\n";

// The worked example with NEd and L typed with more digits than four
// significant ones keep.
const std::map<int, std::string> wpisane_cyfry = {{18, "14,125"},
                                                  {19, "3200,5"}};

struct TUruchomienie {
    const char* nazwa;
    std::function<TPrzebieg(TJezyk)> przebieg;
    TOpcjeRaportu opcje = {};
};

std::function<TPrzebieg(TJezyk)> z_bajtow(QByteArray bajty)
{
    // A file name without '_', which the report prints as it is.
    return [bajty](TJezyk j) {
        return przebieg_bajtow(bajty, QStringLiteral("slup.txt"), j);
    };
}

// Slender and not, each method stopping, both planes, combinations, each
// shape, a typed transverse load, the creep coefficient's steps.
std::vector<TUruchomienie> uruchomienia()
{
    return {
        {"braced example", z_bajtow(plik("przyklad_usztywniony.txt"))},
        {"unbraced example", z_bajtow(plik("przyklad_nieusztywniony.txt"))},
        {"not slender", z_bajtow(plik("okno_startowe.txt"))},
        {"ro < 0,002", z_bajtow(plik("bez_zbrojenia_nieusztywniony.txt"))},
        {"NB < NEd", z_bajtow(plik("NB_mniejsze_od_NEd.txt"))},
        {"NEd 3200,5, L 14,125, both planes",
         z_bajtow(plik("przyklad_usztywniony.txt", wpisane_cyfry, kierunek_y))},
        {"combinations, both planes",
         z_bajtow(plik("przyklad_usztywniony.txt", {},
                       kierunek_y +
                           "[kombinacje]\r\nnazwa|NEd|M01|M02|M01y|M02y\r\n"
                           "A|3000|10|30|20|40\r\nB|1500,25|-5|12,5|0|10\r\n")),
         {.wszystkie_kombinacje = true}},
        {"T-section", z_bajtow(plik("przyklad_usztywniony.txt", {{1, "1"}}))},
        {"I-section", z_bajtow(plik("przyklad_usztywniony.txt", {{1, "2"}}))},
        {"circle", z_bajtow(plik("przyklad_usztywniony.txt", {{1, "3"}}))},
        {"typed M0e", z_bajtow(plik("przyklad_nieusztywniony.txt",
                                    {{3, "FALSE"}, {22, "15,125"}}))},
    };
}

// The worked example with the creep coefficient's steps (RH 55,55 %,
// t0 28,125 days, u 1,8125 m typed). The steps come written by the creep
// layer with a fixed number of decimals each (the creep dialog and the
// command line show the same lines), so they are checked for their typed
// values and marks, not for giving the value beside them.
TPrzebieg z_pelzaniem(TJezyk j)
{
    TPrzebieg p = z_bajtow(plik("przyklad_usztywniony.txt"))(j);
    TDanePelzania d;
    d.RH = 55.55;
    d.t0 = 28.125;
    d.u = 1.8125;
    p.pelzanie = pelzanie_tekstow(p.wejscie.ksztalt, p.wejscie.teksty,
                                  pola_wymiarow, d, j);
    return p;
}

// A cell of the report's HTML as a reader sees it, a superscript as a
// power ("(38,00/10)^(0,3)").
std::string tekst_komorki(QString html)
{
    html.replace(QStringLiteral("<sup>"), QStringLiteral("^("));
    html.replace(QStringLiteral("</sup>"), QStringLiteral(")"));
    return QTextDocumentFragment::fromHtml(html).toPlainText().toStdString();
}

// The rows of four cells of the report's steps tables: a step's symbol,
// clause, expression and value.
std::vector<std::vector<std::string>> wiersze_krokow(const QString& html)
{
    static const QRegularExpression tabela(
        QStringLiteral("<table class=\"kroki\"(.*?)</table>"),
        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression wiersz(
        QStringLiteral("<tr>(.*?)</tr>"),
        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression komorka(
        QStringLiteral("<td[^>]*>(.*?)</td>"),
        QRegularExpression::DotMatchesEverythingOption);
    std::vector<std::vector<std::string>> wynik;
    for (const auto& t : tabela.globalMatch(html)) {
        for (const auto& w : wiersz.globalMatch(t.captured(1))) {
            std::vector<std::string> komorki;
            for (const auto& k : komorka.globalMatch(w.captured(1))) {
                komorki.push_back(tekst_komorki(k.captured(1)));
            }
            if (komorki.size() == 4) {
                wynik.push_back(std::move(komorki));
            }
        }
    }
    return wynik;
}

// An expression taken apart at " = ", ", ", "; " and ": " outside
// brackets: the parts and the separator after each.
std::vector<std::pair<std::string, std::string>> czesci(const std::string& t)
{
    std::vector<std::pair<std::string, std::string>> wynik;
    int glebokosc = 0;
    std::size_t poczatek = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        glebokosc += t[i] == '(' || t[i] == '[' || t[i] == '{';
        glebokosc -= t[i] == ')' || t[i] == ']' || t[i] == '}';
        for (const std::string s : {" = ", ", ", "; ", ": "}) {
            if (glebokosc == 0 && t.compare(i, s.size(), s) == 0) {
                wynik.emplace_back(t.substr(poczatek, i - poczatek), s);
                i += s.size() - 1;
                poczatek = i + 1;
                break;
            }
        }
    }
    wynik.emplace_back(t.substr(poczatek), "");
    return wynik;
}

bool sama_liczba(const std::string& t)
{
    static const QRegularExpression liczba(
        QStringLiteral("^−?\\d+(,\\d+)?(·10⁻?[⁰¹²³⁴⁵⁶⁷⁸⁹]+)?$"));
    return liczba.match(QString::fromStdString(t)).hasMatch();
}

// The part "a < b" (> ≤ ≥), both sides numbers: whether it holds.
std::optional<bool> porownanie_zachodzi(const std::string& t)
{
    for (const std::string znak : {" < ", " > ", " ≤ ", " ≥ "}) {
        const std::size_t i = t.find(znak);
        if (i == std::string::npos) {
            continue;
        }
        const auto a = wartosc_wyrazenia(t.substr(0, i));
        const auto b = wartosc_wyrazenia(t.substr(i + znak.size()));
        if (!a || !b) {
            return std::nullopt;
        }
        return znak == " < "   ? *a < *b
               : znak == " > " ? *a > *b
               : znak == " ≤ " ? *a <= *b
                               : *a >= *b;
    }
    return std::nullopt;
}

bool jest_porownaniem(const std::string& t)
{
    for (const char* znak : {" < ", " > ", " ≤ ", " ≥ "}) {
        if (t.find(znak) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// Whether `wyrazenie`, computed as printed, gives the printed `wynik`.
void daje(const std::string& wyrazenie, const std::string& wynik,
          const std::string& wiersz, int& sprawdzone)
{
    const auto w = wartosc_wyrazenia(wyrazenie);
    const auto cel = liczba_pokazana(wynik);
    if (!w || !cel) {
        return;
    }
    ++sprawdzone;
    EXPECT_LE(std::fabs(*w - cel->wartosc), cel->pol_jednostki)
        << wyrazenie << " = " << *w << ", printed " << wynik << "\nin "
        << wiersz;
}

// Every expression of the steps with the numbers put in, computed as
// printed, gives the value printed beside it (or after its own " = "), and
// every comparison of numbers holds as printed.
TEST(LiczbyWyrazen, EveryExpressionGivesTheValuePrintedBesideIt)
{
    for (const TUruchomienie& u : uruchomienia()) {
        for (const TJezyk j : {jezyk_polski, jezyk_angielski}) {
            SCOPED_TRACE(std::string(u.nazwa) +
                         (j == jezyk_polski ? " pl" : " en"));
            const QString html = html_raportu(u.przebieg(j), u.opcje);
            int sprawdzone = 0;
            for (const auto& k : wiersze_krokow(html)) {
                const std::string wiersz = k[0] + " | " + k[2] + " | " + k[3];
                const auto c = czesci(k[2]);
                // The value beside it is the value of the last part before
                // any ", " or "; " (what follows explains).
                std::size_t glowna = 0;
                while (glowna + 1 < c.size() && c[glowna].second != ", " &&
                       c[glowna].second != "; ") {
                    ++glowna;
                }
                for (std::size_t i = 0; i < c.size(); ++i) {
                    const std::string& t = c[i].first;
                    if (jest_porownaniem(t)) {
                        if (const auto tak = porownanie_zachodzi(t)) {
                            ++sprawdzone;
                            EXPECT_TRUE(*tak) << wiersz;
                        }
                        continue;
                    }
                    if (sama_liczba(t)) {
                        continue;
                    }
                    if (c[i].second == " = " && i + 1 < c.size() &&
                        sama_liczba(c[i + 1].first)) {
                        daje(t, c[i + 1].first, wiersz, sprawdzone);
                    } else if (i == glowna) {
                        daje(t, k[3], wiersz, sprawdzone);
                    }
                }
            }
            EXPECT_GE(sprawdzone, 20);
        }
    }
}

// Each place the typed NEd = 3200,5 and L = 14,125 stand in (n, l0, the
// first-order moments, M2 of both methods, the general method, the
// checks about both axes) shows every digit typed.
TEST(LiczbyWyrazen, TypedValuesKeepEveryDigitTyped)
{
    const QByteArray bajty =
        plik("przyklad_usztywniony.txt", wpisane_cyfry, kierunek_y);
    for (const TJezyk j : {jezyk_polski, jezyk_angielski}) {
        SCOPED_TRACE(j == jezyk_polski ? "pl" : "en");
        const std::string tekst = test::tekst_raportu(z_bajtow(bajty)(j));
        for (const auto& [wpisana, najmniej] :
             {std::pair{"3200,5", 10u}, std::pair{"14,125", 3u}}) {
            const std::string glowa(wpisana, std::string(wpisana).size() - 2);
            std::size_t ile = 0;
            for (std::size_t i = tekst.find(glowa); i != std::string::npos;
                 i = tekst.find(glowa, i + 1)) {
                EXPECT_EQ(
                    tekst.compare(i, std::string(wpisana).size(), wpisana), 0)
                    << tekst.substr(i > 40 ? i - 40 : 0, 80);
                ++ile;
            }
            EXPECT_GE(ile, najmniej) << wpisana;
        }
        for (const char* fragment :
             {"NEd/(Ac·fcd) = 3200,5/(", "0,5·14,125·√(",
              "|M01| + NEd·ei = |10| + 3200,5·", "NEd·e2 = 3200,5·",
              "M2 = NEd v = 3200,5 · ", "NEd/NRd = 3200,5/",
              "eY = MEd,x / NEd = ", " / 3200,5\n"}) {
            EXPECT_NE(tekst.find(fragment), std::string::npos) << fragment;
        }
    }
}

// The typed RH, t0 and u of the creep coefficient keep their digits.
TEST(LiczbyWyrazen, TypedCreepInputsKeepEveryDigitTyped)
{
    for (const TJezyk j : {jezyk_polski, jezyk_angielski}) {
        SCOPED_TRACE(j == jezyk_polski ? "pl" : "en");
        const std::string tekst = test::tekst_raportu(z_pelzaniem(j));
        for (const char* fragment :
             {"RH = 55,55 %, t0 = 28,125", "2·0,2400/1,8125 m",
              "(1 − 55,55/100)", "28,125·(9/(2 + 28,1251,2) + 1)0"}) {
            EXPECT_NE(tekst.find(fragment), std::string::npos) << fragment;
        }
    }
}

// With NB < NEd the magnification factor 1 + β/(NB/NEd − 1) would be
// negative: the step says it is not reached, and why, about x and about y.
TEST(LiczbyWyrazen, TheFactorBelowTheBucklingLoadIsNotReached)
{
    const struct {
        TJezyk jezyk;
        std::string wiersz;
        std::string porownanie;
    } jezyki[] = {
        {jezyk_polski,
         "mnożnik\n§5.8.7.3(1), (5.28), (5.29)\n1 + β/(NB/NEd − 1): "
         "nieokreślony, bo NB < NEd (siła krytyczna poniżej NEd)\n"
         "nie osiągnięto",
         "niespełniony"},
        {jezyk_angielski,
         "factor\n§5.8.7.3(1), (5.28), (5.29)\n1 + β/(NB/NEd − 1): "
         "undefined, as NB < NEd (the buckling load is below NEd)\n"
         "not reached",
         "not satisfied"},
    };
    const QByteArray o_x = plik("NB_mniejsze_od_NEd.txt");
    const QByteArray o_y = plik("przyklad_usztywniony.txt", {}, kierunek_y);
    for (const auto& [jezyk, wiersz, porownanie] : jezyki) {
        for (const QByteArray& bajty : {o_x, o_y}) {
            SCOPED_TRACE(wiersz);
            const TPrzebieg p = z_bajtow(bajty)(jezyk);
            const TPrzebieg& o = p.dwukierunkowe ? p.dwukierunkowe->y : p;
            ASSERT_LT(o.mns.NB, 3000);
            ASSERT_LT(o.mns.mnoznik, 0);
            const std::string tekst = test::tekst_raportu(p);
            EXPECT_NE(tekst.find(wiersz), std::string::npos) << tekst;
            EXPECT_NE(tekst.find(" < 3000\n" + porownanie), std::string::npos);
            // The factor's value is printed nowhere.
            EXPECT_EQ(tekst.find(liczba(o.mns.mnoznik)), std::string::npos)
                << liczba(o.mns.mnoznik);
        }
    }
}

// The report's marks ('_' of a subscript, '^' of a superscript, the "{}"
// of a number's place) never reach its text, in either language, whatever
// the run reached.
TEST(LiczbyWyrazen, NoMarkReachesTheText)
{
    std::vector<TUruchomienie> wszystkie = uruchomienia();
    wszystkie.push_back({"creep coefficient", z_pelzaniem});
    for (const TUruchomienie& u : wszystkie) {
        for (const TJezyk j : {jezyk_polski, jezyk_angielski}) {
            SCOPED_TRACE(std::string(u.nazwa) +
                         (j == jezyk_polski ? " pl" : " en"));
            const std::string tekst = dokument_raportu(u.przebieg(j), u.opcje)
                                          ->toPlainText()
                                          .toStdString();
            for (const char znak : {'_', '^', '\x02', '\x03'}) {
                const std::size_t i = tekst.find(znak);
                EXPECT_EQ(i, std::string::npos)
                    << "'" << znak
                    << "' in: " << tekst.substr(i > 60 ? i - 60 : 0, 120);
            }
            // Braces only as those of max{…} and min{…}.
            std::size_t otwarte = 0;
            for (std::size_t i = tekst.find('{'); i != std::string::npos;
                 i = tekst.find('{', i + 1)) {
                const std::string przed = tekst.substr(i < 3 ? 0 : i - 3, 3);
                EXPECT_TRUE(przed == "max" || przed == "min")
                    << tekst.substr(i > 60 ? i - 60 : 0, 120);
                ++otwarte;
            }
            EXPECT_EQ(otwarte, static_cast<std::size_t>(std::count(
                                   tekst.begin(), tekst.end(), '}')));
        }
    }
}

}  // namespace
}  // namespace kolvan
