#pragma once

#include <span>
#include <string>
#include <vector>

#include "analysis/dziedzina.h"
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

// The inputs of bending about the section's vertical axis y, each named
// as its counterpart about x: the end moments, the ends (rotations or
// typed k), the bracing, the transverse load with its M0e, and
// M0Eqp / M0Ed. The section, the materials, L, NEd and φ are shared with
// bending about x. The initial texts belong to the input fields' table
// (src/pola).
struct TTekstyKierunkuY {
    std::string M01;
    std::string M02;
    std::string Teta1_K1;
    std::string Teta2_K2;
    std::string M0e;
    std::string Md_Mc;
    bool k1k2_podane = true;
    bool usztywniony = true;
    bool bez_obc_poprz = true;
};

// One load combination of the column: its name and the texts of its
// loads as typed. NEd, M01, M02 (and about y M01y, M02y) always; M0e
// (and M0e about y) and M0Eqp / M0Ed (each plane's) where typed, an
// empty text taking the column's own.
struct TKombinacja {
    std::string nazwa;
    std::string NEd;
    std::string M01;
    std::string M02;
    std::string M01y;
    std::string M02y;
    std::string M0e;
    std::string M0e_y;
    std::string Md_Mc;
    std::string Md_Mc_y;

    bool operator==(const TKombinacja&) const = default;
};

inline constexpr std::size_t maks_kombinacji = 1000;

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
    // Bending about both axes: off, the input is bending about x alone and
    // `kierunek_y` is not read (nor saved).
    bool dwukierunkowe = false;
    TTekstyKierunkuY kierunek_y;
    // The column's load combinations; empty: one load case, the fields'.
    // With combinations the fields NEd, M01, M02 (and about y M01, M02)
    // hold the current row's texts, which the window keeps in step.
    std::vector<TKombinacja> kombinacje;
};

// The texts of a run of one combination: the column's with the
// combination's loads in their places (an empty M0e or M0Eqp / M0Ed
// leaves the column's).
TTekstyDanych teksty_kombinacji(const TTekstyDanych& teksty,
                                const TKombinacja& kombinacja);

// The texts of a run about y: those about x with the end moments, ends,
// load and M0Eqp / M0Ed of `kierunek_y` in their places (the bracing is
// the caller's, as about x). Read with wczytaj_dane, they give the input
// about y in the drawing's frame (obroc_o_cwierc turns it), and a refusal
// names a field about x that stands for its counterpart about y.
TTekstyDanych teksty_kierunku_y(const TTekstyDanych& teksty);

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

// One input field as the reading checks it: its text, the values it
// accepts and, for a dimension, the dimension it gives. `zastepcza` is the
// value a field the run does not use takes when its text is not a number
// (another shape's dimension, M0e without transverse load): such a field
// changes nothing of the run, and old files keep loading. A field the run
// uses has no fallback: a text that is not a number is refused.
struct TPoleDanych {
    std::string TTekstyDanych::*tekst;
    TDziedzina dziedzina;
    double TPrzekroj::*wymiar = nullptr;
    double zastepcza = 0;
};

// Everything the reading checks the texts against; the values belong to
// the input fields' table (src/pola), which gives them.
struct TRegulyWejscia {
    // The twenty fields of the data file (all but the bar count).
    std::span<const TPoleDanych> pola;
    // The two end fields when k1, k2 are typed (their rows hold the
    // domain of the rotations θ1, θ2).
    TDziedzina k_podane;
    TDziedzina licz_pret;
    TDziedzina wspolrzedna_preta;  // X, Y [m]
    TDziedzina pole_preta;         // [cm²]

    // The field of a text; raises std::invalid_argument for a text that
    // has no row.
    const TPoleDanych& pole(std::string TTekstyDanych::*tekst) const;
};

// Why the reading refused the input.
enum class TPowodOdrzucenia {
    momenty,            // abs(M02) < abs(M01)
    M0e,                // transverse load and M0e < 0.00001
    nie_liczba,         // a text the run uses is not a number
    poza_dziedzina,     // a number outside its field's domain
    polka_T,            // T-section: the flange not thinner than h
    polki_I,            // I-section: t1 + t2 not less than h
    obrot_bez_momentu,  // k from a rotation at an end whose moment is 0
    pret_poza_betonem,  // a bar with an area whose centre is not inside
};

// The column of a bar row a refusal names.
enum class TKolumnaPreta { brak, x, y, pole };

// A refusal: why, and where the user is to look. The window words it
// with the field's caption (src/pola) and puts the focus there.
struct TOdrzucenie {
    TPowodOdrzucenia powod = TPowodOdrzucenia::momenty;
    // The field, or nullptr for a bar row (and for the end moments,
    // which name no single field).
    std::string TTekstyDanych::*pole = nullptr;
    int pret = 0;  // the bar row, from 1; 0 for a field
    TKolumnaPreta kolumna = TKolumnaPreta::brak;
    std::string tekst;     // the text refused, as typed
    TDziedzina dziedzina;  // what the field accepts
    // The field is the counterpart about y of `pole` (a refusal of the
    // reading of teksty_kierunku_y).
    bool kierunek_y = false;
};

// fck [MPa] as the creep dialog reads it: 50 for a text that is not a
// number.
double czytaj_fck(const TTekstyDanych& teksty);

// Outcome of wczytaj_dane: success, or a refusal.
struct TWczytanie {
    bool poprawne = true;
    TOdrzucenie odrzucenie;
};

inline constexpr const char* komunikat_momenty = "Popraw wartości momentów";

// Reads the texts into the input set step by step (writing each field as
// it is read, except ksztalt and usztywniony, which the caller sets),
// derives the material values and checks the input against `reguly`:
// every field the run uses must be a number in its domain, the shape must
// be a section (flanges thinner than the height), every bar with an area
// must lie in the concrete, the end moments and M0e must pass their
// rules. The first failure in the order of the steps is the refusal.
// Only an arithmetic fault the checks cannot foresee is raised.
TWczytanie wczytaj_dane(const TTekstyDanych& teksty,
                        const TRegulyWejscia& reguly, TDane& dane,
                        TWlasnosci& w);

// Whether a point (X, Y) [m] of the section frame lies in the concrete of
// the section (on the outline counts as inside).
bool w_betonie(const TPrzekroj& przekroj, double x, double y);

}  // namespace kolvan
