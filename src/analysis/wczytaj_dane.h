#pragma once

#include <span>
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
// language. The field texts have no defaults here: the layer that knows the
// input fields gives the window's start-up texts (teksty_startowe in
// src/pola). The bar rows start at "0", the flags and the language as the
// window opens.
struct TTekstyDanych {
    std::string bd1;
    std::string bd2;
    std::string bs;
    std::string h;
    std::string t1;
    std::string t2;
    std::string r;
    std::string fck;
    std::string wsp;
    std::string fyd;
    std::string Es;
    std::string M01;
    std::string M02;
    std::string Teta1_K1;
    std::string Teta2_K2;
    std::string L;
    std::string NEd;
    std::string pelz;
    std::string Md_Mc;
    std::string M0e;
    std::string licz_pret;
    std::vector<TTekstyPreta> prety = std::vector<TTekstyPreta>(maks_pretow);
    bool k1k2_podane = false;
    bool bez_obc_poprz = true;
    TJezyk jezyk = jezyk_polski;
};

// A dimension field: its text, the dimension it gives and the value a text
// that is not a number gives (the field's initial text). The values belong
// to the input fields' table (src/pola); the reading below takes them from
// its caller.
struct TPoleWymiaru {
    std::string TTekstyDanych::*tekst;
    double TPrzekroj::*wymiar;
    double zastepcza;
};

// The dimension fields a reading uses, read in the order given.
using TPolaWymiarow = std::span<const TPoleWymiaru>;

// Reads one dimension into the geometry, with its fallback. The input
// reading, the start-up and the section refresh all read them this way.
void czytaj_wymiar(const TTekstyDanych& teksty, TPrzekroj& przekroj,
                   const TPoleWymiaru& pole);

// fck [MPa] as the input reading reads it: 50 for a text that is not a
// number.
double czytaj_fck(const TTekstyDanych& teksty);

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
// and checks the input. `wymiary` are the dimension fields with their
// fallbacks, all seven whatever the shape. Conversion and arithmetic errors
// are raised.
TWczytanie wczytaj_dane(const TTekstyDanych& teksty, TPolaWymiarow wymiary,
                        TDane& dane, TWlasnosci& w);

}  // namespace kolvan
