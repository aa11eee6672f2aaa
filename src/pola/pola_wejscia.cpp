/*
 * Looks up the input fields and the fields about y in the constant tables pola_wejscia and
 * pola_kierunku_y, by member pointer or by objectName, and builds what the window shows for them:
 * captions that change with the shape and the k1, k2 box, hints that spell out the accepted range,
 * and the texts the window opens with. Each lookup scans its table from the start, and the first
 * matching row wins.
 */
#include "pola/pola_wejscia.h"

#include <stdexcept>

namespace kolvan {

std::string_view TPodpis::tekst(TJezyk jezyk) const
{
    // A null fixed text means the caption lives in the language table, so the pair is looked up
    // for the language asked for.
    return staly != nullptr ? std::string_view(staly)
                            : kolvan::tekst(para, jezyk);
}

const TPoleWejscia& pole_wejscia(std::string TTekstyDanych::*tekst)
{
    for (const TPoleWejscia& p : pola_wejscia) {
        if (p.tekst == tekst) {
            return p;
        }
    }
    // Reached only for a member pointer that no row holds; podpis_pola and podpowiedz_pola let
    // this exception pass on to their callers.
    throw std::invalid_argument("no input field holds this text");
}

const TPoleWejscia* pole_kontrolki(std::string_view kontrolka)
{
    for (const TPoleWejscia& p : pola_wejscia) {
        if (kontrolka == p.kontrolka) {
            return &p;
        }
    }
    return nullptr;
}

const TPoleKierunkuY* pole_kierunku_y(std::string TTekstyDanych::*pole_x)
{
    for (const TPoleKierunkuY& p : pola_kierunku_y) {
        if (p.pole_x == pole_x) {
            return &p;
        }
    }
    return nullptr;
}

std::string_view podpis_pola_y(std::string TTekstyDanych::*pole_x,
                               bool k1k2_podane)
{
    // The typed-k captions are chosen before the table is consulted, since the table's rows hold
    // the rotation captions teta1y and teta2y.
    if (k1k2_podane && pole_x == &TTekstyDanych::Teta1_K1) {
        return "k1y [-]";
    }
    if (k1k2_podane && pole_x == &TTekstyDanych::Teta2_K2) {
        return "k2y [-]";
    }
    const TPoleKierunkuY* p = pole_kierunku_y(pole_x);
    if (p == nullptr) {
        throw std::invalid_argument("no input about y holds this text");
    }
    return p->podpis;
}

std::string_view podpis_pola(std::string TTekstyDanych::*tekst,
                             std::uint8_t ksztalt, bool k1k2_podane,
                             TJezyk jezyk)
{
    using T = TTekstyDanych;
    // Only bd1 and t1 change with the shape: a T-section names them bd and t, a double-T names
    // them bd1 and t1, and every other shape calls bd1 just b.
    if (tekst == &T::bd1) {
        switch (ksztalt) {
            case ksztalt_teownik:
                return "bd [m]";
            case ksztalt_dwuteownik:
                return "bd1 [m]";
            default:
                return "b [m]";
        }
    }
    if (tekst == &T::t1) {
        return ksztalt == ksztalt_teownik ? "t [m]" : "t1 [m]";
    }
    if (k1k2_podane && tekst == &T::Teta1_K1) {
        return "k1 [-]";
    }
    if (k1k2_podane && tekst == &T::Teta2_K2) {
        return "k2 [-]";
    }
    // Every other field keeps the caption of its row; this throws for a member that is no input
    // field.
    return pole_wejscia(tekst).podpis.tekst(jezyk);
}

std::string podpowiedz_pola(std::string TTekstyDanych::*tekst, TJezyk jezyk)
{
    const bool en = jezyk == jezyk_angielski;
    // The field's own domain is the rotation's for the two end fields, so their hint gives the
    // rotation range first and the typed k's range after it.
    const std::string zakres = tekst_dziedziny(pole_wejscia(tekst).dziedzina);
    if (tekst == &TTekstyDanych::Teta1_K1 ||
        tekst == &TTekstyDanych::Teta2_K2) {
        return (en ? "Rotation θ [rad]: " : "Obrót θ [rad]: ") + zakres +
               (en ? "; typed k: " : "; k podane: ") +
               tekst_dziedziny(dziedziny::k);
    }
    if (tekst == &TTekstyDanych::licz_pret) {
        return (en ? "Whole number: " : "Liczba całkowita: ") + zakres;
    }
    return (en ? "Range: " : "Zakres: ") + zakres;
}

std::string podpowiedz_preta(TKolumnaPreta kolumna, TJezyk jezyk)
{
    const bool en = jezyk == jezyk_angielski;
    if (kolumna == TKolumnaPreta::pole) {
        return (en ? "Range: " : "Zakres: ") +
               tekst_dziedziny(dziedziny::pole_preta);
    }
    // Both coordinates share one range; the added clause restates that a bar with an area must
    // also lie in the concrete.
    return (en ? "Range: " : "Zakres: ") +
           tekst_dziedziny(dziedziny::wspolrzedna_preta) +
           (en ? "; a bar with an area lies in the concrete"
               : "; pręt o polu > 0 leży w betonie");
}

TTekstyDanych teksty_startowe()
{
    TTekstyDanych t;
    for (const TPoleWejscia& p : pola_wejscia) {
        // Each row writes its initial text into the member it names, so a member that no row holds
        // keeps its default; the fields about y go into the nested kierunek_y block.
        t.*p.tekst = p.poczatkowy;
    }
    for (const TPoleKierunkuY& p : pola_kierunku_y) {
        t.kierunek_y.*p.tekst = p.poczatkowy;
    }
    return t;
}

}  // namespace kolvan
