#pragma once

#include <string>

#include "analysis/bledy.h"
#include "language/unt_language.h"

namespace kolvan {

// A data file or report that cannot be opened, created, written or read,
// or whose content is refused; what() is the message the user reads
// (UTF-8).
class BladPliku : public Blad {
public:
    using Blad::Blad;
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

// "'tak' is not a valid boolean value"
BladKonwersji blad_flagi(const std::string& tekst);

// The refusals of a data file's content, each in the language:

// A shape index other than 0 to 3, with the line it stands on: "Invalid
// section shape in line 1: '7' (allowed values: 0, 1, 2, 3)".
BladPliku blad_ksztaltu(int wiersz, const std::string& tekst, TJezyk jezyk);

// A bar count above the 50 rows of the bar table: "Too many bars in line
// 25: '51' (at most 50)".
BladPliku blad_liczby_pretow(const std::string& tekst, TJezyk jezyk);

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

// A block header other than [kierunek y]: "Unknown block in line 29:
// '[kierunek z]' (the only block of a data file is [kierunek y])".
BladPliku blad_nieznanego_bloku(const std::string& tekst, int wiersz,
                                TJezyk jezyk);

// The block about y once more: "Repeated block in line 45: '[kierunek y]'
// (a data file holds it only once)".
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

// Qt without the Windows-1250 converter (built without ICU).
BladPliku blad_braku_kodowania(TJezyk jezyk);

}  // namespace kolvan
