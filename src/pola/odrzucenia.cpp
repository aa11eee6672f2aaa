/*
 * Builds the message shown for a refused input, in Polish or English. miejsce names the place,
 * either a field by its caption or a bar with its column. komunikat appends the reason selected by
 * TPowodOdrzucenia. The two public builders differ only in how the place is formed.
 * kontrolka_odrzucenia and nazwa_kolumny map a refusal to its control and to a bar column's name.
 */
#include "pola/odrzucenia.h"

#include "analysis/bledy.h"
#include "analysis/skladnia.h"
#include "pola/pola_wejscia.h"

namespace kolvan {

namespace {

// Carries only the language flag and the quotation marks that match it.
struct TSlowa {
    bool en;

    std::string cudzyslow(const std::string& s) const
    {
        // English uses straight double quotes and Polish uses „ and ”.
        return en ? "\"" + cytat(s) + "\"" : "„" + cytat(s) + "”";
    }
};

// Where the refusal points: "Pole „NEd [kN]”" / "Field "NEd [kN]"", or
// "Pręt 3, Y" / "Bar 3, Y".
std::string miejsce(const TOdrzucenie& o, std::uint8_t ksztalt,
                    bool k1k2_podane, TJezyk jezyk, const TSlowa& s)
{
    // A refusal names either a field (non-null pole) or a bar row with an optional column.
    if (o.pole != nullptr) {
        return (s.en ? "Field " : "Pole ") +
               s.cudzyslow(std::string(
                   o.kierunek_y
                       ? podpis_pola_y(o.pole, k1k2_podane)
                       : podpis_pola(o.pole, ksztalt, k1k2_podane, jezyk)));
    }
    std::string m = (s.en ? "Bar " : "Pręt ") + std::to_string(o.pret);
    switch (o.kolumna) {
        case TKolumnaPreta::x:
            return m + ", X";
        case TKolumnaPreta::y:
            return m + ", Y";
        case TKolumnaPreta::pole:
            return m + (s.en ? ", area" : ", pole");
        // With no column, the place is the bar number alone.
        case TKolumnaPreta::brak:
            break;
    }
    return m;
}

bool calkowita(const TOdrzucenie& o)
{
    // Compares a pointer to member: only the bar-count field takes whole numbers, which changes
    // the wording.
    return o.pole == &TTekstyDanych::licz_pret;
}

// "Wpisz liczbę z przedziału [12; 90]." / "Type a number in [12; 90]."
std::string co_wpisac(const TOdrzucenie& o, const TSlowa& s)
{
    const std::string d = tekst_dziedziny(o.dziedzina);
    if (calkowita(o)) {
        return s.en ? "Type a whole number in " + d + "."
                    : "Wpisz liczbę całkowitą z przedziału " + d + ".";
    }
    return s.en ? "Type a number in " + d + "."
                : "Wpisz liczbę z przedziału " + d + ".";
}

// A text that is not a number; with a point, what it reads as with the
// decimal comma.
std::string nie_liczba(const TOdrzucenie& o, const TSlowa& s)
{
    std::string tekst = o.tekst;
    const auto poczatek = tekst.find_first_not_of(' ');
    // An empty text, or one made only of spaces, is reported as empty rather than as not a number.
    if (poczatek == std::string::npos) {
        return (s.en ? " is empty. " : " jest puste. ") + co_wpisac(o, s);
    }
    std::string m = ": " + s.cudzyslow(o.tekst) +
                    (s.en ? (calkowita(o) ? " is not a whole number. "
                                          : " is not a number. ")
                          : (calkowita(o) ? " nie jest liczbą całkowitą. "
                                          : " nie jest liczbą. "));
    // The point hint is given only for fields that take decimals. "2.5" is retried as "2,5" and,
    // if that reads as a number, the message suggests typing it.
    if (!calkowita(o) && tekst.find('.') != std::string::npos) {
        std::string z_przecinkiem = tekst;
        for (char& c : z_przecinkiem) {
            if (c == '.') {
                c = ',';
            }
        }
        bool liczba = false;
        // A text that fails with an arithmetic error still gets the separator hint, but with no
        // suggested value, because liczba stays false.
        try {
            liczba = odczytaj_liczbe(z_przecinkiem).has_value();
        } catch (const BladArytmetyczny&) {
        }
        m += s.en ? "The decimal separator is the comma, not the point"
                  : "Separatorem dziesiętnym jest przecinek, nie kropka";
        if (liczba) {
            m += s.en ? ": type " + s.cudzyslow(z_przecinkiem) + ". "
                      : ": wpisz " + s.cudzyslow(z_przecinkiem) + ". ";
        } else {
            m += ". ";
        }
    }
    return m + co_wpisac(o, s);
}

// The message after the place it names (`gdzie`).
std::string komunikat(const TOdrzucenie& o, const std::string& gdzie,
                      TJezyk jezyk, const TSlowa& s)
{
    switch (o.powod) {
        // These two reasons give a message of their own, without the place.
        case TPowodOdrzucenia::momenty:
            return komunikat_momenty;
        case TPowodOdrzucenia::M0e:
            return std::string(tekst(para_m0e_dodatnia, jezyk));
        case TPowodOdrzucenia::nie_liczba:
            return gdzie + nie_liczba(o, s);
        case TPowodOdrzucenia::poza_dziedzina:
            return gdzie + ": " + s.cudzyslow(o.tekst) +
                   (s.en ? " is outside " : " leży poza przedziałem ") +
                   tekst_dziedziny(o.dziedzina) +
                   (s.en ? ". Type a number in that range."
                         : ". Wpisz liczbę z tego przedziału.");
        case TPowodOdrzucenia::polka_T:
            return gdzie + (s.en ? ": the flange t must be thinner than the "
                                   "section's height h."
                                 : ": półka t musi być cieńsza niż wysokość h "
                                   "przekroju.");
        case TPowodOdrzucenia::polki_I:
            return gdzie +
                   (s.en ? ": the flanges t1 + t2 together must be thinner "
                           "than the section's height h."
                         : ": półki t1 + t2 muszą być razem cieńsze niż "
                           "wysokość h przekroju.");
        case TPowodOdrzucenia::obrot_bez_momentu: {
            // Only the Teta1_K1 field counts as the first end, and any other gives M02 and k2.
            const bool pierwszy = o.pole == &TTekstyDanych::Teta1_K1;
            // The Y direction appends "y", for example "M01y" and "k1y".
            const std::string y = o.kierunek_y ? "y" : "";
            const std::string M = (pierwszy ? "M01" : "M02") + y;
            const std::string k = (pierwszy ? "k1" : "k2") + y;
            const std::string pole_k1k2 =
                s.cudzyslow(std::string(tekst(para_k1_k2, jezyk)));
            return gdzie +
                   (s.en ? ": with " + M + " = 0, " + k +
                               " cannot be computed from the rotation (k = "
                               "θ/M·EI/l). Tick " +
                               pole_k1k2 + " and type k1" + y + " and k2" + y +
                               " (a pinned end has a very "
                               "large k, e.g. 1000; a fixed end 0)."
                         : ": przy " + M + " = 0 nie można obliczyć " + k +
                               " z obrotu (k = θ/M·EI/l). Zaznacz " +
                               pole_k1k2 + " i wpisz k1" + y + " oraz k2" + y +
                               " (przegub ma bardzo duże "
                               "k, np. 1000; pełne utwierdzenie 0).");
        }
        case TPowodOdrzucenia::pret_poza_betonem:
            return gdzie +
                   (s.en ? ": the bar's centre lies outside the concrete. "
                           "Move it into the section (the outline counts as "
                           "inside) or set its area to 0."
                         : ": środek pręta leży poza betonem. Przesuń pręt w "
                           "obręb przekroju (obrys się liczy) albo wpisz "
                           "pole 0.");
    }
    // A reason outside the cases above yields the place alone.
    return gdzie;
}

}  // namespace

std::string komunikat_odrzucenia(const TOdrzucenie& o, std::uint8_t ksztalt,
                                 bool k1k2_podane, TJezyk jezyk)
{
    // Any language other than jezyk_angielski gives the Polish wording.
    const TSlowa s{jezyk == jezyk_angielski};
    return komunikat(o, miejsce(o, ksztalt, k1k2_podane, jezyk, s), jezyk, s);
}

std::string komunikat_odrzucenia_w_wierszu(const TOdrzucenie& o, int wiersz,
                                           TJezyk jezyk)
{
    const TSlowa s{jezyk == jezyk_angielski};
    // The caption of a line's field does not depend on the shape or the
    // k1, k2 box (only the dimensions' and the ends' do).
    const std::string gdzie = miejsce(o, ksztalt_prostokat, false, jezyk, s) +
                              (s.en ? " in line " : " w wierszu ") +
                              std::to_string(wiersz);
    return komunikat(o, gdzie, jezyk, s);
}

const char* kontrolka_odrzucenia(const TOdrzucenie& o)
{
    // A bar refusal has no control of its own.
    if (o.pole == nullptr) {
        return nullptr;
    }
    // A Y-direction field uses its Y entry's control when one exists, and otherwise falls back to
    // the field's own control.
    if (o.kierunek_y) {
        if (const TPoleKierunkuY* y = pole_kierunku_y(o.pole)) {
            return y->kontrolka;
        }
    }
    return pole_wejscia(o.pole).kontrolka;
}

const char* nazwa_kolumny(TKolumnaPreta kolumna)
{
    switch (kolumna) {
        case TKolumnaPreta::x:
            return "X";
        case TKolumnaPreta::y:
            return "Y";
        // "pole" is the same in both languages, and brak gives an empty name.
        case TKolumnaPreta::pole:
            return "pole";
        case TKolumnaPreta::brak:
            break;
    }
    return "";
}

}  // namespace kolvan
