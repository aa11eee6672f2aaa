// Load combinations: every row through the whole run, refusals per row,
// the governing row, and the JSON of a row against a single run's.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "analysis/wczytaj_dane.h"
#include "cli/json.h"
#include "pola/pola_wejscia.h"
#include "przebieg/przebieg.h"
#include "wspolne/slup_przykladu.h"

namespace kolvan {
namespace {

TStanWejscia slup(const char* L)
{
    // The shared example column with its length given as text.
    return test::slup_przykladu(L);
}

// A combination row with only its name, NEd and both moments set; its other columns keep
// TKombinacja's defaults.
TKombinacja wiersz(const char* nazwa, const char* NEd, const char* M01,
                   const char* M02)
{
    TKombinacja k;
    k.nazwa = nazwa;
    k.NEd = NEd;
    k.M01 = M01;
    k.M02 = M02;
    return k;
}

// The run's JSON line appended to an empty string; it ends in a newline, which the byte comparison
// below adds back to the row's object.
std::string json(const TPrzebieg& p)
{
    std::string w;
    dopisz_wiersz_json(p, w);
    return w;
}

// The JSON object that starts at `od` (its braces matched, strings
// skipped).
std::string obiekt_od(const std::string& w, std::size_t od)
{
    // Depth counts braces outside strings only; inside a string a backslash skips the next
    // character, so an escaped quote does not end the string. `od` must point at the opening
    // brace; an object that never closes gives an empty string.
    int glebokosc = 0;
    bool w_napisie = false;
    for (std::size_t i = od; i < w.size(); ++i) {
        const char c = w[i];
        if (w_napisie) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                w_napisie = false;
            }
        } else if (c == '"') {
            w_napisie = true;
        } else if (c == '{') {
            ++glebokosc;
        } else if (c == '}' && --glebokosc == 0) {
            return w.substr(od, i + 1 - od);
        }
    }
    return {};
}

// The text without the first occurrence of `fragment`.
std::string bez(std::string w, const std::string& fragment)
{
    const std::size_t i = w.find(fragment);
    // Only the first occurrence goes; a missing fragment leaves the text as it was, so the
    // comparison then fails instead of passing.
    return i == std::string::npos ? w : w.erase(i, fragment.size());
}

TEST(Kombinacje, OneCombinationIsTheSingleRunByteForByte)
{
    for (const char* L : {"3", "14"}) {
        SCOPED_TRACE(L);
        TStanWejscia s = slup(L);
        s.teksty.NEd = "2500";
        s.teksty.M01 = "-20";
        s.teksty.M02 = "80";
        // The single run with the same NEd and moments typed in the main fields, for the byte
        // comparison.
        const std::string sam = json(przebieg_stanu(s, jezyk_polski));
        s.teksty.kombinacje = {wiersz("jedna", "2500", "-20", "80")};
        const TPrzebieg p = przebieg_stanu(s, jezyk_polski);
        ASSERT_TRUE(p.kombinacje);
        ASSERT_EQ(p.kombinacje->wiersze.size(), 1u);
        // The row's object is the single run's without the path, with its
        // name and its utilisation.
        const std::string linia = json(p);
        const std::string wiersz_json =
            obiekt_od(linia, linia.find("\"kombinacje\":[") + 14);
        const std::string bez_pliku = bez(sam, ",\"plik\":\"\"");
        const std::size_t u = wiersz_json.find(",\"wytezenie\":{");
        ASSERT_NE(u, std::string::npos) << wiersz_json;
        // The utilisation is a nested object, so its extent is found by matching braces rather
        // than by searching for a comma.
        const std::string wytezenie =
            obiekt_od(wiersz_json, u + std::string(",\"wytezenie\":").size());
        EXPECT_EQ(bez(bez(wiersz_json, ",\"nazwa\":\"jedna\""),
                      ",\"wytezenie\":" + wytezenie) +
                      "\n",
                  bez_pliku)
            << linia;
        EXPECT_NE(wiersz_json.find(",\"nazwa\":\"jedna\""), std::string::npos);
    }
}

