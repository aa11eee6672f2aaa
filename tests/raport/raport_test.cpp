/*
 * Checks the slenderness report built from runs, either read from data files or made from an
 * edited input state, in Polish and in English. Each case is a TPrzypadek handed to sprawdz, which
 * builds the run, renders the report's plain text and searches it for fragments that must and must
 * not appear. Table rows are matched through wiersz, which joins cells one to a line as the text
 * holds them. Other tests check that every computed value of a run is printed, the section
 * picture's size and colours, the report document's embedded image and title, the standalone HTML
 * page with its inlined PNG, and the general method's purple in the N–M diagram.
 */
#include "raport/raport.h"

#include <gtest/gtest.h>

#include <QUrl>
#include <functional>
#include <string>
#include <vector>

#include "pomoc.h"
#include "przebieg/pola_rekordow.h"
#include "raport/liczby.h"
#include "raport/nosnosc.h"

namespace kolvan {
namespace {

using test::przebieg;
using test::tekst_raportu;

// One row of a table as the report's text has it: a cell a line.
std::string wiersz(const std::vector<std::string>& komorki)
{
    // Joins the cells with single newlines and no trailing one, so {"b", "0,4", "m"} becomes
    // "b\n0,4\nm"; an empty list gives an empty string, which every find matches.
    std::string tekst;
    for (const std::string& k : komorki) {
        // The separator depends on whether tekst is still empty, so an empty first cell leaves no
        // newline before the second cell.
        tekst += (tekst.empty() ? "" : "\n") + k;
    }
    return tekst;
}

// Runs the default-constructed input state in the given language; the tests use it as the inputs a
// fresh window starts with.
TPrzebieg okno_startowe(TJezyk jezyk)
{
    return przebieg_stanu(TStanWejscia{}, jezyk);
}

// One case for sprawdz: a name for the failure trace, a factory for the run, and the fragments the
// report's text must and must not contain.
struct TPrzypadek {
    const char* nazwa;
    // Kept as a factory so the run is built inside sprawdz after SCOPED_TRACE, and a failure while
    // building it is reported under the case's name.
    std::function<TPrzebieg()> przebieg;
    std::vector<std::string> zawiera;
    std::vector<std::string> nie_zawiera;
};

// Every case and every fragment is checked with EXPECT, so one run lists all missing and all
// unwanted fragments instead of stopping at the first.
void sprawdz(const std::vector<TPrzypadek>& przypadki)
{
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        const std::string tekst = tekst_raportu(p.przebieg());
        for (const std::string& z : p.zawiera) {
            // A plain substring search: a fragment made with wiersz passes only if its cells stand
            // on consecutive lines, while a single-cell fragment may also match inside a longer
            // line.
            EXPECT_NE(tekst.find(z), std::string::npos) << "missing:\n"
                                                        << z << "\nin:\n"
                                                        << tekst;
        }
        for (const std::string& z : p.nie_zawiera) {
            // A forbidden fragment fails on any occurrence, so it must be narrow enough not to
            // appear inside wanted text; "\nspełniony", for example, misses every line that begins
            // "niespełniony".
            EXPECT_EQ(tekst.find(z), std::string::npos) << "present: " << z;
        }
    }
}

// Braced worked example: λ = l0/i = 10,50/0,1732 = 60,62 exceeds λlim = 35,07, so both nominal
// methods run. Stiffness gives MEde = 100,75·3,06416 = 308,71 kNm, and curvature gives 100,75 +
// 246,87 = 347,62 kNm. The Polish text may hold neither a stop message nor a '?', and the English
// text neither the Polish title word nor a stop message.
TEST(Raport, WorkedExampleBracedHoldsTheComputedValuesInBothLanguages)
{
    sprawdz({
        {"pl",
         [] { return przebieg("przyklad_usztywniony.txt", jezyk_polski); },
         {"Raport obliczeń smukłości słupa",
          "λ = 60,62 > λlim = 35,07",
          "słup smukły: efekty drugiego rzędu należy uwzględnić",
          wiersz({"Metoda nominalnej sztywności", "MEd1 = 88,75 kNm",
                  "MEd2 = 108,75 kNm", "MEde = 308,71 kNm"}),
          wiersz({"Metoda nominalnej krzywizny", "MEd1 = 88,75 kNm",
                  "MEd2 = 108,75 kNm", "MEde = 347,62 kNm"}),
          "Przekrój: Prostokąt",
          wiersz({"b", "0,4", "m"}),
          wiersz({"h", "0,6", "m"}),
          wiersz({"nr", "X [m]", "Y [m]", "pole [cm²]"}),
          wiersz({"2", "0", "-0,25", "12"}),
          wiersz({"Beton: γc, częściowy wsp.", "1,4", "—"}),
          wiersz({"k1", "0,45", "—"}),
          "słup usztywniony",
          "k1, k2 podawane przez użytkownika: tak",
          wiersz({"fcd", "§3.1.6(1), (3.15), αcc = 1", "fck / γc = 30 / 1,4",
                  "21,43 MPa"}),
          wiersz({"Ecm", "Tablica 3.1", "22·(fcm/10)0,3 = 22·(38,00/10)0,3",
                  "32,84 GPa"}),
          wiersz({"εyd", "§5.8.8.3(1)", "fyd / Es = 435 / 200", "2,175 ‰"}),
          wiersz({"Ic", "—", "b·h³/12 = 0,4·0,6³/12", "7,200·10⁻³ m⁴"}),
          wiersz(
              {"k1", "§5.8.3.2(3)", "k1, wpisane przez użytkownika", "0,45"}),
          wiersz({"l0", "§5.8.3.2(3), (5.15)",
                  "0,5·L·√((1 + k1/(0,45 + k1))·(1 + k2/(0,45 + k2))) = "
                  "0,5·14·√((1 + 0,45/(0,45 + 0,45))·(1 + 0,45/(0,45 + "
                  "0,45)))",
                  "10,50 m"}),
          wiersz({"ei", "§5.2(7), (5.2)", "θi·l0/2 = l0/400 = 10,50/400",
                  "0,02625 m"}),
          wiersz({"B", "§5.8.3.1(1)",
                  "√(1 + 2·ω) = √(1 + 2·0,2030), ω = As·fyd/(Ac·fcd) = "
                  "2,400·10⁻³·435/(0,2400·21,43)",
                  "1,186"}),
          wiersz({"λlim", "§5.8.3.1(1), (5.13N)",
                  "20·A·B·C/√n = 20·0,82645·1,1857·1,3667/√0,58333", "35,07"}),
          wiersz({"λ", "§5.8.3.2(1), (5.14)", "l0/i = 10,50/0,1732", "60,62"}),
          wiersz({"M0e", "§5.8.8.2(2), (5.32)",
                  "max{|0,6·M02 + 0,4·M01|; |0,4·M02|} = max{|0,6·30 + "
                  "0,4·10|; |0,4·30|}",
                  "22,00 kNm"}),
          wiersz(
              {"λ > λlim", "§5.8.3.1(1)", "60,62 > 35,07", "tak: słup smukły"}),
          wiersz({"Kc", "§5.8.7.2(2), (5.22)",
                  "k1·k2/(1 + φef) = 1,225·0,2000/(1 + 1,050)", "0,1195"}),
          wiersz({"EI", "§5.8.7.2(1), (5.21)",
                  "Kc·Ecd·Ic + Ks·Es·Is = (0,1195·27,36·7,200·10⁻³ + "
                  "1·200·1,500·10⁻⁴)·10³",
                  "53,54 MN·m²"}),
          wiersz({"NB", "§5.8.7.3(1)", "π²·EI/l0² = π²·53,5413·10³/10,50²",
                  "4793,03 kN"}),
          wiersz({"mnożnik", "§5.8.7.3(1), (5.28), (5.29)",
                  "1 + β/(NB/NEd − 1) = 1 + 1,2337/(4793,0/3000 − 1), β = "
                  "π²/c0 = π²/8",
                  "3,064"}),
          wiersz({"MEde", "§5.8.7.3(1), (5.28)",
                  "M0Ede·[1 + β/(NB/NEd − 1)] = 100,75·3,06416", "308,71 kNm"}),
          wiersz({"Kr", "§5.8.8.3(3), (5.36)",
                  "min{(nu − n)/(nu − nbal); 1} = min{(1,203 − "
                  "0,5833)/(1,203 − 0,4); 1}",
                  "0,7717"}),
          wiersz({"1/r", "§5.8.8.3(1), (5.34)",
                  "Kr·Kφ·1/r0 = 0,77169·1,1006·8,7879·10⁻³", "7,464·10⁻³ 1/m"}),
          wiersz({"e2", "§5.8.8.2(3), (5.33)",
                  "(1/r)·l0²/c = 7,464·10⁻³·10,50²/10, c = 10", "0,08229 m"}),
          wiersz({"M2", "§5.8.8.2(3), (5.33)", "NEd·e2 = 3000·0,08229",
                  "246,87 kNm"}),
          wiersz({"MEde", "§5.8.8.2(1), (5.31)", "M0Ede + M2 = 100,75 + 246,87",
                  "347,62 kNm"})},
         {"Obliczenia zatrzymane", "?"}},
        {"en",
         [] { return przebieg("przyklad_usztywniony.txt", jezyk_angielski); },
         {"Column slenderness report", "λ = 60,62 > λlim = 35,07",
          "slender column: second-order effects must be taken into account",
          wiersz({"Nominal stiffness", "MEd1 = 88,75 kNm", "MEd2 = 108,75 kNm",
                  "MEde = 308,71 kNm"}),
          wiersz({"Nominal curvature", "MEd1 = 88,75 kNm", "MEd2 = 108,75 kNm",
                  "MEde = 347,62 kNm"}),
          "Section: Rectangle", wiersz({"nr", "X [m]", "Y [m]", "area [cm²]"}),
          wiersz({"Concrete: γc, partial coefficient", "1,4", "—"}),
          "braced member", "k1, k2 defined by user: yes",
          wiersz({"Symbol", "EN 1992-1-1", "Expression", "Value"}),
          wiersz({"Ecm", "Table 3.1", "22·(fcm/10)0,3 = 22·(38,00/10)0,3",
                  "32,84 GPa"}),
          wiersz({"k1", "§5.8.3.2(3)", "k1, typed by the user", "0,45"}),
          wiersz({"λ > λlim", "§5.8.3.1(1)", "60,62 > 35,07", "yes: slender"}),
          wiersz({"factor", "§5.8.7.3(1), (5.28), (5.29)",
                  "1 + β/(NB/NEd − 1) = 1 + 1,2337/(4793,0/3000 − 1), β = "
                  "π²/c0 = π²/8",
                  "3,064"}),
          wiersz({"MEde", "§5.8.8.2(1), (5.31)", "M0Ede + M2 = 100,75 + 246,87",
                  "347,62 kNm"})},
         {"Raport", "Calculation stopped"}},
    });
}

// Unbraced: (5.16) gives l0 = 5,25·max{…} = 10,50 m, and C = 0,7 lowers λlim to 17,96. The
// magnifier 3,06416 and the curvature moment 246,87 go onto each end moment instead of onto an
// equivalent one, e.g. MEd1 = 88,75·3,06416 = 271,94 kNm, so MEde and M0Ede must not appear.
TEST(Raport, WorkedExampleUnbracedMagnifiesTheEndMomentsAndHasNoMEde)
{
    sprawdz({
        {"pl",
         [] { return przebieg("przyklad_nieusztywniony.txt", jezyk_polski); },
         {"λ = 60,62 > λlim = 17,96",
          // EN 1992-1-1 5.8.3.1 (1): rm = 1 for an unbraced member.
          wiersz({"C", "§5.8.3.1(1)", "0,7 (rm = 1): słup nieusztywniony",
                  "0,7000"}),
          wiersz({"Metoda nominalnej sztywności", "MEd1 = 271,94 kNm",
                  "MEd2 = 333,23 kNm"}),
          wiersz({"Metoda nominalnej krzywizny", "MEd1 = 335,62 kNm",
                  "MEd2 = 355,62 kNm"}),
          "słup nieusztywniony",
          wiersz({"l0", "§5.8.3.2(3), (5.16)",
                  "L·max{√(1 + 10·k1·k2/(k1 + k2)); (1 + k1/(1 + k1))·(1 + "
                  "k2/(1 + k2))} = 5,25·max{√(1 + 10·0,6·0,6/(0,6 + 0,6)); "
                  "(1 + 0,6/(1 + 0,6))·(1 + 0,6/(1 + 0,6))}",
                  "10,50 m"}),
          wiersz({"MEd1", "§5.8.7.3(1), (5.28)",
                  "M0Ed1·[1 + β/(NB/NEd − 1)] = 88,75·3,06416", "271,94 kNm"}),
          wiersz({"MEd2", "§5.8.8.2(1), (5.31)", "M0Ed2 + M2 = 108,75 + 246,87",
                  "355,62 kNm"})},
         {"MEde", "M0Ede", "Obliczenia zatrzymane"}},
        {"en",
         [] {
             return przebieg("przyklad_nieusztywniony.txt", jezyk_angielski);
         },
         {wiersz(
              {"Nominal stiffness", "MEd1 = 271,94 kNm", "MEd2 = 333,23 kNm"}),
          wiersz(
              {"Nominal curvature", "MEd1 = 335,62 kNm", "MEd2 = 355,62 kNm"}),
          "unbraced member"},
         {"MEde"}},
    });
}

// Default inputs: λ = 28,84 ≤ λlim = 120,75, so no nominal method section appears, only the
// first-order moments with the imperfection, MEd1 = |10| + 300·0,01249 = 13,75 kNm. The
// flexibilities are computed, not typed: k1 = 0,1/10·37,28·7,200·10⁻³/5·10⁶ = 536,8, far above the
// 0,1 floor. No ρ appears, and no "Plik:"/"File:" label, since the run comes from a state and not
// from a file.
TEST(Raport, FreshWindowIsNotSlenderWithComputedFlexibilities)
{
    sprawdz({
        {"pl",
         [] { return okno_startowe(jezyk_polski); },
         {"λ = 28,84 ≤ λlim = 120,75",
          "słup niesmukły: efekty drugiego rzędu można pominąć",
          wiersz({"Momenty pierwszego rzędu z imperfekcją", "MEd1 = 13,75 kNm",
                  "MEd2 = 33,75 kNm"}),
          wiersz({"θ1", "0,1", "rad"}),
          wiersz({"k1", "§5.8.3.2(3)",
                  "max{θ1/|M01|·Ecm·Ic/L·10⁶; 0,1} = "
                  "max{(0,1/|10|·37,28·7,200·10⁻³/5)·10⁶; 0,1}",
                  "536,8"}),
          wiersz({"k2", "§5.8.3.2(3)",
                  "max{θ2/|M02|·Ecm·Ic/L·10⁶; 0,1} = "
                  "max{(0,1/|30|·37,28·7,200·10⁻³/5)·10⁶; 0,1}",
                  "178,9"}),
          wiersz({"As", "—", "Σ Asi, i = 1…1", "0 m²"}),
          wiersz({"λ > λlim", "§5.8.3.1(1)", "28,84 ≤ 120,75",
                  "nie: słup niesmukły"}),
          "Momenty pierwszego rzędu (efekty drugiego rzędu pominięte)",
          wiersz({"MEd1", "§5.2(7)", "|M01| + NEd·ei = |10| + 300·0,01249",
                  "13,75 kNm"}),
          wiersz({"MEd2", "§5.2(7)", "|M02| + NEd·ei = |30| + 300·0,01249",
                  "33,75 kNm"})},
         {"Metoda nominalnej", "ρ", "Obliczenia zatrzymane", "Plik:"}},
        {"en",
         [] { return okno_startowe(jezyk_angielski); },
         {"λ = 28,84 ≤ λlim = 120,75",
          "not slender: second-order effects may be ignored",
          wiersz({"First-order moments including the imperfection",
                  "MEd1 = 13,75 kNm", "MEd2 = 33,75 kNm"}),
          wiersz(
              {"λ > λlim", "§5.8.3.1(1)", "28,84 ≤ 120,75", "no: not slender"}),
          "without transverse loading: yes"},
         {"Nominal", "File:"}},
    });
}

// No reinforcement, unbraced: ρ = As/Ac = 0 fails ρ ≥ 0,002, so the stiffness method stops before
// Ks, Kc and EI, and the curvature method stops at its own As > 0 check. Neither method reports an
// MEd1 and no check row reads as satisfied. The stop row carries the stiffness method's message,
// and the curvature panel carries its own.
TEST(Raport, RunStoppedByTheReinforcementRatioReportsTheStepsUpToIt)
{
    sprawdz({
        {"pl",
         [] {
             return przebieg("bez_zbrojenia_nieusztywniony.txt", jezyk_polski);
         },
         {"λ = 1057,91 > λlim = 61,85",
          wiersz({"ρ", "§5.8.7.2(2)", "As/Ac = 0/0,2400", "0"}),
          wiersz({"k2", "§5.8.7.2(2), (5.24)",
                  "min{n·λ/170; 0,20} = min{0,03500·1058/170; 0,20}",
                  "0,2000"}),
          wiersz({"ρ ≥ 0,002", "§5.8.7.2(2)", "0 < 0,002", "niespełniony"}),
          // The curvature method runs too, and stops at its own test.
          wiersz({"As > 0", "§5.8.8.3(2)", "As = 0 m²", "niespełniony"}),
          wiersz({"Metoda nominalnej krzywizny", "błąd: As = 0, popraw dane"}),
          wiersz({"Obliczenia zatrzymane", "błąd: ro < 0,002, popraw dane"})},
         {"Ks", "Kc", "EI", "is\n", "MEd1 =", "\nspełniony"}},
        {"en",
         [] {
             return przebieg("bez_zbrojenia_nieusztywniony.txt",
                             jezyk_angielski);
         },
         {wiersz({"ρ ≥ 0,002", "§5.8.7.2(2)", "0 < 0,002", "not satisfied"}),
          wiersz({"Nominal curvature", "error: As = 0, change data"}),
          wiersz({"Calculation stopped", "error: ro < 0,002, change data"})},
         {"Kc"}},
    });
}

// Refused moments still print the input table and the material steps (fcd = 50/1,4 = 35,71 MPa)
// before the stop; no geometry or slenderness follows. A zero width stops earlier, before fcd, and
// its message names the interval (0; 20].
TEST(Raport, RejectedInputReportsTheMaterialsAndTheMessage)
{
    sprawdz({
        {"pl",
         [] { return przebieg("odrzucone_momenty.txt", jezyk_polski); },
         {wiersz({"M01", "-40", "kNm"}),
          wiersz({"fcd", "§3.1.6(1), (3.15), αcc = 1", "fck / γc = 50 / 1,4",
                  "35,71 MPa"}),
          wiersz({"Obliczenia zatrzymane", "Popraw wartości momentów"})},
         {"λ", "Ac\n", "Długość efektywna"}},
        {"zero width",
         [] { return przebieg("zerowa_szerokosc.txt", jezyk_polski); },
         {wiersz({"b", "0", "m"}),
          wiersz({"Obliczenia zatrzymane",
                  "Pole „b [m]”: „0” leży poza przedziałem (0; 20]. Wpisz "
                  "liczbę z tego przedziału."})},
         {"λ", "fcd"}},
    });
}

// Errors raised while running: the message's line break puts the fixed prefix and the detail on
// separate lines, so the stop row spans three lines. The prefix stays Polish in the English run,
// and a file that was not read reports no section, materials or slenderness.
TEST(Raport, ErrorOfTheProgramShowsItsMessageWithTheLineBreak)
{
    sprawdz({
        {"a flag that is no flag",
         [] { return przebieg("zla_flaga.txt", jezyk_polski); },
         {wiersz({"Obliczenia zatrzymane",
                  "Podczas działania programu wystąpił błąd: ",
                  "Nieprawidłowa wartość w wierszu 3: 'tak' (dozwolone "
                  "wartości: TRUE, FALSE)"})},
         {"λ", "fcd"}},
        {"file not found",
         [] { return przebieg("brak_pliku.txt", jezyk_angielski); },
         {"Input unknown: the file was not loaded.",
          wiersz({"Calculation stopped",
                  "Podczas działania programu wystąpił błąd: ",
                  "Cannot read the file '"})},
         {"Section:", "fcd", "λ"}},
    });
}

// A text that is not a number where the run needs one is refused; the
// input table marks it (and any other such text) as it stands.
TEST(Raport, TextThatIsNotANumberIsRefusedAndMarked)
{
    // Three refused texts: a word, a decimal point in place of the comma, and an empty field. Each
    // is marked in the input table, the empty one as "(puste)", while the stop message names fck
    // alone with its interval [12; 90].
    TStanWejscia stan;
    stan.teksty.fck = "abc";
    stan.teksty.Md_Mc = "0.5";
    stan.teksty.NEd = "";
    // Neither language may show an adopted value ("przyjęto"/"used"), and the fcd formula is
    // absent because the run stops before the materials.
    sprawdz({
        {"pl",
         [&] { return przebieg_stanu(stan, jezyk_polski); },
         {wiersz({"Beton: fck", "abc (nie jest liczbą)", "MPa"}),
          wiersz({"M0Eqp / M0Ed, stosunek momentów", "0.5 (nie jest liczbą)",
                  "—"}),
          wiersz({"NEd", "(puste) (nie jest liczbą)", "kN"}),
          wiersz({"Obliczenia zatrzymane",
                  "Pole „fck [MPa]”: „abc” nie jest liczbą. Wpisz liczbę z "
                  "przedziału [12; 90]."})},
         {"przyjęto", "fck / γc"}},
        {"en",
         [&] { return przebieg_stanu(stan, jezyk_angielski); },
         {wiersz({"Concrete: fck", "abc (not a number)", "MPa"}),
          wiersz({"NEd", "(empty) (not a number)", "kN"})},
         {"used"}},
    });
}

// Default input with only the shape code changed, so each shape is computed from the default
// dimensions.
TStanWejscia ksztalt(std::uint8_t k)
{
    TStanWejscia stan;
    stan.ksztalt = k;
    return stan;
}

// Each shape reports its own dimensions and formulas. The T-section has ec = 0,2·0,1·0,5/2 / (0,12
// + 0,02) = 0,005/0,14 = 0,03571 m and Ac = 0,04 + 0,10 = 0,1400 m². The I-section has Ac = 0,04 +
// 0,08 + 0,04 = 0,1600 m². The circle has Ac = π·0,09 = 0,2827 m² and ec = 0 by symmetry. The
// forbidden rows keep other shapes' dimensions out, such as bd1 or r for the T-section and b for
// the circle.
TEST(Raport, EachShapeShowsItsOwnDimensionsAndFormulas)
{
    sprawdz({
        {"T-section",
         [] { return przebieg_stanu(ksztalt(ksztalt_teownik), jezyk_polski); },
         {"Przekrój: Teownik", wiersz({"bd", "0,4", "m"}),
          wiersz({"bs", "0,2", "m"}), wiersz({"t", "0,1", "m"}),
          wiersz({"ec", "—",
                  "(bd − bs)·t·(h − t)/2 / (bs·h + (bd − bs)·t) = (0,4 − "
                  "0,2)·0,1·(0,6 − 0,1)/2 / (0,2·0,6 + (0,4 − 0,2)·0,1)",
                  "0,03571 m"}),
          wiersz({"Ac", "—", "bd·t + (h − t)·bs = 0,4·0,1 + (0,6 − 0,1)·0,2",
                  "0,1400 m²"})},
         {"bd1", "t2", "\nr\n"}},
        {"I-section",
         [] {
             return przebieg_stanu(ksztalt(ksztalt_dwuteownik), jezyk_polski);
         },
         {"Przekrój: Dwuteownik", wiersz({"bd1", "0,4", "m"}),
          wiersz({"bd2", "0,4", "m"}), wiersz({"t2", "0,1", "m"}),
          wiersz({"Ac", "—",
                  "bd1·t1 + (h − t1 − t2)·bs + bd2·t2 = 0,4·0,1 + (0,6 − 0,1 "
                  "− 0,1)·0,2 + 0,4·0,1",
                  "0,1600 m²"})},
         {}},
        {"circle",
         [] { return przebieg_stanu(ksztalt(ksztalt_kolo), jezyk_angielski); },
         {"Section: Circle", wiersz({"r", "0,3", "m"}),
          wiersz({"h: used in d of the nominal curvature method", "0,6", "m"}),
          wiersz({"ec", "—", "symmetric section", "0 m"}),
          wiersz({"Ac", "—", "π·r² = π·0,3²", "0,2827 m²"}),
          wiersz({"Ic", "—", "π·r⁴/4 = π·0,3⁴/4", "6,362·10⁻³ m⁴"})},
         {"\nb\n"}},
    });
}

TEST(Raport, TransverseLoadShowsTheTypedEquivalentMoment)
{
    TStanWejscia stan;
    // With transverse loading on and M0e typed, the report quotes the typed 15 kNm instead of
    // deriving M0e from the end moments by (5.32).
    stan.teksty.bez_obc_poprz = false;
    stan.teksty.M0e = "15";
    sprawdz({
        {"pl",
         [&] { return przebieg_stanu(stan, jezyk_polski); },
         {wiersz(
              {"M0e, moment zastępczy (obciążenie poprzeczne)", "15", "kNm"}),
          wiersz({"M0e", "—", "M0e, wpisane przez użytkownika", "15,00 kNm"}),
          "bez obciążenia poprzecznego: nie"},
         {"(5.32)"}},
    });
}

// Every value the run holds (not NaN) stands in the report, in one of the
// forms it uses.
TEST(Raport, EveryValueTheRunComputedIsReported)
{
    // Four files, from a run that is not slender to a stopped one, so fields left as NaN are
    // exercised as well as computed ones.
    for (const char* plik :
         {"okno_startowe.txt", "przyklad_usztywniony.txt",
          "przyklad_nieusztywniony.txt", "bez_zbrojenia_nieusztywniony.txt"}) {
        SCOPED_TRACE(plik);
        const TPrzebieg p = przebieg(plik, jezyk_polski);
        const std::string tekst = tekst_raportu(p);
        // A value counts as printed if any of the report's three number formats finds it in the
        // text; NaN fields are skipped as not held by the run.
        const auto zawiera = [&](double x, const char* nazwa) {
            if (std::isnan(x)) {
                return;
            }
            // Only the presence of the formatted text is checked, so a value whose digits also
            // appear elsewhere in the text passes as well.
            const bool jest =
                tekst.find(liczba(x)) != std::string::npos ||
                tekst.find(dwa_miejsca(x)) != std::string::npos ||
                tekst.find(liczba_wpisana(x)) != std::string::npos;
            EXPECT_TRUE(jest) << nazwa << " = " << liczba(x);
        };
        // Each table pairs a member pointer with its name; .* reads that member from the run's
        // properties, stiffness-method results and curvature-method results in turn.
        for (const auto& pole : pola_wlasnosci) {
            zawiera(p.wlasnosci.*pole.pole, pole.nazwa);
        }
        for (const auto& pole : pola_MNS) {
            zawiera(p.mns.*pole.pole, pole.nazwa);
        }
        for (const auto& pole : pola_MNK) {
            zawiera(p.mnk.*pole.pole, pole.nazwa);
        }
    }
}

// Scans row by row and stops at the first pixel whose QRgb equals kolor exactly, alpha included;
// an empty image gives false.
bool ma_kolor(const QImage& obraz, QRgb kolor)
{
    for (int y = 0; y < obraz.height(); ++y) {
        for (int x = 0; x < obraz.width(); ++x) {
            if (obraz.pixel(x, y) == kolor) {
                return true;
            }
        }
    }
    return false;
}

// The picture is 302 × 262 whatever the input. A bar shows as pure green and the outline as pure
// black, and white stands in every case, even when nothing else is drawn.
TEST(ObrazPrzekroju, TheSectionIsDrawnAsTheWindowDrawsIt)
{
    const struct {
        const char* plik;
        bool pret;   // a lime bar is drawn
        bool obrys;  // a black outline is drawn
    } przypadki[] = {
        {"przyklad_usztywniony.txt", true, true},
        // The zero width stops the drawing before anything is drawn.
        {"zerowa_szerokosc.txt", false, false},
        // Not loaded: nothing to draw.
        {"brak_pliku.txt", false, false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.plik);
        // obraz_przekroju takes the whole run, so a run stopped by its input or by an unread file
        // still yields a full-size picture.
        const QImage obraz = obraz_przekroju(przebieg(p.plik, jezyk_polski));
        EXPECT_EQ(obraz.size(), QSize(302, 262));
        EXPECT_EQ(ma_kolor(obraz, qRgb(0, 255, 0)), p.pret);
        EXPECT_EQ(ma_kolor(obraz, qRgb(0, 0, 0)), p.obrys);
        EXPECT_TRUE(ma_kolor(obraz, qRgb(255, 255, 255)));
    }
}

// The report document carries the section picture as the image resource przekroj.png, equal to
// obraz_przekroju's, and the run's English title as its metadata.
TEST(DokumentRaportu, HoldsThePictureAndTheTitle)
{
    const TPrzebieg p = przebieg("przyklad_usztywniony.txt", jezyk_angielski);
    const std::unique_ptr<QTextDocument> d = dokument_raportu(p);
    const QVariant obraz =
        d->resource(QTextDocument::ImageResource, QUrl("przekroj.png"));
    // ASSERT, so that a missing or non-image resource stops here instead of comparing an empty
    // QImage.
    ASSERT_EQ(obraz.typeId(), QMetaType::QImage);
    EXPECT_EQ(obraz.value<QImage>(), obraz_przekroju(p));
    EXPECT_EQ(d->metaInformation(QTextDocument::DocumentTitle),
              QStringLiteral("Column slenderness report"));
}

// The exported page stands alone: doctype, Polish lang, UTF-8, title, a non-breaking space between
// a value and its unit, and the picture inlined as a base64 PNG that decodes back to the same
// pixels.
TEST(HtmlRaportu, IsAStandalonePageWithThePictureEmbedded)
{
    const TPrzebieg p = przebieg("przyklad_usztywniony.txt", jezyk_polski);
    const QString html = html_raportu(p);
    EXPECT_TRUE(html.startsWith(QStringLiteral("<!DOCTYPE html>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<html lang=\"pl\">")));
    EXPECT_TRUE(html.contains(QStringLiteral("<meta charset=\"utf-8\">")));
    EXPECT_TRUE(html.contains(
        QStringLiteral("<title>Raport obliczeń smukłości słupa</title>")));
    EXPECT_TRUE(html.contains(QStringLiteral("21,43\u00A0MPa")));

    const QString znacznik = QStringLiteral("data:image/png;base64,");
    const qsizetype poczatek = html.indexOf(znacznik);
    ASSERT_GE(poczatek, 0);
    // The payload runs from just after the marker to the next double quote, which closes the
    // attribute holding the data URI.
    const qsizetype koniec = html.indexOf(u'"', poczatek);
    const QByteArray png =
        QByteArray::fromBase64(html.mid(poczatek + znacznik.size(),
                                        koniec - poczatek - znacznik.size())
                                   .toLatin1());
    QImage obraz;
    ASSERT_TRUE(obraz.loadFromData(png, "PNG"));
    // Converted to Format_RGB32 before comparing, so the decoded PNG's own pixel format does not
    // decide the equality.
    EXPECT_EQ(obraz.convertToFormat(QImage::Format_RGB32), obraz_przekroju(p));
}

// The page's lang attribute and title follow the run's language, not a fixed one.
TEST(HtmlRaportu, FollowsTheLanguageOfTheRun)
{
    const QString html =
        html_raportu(przebieg("przyklad_usztywniony.txt", jezyk_angielski));
    EXPECT_TRUE(html.contains(QStringLiteral("<html lang=\"en\">")));
    EXPECT_TRUE(html.contains(QStringLiteral("Column slenderness report")));
}

}  // namespace
}  // namespace kolvan

