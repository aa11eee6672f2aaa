#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "analysis/bledy.h"
#include "analysis/wczytaj_dane.h"
#include "datafile/kolumny_kombinacji.h"
#include "language/unt_language.h"

namespace kolvan {

// A data file or report that cannot be opened, created, written or read,
// or whose content is refused; what() is the message the user reads
// (UTF-8).
class BladPliku : public Blad {
public:
    using Blad::Blad;
};

// A field of the file refused against its domain, as wczytaj_dane refuses
// the fields it reads: the refusal names the field for the focus and for
// scripts, and what() names the line too.
class BladPolaPliku : public BladPliku {
public:
    BladPolaPliku(const std::string& komunikat, TOdrzucenie odrzucenie)
        : BladPliku(komunikat), odrzucenie_(std::move(odrzucenie))
    {
    }
    const TOdrzucenie& odrzucenie() const { return odrzucenie_; }

private:
    TOdrzucenie odrzucenie_;
};

inline constexpr const char* komunikat_zla_liczba = "Invalid numeric input";

// What was being done with the file when it failed.
enum class TCzynnosc {
    odczyt,        // loading a data file
    zapis,         // saving a data file
    zapis_raportu  // writing a report (HTML or PDF)
};

// Why a file operation failed, besides a system error code.
enum class TPowod {
    katalog,          // the path names a directory
    nie_zwykly_plik,  // a FIFO, device or socket
    za_duzy,          // a data file beyond najwiekszy_plik_danych
    ten_sam_plik,     // the report would replace the input data file
    wejscie_nieznane  // the report of a file that could not be read
};

// The reason for a system error code (errno) as a phrase in the language,
// worded as the system's own error texts are: "No such file or
// directory" / "Nie ma takiego pliku ani katalogu"; a code without a
// wording of its own gives "System error <code>: <the system's English
// text>" (in Polish "Błąd systemu nr <code>: ...").
std::string powod_bledu(int kod_systemu, TJezyk jezyk);
std::string powod_bledu(TPowod powod, TJezyk jezyk);

// "Cannot read the file 'dane.txt': No such file or directory" and its
// siblings for saving and for the report, in the language; `nazwa` is the
// file's name as shown to the user (see nazwa_do_pokazania).
BladPliku blad_pliku(TCzynnosc czynnosc, const std::string& nazwa,
                     int kod_systemu, TJezyk jezyk);
BladPliku blad_pliku(TCzynnosc czynnosc, const std::string& nazwa, TPowod powod,
                     TJezyk jezyk);

// The refusals of a data file's content, each in the language:

// A shape index other than 0 to 3, with the line it stands on: "Invalid
// section shape in line 1: '7' (allowed values: 0, 1, 2, 3)".
BladPliku blad_ksztaltu(int wiersz, const std::string& tekst, TJezyk jezyk);

// The bar count of line 25, in reading and in saving: a whole number in
// the field's domain, from 1 to the 50 rows of the bar table. Anything
// else raises BladPolaPliku naming the field "liczba prętów" and the line,
// worded as the field's refusal is: "Pole „liczba prętów” w wierszu 25:
// „0” leży poza przedziałem [1; 50]. Wpisz liczbę z tego przedziału."
std::int32_t liczba_pretow_pliku(const std::string& tekst, int wiersz,
                                 TJezyk jezyk);

// A text with a character that Windows-1250 has no byte for: "The text
// 'x' in line 5 holds a character that cannot be written in the
// Windows-1250 encoding".
BladPliku blad_kodowania(const std::string& tekst, int wiersz, TJezyk jezyk);

// A text with a line feed or a carriage return: it would split its line
// and shift every later line of the file ("... holds a line break, which
// cannot be written in a data file").
BladPliku blad_konca_wiersza(const std::string& tekst, int wiersz,
                             TJezyk jezyk);

// A text longer than najdluzszy_tekst characters, in a file or to be
// saved: "The text in line 5 is longer than 1000 characters".
BladPliku blad_dlugosci(int wiersz, TJezyk jezyk);

// A line of a file that ends with a carriage return before its CR LF end
// (CR CR LF line ends).
BladPliku blad_znaku_cr(int wiersz, TJezyk jezyk);

// A file that starts with the byte order mark of UTF-8.
BladPliku blad_bom(TJezyk jezyk);

// A file that ends before the line where a bar text was expected: "The
// file ends before line 27, where a text was expected".
BladPliku blad_konca_pliku(int wiersz, TJezyk jezyk);

// The refusals of the lines after the last bar, each naming its line
// and quoting what it holds (see czytaj_dane):

// A block header other than [kierunek y] and [kombinacje]: "Unknown block
// in line 29: '[kierunek z]' (the blocks of a data file are [kierunek y]
// and [kombinacje])".
BladPliku blad_nieznanego_bloku(const std::string& tekst, int wiersz,
                                TJezyk jezyk);

// A line holding a block's header and something else, blanks, tabs or NULs
// before or after it: "Block header with other characters in line 29:
// '[kombinacje] ' (a header's line holds [kombinacje] alone)". `tekst` is the
// line as shown (see widoczny_tekst), `naglowek` the header.
BladPliku blad_znakow_naglowka(const std::string& tekst,
                               std::string_view naglowek, int wiersz,
                               TJezyk jezyk);

// A CR that ends no line where a header or a block's line is meant, as a
// block part written with CR-only line ends runs into one line: "CR
// without LF in line 29: '[kombinacje]\r…' (the lines of a data file end
// with CR LF or LF)". `tekst` is the line up to that CR as shown.
BladPliku blad_samego_cr(const std::string& tekst, int wiersz, TJezyk jezyk);

// A line shaped like a block's, fields separated by '|' or name=value with
// a name of the block about y, after the bars but before any block's
// header: "Block line outside a block in line 29: 'M02=30' (no header
// [kierunek y] or [kombinacje] before it)".
BladPliku blad_wiersza_poza_blokiem(const std::string& tekst, int wiersz,
                                    TJezyk jezyk);

// A block once more: "Repeated block in line 45: '[kierunek y]' (a data
// file holds it only once)".
BladPliku blad_drugiego_bloku(const std::string& tekst, int wiersz,
                              TJezyk jezyk);

// A line of the block without '=': "No '=' in line 31: 'M01 10' (a line
// of the block [kierunek y] reads name=value)".
BladPliku blad_braku_rownosci(const std::string& tekst, int wiersz,
                              TJezyk jezyk);

// A name that the block has no line for: "Unknown name in line 31: 'M03'
// (allowed names: M01, M02, ...)".
BladPliku blad_nieznanej_nazwy(const std::string& nazwa, int wiersz,
                               TJezyk jezyk);

// A name given twice: "Repeated name in line 33: 'M01' (already in line
// 30)".
BladPliku blad_powtorzonej_nazwy(const std::string& nazwa, int wiersz,
                                 int pierwszy, TJezyk jezyk);

// A block that lacks some of its lines, named at its header:
// "Incomplete block in line 29: '[kierunek y]' (missing lines: M0e,
// Md_Mc)"; `brakujace` is the list of names, joined by ", ".
BladPliku blad_niepelnego_bloku(int wiersz, const std::string& brakujace,
                                TJezyk jezyk);

// A flag of the block that is not a boolean value: "Invalid value in line
// 35: 'usztywniony=tak' (allowed values: TRUE, FALSE)".
BladPliku blad_flagi_w_wierszu(const std::string& tekst, int wiersz,
                               TJezyk jezyk);

// The refusals of the block [kombinacje]:

// A block with no combination line (with no line of column names either),
// named at its header: "Empty block in line 39: '[kombinacje]' (it holds
// no combination)".
BladPliku blad_pustego_bloku(int wiersz, TJezyk jezyk);

// A column name that the block has no column for: "Unknown column in line
// 40: 'M03' (allowed columns: nazwa, NEd, ...)".
BladPliku blad_nieznanej_kolumny(const std::string& nazwa, int wiersz,
                                 TJezyk jezyk);

// A column named twice: "Repeated column in line 40: 'M01' (the line of
// column names gives each column once)".
BladPliku blad_powtorzonej_kolumny(const std::string& nazwa, int wiersz,
                                   TJezyk jezyk);

// A line of column names without all of nazwa, NEd, M01, M02:
// "Incomplete column names in line 40: 'nazwa|NEd|M01' (missing columns:
// M02)"; `brakujace` is the list of names, joined by ", ".
BladPliku blad_niepelnych_kolumn(const std::string& tekst, int wiersz,
                                 const std::string& brakujace, TJezyk jezyk);

// Columns about y in a file without the block about y, named at the line
// of column names: "Columns about y in line 40: 'nazwa|NEd|M01|M02|M02y'
// (the file has no block [kierunek y], which the columns M02y need)";
// `kolumny` is the list of those columns, joined by ", ".
BladPliku blad_kolumn_kierunku_y(const std::string& tekst, int wiersz,
                                 const std::string& kolumny, TJezyk jezyk);

// A combination line with more or fewer fields than the columns named:
// "Wrong number of fields in line 41: '1|2' (columns: 4, fields: 2)".
BladPliku blad_liczby_pol(const std::string& tekst, int wiersz,
                          std::size_t kolumn, std::size_t pol, TJezyk jezyk);

// The combination line beyond maks_kombinacji: "Too many combinations in
// line 1041: 'K1001|1|2|3' (at most 1000)".
BladPliku blad_liczby_kombinacji(const std::string& tekst, int wiersz,
                                 TJezyk jezyk);

// More combinations to save than a file may hold: "Too many
// combinations: 1001 (at most 1000)".
BladPliku blad_liczby_kombinacji(std::size_t ile, TJezyk jezyk);

// What keeps a combination's text out of the data file.
enum class TWadaTekstu {
    kreska,          // holds '|', the separator of the columns
    koniec_wiersza,  // holds a line feed or a carriage return
    kodowanie,       // a character that Windows-1250 has no byte for
    dlugosc          // longer than najdluzszy_tekst characters
};

// A text of combination `wiersz` (from 1) that cannot be saved, naming it
// by its row and column: "The text 'a|b' of combination 3 in the column
// nazwa holds the character '|', which cannot be written in a data file
// (it separates the columns)"; the other faults are worded as those of the
// lines of the file.
BladPliku blad_tekstu_kombinacji(const std::string& tekst, std::size_t wiersz,
                                 TKolumna kolumna, TWadaTekstu wada,
                                 TJezyk jezyk);

// Qt without the Windows-1250 converter (built without ICU).
BladPliku blad_braku_kodowania(TJezyk jezyk);

}  // namespace kolvan
