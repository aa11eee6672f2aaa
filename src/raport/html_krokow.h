#pragma once

// The HTML of the report's steps tables, shared by the chapters that list
// steps (the worked steps, the creep coefficient, the section resistance,
// the general method): the frame, the header row, a group's row, a step's
// row, a cell, and the values and verdicts the chapters write in them.

#include <QString>
#include <string_view>

#include "analysis/krok_wzoru.h"
#include "language/unt_language.h"

namespace kolvan {

// A table's frame as attributes: a grey one-pixel border, no spacing.
inline constexpr const char* ramka_tabeli =
    "border=\"1\" cellspacing=\"0\" cellpadding=\"3\" "
    "style=\"border-color: #8c8c8c; border-style: solid;\"";

// The opening of a table in the steps tables' style, without a header
// row: a table of its own.
QString poczatek_tabeli();

// The opening of a steps table with its header row (symbol, EN 1992-1-1,
// expression, value): the first two columns `szerokosc_symbolu` and
// `szerokosc_klauzuli` per cent wide, the expression 51 % and the value 19 %.
QString poczatek_tabeli_krokow(TJezyk j, int szerokosc_symbolu,
                               int szerokosc_klauzuli);

// A group's title across the four columns, on a light grey ground.
QString wiersz_grupy(std::string_view tytul);

// A step's row: the symbol, clause and expression marked up (see
// znaczniki.h), the value as plain text.
QString wiersz_kroku(std::string_view symbol, std::string_view klauzula,
                     std::string_view wyrazenie, std::string_view wartosc);

// A step's row with its symbol and clause from the step's descriptor and
// the expression column as given.
QString wiersz_kroku(const TKrokWzoru& k, std::string_view wyrazenie,
                     std::string_view wartosc);

// The same with the expression already in HTML.
QString wiersz_kroku_html(std::string_view symbol, std::string_view klauzula,
                          const QString& wyrazenie, std::string_view wartosc);

// A cell of a table of its own, marked up (see znaczniki.h), bold or not.
QString komorka(std::string_view tekst, bool pogrubiona = false);

// A strain in per mille, four significant digits: "3,500 ‰".
std::string promile(double e);

// A check's value and its verdict: "0,7037 ≤ 1: spełnione" or
// "1,0004 > 1: fails" for a utilisation η (passes at most 1),
// "1,149 ≥ 1: passes" or "0,3659 < 1: fails" for the general method's γu
// (passes at least 1); the value as liczba_wobec, never printed on the
// other side of 1.
std::string werdykt_eta(double eta, TJezyk j);
std::string werdykt_gamma_u(double gamma_u, TJezyk j);

}  // namespace kolvan
