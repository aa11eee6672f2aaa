#pragma once

#include <QString>
#include <string>

#include "analysis/wczytaj_dane.h"
#include "przebieg/przebieg.h"

namespace kolvan {

// One input field as the report shows it: the text as typed and the value
// the run took from it.
struct TPoleRaportu {
    enum class Stan {
        liczba,         // the text is a number
        zastepcza,      // not a number: the run refuses it, unless it does
                        // not use the field (then its fallback)
        poza_zakresem,  // a number beyond the range of a 64-bit real
    };
    std::string tekst;
    Stan stan = Stan::liczba;
    double wartosc = 0;  // NaN when out of range
};

// The field with the text `tekst`; a text that is not a number gives the
// value of the field's initial text `poczatkowy`, as wczytaj_dane does.
TPoleRaportu pole_raportu(const std::string& tekst,
                          const std::string& poczatkowy);

// The values the run used for the input fields, by the names of TDane.
struct TUzyteDane {
    double bd1, bd2, bs, h, t1, t2, r;
    double fck, wsp, fyd, Es;
    double M01, M02, teta1_k1, teta2_k2;
    double L, NEd, pelz, Md_Mc, M0e;
};
TUzyteDane uzyte_dane(const TTekstyDanych& teksty);

// The size the section picture is drawn at and shown at in the report
// (4/5 of the window's picture): drawn at the size shown, no line of it is
// lost to scaling on the screen.
inline constexpr int szerokosc_obrazu_przekroju = 302;
inline constexpr int wysokosc_obrazu_przekroju = 262;

// The input part of the report as HTML: the section with its dimensions and
// picture (the image named `obraz`), the bars, materials, loads and length,
// and the options, every text as typed.
// The Annex B steps of the creep coefficient, under a small heading
// (pelzanie_raportu.cpp).
QString html_pelzania(const TPelzanie& w, std::uint8_t ksztalt, TJezyk j);

QString html_wejscia(const TPrzebieg& p, const QString& obraz);

// The input of bending about y under its heading (`tytul`, marked): the
// six texts about y as typed with the dialog's captions, the three choices
// about y, and that every other input is the one about x. `y` is the run
// about y (its texts hold those about y in the places of x's).
QString html_wejscia_y(const TPrzebieg& y, std::string_view tytul);

}  // namespace kolvan
