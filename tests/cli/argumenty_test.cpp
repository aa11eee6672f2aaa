/*
 * Checks czytaj_argumenty, which turns the words of a command line into a TPolecenie. That result
 * holds a kind (calculation, help, version or error), a language, the json, report and
 * bez_metody_ogolnej settings, the input files and any error text. Each table row passes one word
 * list and compares the chosen fields, with SCOPED_TRACE naming the failing line. The three tests
 * cover the normal reading, the report option, and the words that end the reading early or turn it
 * into an error.
 */
#include "cli/argumenty.h"

#include <gtest/gtest.h>

namespace kolvan {
namespace {

using Rodzaj = TPolecenie::Rodzaj;

// Options and files may be mixed in any order. A later "--lang" overrides an earlier one, and
// "--lang en" and "--lang=en" are equivalent. After "--" every word is a file. A repeated file is
// kept twice. Without options the language is Polish and json is off.
TEST(CzytajArgumenty, OptionsAndFilesAreReadInAnyOrder)
{
    const struct {
        QStringList argumenty;
        TJezyk jezyk;
        bool json;
        QStringList pliki;
        bool bez_metody_ogolnej = false;
    } przypadki[] = {
        {{"a.txt"}, jezyk_polski, false, {"a.txt"}},
        {{"--json", "--lang", "en", "a", "b"},
         jezyk_angielski,
         true,
         {"a", "b"}},
        {{"a", "--lang=en", "b", "--json"}, jezyk_angielski, true, {"a", "b"}},
        {{"--lang", "en", "a", "--lang", "pl"}, jezyk_polski, false, {"a"}},
        {{"-", "--", "--json", "-h"},
         jezyk_polski,
         false,
         {"-", "--json", "-h"}},
        {{"a", "a"}, jezyk_polski, false, {"a", "a"}},
        {{"a", "--bez-metody-ogolnej", "--json"},
         jezyk_polski,
         true,
         {"a"},
         true},
        {{"--", "--bez-metody-ogolnej"},
         jezyk_polski,
         false,
         {"--bez-metody-ogolnej"}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.argumenty.join(' ').toStdString());
        const TPolecenie polecenie = czytaj_argumenty(p.argumenty);
        // The error text is printed with the failure, so an unexpected kind shows why the reading
        // failed.
        EXPECT_EQ(polecenie.rodzaj, Rodzaj::obliczenia) << polecenie.blad;
        EXPECT_EQ(polecenie.jezyk, p.jezyk);
        EXPECT_EQ(polecenie.json, p.json);
        EXPECT_EQ(polecenie.pliki, p.pliki);
        EXPECT_EQ(polecenie.bez_metody_ogolnej, p.bez_metody_ogolnej);
    }
}

// The last "--raport" wins. The next word is taken as the path even when it looks like an option.
// An empty value after "=" is an error. Exactly one input file must remain, and with none the
// error is "no input file".
TEST(CzytajArgumenty, ReportOptionTakesTheOutputAndExactlyOneFile)
{
    const struct {
        QStringList argumenty;
        Rodzaj rodzaj;
        QString raport;
        const char* blad;
    } przypadki[] = {
        {{"--raport", "r.pdf", "a"}, Rodzaj::obliczenia, "r.pdf", ""},
        {{"a", "--raport=r.html", "--json"}, Rodzaj::obliczenia, "r.html", ""},
        {{"--raport", "r.pdf", "--raport", "s.pdf", "a"},
         Rodzaj::obliczenia,
         "s.pdf",
         ""},
        // The value is taken whatever it looks like.
        {{"--raport", "--json", "a"}, Rodzaj::obliczenia, "--json", ""},
        {{"a"}, Rodzaj::obliczenia, "", ""},
        {{"a", "--raport"},
         Rodzaj::blad,
         "",
         "option '--raport' needs a value: the report file"},
        {{"--raport=", "a"},
         Rodzaj::blad,
         "",
         "option '--raport' needs a value: the report file"},
        {{"--raport", "r.pdf", "a", "b"},
         Rodzaj::blad,
         "",
         "option '--raport' takes exactly one FILE"},
        {{"--raport", "r.pdf"}, Rodzaj::blad, "", "no input file"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.argumenty.join(' ').toStdString());
        const TPolecenie polecenie = czytaj_argumenty(p.argumenty);
        EXPECT_EQ(polecenie.rodzaj, p.rodzaj);
        EXPECT_EQ(polecenie.blad, p.blad);
        // Only rows that succeed are checked for the report path and files, and every one of them
        // has the single file "a".
        if (p.rodzaj == Rodzaj::obliczenia) {
            EXPECT_EQ(polecenie.raport, p.raport);
            EXPECT_EQ(polecenie.pliki, QStringList{"a"});
        }
    }
}

// Help or version after valid words wins over later unknown options, but an unknown option before
// them is an error. Language values and option names are case-sensitive. The "--krzywa" rule is
// checked only after all words are read, so a later "--json" satisfies it, and a help request
// overrides it.
TEST(CzytajArgumenty, HelpVersionAndMistakesStopTheReading)
{
    const struct {
        QStringList argumenty;
        Rodzaj rodzaj;
        const char* blad;
    } przypadki[] = {
        {{"--help"}, Rodzaj::pomoc, ""},
        {{"a", "-h", "--bogus"}, Rodzaj::pomoc, ""},
        {{"--version", "a"}, Rodzaj::wersja, ""},
        {{}, Rodzaj::blad, "no input file"},
        {{"--json", "--lang", "en"}, Rodzaj::blad, "no input file"},
        {{"a", "--lang"},
         Rodzaj::blad,
         "option '--lang' needs a value: pl or en"},
        {{"--lang", "EN", "a"},
         Rodzaj::blad,
         "unknown language 'EN' (pl or en)"},
        {{"--lang=", "a"}, Rodzaj::blad, "unknown language '' (pl or en)"},
        {{"-x", "a", "--help"}, Rodzaj::blad, "unknown option '-x'"},
        {{"a", "--JSON"}, Rodzaj::blad, "unknown option '--JSON'"},
        // The diagram is only written into the JSON, whatever the order.
        {{"--krzywa", "a"}, Rodzaj::blad, "option '--krzywa' needs --json"},
        {{"--krzywa", "a", "--json"}, Rodzaj::obliczenia, ""},
        {{"--krzywa", "--help"}, Rodzaj::pomoc, ""},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.argumenty.join(' ').toStdString());
        const TPolecenie polecenie = czytaj_argumenty(p.argumenty);
        EXPECT_EQ(polecenie.rodzaj, p.rodzaj);
        EXPECT_EQ(polecenie.blad, p.blad);
    }
}

}  // namespace
}  // namespace kolvan
