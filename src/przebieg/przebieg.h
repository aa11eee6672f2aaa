#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analysis/format.h"
#include "analysis/unt_struktury.h"
#include "analysis/wczytaj_dane.h"
#include "datafile/pliki.h"
#include "datafile/stan_wejscia.h"
#include "language/unt_language.h"
#include "metoda_ogolna/metoda_ogolna.h"
#include "nosnosc/nosnosc.h"
#include "pelzanie/pelzanie.h"
#include "wykresy/skroty.h"

namespace kolvan {

// How the run of one data file ended.
enum class TRodzajPrzebiegu {
    niesmukly,   // lambda <= lambda_lim: the first-order moments
    smukly,      // lambda > lambda_lim and both methods finished
    blad,        // lambda > lambda_lim and a method stopped with an error
    odrzucenie,  // wczytaj_dane rejected the input
    wyjatek,     // an error the window leaves to its application-wide handler
};

// "niesmukly", "smukly", "blad", "odrzucenie", "wyjatek".
const char* nazwa_rodzaju(TRodzajPrzebiegu rodzaj);

// What a run computes beyond what every output shows. The verdict, the
// moments, the section resistance at NEd and every recorded value are
// always computed; the rest only when asked for. The default is everything:
// the window's Calculate keeps its run for "Raport" and the N–M dialog,
// and the report draws every diagram. kolvan-cli asks only for what it
// prints.
struct TOpcjePrzebiegu {
    // The N–M diagram of the section (TPrzebieg::krzywa).
    bool krzywa_nm = true;
    // The general method (EN 1992-1-1 5.8.6) of a slender column
    // (TPrzebieg::metoda_ogolna).
    bool metoda_ogolna = true;
    // With it, its moment–curvature curve at NEd and its load path
    // (TPrzebieg::krzywa_mk, sciezka_mo), which only the pictures use.
    bool wykresy_metody_ogolnej = true;
    // Every load combination of the input (TPrzebieg::kombinacje), on the
    // calling thread; the window runs them itself, off its thread.
    bool kombinacje = true;
};

struct TPrzebiegKombinacji;

struct TDwukierunkowe;

// One data file taken through the window's Load and Calculate.
struct TPrzebieg {
    QString plik;  // the path as given (bytes not UTF-8 as U+FFFD)
    // The path as the system takes it, and as shown in text (control
    // characters and bytes not UTF-8 escaped); empty when no file.
    TSciezka sciezka;
    TJezyk jezyk = jezyk_polski;
    TRodzajPrzebiegu rodzaj = TRodzajPrzebiegu::wyjatek;
    // The input as typed (after the load): shape, bracing, texts, options.
    TStanWejscia wejscie;
    // Whether `wejscie` holds the run's input: false when the file could
    // not be loaded (then `wejscie` is only the window's start-up input).
    bool wejscie_znane = false;
    // The braced choice after the load: the MEde lines are shown for a
    // braced column only.
    bool usztywniony = true;
    // blad, odrzucenie, wyjatek: the whole text of the message box the
    // window shows (UTF-8).
    std::string komunikat;
    // odrzucenie: why, and the field or bar cell that receives the focus
    // with the message.
    std::optional<TOdrzucenie> odrzucenie;
    // wyjatek: the error's own text, without the handler's prefix (the
    // window passes it on to its application-wide handler).
    std::string komunikat_bledu;
    // niesmukly, smukly, blad: the outcome of analiza (for blad the
    // moments of the method that finished); niesmukly, smukly: the label
    // texts the display operations write, in the order they write them.
    TWyniki wyniki;
    std::vector<TNapis> napisy;
    // niesmukly, smukly, blad: the detailing limits of EN 1992-1-1 9.5.2
    // the bars break, in words (warnings: the run's numbers stand).
    std::vector<std::string> ostrzezenia;
    // The values this run computed; a field the run did not reach is NaN
    // (the core itself never produces one: its arithmetic raises instead).
    TWlasnosci wlasnosci;
    TPosrednieMNS mns;
    TPosrednieMNK mnk;
    // smukly, blad, when asked for: the general method on the same input
    // (it runs whatever the nominal methods did), and when it gives no
    // moment the message why in the run's language.
    std::optional<TMetodaOgolna> metoda_ogolna;
    std::string komunikat_metody_ogolnej;
    // smukly, blad, when the general method ran and its diagrams were
    // asked for:
    // its moment–curvature curve at NEd in the governing sense, traced to
    // its end (for the report's plot).
    std::vector<TPunktMK> krzywa_mk;
    // ... and its load path: the mid-length equilibrium for load factors
    // evenly from 0 to γu (for the N–M dialog).
    std::vector<TRownowagaSlupa> sciezka_mo;
    // The Annex B calculation that gave the creep coefficient of the input,
    // when the window's dialog wrote it and it has not been edited since;
    // the report shows its steps beside the coefficient.
    std::optional<TPelzanie> pelzanie;
    // niesmukly, smukly, blad: the section resistance at NEd and the
    // utilisation of each outcome (each method that finished); the N–M
    // diagram ([N, M] going round once) whenever NRd,min and NRd,max are
    // known and the diagram was asked for.
    bool ma_nosnosc = false;
    TSprawdzenieNosnosci nosnosc;
    std::vector<std::array<double, 2>> krzywa;
    // Bending about both axes (the input's switch on) when the input was
    // read: the run about y and the biaxial check; nothing otherwise.
    std::shared_ptr<const TDwukierunkowe> dwukierunkowe;
    // The input's load combinations, when it has any and they were asked
    // for (the run above is that of the fields, the current row's).
    std::shared_ptr<const TPrzebiegKombinacji> kombinacje;
};

// The methods a scenario of biaxial bending is checked by: first order
// (neither plane slender), nominal stiffness, nominal curvature, general.
enum class TMetodaScenariusza { I, MNS, MNK, MO };

// "I", "MNS", "MNK", "MO".
const char* nazwa_metody(TMetodaScenariusza metoda);

// The same method as the charts name and colour it (the one table of
// abbreviations in wykresy/skroty.h).
TMetodaWykresu metoda_wykresu(TMetodaScenariusza metoda);

// What decides the utilisation of a run: the largest η of its outcomes,
// or the way the column fails to carry its load at all, which counts as
// η = +∞ and so decides before every finite η.
enum class TPowodWytezenia {
    eta,                  // MEd / MRd of an outcome (finite)
    odwrotnosc_gamma_u,   // 1/γu: the general method finds no equilibrium
                          // at the design load (finite, > 1)
    NEd_ponad_NRd_max,    // +∞: NEd > NRd,max of the plane
    NEd_ponizej_NRd_min,  // +∞: NEd < NRd,min of the plane
    brak_nosnosci,        // +∞: no MRd at NEd for another reason
    metoda_bez_momentu,   // +∞: a method that ran gave no design moment
                          // (its own refusal: "NB < NEd", "ro < 0,002" …)
    brak_MRd_kierunku,    // +∞: bending about both axes, the section has
                          // no MRd(θ) in the direction of a scenario's MEd
};

// The utilisation of one run and the outcome that decides it: the first
// outcome with the largest η, in the order plane x (first order, nominal
// stiffness, nominal curvature, general method), plane y, the scenarios of
// bending about both axes.
struct TWytezeniePrzebiegu {
    double eta = 0;  // +∞ where the column cannot carry the load
    TPowodWytezenia powod = TPowodWytezenia::eta;
    // The plane of the deciding outcome, 'x' or 'y'; for a scenario of
    // bending about both axes, the plane of its imperfection.
    char plaszczyzna = 'x';
    bool scenariusz = false;
    TMetodaScenariusza metoda = TMetodaScenariusza::I;
    // NEd_ponad_NRd_max, NEd_ponizej_NRd_min: NEd and the bound [kN].
    double NEd = 0;
    double NRd = 0;
    // brak_nosnosci: why (an arithmetic fault has `komunikat` instead).
    TPowodNosnosci powod_nosnosci = TPowodNosnosci::brak;
    // brak_MRd_kierunku: the direction θ of the design moment [deg].
    double kat = 0;
    // metoda_bez_momentu, and brak_nosnosci of an arithmetic fault: the
    // message as the run gave it.
    std::string komunikat;

