#include "cli/polecenie.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <regex>
#include <sstream>
#include <string>

#include "cli/argumenty.h"
#include "pomoc.h"

namespace kolvan {
namespace {

using test::wykonaj;
using test::Wynik;

TEST(WykonajPolecenie, OutputOfEveryFixtureMatchesItsGoldenFile)
{
    const struct {
        QStringList opcje;
        const char* wzorzec;
    } przypadki[] = {
        {{}, "wszystkie_pl.txt"},
        {{"--lang", "en"}, "wszystkie_en.txt"},
        {{"--json"}, "wszystkie.jsonl"},
    };
    const test::WFolderzeDanych w_folderze;
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.wzorzec);
        const Wynik w = wykonaj(p.opcje + test::wszystkie_pliki());
        EXPECT_EQ(w.wyjscie, test::oczekiwane(p.wzorzec));
        EXPECT_EQ(w.bledy, "");
        EXPECT_EQ(w.kod, kod_bez_momentow);
    }
}

// The golden output without the general method: in JSON its object, in
// text the block from its heading to the next heading or the blank line.
std::string bez_metody_ogolnej(const std::string& wyjscie,
                               const std::string& naglowek)
{
    if (naglowek.empty()) {
        return std::regex_replace(
            wyjscie, std::regex(R"(,"metoda_ogolna":\{[^{}]*\})"), "");
    }
    std::istringstream wiersze(wyjscie);
    std::string wynik;
    bool w_bloku = false;
    for (std::string w; std::getline(wiersze, w);) {
        if (w == naglowek) {
            w_bloku = true;
        } else if (w_bloku && (w.empty() || w == "Nośność przekroju" ||
                               w == "Section resistance")) {
            w_bloku = false;
        }
        if (!w_bloku) {
            wynik += w + "\n";
        }
    }
    return wynik;
}

TEST(WykonajPolecenie, WithoutTheGeneralMethodOnlyItIsLeftOut)
{
    const struct {
        QStringList opcje;
        const char* wzorzec;
        std::string naglowek;  // of the general method's lines; "" JSON
    } przypadki[] = {
        {{}, "wszystkie_pl.txt", "Metoda ogólna"},
        {{"--lang", "en"}, "wszystkie_en.txt", "General method"},
        {{"--json"}, "wszystkie.jsonl", ""},
    };
    const test::WFolderzeDanych w_folderze;
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.wzorzec);
        const std::string pelne = test::oczekiwane(p.wzorzec);
        const std::string oczekiwane = bez_metody_ogolnej(pelne, p.naglowek);
        ASSERT_NE(oczekiwane, pelne);  // the fixtures have the method
        const Wynik w = wykonaj(p.opcje + QStringList{"--bez-metody-ogolnej"} +
                                test::wszystkie_pliki());
        EXPECT_EQ(w.wyjscie, oczekiwane);
        EXPECT_EQ(w.wyjscie.find("metoda_ogolna"), std::string::npos);
        EXPECT_EQ(w.wyjscie.find("γu"), std::string::npos);
        EXPECT_EQ(w.bledy, "");
        EXPECT_EQ(w.kod, kod_bez_momentow);
    }
}

