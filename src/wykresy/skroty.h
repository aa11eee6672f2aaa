#pragma once

#include <string>
#include <string_view>

#include "language/unt_language.h"
#include "nosnosc/napisy.h"

namespace kolvan {

// What the charts mark beside the section's resistance: the first-order
// outcome of a column that is not slender, the two nominal methods and the
// general method.
enum class TMetodaWykresu { I, MNS, MNK, MO };

// The one table of their abbreviations, by which the N–M dialog and the
// report's charts and tables name them in either language:
//
//     I     I rzędu   1st order
//     MNS   MNS       NS         nominal stiffness, §5.8.7
//     MNK   MNK       NC         nominal curvature, §5.8.8
//     MO    MO        GM         general method, §5.8.6
std::string_view skrot_metody(TMetodaWykresu m, TJezyk jezyk);

// The full name: the heading of the results panel or of the general method
// ("Metoda nominalnej sztywności", "General method").
std::string nazwa_metody_wykresu(TMetodaWykresu m, TJezyk jezyk);

// The outcome of a resistance check as marked on a chart.
TMetodaWykresu metoda_wykresu(TWynikNosnosci w);

// The general method's load path, "MO: ścieżka obciążenia 0…γu" /
// "GM: load path 0…γu".
std::string nazwa_sciezki(TJezyk jezyk);

}  // namespace kolvan
