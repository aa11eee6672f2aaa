// The report of a column with load combinations: the table of every row
// with the governing one marked, and whose worked steps follow.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pomoc.h"
#include "raport/liczby.h"
#include "raport/raport.h"
#include "wspolne/slup_przykladu.h"

namespace kolvan {
namespace {

using test::tekst_raportu;

// Fills only the name, NEd, M01 and M02 as texts; other members keep their defaults, and parsing
// happens later in the run.
TKombinacja kombinacja(const char* nazwa, const char* NEd, const char* M01,
                       const char* M02)
{
    TKombinacja k;
    k.nazwa = nazwa;
    k.NEd = NEd;
    k.M01 = M01;
    k.M02 = M02;
    return k;
}

// The worked example's section (0,4 x 0,6, 2 x 12 cm² at Y = ±0,25,
// fck 30), braced, L = 3, k1 = k2 = 1 typed, with four rows of which
// neither the largest NEd nor the largest moment governs, but the third.
TStanWejscia slup(std::vector<TKombinacja> kombinacje = {
                      kombinacja("max N", "4500", "0", "200"),
                      kombinacja("max M", "2000", "0", "330"),
                      kombinacja("male N", "300", "-100", "260"),
                      kombinacja("min", "1000", "0", "5")})
{
    // Starts from the shared worked example with L "3" and replaces its combinations with the
    // given rows.
    TStanWejscia s = test::slup_przykladu("3");
    s.teksty.kombinacje = std::move(kombinacje);
    return s;
}

// One row of a table as the report's text has it: a cell a line.
std::string wiersz(const std::vector<std::string>& komorki)
{
    std::string tekst;
    for (const std::string& k : komorki) {
        // The separator goes only between cells, so the fragment matches a run of consecutive
        // cells anywhere in the text.
        tekst += (tekst.empty() ? "" : "\n") + k;
    }
    return tekst;
}

void zawiera(const std::string& tekst, const std::string& fragment)
{
    EXPECT_NE(tekst.find(fragment), std::string::npos) << "missing:\n"
                                                       << fragment << "\nin:\n"
                                                       << tekst;
}

std::size_t ile_razy(const std::string& tekst, const std::string& fragment)
{
    std::size_t n = 0;
    // Restarts one character past each hit, so overlapping occurrences are counted too.
    for (std::size_t i = tekst.find(fragment); i != std::string::npos;
         i = tekst.find(fragment, i + 1)) {
        ++n;
    }
    return n;
}

TEST(RaportKombinacji, TheTableListsEveryRowAndMarksTheGoverningOne)
{
    const TPrzebieg p = przebieg_stanu(slup(), jezyk_polski);
    ASSERT_TRUE(p.kombinacje);
    // miarodajna is zero-based: 2 is the third row, male N, which has neither the largest NEd nor
    // the largest moment.
    ASSERT_EQ(p.kombinacje->miarodajna, 2);
    const std::string tekst = tekst_raportu(p);
    zawiera(tekst, "Kombinacje obciążeń");
    zawiera(tekst, wiersz({"1", "max N", "4500", "0", "200"}));
    zawiera(tekst, wiersz({"2", "max M", "2000", "0", "330"}));
    zawiera(tekst, wiersz({"► 3", "male N", "300", "-100", "260"}));
    zawiera(tekst, wiersz({"4", "min", "1000", "0", "5"}));
    // Two markers: one in the governing row's number cell and one starting the legend line.
    EXPECT_EQ(ile_razy(tekst, "►"), 2u) << tekst;
    zawiera(tekst,
            "► Kombinacja miarodajna: 3 („male N”) – ma największe "
            "wytężenie η spośród wszystkich metod i kierunków");
    // Each row's η is its own largest over the methods, the governing one
    // the largest of all.
    for (const TWierszKombinacji& w : p.kombinacje->wiersze) {
        // Each row's utilisation to three decimals must appear; wytezenie is dereferenced, so
        // every row here must have one.
        zawiera(tekst, stale_miejsca(w.wytezenie->eta, 3));
    }

    // Only the governing row is in bold.
    const std::string html = html_raportu(p).toStdString();
    // The exact span the HTML gives a bold table cell; row 3's marker and name cells use it, max
    // M's name does not.
    const std::string pogrubione =
        "<span style=\"font-size: 8pt; font-weight: bold;\">";
    zawiera(html, pogrubione + "► 3</span>");
    zawiera(html, pogrubione + "male N</span>");
    EXPECT_EQ(html.find(pogrubione + "max M</span>"), std::string::npos);
}

TEST(RaportKombinacji, ARefusedRowShowsItsMessageInPlaceOfItsResults)
{
    TStanWejscia s = slup();
    // Inserting at position 1 shifts every later row by one, so the governing male N becomes row
    // 4.
    s.teksty.kombinacje.insert(s.teksty.kombinacje.begin() + 1,
                               kombinacja("zle", "12.5", "0", "5"));
    const TPrzebieg p = przebieg_stanu(s, jezyk_polski);
    ASSERT_TRUE(p.kombinacje);
    const TPrzebieg& odrzucony = p.kombinacje->wiersze[1].przebieg;
    // The inserted row is refused by the run, not dropped: it keeps its place and number in the
    // list.
    ASSERT_EQ(odrzucony.rodzaj, TRodzajPrzebiegu::odrzucenie);
    const std::string tekst = tekst_raportu(p);
    // The refused row's cells end with the run's message where the results would stand.
    zawiera(tekst, wiersz({"2", "zle", "12.5", "0", "5", odrzucony.komunikat}));
    // The rows after it are numbered on, the governing one still marked.
    zawiera(tekst, wiersz({"3", "max M", "2000", "0", "330"}));
    zawiera(tekst, wiersz({"► 4", "male N", "300", "-100", "260"}));
}

TEST(RaportKombinacji, TheWorkedStepsAreTheGoverningRowsOrEveryRows)
{
    const TPrzebieg p = przebieg_stanu(slup(), jezyk_polski);
    const std::string tekst = tekst_raportu(p);
    // Everything before the governing row's heading is the table; the steps are searched from
    // there on.
    const std::size_t kroki = tekst.find("Kombinacja 3: male N (miarodajna)");
    ASSERT_NE(kroki, std::string::npos) << tekst;
    const std::string po_tabeli = tekst.substr(kroki);
    // n = NEd / (Ac fcd) of the slenderness limit at this row's NEd alone.
    zawiera(po_tabeli, "NEd/(Ac·fcd) = 300/(");
    // Only one slenderness-limit n follows the heading, at NEd 300, so by default the other rows
    // get no steps.
    EXPECT_EQ(ile_razy(po_tabeli, "NEd/(Ac·fcd) = "), 1u);
    EXPECT_EQ(ile_razy(tekst, "1. Dane wejściowe"), 1u);
    // Its section resistance, with its diagram.
    zawiera(po_tabeli, "3. Nośność przekroju");
    // A PNG embedded as a data URI shows the section diagram is in the HTML.
    EXPECT_NE(
        html_raportu(p).indexOf(QStringLiteral("<img src=\"data:image/png")),
        -1);

    // With wszystkie_kombinacje every row gets its own steps, each with its input section.
    const std::string wszystkie =
        dokument_raportu(p, {.wszystkie_kombinacje = true})
            ->toPlainText()
            .toStdString();
    const char* naglowki[] = {"Kombinacja 1: max N", "Kombinacja 2: max M",
                              "Kombinacja 3: male N (miarodajna)",
                              "Kombinacja 4: min"};
    // Each search starts past the previous heading, so the headings must appear in row order.
    std::size_t od = 0;
    for (const char* n : naglowki) {
        SCOPED_TRACE(n);
        const std::size_t i = wszystkie.find(n, od);
        ASSERT_NE(i, std::string::npos);
        od = i + 1;
    }
    // One input section per row, four in all, and each row's n is worked at its own NEd.
    EXPECT_EQ(ile_razy(wszystkie, "1. Dane wejściowe"), 4u);
    for (const char* NEd : {"4500", "2000", "300", "1000"}) {
        zawiera(wszystkie, std::string("NEd/(Ac·fcd) = ") + NEd + "/(");
    }
}

TEST(RaportKombinacji, WithBothAxesEachCombinationHasARowPerPlane)
{
    TStanWejscia s = slup();
    TTekstyDanych& t = s.teksty;
    // L 14 and both planes on; the six kierunek_y texts and every row's M01y, M02y give each row a
    // plane y.
    t.L = "14";
    t.dwukierunkowe = true;
    t.kierunek_y = {"0", "0", "1", "1", "0", "0,7"};
    // A fifth, refused row is appended so its plane-y line is checked as well.
    t.kombinacje.push_back(kombinacja("zle", "12.5", "0", "5"));
    for (TKombinacja& k : t.kombinacje) {
        k.M01y = "10";
        k.M02y = "40";
    }
    const TPrzebieg p = przebieg_stanu(s, jezyk_polski);
    ASSERT_TRUE(p.kombinacje);
    const std::string tekst = tekst_raportu(p);
    const auto& w = p.kombinacje->wiersze;
    // The governing index may change with this data, so it is read from the run rather than
    // assumed to be 2.
    const auto m = static_cast<std::size_t>(p.kombinacje->miarodajna);
    ASSERT_LT(m, w.size());
    for (std::size_t i = 0; i < w.size(); ++i) {
        SCOPED_TRACE(w[i].nazwa);
        const TTekstyDanych& r = w[i].przebieg.wejscie.teksty;
        // Each row's x line holds its number, marked if governing, then name, NEd, the letter x,
        // M01 and M02, taken from that row's own run.
        zawiera(tekst, wiersz({(i == m ? "► " : "") + std::to_string(i + 1),
                               w[i].nazwa, r.NEd, "x", r.M01, r.M02}));
    }
    // The plane y of every row, the refused one's too, under its x.
    EXPECT_EQ(ile_razy(tekst, wiersz({"y", "10", "40"})), w.size());
    zawiera(tekst, "oś");
    zawiera(tekst, "Zginanie dwukierunkowe");
    // At least one "spełnione (" per row but one, which leaves room for a row with no verdict.
    EXPECT_GE(ile_razy(tekst, "spełnione ("), w.size() - 1);
    zawiera(tekst, "Kombinacja " + std::to_string(m + 1) + ": " + w[m].nazwa +
                       " (miarodajna)");
}

// Every report word, in the table and in each row's steps, must come out in English.
TEST(RaportKombinacji, EnglishHasNoPolishTitles)
{
    TStanWejscia s = slup();
    s.teksty.kombinacje.push_back(kombinacja("zle", "12.5", "0", "5"));
    const TPrzebieg p = przebieg_stanu(s, jezyk_angielski);
    const std::string tekst =
        dokument_raportu(p, {.wszystkie_kombinacje = true})
            ->toPlainText()
            .toStdString();
    // Combination 5 is the appended refused row, which still gets its own heading.
    for (const char* z : {"Load combinations", "No.", "Name",
                          "► Governing combination: 3 (“male N”) – it has "
                          "the largest utilisation η over all methods and "
                          "planes",
                          "Combination 3: male N (governing)",
                          "Combination 5: zle", "1st order: "}) {
        zawiera(tekst, z);
    }
    // The trailing newline in "Nr\n" and "oś\n" matches a whole cell, so these fragments do not
    // fire inside longer words.
    for (const char* z :
         {"Kombinac", "miarodajn", "Nazwa", "Nr\n", "oś\n", "I rzędu", "Wynik",
          "Dane wejściowe", "Obliczenia", "Dalej", "nie jest"}) {
        EXPECT_EQ(tekst.find(z), std::string::npos) << z;
    }
}

}  // namespace
}  // namespace kolvan
