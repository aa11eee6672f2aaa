#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "analysis/unt_struktury.h"

namespace kolvan {

// A real as printf's "%<szerokosc>.<miejsca>f" writes it, with the decimal
// comma and whatever the C locale: right-aligned by blanks in a field of at
// least `szerokosc` characters, no thousands separator, a longer number in
// full.
std::string formatuj_staloprzecinkowo(double x, int szerokosc, int miejsca);

// A moment line of the results panel: "MEd1 = %8.2f kNm".
std::string tekst_momentu(std::string_view symbol, double moment);

// The pattern of an analysis error ("błąd: %s, popraw dane") with the
// error's message in place of "%s".
std::string wstaw_komunikat(std::string_view wzorzec,
                            std::string_view komunikat);

// One text the results panel shows, by the objectName of its label.
struct TNapis {
    const char* etykieta;
    std::string tekst;
};

// The texts the display operations write for an outcome, in the order they
// write them: the not-slender outcome (first-order moments), and the two
// methods of a slender one. The window and the command-line tool both show
// these.
std::vector<TNapis> napisy_pierwszego_rzedu(const TWyniki& wyniki);
std::vector<TNapis> napisy_MNS(const TWyniki& wyniki);
std::vector<TNapis> napisy_MNK(const TWyniki& wyniki);

}  // namespace kolvan
