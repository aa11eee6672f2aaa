#pragma once

#include <QString>
#include <span>
#include <vector>

#include "analysis/wczytaj_dane.h"
#include "datafile/kolumny_kombinacji.h"
#include "datafile/pliki.h"
#include "language/unt_language.h"

namespace kolvan {

// The rows of combinations in and out of the window: each button of the
// dialog ("Wklej", "Import CSV…", "Eksport CSV…") calls exactly one of
// these; the reading and its refusals are the data file layer's
// (wklejanie.h). A refusal raises BladWklejania with its message.

// The rows of text from the clipboard (as a spreadsheet copies them): by
// its header line, or in the order of the columns shown.
std::vector<TKombinacja> kombinacje_ze_schowka(
    const QString& tekst, std::span<const TKolumna> kolumny, TJezyk jezyk);

// The rows of a CSV file; a file that cannot be read raises its error in
// the language.
std::vector<TKombinacja> importuj_kombinacje_csv(const TSciezka& sciezka,
                                                 TJezyk jezyk);

// Writes the rows' columns shown as a CSV file with a header line; a
// failure raises its error in the language and leaves any earlier file as
// it was.
void eksportuj_kombinacje_csv(const TSciezka& sciezka,
                              const std::vector<TKombinacja>& kombinacje,
                              std::span<const TKolumna> kolumny, TJezyk jezyk);

}  // namespace kolvan
