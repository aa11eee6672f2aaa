#pragma once

// Inputs and checks shared by the data file tests.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "analysis/bledy.h"
#include "datafile/kolumny_kombinacji.h"
#include "datafile/stan_wejscia.h"
#include "datafile/uklad_pliku.h"

namespace kolvan::test {

// The message of the Blad that the action raises; empty when it raises
// none. Any other exception fails the test.
template <typename F>
std::string komunikat_bledu(F&& dzialanie)
{
    try {
        dzialanie();
    } catch (const Blad& e) {
        return e.what();
    }
    return "";
}

inline QByteArray wzorzec(const char* nazwa)
{
    QFile plik(QStringLiteral(KOLVAN_DATAFILE_GOLDEN "/") +
               QString::fromUtf8(nazwa));
    EXPECT_TRUE(plik.open(QIODevice::ReadOnly)) << nazwa;
    return plik.readAll();
}

// The lines of the file written for the window as it opens.
inline std::vector<std::string> wiersze_startowe()
{
    return {"0",   "1",   "TRUE", "FALSE", "50",  "1,4", "0,4",
            "0,6", "0,2", "0,1",  "0,4",   "0,1", "0,3", "10",
            "30",  "0,1", "0,1",  "5",     "300", "0,7", "1,5",
            "0",   "435", "200",  "1",     "0",   "0",   "0"};
}

// The starting lines with line nr (1-based) replaced.
inline std::vector<std::string> startowe_z(int nr, const std::string& tekst)
{
    auto w = wiersze_startowe();
    w.at(static_cast<std::size_t>(nr - 1)) = tekst;
    return w;
}

// The lines joined, each followed by the line end.
inline QByteArray plik_z(const std::vector<std::string>& wiersze,
                         const char* koniec = "\r\n")
{
    QByteArray b;
    for (const auto& w : wiersze) {
        b += QByteArray::fromStdString(w);
        b += koniec;
    }
    return b;
}

// The input of golden/kolo_nieusztywniony.txt: a circle, unbraced, k1, k2
// given, transverse load, a text that is not a number, an empty text,
// blanks kept, Polish letters.
inline TStanWejscia stan_kola()
{
    TStanWejscia s;
    s.ksztalt = 3;
    s.usztywniony = false;
    TTekstyDanych& t = s.teksty;
    t.bez_obc_poprz = false;
    t.k1k2_podane = true;
    t.fck = "abc";
    t.wsp = "1,5";
    t.bd1 = "0,45";
    t.h = "0,7";
    t.bs = "0,25";
    t.t1 = "0,12";
    t.bd2 = "0,35";
    t.t2 = "0,15";
    t.r = "0,25";
    t.M01 = "-20";
    t.M02 = "40";
    t.Teta1_K1 = "0,45";
    t.Teta2_K2 = "0,6";
    t.L = "7,5";
    t.NEd = "1200";
    t.Md_Mc = "0,65";
    t.pelz = "2";
    t.M0e = "";
    t.fyd = "420";
    t.Es = "210";
    t.licz_pret = "3";
    t.prety[0] = {"0,15", "0", "3,14"};
    t.prety[1] = {"-0,15", "0", "3,14"};
    t.prety[2] = {"  0 ", "pręt", "Xąęłńóśźż"};
    return s;
}

// The input of golden/kolo_dwukierunkowe.txt (and its copy with LF line
// ends): that of stan_kola bent about both axes, every flag about y
// unlike its initial value, a text holding '=' and a Polish letter, an
// empty text.
inline TStanWejscia stan_kola_dwukierunkowa()
{
    TStanWejscia s = stan_kola();
    TTekstyDanych& t = s.teksty;
    t.dwukierunkowe = true;
    t.kierunek_y = {.M01 = "-15",
                    .M02 = "25,5",
                    .Teta1_K1 = "0,3",
                    .Teta2_K2 = "0,4",
                    .M0e = "Mą=12",
                    .Md_Mc = "",
                    .k1k2_podane = false,
                    .usztywniony = false,
                    .bez_obc_poprz = false};
    return s;
}

// A combination with the texts given by column, the others empty.
inline TKombinacja kombinacja(
    std::initializer_list<std::pair<TKolumna, std::string>> teksty)
{
    TKombinacja k;
    for (const auto& [kolumna, tekst] : teksty) {
        k.*kolumna_kombinacji(kolumna).tekst = tekst;
    }
    return k;
}

// The input of golden/kolo_kombinacje.txt: that of stan_kola with three
// combinations, Polish letters in their names, blanks kept, M0e typed in
// one of them, a text that is not a number.
inline TStanWejscia stan_kola_z_kombinacjami()
{
    using enum TKolumna;
    TStanWejscia s = stan_kola();
    s.teksty.kombinacje = {
        kombinacja(
            {{nazwa, "KG1 ciężar"}, {NEd, "1200"}, {M01, "-20"}, {M02, "40"}}),
        kombinacja({{nazwa, "KG2 wiatr ł"},
                    {NEd, "950,5"},
                    {M01, " 10 "},
                    {M02, "-35,25"},
                    {M0e, "12"}}),
        kombinacja({{nazwa, "K3 jak wpisano"}, {NEd, "abc"}}),
    };
    return s;
}

// The input of golden/kolo_dwukierunkowe_kombinacje.txt: that of
// stan_kola_dwukierunkowa with two combinations, M0Eqp / M0Ed about y
// typed in one of them.
inline TStanWejscia stan_kola_dwukierunkowa_z_kombinacjami()
{
    using enum TKolumna;
    TStanWejscia s = stan_kola_dwukierunkowa();
    s.teksty.kombinacje = {
        kombinacja({{nazwa, "Zestaw ą"},
                    {NEd, "1200"},
                    {M01, "-20"},
                    {M02, "40"},
                    {M01y, "-15"},
                    {M02y, "25,5"},
                    {Md_Mc_y, "0,5"}}),
        kombinacja(
            {{nazwa, "Zestaw 2"}, {NEd, "1300"}, {M01, "5"}, {M02, "10"}}),
    };
    return s;
}

inline void oczekuj_rownych_kombinacji(const std::vector<TKombinacja>& a,
                                       const std::vector<TKombinacja>& b)
{
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        SCOPED_TRACE("combination " + std::to_string(i + 1));
        for (const TKolumnaKombinacji& k : kolumny_kombinacji) {
            EXPECT_EQ(a[i].*k.tekst, b[i].*k.tekst) << k.nazwa;
        }
    }
}

