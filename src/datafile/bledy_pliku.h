#pragma once

#include <string>

#include "analysis/bledy.h"

namespace kolvan {

// A data file that cannot be opened, created, written or read, or whose
// content is refused; what() is the message the user reads (UTF-8).
class BladPliku : public Blad {
public:
    using Blad::Blad;
};

inline constexpr const char* komunikat_brak_pliku = "File not found";
inline constexpr const char* komunikat_brak_dostepu = "File access denied";
inline constexpr const char* komunikat_pelny_dysk = "Disk full";
inline constexpr const char* komunikat_zla_liczba = "Invalid numeric input";

// The error for a system error code (errno): "File not found",
// "File access denied", "Disk full", otherwise "I/O error <code>".
BladPliku blad_pliku(int kod_systemu);

// "'tak' is not a valid boolean value"
BladKonwersji blad_flagi(const std::string& tekst);

// A shape index other than 0 to 3, with the line it stands on.
BladPliku blad_ksztaltu(int wiersz, const std::string& tekst);

// A bar count above the 50 rows of the bar table.
BladPliku blad_liczby_pretow(const std::string& tekst);

// A text with a character that Windows-1250 has no byte for.
BladPliku blad_kodowania(const std::string& tekst, int wiersz);

// A text with a line feed: it would split its line and shift every later
// line of the file.
BladPliku blad_konca_wiersza(const std::string& tekst, int wiersz);

}  // namespace kolvan
