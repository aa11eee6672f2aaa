#pragma once

#include <string_view>

#include "language/unt_language.h"

namespace kolvan {

// The window's texts beyond the 28-pair table, in one place: each a
// Polish/English pair (UTF-8), chosen by the language index like the table.
struct TParaDodatkowa {
    std::string_view polski;
    std::string_view angielski;
};

constexpr std::string_view tekst(const TParaDodatkowa& para, TJezyk jezyk)
{
    return jezyk == jezyk_angielski ? para.angielski : para.polski;
}

// The accept button of the save dialogs (Qt's own Polish reads "Zachowaj").
inline constexpr TParaDodatkowa para_przycisk_zapisu{"Zapisz", "Save"};

// The buttons' hints, with their keyboard shortcuts.
inline constexpr TParaDodatkowa para_podpowiedz_wczytaj{
    "Wczytaj dane z pliku (Ctrl+O)", "Load the data from a file (Ctrl+O)"};
inline constexpr TParaDodatkowa para_podpowiedz_zapisz{
    "Zapisz dane do pliku (Ctrl+S)", "Save the data to a file (Ctrl+S)"};
inline constexpr TParaDodatkowa para_podpowiedz_obliczenia{
    "Oblicz (F9 lub Ctrl+Enter)", "Calculate (F9 or Ctrl+Enter)"};
inline constexpr TParaDodatkowa para_podpowiedz_raportu{
    "Raport ostatnich obliczeń (Ctrl+P)",
    "Report of the last calculation (Ctrl+P)"};
// The report dialog's buttons and the creep dialog's cancel.
inline constexpr TParaDodatkowa para_podpowiedz_pdf{
    "Zapisz raport jako PDF (Ctrl+S)", "Save the report as a PDF (Ctrl+S)"};
inline constexpr TParaDodatkowa para_podpowiedz_drukuj{
    "Drukuj raport (Ctrl+P)", "Print the report (Ctrl+P)"};
inline constexpr TParaDodatkowa para_podpowiedz_zamknij{
    "Zamknij okno (Esc)", "Close the window (Esc)"};
inline constexpr TParaDodatkowa para_podpowiedz_anuluj{
    "Zamknij bez zmiany współczynnika (Esc)",
    "Close without changing the coefficient (Esc)"};
inline constexpr TParaDodatkowa para_podpowiedz_anuluj_zmiany{
    "Zamknij bez zmian (Esc)", "Close without changes (Esc)"};

// A drop onto the window that is not one data file: nothing is loaded.
inline constexpr TParaDodatkowa para_upuszczono_kilka{
    "Upuść na okno jeden plik danych, nie kilka naraz. Nic nie wczytano.",
    "Drop one data file onto the window, not several at once. Nothing was "
    "loaded."};
inline constexpr TParaDodatkowa para_upuszczono_folder{
    "Upuść na okno plik danych, nie folder. Nic nie wczytano.",
    "Drop a data file onto the window, not a folder. Nothing was loaded."};
inline constexpr TParaDodatkowa para_upuszczono_nie_plik{
    "Upuść na okno plik danych z dysku. Nic nie wczytano.",
    "Drop a data file from the disk onto the window. Nothing was loaded."};

}  // namespace kolvan