TEST(Kombinacje, ARefusedRowLeavesTheOthersToRun)
{
    TStanWejscia s = slup("3");
    s.teksty.kombinacje = {wiersz("A", "1000", "10", "50"),
                           wiersz("B", "2500.5", "10", "50"),
                           wiersz("C", "2000", "0", "-90")};
    // English messages: the refusal of B is checked word for word, and it names the comma as the
    // decimal separator.
    const TPrzebieg p = przebieg_stanu(s, jezyk_angielski);
    ASSERT_TRUE(p.kombinacje);
    const auto& w = p.kombinacje->wiersze;
    ASSERT_EQ(w.size(), 3u);
    EXPECT_EQ(w[0].przebieg.rodzaj, TRodzajPrzebiegu::niesmukly);
    EXPECT_EQ(w[1].przebieg.rodzaj, TRodzajPrzebiegu::odrzucenie);
    EXPECT_EQ(w[1].przebieg.komunikat,
              "Field \"NEd [kN]\": \"2500.5\" is not a number. The decimal "
              "separator is the comma, not the point: type \"2500,5\". Type "
              "a number in (0; 10000000].");
    EXPECT_FALSE(w[1].wytezenie);
    EXPECT_EQ(w[2].przebieg.rodzaj, TRodzajPrzebiegu::niesmukly);
    EXPECT_EQ(w[2].nazwa, "C");
}

// Not slender: each row's utilisation is max(|M02| + NEd ei, NEd e0) over
// the smaller MRd at its NEd, worked from the row's own resistance.
TEST(Kombinacje, TheGoverningRowHasTheLargestUtilisation)
{
    TStanWejscia s = slup("3");
    s.teksty.kombinacje = {wiersz("max N", "4500", "0", "200"),
                           wiersz("max M", "2000", "0", "330"),
                           wiersz("male N", "300", "-100", "260"),
                           wiersz("min", "1000", "0", "5")};
    const TPrzebieg p = przebieg_stanu(s, jezyk_polski);
    ASSERT_TRUE(p.kombinacje);
    const auto& w = p.kombinacje->wiersze;
    std::vector<double> eta;
    for (std::size_t i = 0; i < w.size(); ++i) {
        SCOPED_TRACE(w[i].nazwa);
        const TPrzebieg& r = w[i].przebieg;
        ASSERT_EQ(r.rodzaj, TRodzajPrzebiegu::niesmukly);
        const double NEd = r.nosnosc.NEd;
        const double M02 = std::stod(r.wejscie.teksty.M02);
        const double MEd = std::max(M02 + NEd * r.wlasnosci.ei,
                                    NEd * std::max(0.6 / 30, 0.02));
        const double MRd =
            std::min(r.nosnosc.nosnosc.MRd_gora, r.nosnosc.nosnosc.MRd_dol);
        EXPECT_NEAR(w[i].wytezenie->eta, MEd / MRd, 1e-12) << NEd << " " << MRd;
        eta.push_back(MEd / MRd);
    }
    // max_element gives the first of equal maxima, so a tie is expected to go to the earlier row.
    const auto m = std::max_element(eta.begin(), eta.end()) - eta.begin();
    EXPECT_EQ(p.kombinacje->miarodajna, m);
    // Neither the largest NEd nor the largest moment governs.
    EXPECT_EQ(p.kombinacje->miarodajna, 2)
        << eta[0] << " " << eta[1] << " " << eta[2] << " " << eta[3];
}

TEST(Kombinacje, CancellingStopsAfterTheRowsDone)
{
    TStanWejscia s = slup("3");
    s.teksty.kombinacje = {wiersz("A", "1000", "0", "10"),
                           wiersz("B", "1200", "0", "20"),
                           wiersz("C", "1400", "0", "30")};
    std::size_t wywolania = 0;
    const TPrzebiegKombinacji k = przebieg_kombinacji(
        s, jezyk_polski, {}, [&](std::size_t zrobione, std::size_t razem) {
            EXPECT_EQ(razem, 3u);
            EXPECT_EQ(zrobione, ++wywolania);
            return zrobione < 2;
        });
    EXPECT_TRUE(k.przerwany);
    EXPECT_EQ(k.wiersze.size(), 2u);
}

}  // namespace
}  // namespace kolvan
