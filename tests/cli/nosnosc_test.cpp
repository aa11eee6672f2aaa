// The "nosnosc" object of the JSON output: exactly the keys that exist for
// each way the check can end, and the diagram with --krzywa.

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <functional>

#include "cli/json.h"
#include "pomoc.h"
#include "przebieg/przebieg.h"

namespace kolvan {
namespace {

using test::klucze;

// The worked example (braced, slender), changed by `zmiana`.
TStanWejscia przyklad(const std::function<void(TTekstyDanych&)>& zmiana = {})
{
    TStanWejscia s;
    TTekstyDanych& t = s.teksty;
    t.fck = "30";
    t.NEd = "3000";
    t.k1k2_podane = true;
    t.L = "14";
    t.Teta1_K1 = t.Teta2_K2 = "0,45";
    t.licz_pret = "2";
    t.prety[0] = {"0", "0,25", "12"};
    t.prety[1] = {"0", "-0,25", "12"};
    if (zmiana) {
        zmiana(t);
    }
    return s;
}

// Both bars at X = +0,15: not the section's own mirror image under
// X -> -X.
void z_jednej_strony(TTekstyDanych& t)
{
    t.prety[0].x = "0,15";
    t.prety[1].x = "0,15";
}

QStringList posortowane(QStringList l)
{
    l.sort();
    return l;
}

TEST(NosnoscJson, KeysSayHowFarTheCheckGot)
{
    const struct {
        const char* opis;
        TStanWejscia stan;
        QStringList klucze;
        QString komunikat;
    } przypadki[] = {
        {"slender, both methods",
         przyklad(),
         {"NRd_max", "NRd_min", "MRd_gora", "MRd_dol", "e0", "MEd_MNS",
          "MEd_MNK", "eta_MNS", "eta_MNK"},
         ""},
        // A short column is not slender.
        {"not slender",
         przyklad([](TTekstyDanych& t) { t.L = "0,5"; }),
         {"NRd_max", "NRd_min", "MRd_gora", "MRd_dol", "e0", "MEd_I", "eta_I"},
         ""},
        // (fck beyond 90 MPa no longer reaches the resistance: the input
        // refuses it.)
        {"bars on the top edge",
         przyklad([](TTekstyDanych& t) {
             t.prety[0] = {"-0,1", "0,3", "12"};
             t.prety[1] = {"0,1", "0,3", "12"};
         }),
         {"e0", "MEd_MNS", "MEd_MNK", "komunikat"},
         "brak pręta poniżej ściskanej krawędzi przekroju"},
        // NRd,max of the example is 6051 kN.
        {"NEd above NRd,max",
         przyklad([](TTekstyDanych& t) {
             t.L = "0,5";
             t.NEd = "7000";
         }),
         {"NRd_max", "NRd_min", "e0", "MEd_I", "komunikat"},
         "przekrój nie przenosi siły NEd"},
        // One-sided steel near NRd,max: compressing the bottom leaves the
        // bars' compression above the axis, a moment of the other sense.
        {"one-sided steel",
         przyklad([](TTekstyDanych& t) {
             t.L = "0,5";
             t.prety[1] = {"0", "0,25", "12"};
             t.NEd = "5950";
         }),
         {"NRd_max", "NRd_min", "MRd_gora", "MRd_dol", "e0", "MEd_I",
          "komunikat"},
         "przy tej sile NEd przekrój nie przenosi momentu w jednym z "
         "kierunków"},
        // Both bars at X = +0,15: the planes turned so that My = 0, and
        // their directions.
        {"bars on one side",
         przyklad(z_jednej_strony),
         {"NRd_max", "NRd_min", "MRd_gora", "MRd_dol", "e0", "MEd_MNS",
          "MEd_MNK", "eta_MNS", "eta_MNK", "skosna", "kat_n_gora", "kat_n_dol"},
         ""},
        // Below the uniform strains' 6051 kN, above the largest N of a
        // plane with My = 0.
        {"bars on one side, NEd beyond the planes with My = 0",
         przyklad([](TTekstyDanych& t) {
             z_jednej_strony(t);
             t.L = "0,5";
             t.NEd = "5800";
         }),
         {"NRd_max", "NRd_min", "e0", "MEd_I", "komunikat", "skosna"},
         "przekrój nie przenosi siły NEd"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        const TPrzebieg run = przebieg_stanu(p.stan, jezyk_polski);
        ASSERT_TRUE(ma_momenty(run)) << run.komunikat;
        const QJsonObject o = obiekt_json(run)["nosnosc"].toObject();
        EXPECT_EQ(klucze(o), posortowane(p.klucze));
        EXPECT_EQ(o["komunikat"].toString(), p.komunikat);
    }
}

TEST(NosnoscJson, NoObjectWithoutMoments)
{
    const TPrzebieg run = przebieg_stanu(
        przyklad([](TTekstyDanych& t) { t.M01 = "-40"; }), jezyk_polski);
    EXPECT_FALSE(obiekt_json(run).contains("nosnosc"));
}

// The diagram: only with --krzywa, closed, going round once, at least 100
// distinct points per sense, through NRd,min and NRd,max (of the families,
// or of the planes with My = 0 where the bars lie on one side).
TEST(NosnoscJson, CurveComesWithKrzywa)
{
    for (const bool jedna_strona : {false, true}) {
        SCOPED_TRACE(jedna_strona ? "bars on one side" : "the example");
        const TPrzebieg run = przebieg_stanu(
            jedna_strona ? przyklad(z_jednej_strony) : przyklad(),
            jezyk_polski);
        EXPECT_FALSE(obiekt_json(run)["nosnosc"].toObject().contains("krzywa"));
        const QJsonObject o = obiekt_json(run, true)["nosnosc"].toObject();
        EXPECT_EQ(o.contains("skosna"), jedna_strona);
        const QJsonArray k = o["krzywa"].toArray();
        ASSERT_GE(k.size(), 200);
        EXPECT_EQ(k.first(), k.last());
        EXPECT_EQ(k.first().toArray()[0].toDouble(), o["NRd_min"].toDouble());
        double Nmax = -1e300;
        int gora = 0, dol = 0;
        for (const QJsonValue& punkt : k) {
            const QJsonArray nm = punkt.toArray();
            ASSERT_EQ(nm.size(), 2);
            Nmax = std::max(Nmax, nm[0].toDouble());
            gora += nm[1].toDouble() > 0;
            dol += nm[1].toDouble() < 0;
        }
        EXPECT_EQ(Nmax, o["NRd_max"].toDouble());
        EXPECT_GE(gora, 100);
        EXPECT_GE(dol, 100);
    }
}

}  // namespace
}  // namespace kolvan
