#pragma once

#include <QByteArray>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/wczytaj_dane.h"
#include "datafile/uklad_pliku.h"
#include "language/unt_language.h"

namespace kolvan {

// What a data file says, line by line, read and checked as a whole before
// any of it is applied (see zastosuj). Texts are UTF-8.
struct TPlikDanych {
    // Line 1: the shape index, 0 to 3.
    std::uint8_t ksztalt = 0;
    // Line 2 as read: 1 braced, 0 unbraced, any other value leaves the
    // braced choice as it is.
    std::int32_t usztywnienie = 1;
    // Lines 3 and 4.
    bool bez_obc_poprz = true;
    bool k1k2_podane = false;
    // Lines 5 to 24, in the order of pola_linii.
    std::array<std::string, pola_linii.size()> pola;
    // Line 25 as read: 1 to 50.
    std::int32_t licz_pret = 0;
    // Bars 1 to licz_pret.
    std::vector<TTekstyPreta> prety;
    // Whether the block about y follows the bars, and its nine values
    // (left at their defaults without it).
    bool dwukierunkowe = false;
    TTekstyKierunkuY kierunek_y;
    // The block of combinations' lines, texts as typed (the columns it
    // does not name empty); none without the block.
    std::vector<TKombinacja> kombinacje;
};

// Reads the bytes of a data file (Windows-1250; lines end at CR LF or LF).
//
// Lines 1 and 2: blanks and empty lines before the number are skipped; the
// number is the run of up to 32 non-blank characters after them, an
// integer with an optional sign; the rest of its line is ignored (a CR
// inside it is refused naming the line: lines ended by a CR alone have run
// together); at the end of the file it is 0. Anything else: "Invalid
// numeric input".
// Lines 3 and 4, the whole line: a number with the decimal comma (true
// when not 0) or "true"/"false" in any letter case; anything else is
// refused naming the line ("Invalid value in line 3: 'TRUE ' (allowed
// values: TRUE, FALSE)"), a missing line as the end of the file.
// Texts: the whole line as it stands; a missing line is an empty text.
// Line 25, the whole line: the bar count, a field with its domain (a whole
// number from 1 to 50, see liczba_pretow_pliku); anything else, an empty
// line too, is refused as that field's refusal naming the line, with the
// field for the focus and for scripts (BladPolaPliku); a missing line as
// the end of the file.
// After the last bar, the lines before the first header are not read (as
// they never were), unless shaped like a block's line: fields separated by
// '|', or "name=value" with a name of the block about y (blanks, tabs,
// NULs and the letter case aside), each refused naming its line. A line
// whose text, blanks, tabs and NULs aside, begins with '[' is a header:
// one of the two below spelled exactly, alone on its line, or the file is
// refused naming it (a blank, tab or NUL before or after the header, a
// header cut short, an unknown word, a CR that ends no line, as lines
// ended by a CR alone run together). From the first header on come the
// blocks, each once, in either order, and nothing else:
// - the block about y: the line "[kierunek y]", then one line
//   "name=value" for each of the nine names of wpisy_kierunku_y, in any
//   order. The name is everything before the first '=', exactly as
//   written; the value everything after it: a text as it stands (at most
//   najdluzszy_tekst characters), a flag read as lines 3 and 4 are.
// - the block of combinations: the line "[kombinacje]", one line naming
//   the columns by kolumny_kombinacji's names, exactly as written,
//   separated by '|', in any order (nazwa, NEd, M01 and M02 required, the
//   others an empty text where not named; the columns about y only in a
//   file with the block about y), then one line a combination (at least
//   one, at most maks_kombinacji): as many texts as columns, separated by
//   '|', each as it stands (at most najdluzszy_tekst characters; not read
//   as numbers here).
// Empty lines (blanks and tabs alone count as empty) may stand among and
// after the lines of both.
//
// Also refused, each naming the line: a shape index outside 0 to 3, a text
// line (3 to the last bar) longer than najdluzszy_tekst characters, a line
// from 3 on ending with a CR of its own (CR CR LF line ends), a file that
// ends before a line it must have (3, 4, 25 and the bar lines its count
// promises); after the bars, a block given twice; in the block about y a
// line without '=', an unknown name, a name given twice, a flag that is
// not a boolean value, a block without all nine names (named at its
// header), and a name or a line longer than najdluzszy_tekst characters;
// in the block of combinations an unknown column name, a name given twice,
// a line of names without the four required (naming them), columns about
// y in a file without the block about y (named at the line of names), a
// line with more or fewer texts than the columns, a combination beyond
// maks_kombinacji, a name or text longer than najdluzszy_tekst characters,
// and a block without combinations (named at its header). A file starting
// with the UTF-8 byte order mark is refused as not Windows-1250.
// These refusals are in the language, their quotes with control characters
// made visible ("\t"); "Invalid numeric input" is the same in both.
TPlikDanych czytaj_dane(const QByteArray& bajty, TJezyk jezyk = jezyk_polski);

}  // namespace kolvan
