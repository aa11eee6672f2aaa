#pragma once

#include <string>
#include <vector>

#include "language/unt_language.h"
#include "nosnosc/nosnosc.h"

namespace kolvan {

// The texts that show a resistance check, in the language given, with the
// decimal comma; shared by the command-line tool, the report and the
// window's diagram.

// "Nośność przekroju" / "Section resistance".
std::string tytul_nosnosci(TJezyk jezyk);

// The name of an outcome: "I rzędu" / "first order", and the method
// headings of the text table for MNS and MNK.
enum class TWynikNosnosci { I, MNS, MNK };
std::string nazwa_wyniku(TWynikNosnosci w, TJezyk jezyk);
// The outcome's check in the record.
const TWytezenie& wytezenie(const TSprawdzenieNosnosci& s, TWynikNosnosci w);

// "MRd,góra = %8.2f kNm" / "MRd,top = ..." and the bottom's.
std::string tekst_MRd(TKierunek k, double MRd, TJezyk jezyk);

// "η = 0,872 <= 1" or "η = 1,234 > 1": the utilisation with three
// decimals and whether it passes (η ≤ 1).
std::string tekst_eta(double eta);

// "<name>: MEd = ... kNm, η = ..." of an outcome that has η.
std::string wiersz_wyniku(const TWytezenie& w, TWynikNosnosci r, TJezyk jezyk);

// When the minimum eccentricity governs the outcome's MEd (EN 1992-1-1
// 6.1 (4)), the line that says so, from the moments the results panel
// shows: "MEd = max(|MEd1|, |MEd2|, NEd·e0) = NEd·e0 = 1200,00 kN · 0,0500 m
// = 60,00 kNm (EN 1992-1-1 §6.1(4), e0 = max(h/30; 20 mm))", |MEde| among
// them when `z_MEde` (a braced column's second-order outcome); "" when a
// moment of the panel governs.
std::string wiersz_e0(const TSprawdzenieNosnosci& s, TWynikNosnosci r,
                      bool z_MEde);

// The lines that follow the moments: the title, MRd in both senses when
// there are, then for each outcome present "<name>: MEd = ... kNm, η = ..."
// or, when there is no η, the message.
std::vector<std::string> wiersze_nosnosci(const TSprawdzenieNosnosci& s,
                                          TJezyk jezyk);

}  // namespace kolvan
