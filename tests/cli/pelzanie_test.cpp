/*
 * Tests the `--pelzanie` option from argument parsing through to the printed result.
 * `czytaj_argumenty` turns the value `RH/T0/KLASA[/U]` into the command's creep fields or into a
 * usage error. `wykonaj` then runs the whole command, in the fixture folder, on saved data files.
 * The creep block is checked as the last text of a file's output, as keys of the JSON object
 * `"pelzanie"`, and as the message that takes the place of the steps when the section has no area.
 */
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <sstream>

#include "cli/argumenty.h"
#include "cli/pelzanie_cli.h"
#include "cli/polecenie.h"
#include "pomoc.h"

namespace kolvan {
namespace {

using test::wykonaj;
using test::Wynik;

TEST(CzytajPelzanie, ValuesInTheProgramsOwnSyntax)
{
    // Each case gives the argument list, and the fields it must parse to. An empty `u` means no
    // fourth field was given.
    const struct {
        QStringList argumenty;
        double RH, t0;
        TKlasaCementu klasa;
        std::optional<double> u;
    } przypadki[] = {
        {{"--pelzanie", "50/28/N", "a"}, 50, 28, TKlasaCementu::N, {}},
        {{"--pelzanie=65/7,5/R/1,4", "a"}, 65, 7.5, TKlasaCementu::R, 1.4},
        {{"a", "--pelzanie", " 100 /0,5/S/ 2e0"},
         100,
         0.5,
         TKlasaCementu::S,
         2.0},
        // The upper ends of the intervals.
        {{"--pelzanie", "0/36500/N/1000", "a"},
         0,
         36500,
         TKlasaCementu::N,
         1000.0},
    };
    // The cases show the option before or after the file, joined by `=` or as the next argument.
    // Spaces around a number are accepted, and so are a decimal comma and an exponent.
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.argumenty.join(' ').toStdString());
        const TPolecenie polecenie = czytaj_argumenty(p.argumenty);
        ASSERT_EQ(polecenie.rodzaj, TPolecenie::Rodzaj::obliczenia)
            << polecenie.blad;
        ASSERT_TRUE(polecenie.pelzanie.has_value());
        // These are exact comparisons: "7,5" must read as the same double as the literal 7.5, and
        // "1,4" as 1.4.
        EXPECT_EQ(polecenie.pelzanie->RH, p.RH);
        EXPECT_EQ(polecenie.pelzanie->t0, p.t0);
        EXPECT_EQ(polecenie.pelzanie->klasa, p.klasa);
        EXPECT_EQ(polecenie.pelzanie->u, p.u);
        EXPECT_EQ(polecenie.pliki, QStringList{"a"});
    }
}

TEST(CzytajPelzanie, WrongValuesAreUsageErrors)
{
    const struct {
        QString wartosc;
        const char* blad;
    } przypadki[] = {
        {"50/28", "option '--pelzanie' takes RH/T0/KLASA[/U], not '50/28'"},
        {"50/28/N/1/2",
         "option '--pelzanie' takes RH/T0/KLASA[/U], not '50/28/N/1/2'"},
        {"50.5/28/N", "--pelzanie: RH '50.5' is not a number (decimal comma)"},
        {"50/abc/N", "--pelzanie: T0 'abc' is not a number (decimal comma)"},
        {"50/28/n", "--pelzanie: KLASA 'n' is not one of S, N, R"},
        {"50/28/N/", "--pelzanie: U '' is not a number (decimal comma)"},
        // Outside its interval, beyond the range of a real too: the text
        // and the interval.
        {"100,1/28/N",
         "--pelzanie: RH '100,1': relative humidity RH must lie in [0; 100] "
         "%"},
        {"50/0/N",
         "--pelzanie: T0 '0': age of concrete at loading t0 must lie in "
         "(0; 36500] days"},
        {"50/1e300/R",
         "--pelzanie: T0 '1e300': age of concrete at loading t0 must lie in "
         "(0; 36500] days"},
        {"50/1e309/N",
         "--pelzanie: T0 '1e309': age of concrete at loading t0 must lie in "
         "(0; 36500] days"},
        {"50/28/R/0",
         "--pelzanie: U '0': perimeter exposed to drying u must lie in "
         "(0; 1000] m"},
        {"50/28/N/1e999",
         "--pelzanie: U '1e999': perimeter exposed to drying u must lie in "
         "(0; 1000] m"},
        {"-1e999/abc/N",
         "--pelzanie: RH '-1e999': relative humidity RH must lie in [0; "
         "100] %"},
    };
    // The fields are checked in order, and the first bad one is the error reported.
    // `"-1e999/abc/N"` names RH's interval, not T0's "abc". A value that overflows a double, like
    // "1e309", is reported with its own text and the interval, not as "not a number". A trailing
    // slash gives an empty U. A lower-case class letter is refused.
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.wartosc.toStdString());
        const TPolecenie polecenie =
            czytaj_argumenty({"--pelzanie", p.wartosc, "a"});
        EXPECT_EQ(polecenie.rodzaj, TPolecenie::Rodzaj::blad);
        EXPECT_EQ(polecenie.blad, p.blad);
    }
    // The option as the last argument has no value to take.
    EXPECT_EQ(czytaj_argumenty(QStringList{"a", "--pelzanie"}).blad,
              "option '--pelzanie' needs a value: RH/T0/KLASA[/U]");
}

