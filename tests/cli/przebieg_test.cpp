/*
 * These tests run single input files end to end and check what the command line reports for each.
 * `uruchom_plik` turns a path and a language into a JSON object, while `przebieg_pliku` and
 * `przebieg_bajtow` give the `TPrzebieg` record that `obiekt_json`, `wiersz_json`,
 * `dopisz_wiersz_json` and `opis_dla_ludzi` render. Most tests walk a table of fixture files found
 * through `test::dane`, with a `SCOPED_TRACE` per row so a failure names its file. They cover the
 * verdict kind and message, which keys each outcome brings, and record fields only for stages the
 * run reached. They also cover hand-worked moments, exact number round trips, and that skipping
 * diagrams or the general method leaves the printed output unchanged.
 */
#include "przebieg/przebieg.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <optional>
#include <string>

#include "cli/json.h"
#include "cli/opis.h"
#include "pomoc.h"
#include "przebieg/etykiety_wynikow.h"
#include "przebieg/pola_rekordow.h"

namespace kolvan {
namespace {

using test::dane;
using test::klucze;

// Text that opens the message of every run ending in "wyjatek"; those rows expect it joined to the
// exception's own text, and the other kinds of ending never carry it.
constexpr const char* prefiks =
    "Podczas działania programu wystąpił błąd: \r\n";

TEST(UruchomPlik, EachFileEndsAsTheWindowWould)
{
    // One file may appear in several rows with different languages, because the message is
    // translated while the kind of ending stays the same.
    const struct {
        const char* plik;
        TJezyk jezyk;
        const char* rodzaj;
        std::string komunikat;  // empty: no message box
    } przypadki[] = {
        {"okno_startowe.txt", jezyk_polski, "niesmukly", ""},
        {"przyklad_usztywniony.txt", jezyk_angielski, "smukly", ""},
        {"przyklad_nieusztywniony.txt", jezyk_polski, "smukly", ""},
        {"bez_zbrojenia_nieusztywniony.txt", jezyk_polski, "blad",
         "błąd: ro < 0,002, popraw dane"},
        {"bez_zbrojenia_nieusztywniony.txt", jezyk_angielski, "blad",
         "error: ro < 0,002, change data"},
        {"odrzucone_momenty.txt", jezyk_angielski, "odrzucenie",
         "Popraw wartości momentów"},
        {"brak_M0e.txt", jezyk_polski, "odrzucenie",
         "wartość M0e musi być dodatnia"},
        {"brak_M0e.txt", jezyk_angielski, "odrzucenie",
         "M0e value must be positive"},
        {"zerowa_szerokosc.txt", jezyk_angielski, "odrzucenie",
         "Field \"b [m]\": \"0\" is outside (0; 20]. Type a number in "
         "that range."},
        {"zla_flaga.txt", jezyk_polski, "wyjatek",
         std::string(prefiks) +
             "Nieprawidłowa wartość w wierszu 3: 'tak' (dozwolone wartości: "
             "TRUE, FALSE)"},
        // The bar count is refused as the field it is, as the window says
        // it on loading.
        {"zero_pretow.txt", jezyk_polski, "odrzucenie",
         "Pole „liczba prętów” w wierszu 25: „0” leży poza przedziałem [1; "
         "50]. Wpisz liczbę z tego przedziału."},
        {test::brak_pliku, jezyk_angielski, "wyjatek",
         std::string(prefiks) + "Cannot read the file '" +
             dane(test::brak_pliku).toStdString() +
             "': No such file or directory"},
    };
    for (const auto& p : przypadki) {
        // The language is printed as its integer value so a failing row shows which of the two
        // runs broke.
        SCOPED_TRACE(testing::Message() << p.plik << " in " << int{p.jezyk});
        const QJsonObject o = uruchom_plik(dane(p.plik), p.jezyk);
        // "plik" echoes the full path that `dane` built, not the bare fixture name, for the
        // missing file as well.
        EXPECT_EQ(o["plik"].toString(), dane(p.plik));
        EXPECT_EQ(o["rodzaj"].toString().toStdString(), p.rodzaj);
        EXPECT_EQ(o["komunikat"].toString().toStdString(), p.komunikat);
    }
}

// The bar count of a file is a field with its domain [1; 50]: anything
// else is refused as any field is, the message naming the field and the
// line, the JSON the field's objectName, never a count taken instead.
TEST(UruchomPlik, TheBarCountIsRefusedAsAField)
{
    // The worked example is read as raw bytes so that single bytes of it can be swapped for bad
    // bar counts.
    QFile f(dane("przyklad_usztywniony.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray przyklad = f.readAll();
    const qsizetype linia_25 = przyklad.indexOf("\r\n200\r\n2\r\n") + 7;
    const struct {
        const char* tekst;
        // Only the part after the field and line prefix differs between cases; the loop adds the
        // prefix in each language.
        const char* pl;  // after "Pole „liczba prętów” w wierszu 25"
        const char* en;  // after "Field "number of bars" in line 25"
    } przypadki[] = {
        {"0",
         ": „0” leży poza przedziałem [1; 50]. Wpisz liczbę z tego przedziału.",
         ": \"0\" is outside [1; 50]. Type a number in that range."},
        {"-1",
         ": „-1” leży poza przedziałem [1; 50]. Wpisz liczbę z tego "
         "przedziału.",
         ": \"-1\" is outside [1; 50]. Type a number in that range."},
        {"51",
         ": „51” leży poza przedziałem [1; 50]. Wpisz liczbę z tego "
         "przedziału.",
         ": \"51\" is outside [1; 50]. Type a number in that range."},
        {"1,5",
         ": „1,5” nie jest liczbą całkowitą. Wpisz liczbę całkowitą z "
         "przedziału [1; 50].",
         ": \"1,5\" is not a whole number. Type a whole number in [1; 50]."},
        {"abc",
         ": „abc” nie jest liczbą całkowitą. Wpisz liczbę całkowitą z "
         "przedziału [1; 50].",
         ": \"abc\" is not a whole number. Type a whole number in [1; 50]."},
        {" 4",
         ": „ 4” nie jest liczbą całkowitą. Wpisz liczbę całkowitą z "
         "przedziału [1; 50].",
         ": \" 4\" is not a whole number. Type a whole number in [1; 50]."},
        {"", " jest puste. Wpisz liczbę całkowitą z przedziału [1; 50].",
         " is empty. Type a whole number in [1; 50]."},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::string("'") + p.tekst + "'");
        const QByteArray bajty =
            QByteArray(przyklad).replace(linia_25, 1, p.tekst);
        for (const TJezyk jezyk : {jezyk_polski, jezyk_angielski}) {
            const QJsonObject o = obiekt_json(
                przebieg_bajtow(bajty, QStringLiteral("plik.txt"), jezyk));
            EXPECT_EQ(o["rodzaj"].toString(), "odrzucenie");
            // The JSON names the refused field by its objectName, not by its translated caption.
            EXPECT_EQ(o["pole"].toString(), "lbe_licz_pret_");
            EXPECT_EQ(
                o["komunikat"].toString().toStdString(),
                jezyk == jezyk_polski
                    ? std::string("Pole „liczba prętów” w wierszu 25") + p.pl
                    : std::string("Field \"number of bars\" in line 25") +
                          p.en);
            // The refusal comes before any property is computed, so the object is present but
            // empty.
            EXPECT_TRUE(o["wlasnosci"].toObject().isEmpty());
        }
    }
}

TEST(UruchomPlik, MomentsAndLabelsComeOnlyWithAVerdict)
{
    // These keys come with every run, whatever its outcome; each row lists only the keys its
    // outcome adds.
    const QStringList wspolne = {"mnk", "mns", "plik", "rodzaj", "wlasnosci"};
    const struct {
        const char* plik;
        QStringList wlasne;
    } przypadki[] = {
        {"okno_startowe.txt",
         {"MEd1_I", "MEd2_I", "nosnosc", "ostrzezenia", "wyniki"}},
        {"przyklad_nieusztywniony.txt",
         {"MEd1_MNK", "MEd1_MNS", "MEd2_MNK", "MEd2_MNS", "MEde_MNK",
          "MEde_MNS", "metoda_ogolna", "nosnosc", "wyniki"}},
        // Both nominal methods stop; the general method and the
        // resistance are there all the same.
        {"bez_zbrojenia_nieusztywniony.txt",
         {"komunikat", "komunikat_MNK", "metoda_ogolna", "nosnosc",
          "ostrzezenia"}},
        {"zerowa_szerokosc.txt", {"komunikat", "pole"}},
        {"zero_pretow.txt", {"komunikat", "pole"}},
        {"odrzucone_momenty.txt", {"komunikat"}},
        {test::brak_pliku, {"komunikat"}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.plik);
        // The common and the row's own keys are merged and sorted, so the comparison checks the
        // exact set in one order.
        QStringList oczekiwane = wspolne + p.wlasne;
        oczekiwane.sort();
        EXPECT_EQ(klucze(uruchom_plik(dane(p.plik), jezyk_polski)), oczekiwane);
    }
}

// Gives the sorted JSON names of every field in a record's field table, the full key set expected
// when a stage finished.
template <typename T, std::size_t N>
QStringList wszystkie(const TPoleRekordu<T> (&pola)[N])
{
    QStringList nazwy;
    for (const auto& p : pola) {
        nazwy.append(QString::fromLatin1(p.nazwa));
    }
    nazwy.sort();
    return nazwy;
}

TEST(UruchomPlik, FieldsTheRunDidNotReachAreLeftOut)
{
    const QStringList materialy_i_e_c = {"Ecm", "e_c", "eps_yd", "fcd", "fcm"};
    const struct {
        const char* plik;
        QStringList wlasnosci;
        QStringList mns;
        QStringList mnk;
    } przypadki[] = {
        {"okno_startowe.txt", wszystkie(pola_wlasnosci), {}, {}},
        {"przyklad_usztywniony.txt", wszystkie(pola_wlasnosci),
         wszystkie(pola_MNS), wszystkie(pola_MNK)},
        // The method stops at its reinforcement test.
        {"bez_zbrojenia_nieusztywniony.txt",
         wszystkie(pola_wlasnosci),
         {"k1_MNS", "k2_MNS", "ro"},
         {}},
        // The dimensions were accepted (e_c), wczytaj_dane derived the
        // materials before it looked at the moments.
        {"odrzucone_momenty.txt", materialy_i_e_c, {}, {}},
        {"brak_M0e.txt", materialy_i_e_c, {}, {}},
        // Refused at the first dimension: nothing computed.
        {"zerowa_szerokosc.txt", {}, {}, {}},
        {"zla_flaga.txt", {}, {}, {}},
        {test::brak_pliku, {}, {}, {}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.plik);
        const QJsonObject o = uruchom_plik(dane(p.plik), jezyk_polski);
        QStringList wlasnosci = p.wlasnosci;
        // The property "C" brings its rule "regula_C" along in the JSON, and the field table does
        // not list that rule, so it is added and the list re-sorted.
        if (wlasnosci.contains("C")) {
            wlasnosci.append("regula_C");
            wlasnosci.sort();
        }
        EXPECT_EQ(klucze(o["wlasnosci"].toObject()), wlasnosci);
        EXPECT_EQ(klucze(o["mns"].toObject()), p.mns);
        EXPECT_EQ(klucze(o["mnk"].toObject()), p.mnk);
    }
}

// Hand-worked: l0 = 10,5 m for the worked example, so ei = 0,02625 m and
// NEd ei = 78,75 kNm; the methods leave the end moments of a braced column
// as they are. The fresh input has l0 just below 5 m: 300 * 4,996 / 400.
TEST(UruchomPlik, MomentsAreThoseOfTheHandWorkedCases)
{
    const struct {
        const char* plik;
        const char* klucz;
        double wartosc;
        double tolerancja;
    } przypadki[] = {
        {"okno_startowe.txt", "MEd1_I", 13.747, 0.001},
        {"okno_startowe.txt", "MEd2_I", 33.747, 0.001},
        {"przyklad_usztywniony.txt", "MEd1_MNS", 88.75, 1e-9},
        {"przyklad_usztywniony.txt", "MEd2_MNS", 108.75, 1e-9},
        {"przyklad_usztywniony.txt", "MEd1_MNK", 88.75, 1e-9},
        {"przyklad_usztywniony.txt", "MEd2_MNK", 108.75, 1e-9},
        {"przyklad_nieusztywniony.txt", "MEde_MNS", 0, 0},
        {"przyklad_nieusztywniony.txt", "MEde_MNK", 0, 0},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(testing::Message() << p.plik << " " << p.klucz);
        const QJsonObject o = uruchom_plik(dane(p.plik), jezyk_polski);
        ASSERT_TRUE(o[p.klucz].isDouble());
        EXPECT_NEAR(o[p.klucz].toDouble(), p.wartosc, p.tolerancja);
    }
}

TEST(UruchomPlik, LabelTextsAreThoseTheDisplayOperationsWrite)
{
    const TPrzebieg p =
        przebieg_pliku(dane("przyklad_usztywniony.txt"), jezyk_polski);
    QJsonObject oczekiwane;
    // The expected "wyniki" object is built from the same label texts the display writes for both
    // methods, keyed by the label each field maps to.
    for (const auto& napisy : {napisy_MNS(p.wyniki), napisy_MNK(p.wyniki)}) {
        for (const TNapis& n : napisy) {
            oczekiwane.insert(QString::fromLatin1(etykieta_wyniku(n.pole)),
                              QString::fromStdString(n.tekst));
        }
    }
    EXPECT_EQ(obiekt_json(p)["wyniki"].toObject(), oczekiwane);
}

TEST(UruchomPlik, NumbersReadBackExactly)
{
    const TPrzebieg p =
        przebieg_pliku(dane("przyklad_nieusztywniony.txt"), jezyk_polski);
    // The JSON is written to text and parsed back, so the exact `EXPECT_EQ` on each double fails
    // if writing loses any digit.
    const QJsonObject o =
        QJsonDocument::fromJson(wiersz_json(obiekt_json(p))).object();
    const auto sprawdz = [](const QJsonObject& obiekt, const auto& rekord,
                            const auto& pola) {
        for (const auto& pole : pola) {
            SCOPED_TRACE(pole.nazwa);
            // `pole.pole` is a pointer to a member, picking out of the record the value that the
            // field table says goes under `pole.nazwa`.
            EXPECT_EQ(obiekt[pole.nazwa].toDouble(), rekord.*pole.pole);
        }
    };
    sprawdz(o["wlasnosci"].toObject(), p.wlasnosci, pola_wlasnosci);
    sprawdz(o["mns"].toObject(), p.mns, pola_MNS);
    sprawdz(o["mnk"].toObject(), p.mnk, pola_MNK);
    EXPECT_EQ(o["MEd1_MNS"].toDouble(), p.wyniki.MEd1_MNS);
    EXPECT_EQ(o["MEd2_MNK"].toDouble(), p.wyniki.MEd2_MNK);
}

// What only the pictures use (the N–M diagram, the moment–curvature curve,
// the load path) is computed when asked for; every output stays the same.
TEST(UruchomPlik, DiagramsAreComputedOnlyWhenAskedFor)
{
    // Both diagram options are turned off; the general method itself still runs.
    TOpcjePrzebiegu bez_wykresow;
    bez_wykresow.krzywa_nm = false;
    bez_wykresow.wykresy_metody_ogolnej = false;
    for (const char* plik : {"okno_startowe.txt", "przyklad_usztywniony.txt",
                             "przyklad_nieusztywniony.txt"}) {
        SCOPED_TRACE(plik);
        const TPrzebieg pelny = przebieg_pliku(dane(plik), jezyk_polski);
        const TPrzebieg krotki =
            przebieg_pliku(dane(plik), jezyk_polski, bez_wykresow);
        EXPECT_FALSE(pelny.krzywa.empty());
        // In the full run the moment–curvature curve and the load path are empty exactly when
        // there is no general-method result.
        EXPECT_EQ(pelny.krzywa_mk.empty(), pelny.metoda_ogolna == std::nullopt);
        EXPECT_EQ(pelny.sciezka_mo.empty(),
                  pelny.metoda_ogolna == std::nullopt);
        EXPECT_TRUE(krotki.krzywa.empty());
        EXPECT_TRUE(krotki.krzywa_mk.empty());
        EXPECT_TRUE(krotki.sciezka_mo.empty());
        std::string json_pelny, json_krotki;
        dopisz_wiersz_json(pelny, json_pelny);
        dopisz_wiersz_json(krotki, json_krotki);
        // Skipping diagrams must change neither the JSON line nor the text for people, so the
        // pictures feed no printed number.
        EXPECT_EQ(json_krotki, json_pelny);
        EXPECT_EQ(opis_dla_ludzi(krotki), opis_dla_ludzi(pelny));
    }
}

// Without the general method the run has none, slender or stopped by a
// method's error, and the rest is as with it.
TEST(UruchomPlik, TheGeneralMethodIsLeftOutWhenNotAskedFor)
{
    TOpcjePrzebiegu bez_metody;
    bez_metody.metoda_ogolna = false;
    for (const char* plik :
         {"przyklad_usztywniony.txt", "bez_zbrojenia_nieusztywniony.txt"}) {
        SCOPED_TRACE(plik);
        TPrzebieg pelny = przebieg_pliku(dane(plik), jezyk_polski);
        const TPrzebieg krotki =
            przebieg_pliku(dane(plik), jezyk_polski, bez_metody);
        // Both fixtures run the general method when asked, even the one a nominal method stopped
        // with an error.
        ASSERT_TRUE(pelny.metoda_ogolna);
        EXPECT_FALSE(krotki.metoda_ogolna);
        EXPECT_TRUE(krotki.krzywa_mk.empty());
        EXPECT_TRUE(krotki.sciezka_mo.empty());
        // With the general method cleared from the full run, any remaining difference in the JSON
        // would come from the option changing something else.
        pelny.metoda_ogolna.reset();
        std::string json_pelny, json_krotki;
        dopisz_wiersz_json(pelny, json_pelny, true);
        dopisz_wiersz_json(krotki, json_krotki, true);
        EXPECT_EQ(json_krotki, json_pelny);
    }
}

// The general method's object has exactly the keys of its outcome.
TEST(UruchomPlik, GeneralMethodKeysFollowItsOutcome)
{
    const QStringList z_momentem = {"M0", "M2", "MEd", "gamma_u", "v"};
    const QStringList bez_rownowagi = {"M0", "gamma_u", "komunikat"};
    const QStringList sam_komunikat = {"komunikat"};
    const struct {
        TPowodMO powod;
        QStringList klucze;
    } przypadki[] = {
        {TPowodMO::brak, z_momentem},
        {TPowodMO::brak_rownowagi, bez_rownowagi},
        {TPowodMO::fck_poza_zakresem, sam_komunikat},
        {TPowodMO::prawo_niewazne, sam_komunikat},
        {TPowodMO::dane_poza_modelem, sam_komunikat},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(int(p.powod));
        // A run is built by hand with only the outcome reason set, so the keys depend on `powod`
        // alone and not on any computed numbers.
        TPrzebieg przebieg;
        przebieg.rodzaj = TRodzajPrzebiegu::smukly;
        przebieg.metoda_ogolna.emplace();
        przebieg.metoda_ogolna->powod = p.powod;
        przebieg.komunikat_metody_ogolnej = "tekst";
        const QJsonObject o = obiekt_json(przebieg)["metoda_ogolna"].toObject();
        EXPECT_EQ(klucze(o), p.klucze);
        if (o.contains("komunikat")) {
            // Where a message is present, it is the run's own general-method message, passed
            // through unchanged.
            EXPECT_EQ(o["komunikat"].toString(), "tekst");
        }
    }
}

// The worked example, braced: M0 = M0e_obl + NEd ei = 22 + 78,75 kNm; the
// column carries the design load, MEd = M0 + NEd v. A run stopped by a
// nominal method's error still runs the general method, which says why
// it gives no moment: the column has no bars.
TEST(UruchomPlik, GeneralMethodOfTheWorkedExample)
{
    const QJsonObject o =
        uruchom_plik(dane("przyklad_usztywniony.txt"), jezyk_polski);
    const QJsonObject mo = o["metoda_ogolna"].toObject();
    // 22 + 78,75 = 100,75 kNm, the braced end moment plus NEd ei.
    EXPECT_NEAR(mo["M0"].toDouble(), 100.75, 1e-9);
    EXPECT_GE(mo["gamma_u"].toDouble(), 1);
    EXPECT_GT(mo["M2"].toDouble(), 0);
    EXPECT_NEAR(mo["MEd"].toDouble(), mo["M0"].toDouble() + mo["M2"].toDouble(),
                1e-9);
    // NEd is 3000 kN (78,75 / 0,02625), so M2 = NEd·v is 3000 times the deflection.
    EXPECT_NEAR(mo["M2"].toDouble(), 3000 * mo["v"].toDouble(), 1e-9);

    const QJsonObject b =
        uruchom_plik(dane("bez_zbrojenia_nieusztywniony.txt"), jezyk_polski);
    // The run's verdict is the nominal method's error, yet the general method still gives its
    // object with its own reason.
    EXPECT_EQ(b["rodzaj"], "blad");
    const QJsonObject bmo = b["metoda_ogolna"].toObject();
    EXPECT_EQ(bmo["komunikat"],
              "metoda ogólna: przekrój bez zbrojenia (As = 0)");
}

}  // namespace
}  // namespace kolvan