TEST(WykonajPolecenie, ExitStatusSaysWhetherEveryFileHasMoments)
{
    const std::string uzycie = tekst_uzycia();
    const struct {
        QStringList argumenty;
        int kod;
        std::string poczatek_wyjscia;
        std::string poczatek_bledow;
    } przypadki[] = {
        {{"okno_startowe.txt", "przyklad_nieusztywniony.txt"},
         kod_z_momentami,
         "okno_startowe.txt\n",
         ""},
        // A file that cannot be opened does not stop the run.
        {{test::brak_pliku, "okno_startowe.txt"},
         kod_bez_momentow,
         std::string(test::brak_pliku) +
             "\nPodczas działania programu wystąpił błąd: \nNie można "
             "odczytać pliku 'brak_pliku.txt': Nie ma takiego pliku ani "
             "katalogu\n\nokno_startowe.txt\n",
         ""},
        {{"--json", "okno_startowe.txt", "odrzucone_momenty.txt"},
         kod_bez_momentow,
         "{\"MEd1_I\":",
         ""},
        {{"--help"}, kod_z_momentami, tekst_pomocy(), ""},
        {{"--version"}, kod_z_momentami, "kolvan-cli " KOLVAN_WERSJA "\n", ""},
        {{}, kod_bledu_uzycia, "", "kolvan-cli: no input file\n" + uzycie},
        {{"--lang", "de", "okno_startowe.txt"},
         kod_bledu_uzycia,
         "",
         "kolvan-cli: unknown language 'de' (pl or en)\n" + uzycie},
        {{"okno_startowe.txt", "--bogus"},
         kod_bledu_uzycia,
         "",
         "kolvan-cli: unknown option '--bogus'\n" + uzycie},
        {{"--raport", "r.pdf", "okno_startowe.txt", "odrzucone_momenty.txt"},
         kod_bledu_uzycia,
         "",
         "kolvan-cli: option '--raport' takes exactly one FILE\n" + uzycie},
        // The report needs the GUI module, which the program creates for
        // --raport; called without it, the command says so (and the folder
        // named does not exist, so nothing could be written anyway).
        {{"--raport", "brak/r.pdf", "okno_startowe.txt"},
         kod_bez_momentow,
         "okno_startowe.txt\n",
         "kolvan-cli: The report needs a QGuiApplication\n"},
    };
    const test::WFolderzeDanych w_folderze;
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.argumenty.join(' ').toStdString());
        const Wynik w = wykonaj(p.argumenty);
        EXPECT_EQ(w.kod, p.kod);
        EXPECT_EQ(w.wyjscie.substr(0, p.poczatek_wyjscia.size()),
                  p.poczatek_wyjscia);
        EXPECT_EQ(w.bledy.substr(0, p.poczatek_bledow.size()),
                  p.poczatek_bledow);
        EXPECT_EQ(w.wyjscie.empty(), p.poczatek_wyjscia.empty());
        EXPECT_EQ(w.bledy.empty(), p.poczatek_bledow.empty());
    }
}

// A file's content refused in the language of --lang, as the file that
// cannot be read; the heading of the program's error stays Polish.
TEST(WykonajPolecenie, AFileRefusedIsSaidInTheLanguage)
{
    const test::WFolderzeDanych w_folderze;
    const std::string naglowek =
        "dlugi_tekst.txt\nPodczas działania programu wystąpił błąd: \n";
    const struct {
        QStringList opcje;
        std::string wyjscie;
    } przypadki[] = {
        {{}, naglowek + "Tekst w wierszu 5 jest dłuższy niż 1000 znaków\n"},
        {{"--lang", "en"},
         naglowek + "The text in line 5 is longer than 1000 characters\n"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opcje.join(' ').toStdString());
        const Wynik w = wykonaj(p.opcje + QStringList{"dlugi_tekst.txt"});
        EXPECT_EQ(w.kod, kod_bez_momentow);
        EXPECT_EQ(w.wyjscie, p.wyjscie);
    }
}

// A section of 1e-70 m: what no column gives (λ about 1e71, φ about 1e22)
// is written with an exponent, in text and in JSON, never as a row of
// dozens of digits.
TEST(WykonajPolecenie, ValuesFarBeyondAnyColumnAreWrittenWithAnExponent)
{
    const test::WFolderzeDanych w_folderze;
    const Wynik tekst =
        wykonaj(QStringList{"--pelzanie", "50/28/N", "mikro_przekroj.txt"});
    EXPECT_NE(tekst.wyjscie.find("\nλ = 1,02e+71  > λlim = 0,00\n"),
              std::string::npos)
        << tekst.wyjscie;
    EXPECT_NE(tekst.wyjscie.find("\nφ(∞,t0) = φ0 = 9,282e+22  ("),
              std::string::npos);
    EXPECT_FALSE(std::regex_search(tekst.wyjscie, std::regex("[0-9]{16}")))
        << tekst.wyjscie;

    const Wynik json = wykonaj(QStringList{"--json", "--krzywa", "--pelzanie",
                                           "50/28/N", "mikro_przekroj.txt"});
    EXPECT_NE(json.wyjscie.find("\"lambda\":1.0234845681088819e+71,"),
              std::string::npos);
    EXPECT_NE(json.wyjscie.find("\"phi\":9.28"), std::string::npos);
    // The longest a real needs: "-2.2250738585072014e-308".
    const std::regex liczba(R"(-?[0-9]+(\.[0-9]+)?([eE][-+]?[0-9]+)?)");
    for (auto l = std::sregex_iterator(json.wyjscie.begin(), json.wyjscie.end(),
                                       liczba);
         l != std::sregex_iterator(); ++l) {
        EXPECT_LE(l->length(), 24) << l->str();
    }
}

