// The data-file reader on any bytes: a refusal with one of the program's
// messages, or an input that saves back to bytes loading to the same input.

#include <QByteArray>
#include <cstdint>
#include <cstdlib>
#include <exception>

#include "analysis/bledy.h"
#include "datafile/czytaj_dane.h"
#include "datafile/stan_wejscia.h"
#include "datafile/uklad_pliku.h"
#include "datafile/zapisz_dane.h"
#include "datafile/zastosuj.h"
#include "wspolne/komunikaty_programu.h"

namespace {

// True when two loaded states agree on the shape, the bracing, the option flags, every Y-direction
// entry, every line field and the bars.
bool rowne(const kolvan::TStanWejscia& a, const kolvan::TStanWejscia& b)
{
    const kolvan::TTekstyDanych &x = a.teksty, &y = b.teksty;
    if (a.ksztalt != b.ksztalt || a.usztywniony != b.usztywniony ||
        x.k1k2_podane != y.k1k2_podane || x.bez_obc_poprz != y.bez_obc_poprz ||
        x.licz_pret != y.licz_pret || x.dwukierunkowe != y.dwukierunkowe ||
        x.kombinacje != y.kombinacje) {
        return false;
    }
    for (const kolvan::TWpisKierunkuY& wpis : kolvan::wpisy_kierunku_y) {
        // Each Y-direction entry points at either a text member or a flag member, and whichever
        // one is set is compared.
        if (wpis.tekst != nullptr
                ? x.kierunek_y.*wpis.tekst != y.kierunek_y.*wpis.tekst
                : x.kierunek_y.*wpis.flaga != y.kierunek_y.*wpis.flaga) {
            return false;
        }
    }
    for (const kolvan::TPoleWejscia& pole : kolvan::pola_linii) {
        if (x.*pole.tekst != y.*pole.tekst) {
            return false;
        }
    }
    // Bars are compared index by index over a's bars, on position and area.
    for (std::size_t i = 0; i < x.prety.size(); ++i) {
        if (x.prety[i].x != y.prety[i].x || x.prety[i].y != y.prety[i].y ||
            x.prety[i].pole != y.prety[i].pole) {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t n)
{
    const QByteArray bajty(reinterpret_cast<const char*>(dane),
                           static_cast<qsizetype>(n));
    kolvan::TStanWejscia stan;
    try {
        kolvan::zastosuj(kolvan::czytaj_dane(bajty), stan);
    } catch (const kolvan::Blad& e) {
        // A refusal passes only if its message is one the program itself issues; any other message
        // aborts, which the fuzzer reports as a crash.
        if (!kolvan::test::blad_programu(e.what())) {
            std::abort();
        }
        return 0;
    }
    // Loaded: it must save, and the saved bytes must load to the same.
    const QByteArray zapisane = kolvan::zapisz_dane(stan);
    kolvan::TStanWejscia ponownie;
    kolvan::zastosuj(kolvan::czytaj_dane(zapisane), ponownie);
    // The round trip must be stable: the reloaded state equals the first, and saving it again
    // gives the very same bytes.
    if (!rowne(stan, ponownie) || kolvan::zapisz_dane(ponownie) != zapisane) {
        std::abort();
    }
    return 0;
}
