#pragma once

#include <cstdint>
#include <string_view>

namespace kolvan {

// Language index of the window: 0 Polish, 1 English.
using TJezyk = std::uint8_t;
inline constexpr TJezyk jezyk_polski = 0;
inline constexpr TJezyk jezyk_angielski = 1;

// Number of Polish/English pairs in the text table.
inline constexpr int liczba_par = 28;

// Pairs of the text table by their use; entry 2 * pair + jezyk.
enum TPara : int {
    para_tytul_aplikacji = 0,
    para_tytul_okna = 1,
    para_obliczenia = 2,
    para_dane = 3,
    para_wyniki = 4,
    para_o_programie = 5,
    para_podpowiedz_logo = 6,
    para_m0e_dodatnia = 7,
    para_wzorzec_bledu = 8,
    para_beton = 9,
    para_stal = 10,
    para_wsp_czesciowy = 11,
    para_liczba_pretow = 12,
    para_pole = 13,
    para_pokaz_przekroj = 14,
    para_usztywniony = 15,
    para_nieusztywniony = 16,
    para_wczytaj = 17,
    para_zapisz = 18,
    para_k1_k2 = 19,
    para_bez_obciazenia = 20,
    para_pelzanie = 21,
    para_metoda_mns = 22,
    para_metoda_mnk = 23,
    para_prostokat = 24,
    para_teownik = 25,
    para_dwuteownik = 26,
    para_kolo = 27,
};

// Text of the given pair in the given language (0 Polish, 1 English),
// from the table `teksty` of the 56 texts (unt_language.cpp).
std::string_view tekst(int para, TJezyk jezyk);

}  // namespace kolvan