namespace kolvan {
namespace {

// The resistance chapter after the methods: the governing planes, MRd of
// both senses and η per method, the same numbers kolvan-cli gives.
TEST(Raport, WorkedExampleHasTheSectionResistance)
{
    // Resistance chapter of the braced example: the N bounds 6051,43 kN and −1044,00 kN, MRd =
    // 569,46 kNm, and both η ≤ 1. The materials' fcd row continues with ", αcc = 1" after (3.15),
    // so the first forbidden row matches only a second fcd citation, and the others catch fcd or
    // εyd cited under other clauses.
    sprawdz({
        {"pl",
         [] { return przebieg("przyklad_usztywniony.txt", jezyk_polski); },
         {"3. Nośność przekroju", "Płaszczyzna przy NEd, ściskana góra",
          wiersz({"NRd,max", "§6.1(3)"}), "6051,43 kN", "−1044,00 kN",
          "569,46 kNm", "0,5421 ≤ 1: spełnione", "0,6104 ≤ 1: spełnione"},
         // fcd and εyd cited once, as the materials' steps cite them.
         {wiersz({"fcd", "§3.1.6(1), (3.15)\n"}), wiersz({"fcd", "§5.8.6(3)"}),
          wiersz({"εyd", "§3.2.7(2)"})}},
        {"en",
         [] { return przebieg("przyklad_usztywniony.txt", jezyk_angielski); },
         {"3. Section resistance", "Strain plane at NEd, bottom compressed",
          "569,46 kNm", "0,6104 ≤ 1: passes"},
         {}},
    });
}

// The worked example with both bars at X = +0,15 (NEd 3500 kN, γc 1,5):
// not its own mirror image under X -> -X. The report says that its
// planes are turned so that My = 0, gives their direction and My, and
// the range of N of such planes; the general method's chapter says that
// its law keeps the neutral axis parallel to the axis of bending.
TPrzebieg prety_z_jednej_strony(TJezyk jezyk)
{
    // Starts from the worked example's parsed input, so the two bars edited below must exist
    // there; the values are texts with the comma, as typed into the window.
    TStanWejscia s = przebieg("przyklad_usztywniony.txt", jezyk).wejscie;
    s.teksty.wsp = "1,5";
    s.teksty.NEd = "3500";
    s.teksty.prety[0].x = "0,15";
    s.teksty.prety[1].x = "0,15";
    return przebieg_stanu(s, jezyk);
}

// Both bars at X = 0,15 break the symmetry about X = 0, so the planes are turned until My = 0: αn
// = 334,3° when compressing the top and 205,7° for the bottom, with MRd,top = 279,07 + 169,31 =
// 448,38 kNm. The symmetric family's heading must then be absent, and the third case checks the
// converse on the unchanged example.
TEST(Raport, SectionNotItsOwnMirrorImageShowsTheTurnedPlanes)
{
    sprawdz({
        {"pl",
         [] { return prety_z_jednej_strony(jezyk_polski); },
         {"Przekrój nie jest swoim odbiciem względem osi pionowej X = 0",
          wiersz({"NRd,min", "§6.1(3)",
                  "NRd,min = najmniejsze N płaszczyzny granicznej z My = 0",
                  "−85,48 kN"}),
          wiersz({"NRd,max", "§6.1(3)",
                  "NRd,max = największe N płaszczyzny granicznej z My = 0",
                  "4779,46 kN"}),
          "Płaszczyzna przy NEd z My = 0, moment ściskający górę",
          wiersz({"αn", "§6.1(3)",
                  "αn = kierunek ściskania (0° góra, 90° strona X > 0), taki "
                  "że My = 0",
                  "334,3°"}),
          wiersz({"MRd,top", "§6.1", "MRd,top = Mc + Ms = 279,07 + 169,31",
                  "448,38 kNm"}),
          wiersz(
              {"My", "§6.1", "moment względem osi pionowej X = 0", "0,00 kNm"}),
          "zależność moment–krzywizna przyjmuje oś obojętną równoległą do "
          "osi zginania"},
         {"Płaszczyzna przy NEd, ściskana góra", "min(max N rodziny"}},
        {"en",
         [] { return prety_z_jednej_strony(jezyk_angielski); },
         {"The section is not its own mirror image about the vertical axis",
          "Strain plane at NEd with My = 0, moment compressing the bottom",
          "largest N of an ultimate plane with My = 0", "205,7°",
          "the moment–curvature law takes the neutral axis parallel to the "
          "axis of bending"},
         {}},
        {"a section that is its own mirror image: the families as before",
         [] { return przebieg("przyklad_usztywniony.txt", jezyk_polski); },
         {"Płaszczyzna przy NEd, ściskana góra"},
         {"odbiciem", "αn"}},
    });
}

// The general method after the resistance: the model, the laws, the
// column at the design load, and the four outcomes side by side with the
// one that governs, the same numbers kolvan-cli gives.
TEST(Raport, WorkedExampleHasTheGeneralMethodBesideTheNominalOnes)
{
    // General method of the braced example: MEd = M0 + M2 = 100,75 + 79,09 = 179,84 kNm with γu =
    // 1,231 ≥ 1. The comparison divides each MEd by the general method's, e.g. 347,62/179,84 =
    // 1,933 for nominal curvature and 1,000 for itself, and names the curvature method's 347,62
    // kNm as governing. A run that is not slender has no such chapter, and a stopped run keeps the
    // heading and its reason but no comparison.
    sprawdz({
        {"pl",
         [] { return przebieg("przyklad_usztywniony.txt", jezyk_polski); },
         {"4. Metoda ogólna", wiersz({"M0", "§5.8.8.2(2), §5.2(7)"}),
          "100,75 kNm", wiersz({"k", "§3.1.5(1), (3.14)"}), "7,175 ‰",
          wiersz({"MEd", "§5.8.6", "MEd = M0 + M2 = 100,75 + 79,09",
                  "179,84 kNm"}),
          "1,231 ≥ 1: spełnione",
          wiersz({"metoda nominalnej krzywizny", "347,62 kNm",
                  "η = 0,6104 ≤ 1: spełnione", "1,933"}),
          wiersz({"metoda ogólna", "179,84 kNm", "γu = 1,231 ≥ 1: spełnione",
                  "1,000"}),
          "MEd / MEd,MO",
          "Decyduje: metoda nominalnej krzywizny, MEd = 347,62 kNm"},
         {}},
        {"en",
         [] { return przebieg("przyklad_usztywniony.txt", jezyk_angielski); },
         {"4. General method", "Materials for overall analysis", "26,36 mm",
          "γu = 1,231 ≥ 1: passes", "MEd / MEd,GM",
          "Governs: nominal curvature method, MEd = 347,62 kNm"},
         {"Decyduje", "MEd,MO"}},
        {"not slender: no general method",
         [] { return przebieg("okno_startowe.txt", jezyk_polski); },
         {},
         {"4. Metoda ogólna"}},
        {"a method's error: the run's message, the general method's reason "
         "once under its heading",
         [] {
             return przebieg("bez_zbrojenia_nieusztywniony.txt", jezyk_polski);
         },
         {"4. Metoda ogólna", "ro < 0,002", "przekrój bez zbrojenia (As = 0)"},
         {"Porównanie metod", "metoda ogólna: przekrój"}},
    });
}

// The report's N–M diagram shows what the dialog shows: beside the
// nominal methods' points, the general method's load path and design
// point, in their colour; a run without the general method has neither.
TEST(ObrazKrzywej, ShowsTheGeneralMethodsPathAndDesignPoint)
{
    // Counts pixels exactly in the general method's purple. More than 100 stands for a drawn path
    // and point, so a few stray pixels of that shade would not pass, and a run that is not slender
    // must have none.
    const auto fioletowe = [](const QImage& obraz) {
        int n = 0;
        for (int y = 0; y < obraz.height(); ++y) {
            for (int x = 0; x < obraz.width(); ++x) {
                n += obraz.pixelColor(x, y) == QColor(0x6a, 0x3d, 0x9a);
            }
        }
        return n;
    };
    EXPECT_GT(fioletowe(obraz_krzywej(
                  przebieg("przyklad_usztywniony.txt", jezyk_polski))),
              100);
    EXPECT_EQ(
        fioletowe(obraz_krzywej(przebieg("okno_startowe.txt", jezyk_polski))),
        0);
}

}  // namespace
}  // namespace kolvan
