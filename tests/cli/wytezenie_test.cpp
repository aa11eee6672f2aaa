// The utilisation of a run and of each load combination: every way the
// column can fail to carry its load counts as η = +∞, governs before every
// finite η, is said in words and makes the exit status 1.

#include "przebieg/wytezenie.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <cmath>
#include <string>

#include "cli/json.h"
#include "cli/opis.h"
#include "pola/pola_wejscia.h"
#include "pomoc.h"
#include "wspolne/slup_przykladu.h"

namespace kolvan {
namespace {

using test::wykonaj;

// The worked example's column with L = 3 m: not slender.
// NRd,max = 0,24·30/1,4·1000 + 24·43,5 − the bars' holes = 6051,43 kN.
TStanWejscia slup(bool dwa_kierunki)
{
    // The worked example's column with its length text set to "3"; the other inputs stay as the
    // example has them.
    TStanWejscia s = test::slup_przykladu("3");
    TTekstyDanych& t = s.teksty;
    if (dwa_kierunki) {
        t.dwukierunkowe = true;
        // The y-plane inputs are given as one fixed set of texts, so a biaxial run has a second
        // plane to check.
        t.kierunek_y = {"0", "10", "1", "1", "0", "0,7", true, true, true};
    }
    return s;
}

// Builds a load combination whose other moments are fixed: M01 = 0 about x, and 0 and 10 about y,
// so only NEd and M02 differ between rows.
TKombinacja wiersz(const char* nazwa, const char* NEd, const char* M02)
{
    TKombinacja k;
    k.nazwa = nazwa;
    k.NEd = NEd;
    k.M01 = "0";
    k.M02 = M02;
    k.M01y = "0";
    k.M02y = "10";
    return k;
}

bool zawiera(const std::string& tekst, const std::string& fragment)
{
    return tekst.find(fragment) != std::string::npos;
}

// A row the section cannot carry (NEd above NRd,max) governs with η = +∞
// before a finite row, even one with η > 1, in one plane and in two.
TEST(Wytezenie, ARowTheSectionCannotCarryGovernsBeforeEveryFiniteRow)
{
    for (const bool dwa : {false, true}) {
        SCOPED_TRACE(dwa ? "both planes" : "one plane");
        TStanWejscia s = slup(dwa);
        // Row "ok" stays finite, "za duzy M" exceeds η = 1 by its moment, and "too_big" exceeds
        // NRd,max = 6051,43 kN with 6500 kN.
        s.teksty.kombinacje = {wiersz("ok", "1000", "30"),
                               wiersz("za duzy M", "1000", "900"),
                               wiersz("too_big", "6500", "5")};
        for (const TJezyk j : {jezyk_polski, jezyk_angielski}) {
            const TPrzebieg p = przebieg_stanu(s, j);
            ASSERT_TRUE(p.kombinacje);
            const auto& w = p.kombinacje->wiersze;
            ASSERT_EQ(w.size(), 3u);
            ASSERT_TRUE(w[1].wytezenie);
            EXPECT_GT(w[1].wytezenie->eta, 1);
            EXPECT_FALSE(w[1].wytezenie->nieskonczone());
            ASSERT_TRUE(w[2].wytezenie);
            const TWytezeniePrzebiegu& u = *w[2].wytezenie;
            EXPECT_TRUE(std::isinf(u.eta));
            EXPECT_EQ(u.powod, TPowodWytezenia::NEd_ponad_NRd_max);
            EXPECT_EQ(u.NEd, 6500);
            EXPECT_EQ(u.NRd, w[2].przebieg.nosnosc.nosnosc.NRd_max);
            // `miarodajna` counts from 0, so 2 is the third row; the text for people numbers it
            // "3.".
            EXPECT_EQ(p.kombinacje->miarodajna, 2);

            const std::string powod =
                "η = +∞: NEd = 6500 kN > NRd,max = "
                "6051,43 kN";
            const std::string tekst = opis_dla_ludzi(p);
            // The row's own line ends with the reason after a comma, and the "Governing" line
            // repeats it in parentheses, using the decimal comma in both languages.
            EXPECT_TRUE(zawiera(tekst, ", " + powod + "\n")) << tekst;
            EXPECT_TRUE(
                zawiera(tekst, std::string(j == jezyk_polski ? "Miarodajna: "
                                                             : "Governing: ") +
                                   "3. too_big (" + powod + ")\n"))
                << tekst;

            const QJsonObject o = obiekt_json(p);
            EXPECT_EQ(o["miarodajna"].toInt(), 2);
            const QJsonObject wj =
                o["kombinacje"].toArray()[2].toObject()["wytezenie"].toObject();
            // JSON has no infinity, so an infinite η is written as null and the reason travels in
            // "powod" and "komunikat".
            EXPECT_TRUE(wj["eta"].isNull());
            EXPECT_EQ(wj["powod"].toString(), "NEd_ponad_NRd_max");
            EXPECT_EQ(wj["NEd"].toDouble(), 6500);
            EXPECT_EQ(wj["komunikat"].toString().toStdString(),
                      "NEd = 6500 kN > NRd,max = 6051,43 kN");
            // The key appears only on runs that leave the general method out, and this run does
            // not.
            EXPECT_FALSE(o.contains("bez_metody_ogolnej"));
        }
    }
}

// Bending about both axes: a scenario without the resistance of a plane
// fails and its reason is the verdict's.
TEST(Wytezenie, ABiaxialScenarioWithoutResistanceFailsWithItsReason)
{
    TStanWejscia s = slup(true);
    // The run's NEd is above NRd,max, so a biaxial scenario finds no resistance in the x plane and
    // the whole verdict fails.
    s.teksty.NEd = "6500";
    const TPrzebieg p = przebieg_stanu(s, jezyk_polski);
    ASSERT_TRUE(p.dwukierunkowe);
    EXPECT_FALSE(p.dwukierunkowe->spelniony);
    const std::string tekst = opis_dla_ludzi(p);
    EXPECT_TRUE(zawiera(tekst,
                        "Zginanie dwukierunkowe: niespełnione (I, imperfekcja "
                        "x: kierunek x: przekrój nie przenosi siły NEd)\n"))
        << tekst;
}

// A nominal method's own refusal of a combination the others could run
// (NB < NEd) makes that row's utilisation +∞, said with the method.
TEST(Wytezenie, AMethodThatGivesNoMomentMakesTheRowInfinite)
{
    TStanWejscia s = slup(false);
    // A length of 14 m makes the column slender, and the 4500 kN row makes the nominal stiffness
    // method refuse it (NB < NEd), while the 3000 kN row goes through.
    s.teksty.L = "14";
    s.teksty.kombinacje = {wiersz("G+Q", "3000", "30"),
                           wiersz("max N", "4500", "30")};
    for (const TJezyk j : {jezyk_polski, jezyk_angielski}) {
        const TPrzebieg p = przebieg_stanu(s, j);
        ASSERT_TRUE(p.kombinacje);
        const auto& w = p.kombinacje->wiersze;
        ASSERT_EQ(w[1].przebieg.rodzaj, TRodzajPrzebiegu::blad);
        // At least one method finished for the refused row, so the infinite η comes from one
        // method's own refusal, not from a failed input.
        ASSERT_TRUE(w[1].przebieg.wyniki.MNK_gotowe ||
                    w[1].przebieg.wyniki.MNS_gotowe);
        ASSERT_TRUE(w[1].wytezenie);
        EXPECT_EQ(w[1].wytezenie->powod, TPowodWytezenia::metoda_bez_momentu);
        // The infinite second row governs over the finite first one.
        EXPECT_EQ(p.kombinacje->miarodajna, 1);
        EXPECT_EQ(przyczyna_wytezenia(*w[1].wytezenie, j),
                  j == jezyk_polski ? "MNS: NB < NEd" : "NS: NB < NEd");
    }
}

// The reasons the inputs above cannot reach, on a run made for them.
TEST(Wytezenie, EachReasonSaysItsDecidingNumbers)
{
    // Builds a non-slender run with NEd = 50 kN below its range [120,5; 900] kN and no MRd; only
    // the reason given for the resistance differs.
    const auto bez_MRd = [](TPowodNosnosci powod) {
        TPrzebieg p;
        p.rodzaj = TRodzajPrzebiegu::niesmukly;
        p.ma_nosnosc = true;
        p.nosnosc.NEd = 50;
        p.nosnosc.nosnosc.powod = powod;
        p.nosnosc.nosnosc.ma_zakres = true;
        p.nosnosc.nosnosc.NRd_min = 120.5;
        p.nosnosc.nosnosc.NRd_max = 900;
        return p;
    };
    // This run has the resistance and MRd = 100 in both senses, but its one biaxial scenario,
    // worked out for imperfection y by MNK at θ = 66,07°, is given no moment, which the reason
    // reports as θ = 66,1°.
    TPrzebieg scenariusz = bez_MRd(TPowodNosnosci::brak);
    scenariusz.nosnosc.nosnosc.ma_MRd = true;
    scenariusz.nosnosc.nosnosc.MRd_gora = 100;
    scenariusz.nosnosc.nosnosc.MRd_dol = 100;
    auto d = std::make_shared<TDwukierunkowe>();
    d->y = scenariusz;
    TScenariusz sc;
    sc.imperfekcja = 'y';
    sc.metoda = TMetodaScenariusza::MNK;
    sc.policzony = true;
    sc.ma_eta_planow = true;
    sc.kat = 66.07;
    d->scenariusze = {sc};
    scenariusz.dwukierunkowe = d;

    // Copying shares the scenario's biaxial pointer; replacing it on `y` leaves `scenariusz`
    // pointing at its own data.
    TPrzebieg y = scenariusz;
    auto dy = std::make_shared<TDwukierunkowe>();
    // Here the y plane's resistance is missing because fyd > Es·εud, and that reason becomes the
    // run's own.
    dy->y = bez_MRd(TPowodNosnosci::fyd_ponad_Es_eud);
    y.dwukierunkowe = dy;

    const struct {
        const char* nazwa;
        TPrzebieg p;
        TPowodWytezenia powod;
        const char *pl, *en;
    } przypadki[] = {
        {"NEd < NRd,min", bez_MRd(TPowodNosnosci::NEd_poza_zakresem),
         TPowodWytezenia::NEd_ponizej_NRd_min,
         "NEd = 50 kN < NRd,min = 120,50 kN",
         "NEd = 50 kN < NRd,min = 120,50 kN"},
        {"no MRd(θ)", scenariusz, TPowodWytezenia::brak_MRd_kierunku,
         "MNK, imperfekcja y: przy tej sile NEd przekrój nie przenosi "
         "momentu w kierunku θ = 66,1°",
         "NC, imperfection y: with this NEd the section carries no moment "
         "in the direction θ = 66,1°"},
        {"plane y", y, TPowodWytezenia::brak_nosnosci,
         "kierunek y: fyd > Es·εud: stal nie osiąga granicy plastyczności",
         "plane y: fyd > Es·εud: the steel does not yield"},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.nazwa);
        // Each hand-built run has to give a utilisation, and every one of them is infinite with
        // its deciding numbers in words.
        const auto u = wytezenie_przebiegu(c.p);
        ASSERT_TRUE(u);
        EXPECT_TRUE(std::isinf(u->eta));
        EXPECT_EQ(u->powod, c.powod);
        EXPECT_EQ(przyczyna_wytezenia(*u, jezyk_polski), c.pl);
        EXPECT_EQ(przyczyna_wytezenia(*u, jezyk_angielski), c.en);
    }
}

// kolvan-cli: exit status 1 for a file with a row or a run that cannot be
// carried; a screening run says it left the general method out.
TEST(Wytezenie, TheCommandLineSaysWhatItLeftOutAndFailsAnInfiniteRow)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile wzor(test::dane("przyklad_usztywniony.txt"));
    ASSERT_TRUE(wzor.open(QIODevice::ReadOnly));
    const QByteArray przyklad = wzor.readAll();
    // Writes the given bytes to a file in the temporary folder and returns its path for the
    // command line.
    const auto zapisz = [&](const char* nazwa, const QByteArray& bajty) {
        const QString sciezka = folder.filePath(QString::fromUtf8(nazwa));
        QFile f(sciezka);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bajty);
        return sciezka;
    };
    // A combinations section with a header row is appended to the example: one row it can carry
    // and one at 6500 kN beyond NRd,max.
    const QString wiersze =
        zapisz("wiersze.txt", przyklad +
                                  "[kombinacje]\r\nnazwa|NEd|M01|M02\r\n"
                                  "ok|1000|10|30\r\nza_duzo|6500|0|5\r\n");
    // Each line of the example holding exactly 3000 becomes 6500, so the run itself, without any
    // combinations, cannot be carried.
    const QString sam = zapisz("sam.txt", QByteArray(przyklad).replace(
                                              "\r\n3000\r\n", "\r\n6500\r\n"));
    const QString dobre = zapisz(
        "dobre.txt",
        przyklad + "[kombinacje]\r\nnazwa|NEd|M01|M02\r\nok|1000|10|30\r\n");

    // An infinite row or an infinite run gives the no-moments exit status, while a file whose
    // every row is carried exits with 0.
    EXPECT_EQ(wykonaj(QStringList{wiersze}).kod, kod_bez_momentow);
    EXPECT_EQ(wykonaj(QStringList{sam}).kod, kod_bez_momentow);
    EXPECT_EQ(wykonaj(QStringList{dobre}).kod, 0);

    const test::Wynik pelny = wykonaj(QStringList{dobre});
    EXPECT_TRUE(zawiera(pelny.wyjscie, "Miarodajna: 1. ok (η = "))
        << pelny.wyjscie;
    EXPECT_FALSE(zawiera(pelny.wyjscie, "bez metody ogólnej"));
    const test::Wynik przesiew =
        wykonaj(QStringList{"--bez-metody-ogolnej", dobre});
    // Only a run with the general method left out ends its governing line with this note, in the
    // chosen language.
    EXPECT_TRUE(zawiera(przesiew.wyjscie, "; bez metody ogólnej)\n"))
        << przesiew.wyjscie;
    const test::Wynik przesiew_en =
        wykonaj(QStringList{"--lang", "en", "--bez-metody-ogolnej", dobre});
    EXPECT_TRUE(zawiera(przesiew_en.wyjscie, "; without the general method)\n"))
        << przesiew_en.wyjscie;
    const test::Wynik json =
        wykonaj(QStringList{"--json", "--bez-metody-ogolnej", dobre});
    const QJsonObject o =
        QJsonDocument::fromJson(QByteArray::fromStdString(json.wyjscie))
            .object();
    EXPECT_TRUE(o["bez_metody_ogolnej"].toBool()) << json.wyjscie;
    // In JSON the governing row counts from 0, so the single "ok" row is 0 where the text says
    // "1.".
    EXPECT_EQ(o["miarodajna"].toInt(), 0);
}

}  // namespace
}  // namespace kolvan
