/*
 * Holds the report's fixed wording as pairs of a Polish and an English text; each pair is read by
 * calling it with the run's language, as regula_C does with `C_nieusztywniony(j)`, and gives a
 * std::string_view. The chapter headings carry their own numbers ("1.", "2."), while tresc.cpp
 * puts "3." and "4." in front of the capacity and general-method headings itself. A '_' in a text
 * is the subscript marker, so "φ(∞,t_0)" prints with 0 as a subscript.
 */
#pragma once

#include <string_view>

#include "analysis/unt_struktury.h"
#include "language/tekst_dwujezyczny.h"

namespace kolvan {

// A text of the report in Polish and in English.
using TTekstRaportu = TTekstDwujezyczny;

// The report's own texts; the window's texts come from the text table
// (unt_language). A '_' in a text starts a subscript, a '^' a superscript
// (see znaczniki.h).
namespace raport_tekst {

// tytul_raportu turns this into the QString that becomes both the HTML title and the h1. The same
// value is set as the QTextDocument's title, which bajty_pdf copies into the PDF.
inline constexpr TTekstRaportu tytul{"Raport obliczeń smukłości słupa",
                                     "Column slenderness report"};
// Printed under the subtitle only when the run has a file name. The name follows this word and a
// colon.
inline constexpr TTekstRaportu plik{"Plik", "File"};
inline constexpr TTekstRaportu wynik{"Wynik", "Result"};
// Chosen by wynik when the run's lambda exceeds lambda_lim. An equal lambda gives niesmukly.
inline constexpr TTekstRaportu smukly{
    "słup smukły: efekty drugiego rzędu należy uwzględnić",
    "slender column: second-order effects must be taken into account"};
inline constexpr TTekstRaportu niesmukly{
    "słup niesmukły: efekty drugiego rzędu można pominąć",
    "not slender: second-order effects may be ignored"};
// Heading of the single moment column that wynik shows for a run of kind niesmukly. That column
// has no M_Ede line.
inline constexpr TTekstRaportu momenty_pierwszego_rzedu{
    "Momenty pierwszego rzędu z imperfekcją",
    "First-order moments including the imperfection"};
// The bold first line of the stop box. The run's own message follows it on the next line.
inline constexpr TTekstRaportu zatrzymane{"Obliczenia zatrzymane",
                                          "Calculation stopped"};

// The input chapter keeps its number in the text. The steps chapter below does the same with "2.".
inline constexpr TTekstRaportu dane_wejsciowe{"1. Dane wejściowe", "1. Input"};
inline constexpr TTekstRaportu dane_nieznane{
    "Dane nieznane: plik nie został wczytany.",
    "Input unknown: the file was not loaded."};
inline constexpr TTekstRaportu przekroj{"Przekrój", "Section"};
inline constexpr TTekstRaportu h_kola{
    "używane w d metody nominalnej krzywizny",
    "used in d of the nominal curvature method"};
inline constexpr TTekstRaportu zbrojenie{"Zbrojenie", "Reinforcement"};
inline constexpr TTekstRaportu pole_preta{"pole [cm²]", "area [cm²]"};
inline constexpr TTekstRaportu materialy{"Materiały", "Materials"};
inline constexpr TTekstRaportu obciazenia{"Obciążenia i długość",
                                          "Loads and length"};
inline constexpr TTekstRaportu opcje{"Opcje", "Options"};
inline constexpr TTekstRaportu tak{"tak", "yes"};
inline constexpr TTekstRaportu nie{"nie", "no"};
inline constexpr TTekstRaportu wielkosc{"Wielkość", "Quantity"};
inline constexpr TTekstRaportu wpisano{"Wpisano", "As typed"};
inline constexpr TTekstRaportu jednostka{"Jednostka", "Unit"};
inline constexpr TTekstRaportu puste{"(puste)", "(empty)"};
inline constexpr TTekstRaportu nie_liczba{"nie jest liczbą", "not a number"};
inline constexpr TTekstRaportu poza_zakresem{"liczba poza zakresem",
                                             "number out of range"};
inline constexpr TTekstRaportu nie_calkowita{"nie jest liczbą całkowitą",
                                             "not a whole number"};
inline constexpr TTekstRaportu rownowazny_moment{
    "moment zastępczy (obciążenie poprzeczne)",
    "equivalent moment (transverse load)"};
inline constexpr TTekstRaportu stosunek_momentow{"stosunek momentów",
                                                 "ratio of the moments"};

// "t_0" prints as t with a subscript 0 once the text has passed through the '_' marker handling.
inline constexpr TTekstRaportu pelzanie{
    "φ(∞,t_0) obliczony z załącznika B EN 1992-1-1",
    "φ(∞,t_0) computed from EN 1992-1-1 Annex B"};

// tabela_krokow puts this heading over the steps table of the run about x. Biaxial runs get their
// own subsection title instead.
inline constexpr TTekstRaportu kroki{"2. Obliczenia krok po kroku",
                                     "2. Step-by-step calculation"};
inline constexpr TTekstRaportu symbol{"Symbol", "Symbol"};
inline constexpr TTekstRaportu wyrazenie{"Wyrażenie", "Expression"};
inline constexpr TTekstRaportu wartosc{"Wartość", "Value"};
inline constexpr TTekstRaportu grupa_materialy{"Materiały", "Materials"};
inline constexpr TTekstRaportu grupa_przekroj{"Właściwości przekroju",
                                              "Section properties"};
inline constexpr TTekstRaportu grupa_dlugosc{
    "Długość efektywna i imperfekcja", "Effective length and imperfection"};
inline constexpr TTekstRaportu grupa_smuklosc{"Kryterium smukłości",
                                              "Slenderness criterion"};
inline constexpr TTekstRaportu grupa_pierwszy_rzad{
    "Momenty pierwszego rzędu (efekty drugiego rzędu pominięte)",
    "First-order moments (second-order effects ignored)"};
inline constexpr TTekstRaportu wpisane{"wpisane przez użytkownika",
                                       "typed by the user"};
inline constexpr TTekstRaportu symetryczny{"przekrój symetryczny",
                                           "symmetric section"};
// Why rm = 1 (C = 0,7), EN 1992-1-1 5.8.3.1 (1).
inline constexpr TTekstRaportu C_nieusztywniony{"słup nieusztywniony",
                                                "unbraced member"};
inline constexpr TTekstRaportu C_obciazenie_poprzeczne{
    "momenty I rzędu od obciążenia poprzecznego",
    "first-order moments from transverse load"};
// Both "M_01" and "M_02" are subscripted by the '_' marker.
inline constexpr TTekstRaportu C_momenty_zerowe{
    "M_01 = M_02 = 0: momenty I rzędu tylko od imperfekcji",
    "M_01 = M_02 = 0: first-order moments from imperfections only"};
// Gives the reason printed for rm = 1 in the language j. TRegulaC::rm has no reason text and
// yields an empty view.
inline std::string_view regula_C(TRegulaC r, TJezyk j)
{
    switch (r) {
        case TRegulaC::nieusztywniony:
            return C_nieusztywniony(j);
        case TRegulaC::obciazenie_poprzeczne:
            return C_obciazenie_poprzeczne(j);
        case TRegulaC::momenty_zerowe:
            return C_momenty_zerowe(j);
        case TRegulaC::rm:
            break;
    }
    // Reached by TRegulaC::rm, and by any value outside the enumerators the switch names. The
    // empty view tells the caller there is nothing to print.
    return {};
}
// The detailing warnings (EN 1992-1-1 9.5.2).
inline constexpr TTekstRaportu ostrzezenia{"Ostrzeżenia", "Warnings"};
inline constexpr TTekstRaportu spelniony{"spełniony", "satisfied"};
inline constexpr TTekstRaportu niespelniony{"niespełniony", "not satisfied"};
// Verdict wording with the answer first ("tak" or "nie"), then the class of the column.
inline constexpr TTekstRaportu werdykt_smukly{"tak: słup smukły",
                                              "yes: slender"};
inline constexpr TTekstRaportu werdykt_niesmukly{"nie: słup niesmukły",
                                                 "no: not slender"};
// The moment magnification factor of (5.28); a word short enough for the
// Symbol column, which has no room for "magnification".
inline constexpr TTekstRaportu mnoznik{"mnożnik", "factor"};
// A value the run computed but that has no meaning, and why.
inline constexpr TTekstRaportu nie_osiagnieto{"nie osiągnięto", "not reached"};
// Shown in place of the factor when N_B < N_Ed. "N_B" and "N_Ed" print with subscripts.
inline constexpr TTekstRaportu mnoznik_bez_NB{
    "nieokreślony, bo N_B < N_Ed (siła krytyczna poniżej N_Ed)",
    "undefined, as N_B < N_Ed (the buckling load is below N_Ed)"};
// rozdzial_dwukierunkowy prefixes this with the chapter number it is given, for example "5.
// Zginanie dwukierunkowe".
inline constexpr TTekstRaportu dwukierunkowe{"Zginanie dwukierunkowe",
                                             "Biaxial bending"};
inline constexpr TTekstRaportu kombinacje{"Kombinacje obciążeń",
                                          "Load combinations"};
inline constexpr TTekstRaportu kombinacja{"Kombinacja", "Combination"};
inline constexpr TTekstRaportu strona{"strona", "page"};
inline constexpr TTekstRaportu z{"z", "of"};

}  // namespace raport_tekst

}  // namespace kolvan
