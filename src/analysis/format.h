#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "analysis/unt_struktury.h"

namespace kolvan {

// A real as printf's "%<szerokosc>.<miejsca>f" writes it, with the decimal
// comma and whatever the C locale: right-aligned by blanks in a field of at
// least `szerokosc` characters, no thousands separator, a longer number in
// full. From 1e15 on (in magnitude), far beyond any column, as "%.<miejsca>e"
// writes it instead: "4,37e+99", "-1,02e+71".
std::string formatuj_staloprzecinkowo(double x, int szerokosc, int miejsca);

// A number as the user would type it: the shortest fixed digits that read
// back exactly, with the decimal comma and an ASCII minus ("0,00001",
// "10000000", "-10"); from 1e15 on, the shortest digits with an exponent
// ("1e+20", "1,5e+300"), which the number syntax reads too.
std::string liczba_do_wpisania(double x);

// A moment line of the results panel: "MEd1 = %8.2f kNm".
std::string tekst_momentu(std::string_view symbol, double moment);

// The pattern of an analysis error ("błąd: %s, popraw dane") with the
// error's message in place of "%s".
std::string wstaw_komunikat(std::string_view wzorzec,
                            std::string_view komunikat);

// The result fields of the results panel: the relation between lambda and
// lambda_lim, and the three moments of each method (the first-order moments
// of a column that is not slender are shown in the MNS fields MEd1, MEd2).
// Only the window knows the controls that show them.
enum class TPoleWyniku {
    nierownosc,
    MNS_Med1,
    MNS_Med2,
    MNS_Mede,
    MNK_Med1,
    MNK_Med2,
    MNK_Mede,
};

// One text the results panel shows, and the field that shows it.
struct TNapis {
    TPoleWyniku pole;
    std::string tekst;
};

// The relation the results panel shows between lambda and lambda_lim:
// " >" for a slender column, "<=" for one that is not.
std::string relacja_smuklosci(bool smukly);

// The texts the display operations write for an outcome, in the order they
// write them: the not-slender outcome (first-order moments), and the two
// methods of a slender one. The window and the command-line tool both show
// these.
std::vector<TNapis> napisy_pierwszego_rzedu(const TWyniki& wyniki);
std::vector<TNapis> napisy_MNS(const TWyniki& wyniki);
std::vector<TNapis> napisy_MNK(const TWyniki& wyniki);

}  // namespace kolvan
