// The manual pages against the programs (man/). The English options come
// from --help through help2man; the Polish pages and the English synopsis
// of kolvan-cli are written by hand and must name the options the programs
// have, and the data file's layout must list the fields in the order the
// file holds them.

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/argumenty_okna.h"
#include "cli/argumenty.h"
#include "datafile/uklad_pliku.h"
#include "pola/pola_wejscia.h"

namespace kolvan {
namespace {

using TOpcje = std::set<std::string>;

std::vector<std::string> wiersze(const std::string& tekst)
{
    std::vector<std::string> w;
    std::istringstream strumien(tekst);
    for (std::string wiersz; std::getline(strumien, wiersz);) {
        w.push_back(wiersz);
    }
    return w;
}

// A page's lines as text: "\-" a hyphen, font changes (\fB) left out.
std::vector<std::string> strona(const std::string& nazwa)
{
    std::ifstream plik(std::string(KOLVAN_PODRECZNIK "/") + nazwa);
    EXPECT_TRUE(plik) << nazwa;
    std::ostringstream tekst;
    tekst << plik.rdbuf();
    std::string s = std::regex_replace(tekst.str(), std::regex(R"(\\-)"), "-");
    s = std::regex_replace(s, std::regex(R"(\\f[BIRP])"), "");
    return wiersze(s);
}

// The options a line names: "-h", "--lang", "--".
TOpcje opcje_wiersza(const std::string& wiersz)
{
    static const std::regex opcja(
        R"((?:^|[\s"\[|])(--?[a-z][a-z-]*|--)(?=$|[\s"\],=|]))");
    TOpcje o;
    for (std::sregex_iterator i(wiersz.begin(), wiersz.end(), opcja), koniec;
         i != koniec; ++i) {
        o.insert((*i)[1]);
    }
    return o;
}

// The options of a help: its lines "  -h, --help    text",
// "  --lang pl|en  text", each name before the text.
TOpcje opcje_pomocy(const std::string& pomoc)
{
    TOpcje o;
    for (const std::string& w : wiersze(pomoc)) {
        if (w.starts_with("  -")) {
            const std::string nazwy = w.substr(0, w.find("  ", 2));
            for (const std::string& n : opcje_wiersza(nazwy)) {
                o.insert(n);
            }
        }
    }
    return o;
}

// Whether a line starts a section: ".SH NAME" in a page, "[NAME]" or
// "[=NAME]" in a help2man include.
bool naglowek(const std::string& wiersz)
{
    static const std::regex h2m(R"(\[[<=>]?[A-Z ]+\])");
    return wiersz.starts_with(".SH") || std::regex_match(wiersz, h2m);
}

// The section of a page that starts with the line `od`, up to the next.
std::vector<std::string> czesc(const std::vector<std::string>& strona,
                               const std::string& od)
{
    std::vector<std::string> c;
    bool w_czesci = false;
    for (const std::string& w : strona) {
        if (w_czesci && naglowek(w)) {
            break;
        }
        if (w_czesci) {
            c.push_back(w);
        }
        w_czesci = w_czesci || w == od;
    }
    EXPECT_FALSE(c.empty()) << "no section " << od;
    return c;
}

// The options named in the tags (the line after .TP) of a part.
TOpcje opcje_znacznikow(const std::vector<std::string>& linie)
{
    TOpcje o;
    for (std::size_t i = 0; i + 1 < linie.size(); ++i) {
        if (linie[i].starts_with(".TP")) {
            o.merge(opcje_wiersza(linie[i + 1]));
        }
    }
    return o;
}

TOpcje opcje_czesci(const std::vector<std::string>& linie)
{
    TOpcje o;
    for (const std::string& w : linie) {
        o.merge(opcje_wiersza(w));
    }
    return o;
}

struct TProgramStrony {
    const TProgram& program;
    const char* polska;  // the Polish page
};

const TProgramStrony programy[] = {{program_okna, "pl/kolvan.1.in"},
                                   {program_cli, "pl/kolvan-cli.1.in"}};

TEST(Podrecznik, PolishPagesDescribeExactlyTheOptionsOfTheHelp)
{
    for (const TProgramStrony& p : programy) {
        SCOPED_TRACE(p.polska);
        const TOpcje pomocy = opcje_pomocy(p.program.pomoc());
        ASSERT_TRUE(pomocy.contains("--help"));
        EXPECT_EQ(opcje_znacznikow(czesc(strona(p.polska), ".SH OPCJE")),
                  pomocy);
    }
}

// Every option of the usage line, and none the program has not.
TEST(Podrecznik, SynopsesNameTheOptionsOfTheUsage)
{
    struct {
        const TProgram& program;
        const char* strona;
        const char* sekcja;
    } const przypadki[] = {
        {program_okna, "pl/kolvan.1.in", ".SH SKŁADNIA"},
        {program_cli, "pl/kolvan-cli.1.in", ".SH SKŁADNIA"},
        {program_cli, "en/kolvan-cli.h2m.in", "[SYNOPSIS]"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.strona);
        const TOpcje skladni = opcje_czesci(czesc(strona(p.strona), p.sekcja));
        const TOpcje pomocy = opcje_pomocy(p.program.pomoc());
        for (const std::string& o : opcje_wiersza(p.program.uzycie())) {
            EXPECT_TRUE(skladni.contains(o)) << o << " missing";
        }
        for (const std::string& o : skladni) {
            EXPECT_TRUE(pomocy.contains(o)) << o << " is no option";
        }
    }
}

// Lines 5 to 25 in both languages: ".TP", ".B <line>", then the text,
// which starts with the field's caption in the window of that language.
TEST(Podrecznik, DataFileLinesAreTheFieldsInTheFileOrder)
{
    const struct {
        const char* strona;
        TJezyk jezyk;
    } przypadki[] = {{"en/plik_danych.man", jezyk_angielski},
                     {"pl/plik_danych.man", jezyk_polski}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.strona);
        const std::vector<std::string> s = strona(p.strona);
        const auto opis_wiersza = [&](int numer) {
            for (std::size_t i = 0; i + 2 < s.size(); ++i) {
                if (s[i].starts_with(".TP") &&
                    s[i + 1] == ".B " + std::to_string(numer)) {
                    return s[i + 2];
                }
            }
            return std::string("(line ") + std::to_string(numer) +
                   " not described)";
        };
        const int pierwszy = wiersz_licz_pret - int(pola_linii.size());
        for (std::size_t i = 0; i < pola_wejscia.size(); ++i) {
            const std::string podpis(pola_wejscia[i].podpis.tekst(p.jezyk));
            EXPECT_TRUE(
                opis_wiersza(pierwszy + int(i)).starts_with(podpis + ","))
                << "line " << pierwszy + int(i) << ": " << podpis << " / "
                << opis_wiersza(pierwszy + int(i));
        }
    }
}

}  // namespace
}  // namespace kolvan
