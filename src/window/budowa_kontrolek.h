#pragma once

#include <QString>
#include <string>
#include <vector>

#include "analysis/wczytaj_dane.h"
#include "language/teksty_dodatkowe.h"
#include "language/unt_language.h"

class QDialog;
class QFrame;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QWidget;

namespace kolvan {

class TEdycjaZEtykieta;

// The small builders every panel of the window uses: each control gets
// its objectName, text, position and size, as the window has them.

QLabel* nowa_etykieta(const char* nazwa, const QString& tekst, QWidget* rodzic,
                      int x, int y);

// A raised panel with a one-pixel frame.
QFrame* nowa_ramka(const char* nazwa, QWidget* rodzic, int x, int y, int w,
                   int h);

// A push button that Enter does not press unless it has the focus.
QPushButton* nowy_przycisk(const char* nazwa, const QString& tekst,
                           QWidget* rodzic, int x, int y, int w, int h);

// The input field of a text of TTekstyDanych with its caption above it:
// objectName, Polish caption and initial text from the table of input
// fields (pola/pola_wejscia.h).
TEdycjaZEtykieta* nowa_edycja(std::string TTekstyDanych::*tekst,
                              QWidget* rodzic, int x, int y);

// A panel's input field and the text of the input it shows.
struct TPoleEdycji {
    std::string TTekstyDanych::*tekst;
    TEdycjaZEtykieta* edycja;
};

// Reads the fields' texts into the input texts, leaving the others.
void czytaj_pola(const std::vector<TPoleEdycji>& pola, TTekstyDanych& teksty);
// Writes the input texts into the fields, in the fields' order.
void pokaz_pola(const std::vector<TPoleEdycji>& pola,
                const TTekstyDanych& teksty);

// Gives a panel its name, its raised one-pixel frame and its place.
void ustaw_ramke(QFrame* ramka, const char* nazwa, int x, int y, int w, int h);

// The Polish text of a pair: the window is built in Polish.
QString po_polsku(TPara para);

// A bold panel title ("Beton", "Stal").
QLabel* nowy_tytul(const char* nazwa, TPara para, QWidget* rodzic, int x,
                   int y);

// The OK and Cancel buttons of a dialog, right-aligned in their row: OK
// the default, Cancel with its hint `podpowiedz` (which names Esc, that
// does the same). The dialog connects them.
struct TPrzyciskiOkAnuluj {
    QHBoxLayout* rzad;
    QPushButton* ok;
    QPushButton* anuluj;
};
TPrzyciskiOkAnuluj nowe_ok_anuluj(QDialog* dialog, const char* nazwa_ok,
                                  const char* nazwa_anuluj,
                                  const TParaDodatkowa& podpowiedz,
                                  TJezyk jezyk);

}  // namespace kolvan