    bool nieskonczone() const
    {
        return powod != TPowodWytezenia::eta &&
               powod != TPowodWytezenia::odwrotnosc_gamma_u;
    }
};

// One scenario of EN 1992-1-1 5.8.9 (2): the imperfection (and the
// minimum eccentricity e0 of 6.1 (4)) in one plane, none in the other,
// the second-order effects of both; by one method.
struct TScenariusz {
    char imperfekcja = 'x';  // 'x' or 'y'
    TMetodaScenariusza metoda = TMetodaScenariusza::I;
    // Both planes have a design moment by the method; otherwise why not.
    bool policzony = false;
    std::string komunikat;
    double MEd_x = 0, MEd_y = 0;  // kNm, the largest of each plane's moments
    // The uniaxial check of each plane, MEd / min(MRd,top; MRd,bot).
    bool ma_eta_planow = false;
    double eta_x = 0, eta_y = 0;
    bool warunek_538b = false;
    // (5.39) in the least favourable of the four senses.
    bool ma_539 = false;
    double NRd = 0;  // kN
    double a = 0;
    double suma_539 = 0;
    // The exact check in the governing sense (the largest η).
    double kat = 0;  // deg, atan2(MEd,y, MEd,x) of that sense, in [0; 360)
    bool ma_MRd_kierunek = false;
    double MRd_kierunek = 0;                        // kNm
    double MRd_kierunek_x = 0, MRd_kierunek_y = 0;  // kNm, its components
    std::string komunikat_MRd;  // why the section has no MRd(θ)
    double eta_dokladne = 0;    // +∞ without MRd(θ)
    bool spelniony = false;
};

// One direction of the Mx–My contour at NEd.
struct TPunktKonturuPrzebiegu {
    double kat = 0;  // deg
    bool istnieje = false;
    double MRd_x = 0, MRd_y = 0;  // kNm
};

// Bending about both axes: the run about y (its own input, the section
// turned a quarter) and the checks of EN 1992-1-1 5.8.9.
struct TDwukierunkowe {
    TPrzebieg y;
    // Both planes reached their moments (else `komunikat` says why).
    bool policzone = false;
    std::string komunikat;
    double lambda_x = 0, lambda_y = 0;
    bool warunek_538a = false;
    std::vector<TScenariusz> scenariusze;
    // The column passes every scenario of every method that ran.
    bool spelniony = false;
    int rzadzacy = -1;  // the scenario with the largest exact η
    // When the N–M diagram was asked for: 0°, 5°, … 355°.
    std::vector<TPunktKonturuPrzebiegu> kontur;
};

// One load combination's run.
struct TWierszKombinacji {
    std::string nazwa;
    TPrzebieg przebieg;
    // The largest utilisation over methods and planes
    // (wytezenie_przebiegu); none for a refused row.
    std::optional<TWytezeniePrzebiegu> wytezenie;
};

// Every load combination of a column, in its order.
struct TPrzebiegKombinacji {
    std::vector<TWierszKombinacji> wiersze;
    // The governing row, with the largest utilisation (the first of a tie);
    // -1 when no row has one.
    int miarodajna = -1;
    // The general method was left out (a screening run): the governing
    // row is the largest utilisation of the other methods only.
    bool bez_metody_ogolnej = false;
    // Cancelled: `wiersze` holds only the rows run before; nothing of it
    // is a result.
    bool przerwany = false;
};

// Called after each row with the rows done and their number; false
// cancels the run.
using TPostepKombinacji = std::function<bool(std::size_t, std::size_t)>;

// Calculate on every combination of the input (`stan.teksty.kombinacje`,
// at least one) as przebieg_stanu on that combination's texts: a refused
// row keeps its refusal and the others run. The diagrams asked for in
// `opcje` are computed for the governing row only (memory flat in the
// number of rows); every other row's run asks for none.
TPrzebiegKombinacji przebieg_kombinacji(const TStanWejscia& stan, TJezyk jezyk,
                                        const TOpcjePrzebiegu& opcje = {},
                                        const TPostepKombinacji& postep = {});

// Why the section alone (its dimensions, the bar count and the bars)
// cannot be read, in the language, or nothing when it can: what the window
// says when its picture cannot be drawn from the fields.
std::optional<std::string> odrzucenie_przekroju(const TStanWejscia& stan,
                                                TJezyk jezyk);

// The same for the concrete's fck and the section's dimensions: what the
// creep coefficient of EN 1992-1-1 Annex B is computed from.
std::optional<std::string> odrzucenie_betonu(const TStanWejscia& stan,
                                             TJezyk jezyk);

// Whether the run reached a verdict with moments (niesmukly or smukly).
bool ma_momenty(const TPrzebieg& przebieg);

// Runs one data file as the window would, from a fresh start: the window's
// start-up input (a braced rectangle, every field at its initial text);
// the file loaded as "Wczytaj dane" loads it (read and checked as a whole,
// then applied); then what Calculate does: the section refresh for the
// 378 x 328 picture, wczytaj_dane, analiza. The language selects the M0e
// rejection text and the pattern of a method's error.
//
// Never throws: every error ends the run as `wyjatek`, with the text the
// application-wide handler shows, but a field the file refuses for its
// domain (the bar count), which ends it as `odrzucenie`, with the message
// the window shows on loading it and the field.
// A file that cannot be read gives the message in the language. `opcje`
// say what is computed beyond the numbers every output shows.
TPrzebieg przebieg_pliku(const TSciezka& sciezka, TJezyk jezyk,
                         const TOpcjePrzebiegu& opcje = {});

// Calculate on an input as it stands in the window (no file): the run the
// window's Calculate makes and keeps for "Raport" and the N–M diagram.
TPrzebieg przebieg_stanu(const TStanWejscia& stan, TJezyk jezyk,
                         const TOpcjePrzebiegu& opcje = {});

// The same for the bytes of a data file already in memory; `nazwa` stands
// for the file's path in the outcome.
TPrzebieg przebieg_bajtow(const QByteArray& bajty, const QString& nazwa,
                          TJezyk jezyk, const TOpcjePrzebiegu& opcje = {});

}  // namespace kolvan