// The program itself: no display, no Qt platform, JSON Lines on stdout.
TEST(KolvanCli, RunsWithoutADisplay)
{
    const Wynik w = test::uruchom_program(
        {"--json", "--lang", "en", test::dane("okno_startowe.txt"),
         test::dane("bez_zbrojenia_nieusztywniony.txt")});
    EXPECT_EQ(w.kod, kod_bez_momentow);
    EXPECT_EQ(w.bledy, "");

    const QList<QByteArray> wiersze =
        QByteArray::fromStdString(w.wyjscie).split('\n');
    ASSERT_EQ(wiersze.size(), 3);  // two objects, each ended by a line end
    EXPECT_EQ(wiersze[2], QByteArray());
    EXPECT_EQ(QJsonDocument::fromJson(wiersze[0])["rodzaj"].toString(),
              QStringLiteral("niesmukly"));
    EXPECT_EQ(QJsonDocument::fromJson(wiersze[1])["komunikat"].toString(),
              QStringLiteral("error: ro < 0,002, change data"));
}

// The program with --raport: the GUI module on the offscreen platform, so
// no display is needed; the file's output as usual and the report beside.
TEST(KolvanCli, WritesTheReportWithoutADisplay)
{
    QTemporaryDir katalog;
    ASSERT_TRUE(katalog.isValid());
    const std::string wyjscie_pl =
        wykonaj({test::dane("przyklad_usztywniony.txt")}).wyjscie;
    const std::string wyjscie_en =
        wykonaj({"--lang", "en", test::dane("przyklad_usztywniony.txt")})
            .wyjscie;
    const std::string wyjscie_bez_mo =
        wykonaj({"--lang", "en", "--bez-metody-ogolnej",
                 test::dane("przyklad_usztywniony.txt")})
            .wyjscie;
    const struct {
        QStringList opcje;
        QString raport;
        int kod;
        const std::string& wyjscie;
        const char* poczatek_bledow;
        const char* poczatek_raportu;  // nullptr: no report written
        const char* w_raporcie;
    } przypadki[] = {
        {{}, "r.pdf", kod_z_momentami, wyjscie_pl, "", "%PDF-1.", ""},
        {{"--lang", "en"},
         "r.html",
         kod_z_momentami,
         wyjscie_en,
         "",
         "<!DOCTYPE html>",
         "Column slenderness report"},
        // The output leaves the general method out, the report keeps it.
        {{"--lang", "en", "--bez-metody-ogolnej"},
         "bez.html",
         kod_z_momentami,
         wyjscie_bez_mo,
         "",
         "<!DOCTYPE html>",
         "Pin-ended model column"},
        {{},
         "brak/r.pdf",
         kod_bez_momentow,
         wyjscie_pl,
         "kolvan-cli: Nie można zapisać raportu '",
         nullptr,
         ""},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.raport.toStdString());
        const QString raport = katalog.filePath(p.raport);
        const Wynik w = test::uruchom_program(
            p.opcje + QStringList{"--raport", raport,
                                  test::dane("przyklad_usztywniony.txt")});
        EXPECT_EQ(w.kod, p.kod);
        EXPECT_EQ(w.wyjscie, p.wyjscie);
        const std::string& bledy = w.bledy;
        EXPECT_EQ(bledy.substr(0, std::string(p.poczatek_bledow).size()),
                  p.poczatek_bledow);
        EXPECT_EQ(bledy.empty(), std::string(p.poczatek_bledow).empty());

        QFile plik(raport);
        ASSERT_EQ(plik.exists(), p.poczatek_raportu != nullptr);
        if (p.poczatek_raportu != nullptr) {
            ASSERT_TRUE(plik.open(QIODevice::ReadOnly));
            const QByteArray tresc = plik.readAll();
            EXPECT_TRUE(tresc.startsWith(p.poczatek_raportu));
            EXPECT_TRUE(tresc.contains(p.w_raporcie));
        }
    }
}

}  // namespace
}  // namespace kolvan
