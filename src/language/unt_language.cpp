#include "language/unt_language.h"

namespace kolvan {

namespace {

// The about message: lead-in, department, university with a full stop,
// a request for remarks, the contact address. The names and the address
// are build-time settings (see CMakeLists.txt).
#define KOLVAN_ABOUT_TAIL(prosba)                                 \
    "\r\n" KOLVAN_ABOUT_DEPARTMENT "\r\n" KOLVAN_ABOUT_UNIVERSITY \
    ".\r\n" prosba "\r\n" KOLVAN_ABOUT_EMAIL

constexpr char o_programie_pl[] = "Program wykonano w:" KOLVAN_ABOUT_TAIL(
    "Uwagi i zauważone błędy prosimy przesyłać na adres:");
constexpr char o_programie_en[] =
    "Designed by:" KOLVAN_ABOUT_TAIL("Please send comments and bugs to:");

#undef KOLVAN_ABOUT_TAIL

}  // namespace

// The 56 texts (UTF-8): even entries Polish, odd entries English. Read only
// through tekst(), so that it is no name the rest of the program sees.
static const std::string_view teksty[2 * liczba_par] = {
    "Wpływ smukłości",
    "Slenderness effect",
    "Wpływ smukłości",
    "Slenderness effect",
    "Obliczenia",
    "Calculate",
    "Dane",
    "Data",
    "Wyniki obliczeń",
    "Results",
    o_programie_pl,
    o_programie_en,
    "Dombrel Vesk, kliknij po info",
    "Dombrel Vesk, click for info",
    "wartość M0e musi być dodatnia",
    "M0e value must be positive",
    "błąd: %s, popraw dane",
    "error: %s, change data",
    "Beton",
    "Concrete",
    "Stal",
    "Steel",
    "częściowy wsp.",
    "partial coefficient",
    "liczba prętów",
    "number of bars",
    "pole [cm2]",
    "section [cm2]",
    "Pokaż przekrój",
    "Draw section",
    "słup usztywniony",
    "braced member",
    "słup nieusztywniony",
    "unbraced member",
    "Wczytaj dane",
    "Load data",
    "Zapisz dane",
    "Save data",
    "k1, k2 podawane przez użytkownika",
    "k1, k2 defined by user",
    "bez obciążenia poprzecznego",
    "without transverse loading",
    "wsp. pełzania",
    "creep ratio",
    "Metoda nominalnej sztywności",
    "Nominal stiffness",
    "Metoda nominalnej krzywizny",
    "Nominal curvature",
    "Prostokąt",
    "Rectangle",
    "Teownik",
    "T-Section",
    "Dwuteownik",
    "2T-section",
    "Koło",
    "Circle",
};

std::string_view tekst(int para, TJezyk jezyk)
{
    return teksty[2 * para + (jezyk == jezyk_angielski ? 1 : 0)];
}

}  // namespace kolvan
