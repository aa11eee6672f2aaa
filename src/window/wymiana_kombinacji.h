#pragma once

#include <QString>
#include <vector>

#include "analysis/wczytaj_dane.h"
#include "datafile/pliki.h"
#include "language/unt_language.h"

namespace kolvan {

// The rows of combinations in and out of the window: each button of the
// dialog ("Wklej", "Import CSV…", "Eksport CSV…") calls exactly one of
// these. The cells of a row are in the table's order: name, NEd, M01,
// M02, then M01y, M02y, M0e, M0e,y, M0Eqp / M0Ed and its counterpart
// about y, where given.

// The rows of text from the clipboard: one a line, cells separated by
// tabs (as a spreadsheet copies them).
std::vector<TKombinacja> kombinacje_ze_schowka(const QString& tekst);

// The rows of a CSV file; a file that cannot be read raises its error in
// the language.
std::vector<TKombinacja> importuj_kombinacje_csv(const TSciezka& sciezka,
                                                 TJezyk jezyk);

// Writes the rows as a CSV file with a header line; a failure raises its
// error in the language and leaves any earlier file as it was.
void eksportuj_kombinacje_csv(const TSciezka& sciezka,
                              const std::vector<TKombinacja>& kombinacje,
                              TJezyk jezyk);

}  // namespace kolvan
