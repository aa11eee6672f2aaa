#pragma once

#include <string>
#include <vector>

#include "analysis/unt_struktury.h"
#include "language/unt_language.h"

namespace kolvan {

// The texts of one bar row: X [m], Y [m], area [cm²].
struct TTekstyPreta {
    std::string x = "0";
    std::string y = "0";
    std::string pole = "0";
};

inline constexpr int maks_pretow = 50;

// Everything wczytaj_dane reads: the texts of the input fields (named after
// their controls), the bar count and rows, the two option flags and the
// language. The defaults are what the window holds when it opens.
struct TTekstyDanych {
    std::string bd1 = "0,4";
    std::string bd2 = "0,4";
    std::string bs = "0,2";
    std::string h = "0,6";
    std::string t1 = "0,1";
    std::string t2 = "0,1";
    std::string r = "0,3";
    std::string fck = "50";
    std::string wsp = "1,4";
    std::string fyd = "435";
    std::string Es = "200";
    std::string M01 = "10";
    std::string M02 = "30";
    std::string Teta1_K1 = "0,1";
    std::string Teta2_K2 = "0,1";
    std::string L = "5";
    std::string NEd = "300";
    std::string pelz = "1,5";
    std::string Md_Mc = "0,7";
    std::string M0e = "0";
    std::string licz_pret = "1";
    std::vector<TTekstyPreta> prety = std::vector<TTekstyPreta>(maks_pretow);
    bool k1k2_podane = false;
    bool bez_obc_poprz = true;
    TJezyk jezyk = jezyk_polski;
};

// A dimension field: its text, the dimension it gives and the value a text
// that is not a number gives (the field's initial text).
struct TPoleWymiaru {
    std::string TTekstyDanych::*tekst;
    double TPrzekroj::*wymiar;
    double zastepcza;
};

inline constexpr TPoleWymiaru wymiar_bd1{&TTekstyDanych::bd1, &TPrzekroj::bd1,
                                         0.4};
inline constexpr TPoleWymiaru wymiar_bd2{&TTekstyDanych::bd2, &TPrzekroj::bd2,
                                         0.4};
inline constexpr TPoleWymiaru wymiar_bs{&TTekstyDanych::bs, &TPrzekroj::bs,
                                        0.2};
inline constexpr TPoleWymiaru wymiar_h{&TTekstyDanych::h, &TPrzekroj::h, 0.6};
inline constexpr TPoleWymiaru wymiar_t1{&TTekstyDanych::t1, &TPrzekroj::t1,
                                        0.1};
inline constexpr TPoleWymiaru wymiar_t2{&TTekstyDanych::t2, &TPrzekroj::t2,
                                        0.1};
inline constexpr TPoleWymiaru wymiar_r{&TTekstyDanych::r, &TPrzekroj::r, 0.3};

// Reads one dimension into the geometry, with its fallback. The input
// reading, the start-up and the section refresh all read them this way.
void czytaj_wymiar(const TTekstyDanych& teksty, TPrzekroj& przekroj,
                   const TPoleWymiaru& pole);

// The input field a rejection sends the user to: none, or the typed
// equivalent moment M0e. The window maps it to its control.
enum class TFokus { brak, M0e };

// Outcome of wczytaj_dane: success, or a rejection with its message and
// the field that is to receive the focus.
struct TWczytanie {
    bool poprawne = true;
    std::string komunikat;
    TFokus fokus = TFokus::brak;
};

inline constexpr const char* komunikat_momenty = "Popraw wartości momentów";

// Reads the texts into the input set step by step (writing each field as
// it is read, except ksztalt and usztywniony), derives the material values
// and checks the input. Conversion and arithmetic errors are raised.
TWczytanie wczytaj_dane(const TTekstyDanych& teksty, TDane& dane,
                        TWlasnosci& w);

}  // namespace kolvan
