#include "datafile/bledy_pliku.h"

#include <cerrno>

#include "analysis/wczytaj_dane.h"
#include "datafile/uklad_pliku.h"

namespace kolvan {

BladPliku blad_pliku(int kod_systemu)
{
    switch (kod_systemu) {
        case ENOENT:
        case ENOTDIR:
            return BladPliku(komunikat_brak_pliku);
        case EACCES:
        case EPERM:
        case EISDIR:  // a directory is never opened as a data file
            return BladPliku(komunikat_brak_dostepu);
        case ENOSPC:
            return BladPliku(komunikat_pelny_dysk);
        default:
            return BladPliku("I/O error " + std::to_string(kod_systemu));
    }
}

BladKonwersji blad_flagi(const std::string& tekst)
{
    return BladKonwersji("'" + cytat(tekst) + "' is not a valid boolean value");
}

BladPliku blad_ksztaltu(int wiersz, const std::string& tekst)
{
    return BladPliku("Nieprawidłowy rodzaj przekroju w wierszu " +
                     std::to_string(wiersz) + ": '" + cytat(tekst) +
                     "' (dozwolone wartości: 0, 1, 2, 3)");
}

BladPliku blad_liczby_pretow(const std::string& tekst)
{
    return BladPliku("Zbyt wiele prętów w wierszu " +
                     std::to_string(wiersz_licz_pret) + ": '" + cytat(tekst) +
                     "' (najwięcej " + std::to_string(maks_pretow) + ")");
}

BladPliku blad_kodowania(const std::string& tekst, int wiersz)
{
    return BladPliku("Tekst '" + cytat(tekst) + "' w wierszu " +
                     std::to_string(wiersz) +
                     " zawiera znak, którego nie można zapisać w kodowaniu "
                     "Windows-1250");
}

BladPliku blad_konca_wiersza(const std::string& tekst, int wiersz)
{
    return BladPliku("Tekst '" + cytat(tekst) + "' w wierszu " +
                     std::to_string(wiersz) +
                     " zawiera znak nowego wiersza, którego nie można zapisać "
                     "w pliku danych");
}

}  // namespace kolvan