// The start-up rectangle 0,4 x 0,6 m, fck 50: u = 2 m, h0 = 240 mm,
// φ(∞,28) = 1,524 for RH 50 and cement N (hand values in the core's tests).
TEST(WykonajPolecenie, CreepStepsFollowTheFilesOutput)
{
    // Switches to the fixture folder so the bare file name works and is printed as given; the old
    // folder comes back at scope end.
    const test::WFolderzeDanych w_folderze;
    const Wynik w = wykonaj(QStringList{"--lang", "en", "--pelzanie", "50/28/N",
                                        "okno_startowe.txt"});
    EXPECT_EQ(w.kod, kod_z_momentami);
    EXPECT_EQ(w.bledy, "");
    // Numbers keep the decimal comma under `--lang en`, and a non-breaking space joins each value
    // to its unit. For cement N, α = 0, so t0 stays 28.
    const std::string oczekiwane =
        "Creep coefficient, EN 1992-1-1 Annex B\n"
        "Ac = 0,2400\u00A0m², Rectangle\n"
        "u = 2,000\u00A0m, whole perimeter of the section  (B.1 (1))\n"
        "h0 = 2·Ac/u = 2·0,2400/2,000 m = 240,0\u00A0mm  (B.1 (1), (B.6))\n"
        "fcm = fck + 8 = 50,0 + 8 = 58,0\u00A0MPa  (Tab. 3.1)\n"
        "α1 = (35/fcm)^0,7 = (35/58,0)^0,7 = 0,702  (B.1 (1), (B.8c))\n"
        "α2 = (35/fcm)^0,2 = (35/58,0)^0,2 = 0,904  (B.1 (1), (B.8c))\n"
        "α3 = (35/fcm)^0,5 = (35/58,0)^0,5 = 0,777, enters βH only  "
        "(B.1 (1), (B.8c))\n"
        "φRH = [1 + (1 − RH/100)/(0,1·∛h0)·α1]·α2 = "
        "[1 + (1 − 50,0/100)/(0,1·∛240,0)·0,702]·0,904 = 1,415  "
        "(B.1 (1), (B.3b))\n"
        "β(fcm) = 16,8/√fcm = 16,8/√58,0 = 2,206  (B.1 (1), (B.4))\n"
        "t0 = t0,T·(9/(2 + t0,T^1,2) + 1)^α ≥ 0,5 = "
        "28,00·(9/(2 + 28,00^1,2) + 1)^0 = 28,00\u00A0days, cement N, α = 0  "
        "(B.1 (2), (B.9))\n"
        "β(t0) = 1/(0,1 + t0^0,20) = 1/(0,1 + 28,00^0,20) = 0,488  "
        "(B.1 (1), (B.5))\n"
        "φ0 = φRH·β(fcm)·β(t0) = 1,415·2,206·0,488 = 1,524  "
        "(B.1 (1), (B.2))\n"
        "φ(∞,t0) = φ0 = 1,524  (B.1 (1), (B.1), βc(∞,t0) = 1)\n";
    // Without this guard the size subtraction could wrap and make `substr` throw; it also requires
    // some output before the creep block.
    ASSERT_GT(w.wyjscie.size(), oczekiwane.size());
    EXPECT_EQ(w.wyjscie.substr(w.wyjscie.size() - oczekiwane.size()),
              oczekiwane);
    // 18 is the length of "okno_startowe.txt" plus its line end.
    EXPECT_EQ(w.wyjscie.substr(0, 18), "okno_startowe.txt\n");
}

