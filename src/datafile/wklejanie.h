#pragma once

#include <QByteArray>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/bledy.h"
#include "analysis/wczytaj_dane.h"
#include "datafile/kolumny_kombinacji.h"
#include "language/unt_language.h"

namespace kolvan {

// Rows of load combinations brought from a spreadsheet or a CSV file, for
// the combinations' dialog. Texts are UTF-8.

// Rows refused as a whole: nothing of them is to be taken. what() names
// the row (of the pasted text) or the line (of the CSV file) and the
// column, in the language.
class BladWklejania : public Blad {
public:
    using Blad::Blad;
};

// What a paste or a CSV file brings: the columns its cells fill, in their
// order, and one combination a row (the columns it does not fill empty).
// Rows whose cells are all empty are passed over.
struct TWklejone {
    std::vector<TKolumna> kolumny;
    std::vector<TKombinacja> wiersze;
};

// The cells of a number column are texts as the fields take them: a
// number with a decimal point ("2500.5", "-12.75", "1.5e3") comes with the
// decimal comma ("2500,5", "-12,75", "1,5e3"), one with a comma as it is,
// an empty cell (blanks alone too) an empty text. A name is any text, a
// line break in it a blank. Refused, naming the row and the column: a cell
// that is not a number (a comma together with a point, a thousands
// separator, saying so), and a cell longer than najdluzszy_tekst
// characters.

// The text a spreadsheet copies: rows ended by LF or CR LF (the last one's
// end may be missing), cells separated by TAB, a cell in quotes where the
// spreadsheet quoted it ("" a quote inside). When the first row names a
// column (kolumna_naglowka), it is a header: every cell of it must name a
// column, once (empty cells at its end are passed over), and the cells
// below fill those columns. Otherwise every row is a combination whose
// cells fill `kolumny` in order (the dialog's visible columns, nazwa
// first). Also refused: a row with more cells than columns (empty cells
// beyond them are passed over), and more than maks_kombinacji rows.
TWklejone wklej_wiersze(std::string_view tekst,
                        std::span<const TKolumna> kolumny,
                        TJezyk jezyk = jezyk_polski);

// A CSV file: UTF-8 with or without its byte order mark, or Windows-1250
// (bytes that are not UTF-8); fields separated by ';' or by ',' (';' when
// the first line has one outside quotes), quoted as RFC 4180 has it (a
// decimal comma in a file separated by ',' stands in quotes), lines ended
// by CR LF or LF. The first line names the columns, as a spreadsheet's
// header does; the lines below are read as pasted rows. Also refused,
// naming the line: a file without that line, and a quoted field not
// closed properly.
TWklejone czytaj_csv(const QByteArray& bajty, TJezyk jezyk = jezyk_polski);

// The rows as a CSV file for a spreadsheet in Polish locale: UTF-8 with its
// byte order mark, fields separated by ';', the header line of the
// columns' names, then a line a combination with its texts as typed, a
// field in quotes when it holds ';', '"' (doubled) or a line break; every
// line ended by CR LF.
QByteArray zapisz_csv(std::span<const TKombinacja> wiersze,
                      std::span<const TKolumna> kolumny);

// Cells as a spreadsheet pastes them: TAB between cells, LF after each
// row; a TAB or a line break inside a cell becomes a blank.
std::string kopiuj_wiersze(
    const std::vector<std::vector<std::string>>& komorki);

}  // namespace kolvan