inline void oczekuj_rownych(const TStanWejscia& a, const TStanWejscia& b)
{
    EXPECT_EQ(a.ksztalt, b.ksztalt);
    EXPECT_EQ(a.usztywniony, b.usztywniony);
    EXPECT_EQ(a.teksty.bez_obc_poprz, b.teksty.bez_obc_poprz);
    EXPECT_EQ(a.teksty.k1k2_podane, b.teksty.k1k2_podane);
    EXPECT_EQ(a.teksty.jezyk, b.teksty.jezyk);
    for (const TPoleWejscia& pole : pola_linii) {
        EXPECT_EQ(a.teksty.*pole.tekst, b.teksty.*pole.tekst) << pole.kontrolka;
    }
    EXPECT_EQ(a.teksty.licz_pret, b.teksty.licz_pret);
    EXPECT_EQ(a.teksty.dwukierunkowe, b.teksty.dwukierunkowe);
    for (const TWpisKierunkuY& wpis : wpisy_kierunku_y) {
        if (wpis.tekst != nullptr) {
            EXPECT_EQ(a.teksty.kierunek_y.*wpis.tekst,
                      b.teksty.kierunek_y.*wpis.tekst)
                << wpis.nazwa;
        } else {
            EXPECT_EQ(a.teksty.kierunek_y.*wpis.flaga,
                      b.teksty.kierunek_y.*wpis.flaga)
                << wpis.nazwa;
        }
    }
    oczekuj_rownych_kombinacji(a.teksty.kombinacje, b.teksty.kombinacje);
    ASSERT_EQ(a.teksty.prety.size(), b.teksty.prety.size());
    for (std::size_t i = 0; i < a.teksty.prety.size(); ++i) {
        SCOPED_TRACE("bar " + std::to_string(i + 1));
        EXPECT_EQ(a.teksty.prety[i].x, b.teksty.prety[i].x);
        EXPECT_EQ(a.teksty.prety[i].y, b.teksty.prety[i].y);
        EXPECT_EQ(a.teksty.prety[i].pole, b.teksty.prety[i].pole);
    }
}

}  // namespace kolvan::test