TEST(WykonajPolecenie, CreepObjectHasExactlyItsKeys)
{
    const test::WFolderzeDanych w_folderze;
    const Wynik w = wykonaj(
        QStringList{"--json", "--pelzanie", "50/28/N", "okno_startowe.txt",
                    "zerowa_szerokosc.txt", test::brak_pliku});
    EXPECT_EQ(w.kod, kod_bez_momentow);
    // The output is JSON Lines, one object per file, so each line is parsed on its own.
    std::istringstream wiersze(w.wyjscie);
    std::string wiersz;
    std::vector<QJsonObject> obiekty;
    while (std::getline(wiersze, wiersz)) {
        obiekty.push_back(
            QJsonDocument::fromJson(QByteArray::fromStdString(wiersz))
                .object());
    }
    // The missing file still gets its own line, which makes three.
    ASSERT_EQ(obiekty.size(), 3u);

    const QJsonObject p = obiekty[0].value("pelzanie").toObject();
    // `QJsonObject::keys()` returns the keys sorted, so this pins exactly these keys and no
    // others.
    EXPECT_EQ(p.keys(),
              (QStringList{"alfa1", "alfa2", "alfa3", "beta_fcm", "beta_t0",
                           "fcm", "h0", "phi", "phi_RH", "t0_skor", "u"}));
    EXPECT_DOUBLE_EQ(p.value("u").toDouble(), 2.0);
    // h0 = 2·0,24/2 m = 0,24 m = 240 mm. The tolerance allows for rounding in the division and the
    // unit change.
    EXPECT_NEAR(p.value("h0").toDouble(), 240.0, 1e-12);
    EXPECT_EQ(p.value("fcm").toDouble(), 58.0);
    EXPECT_EQ(p.value("t0_skor").toDouble(), 28.0);
    // The hand value is known to six decimals, hence the 5e-7 tolerance.
    EXPECT_NEAR(p.value("phi").toDouble(), 1.524211, 5e-7);
    EXPECT_TRUE(obiekty[0].contains("wlasnosci"));

    // bd1 = 0: refused, naming the field.
    EXPECT_EQ(obiekty[1].value("pelzanie").toObject(),
              (QJsonObject{{"komunikat",
                            "Pole „b [m]”: „0” leży poza przedziałem (0; "
                            "20]. Wpisz liczbę z tego przedziału."}}));
    // A file that was not loaded has no section.
    EXPECT_FALSE(obiekty[2].contains("pelzanie"));
}

TEST(WykonajPolecenie, SectionWithoutAreaSaysSoInPlaceOfTheSteps)
{
    const test::WFolderzeDanych w_folderze;
    // Without `--lang`, the heading and the message come out in Polish.
    const Wynik w =
        wykonaj(QStringList{"--pelzanie", "50/28/N", "zerowa_szerokosc.txt"});
    EXPECT_EQ(w.kod, kod_bez_momentow);
    const std::string koniec =
        "Współczynnik pełzania, EN 1992-1-1 załącznik B\n"
        "Pole „b [m]”: „0” leży poza przedziałem (0; 20]. Wpisz liczbę z "
        "tego przedziału.\n";
    // For this section the field's refusal takes the place of the creep steps and ends the output.
    EXPECT_EQ(w.wyjscie.substr(w.wyjscie.size() - koniec.size()), koniec);
}

}  // namespace
}  // namespace kolvan
