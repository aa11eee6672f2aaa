// The data-file reader on any bytes: a refusal with one of the program's
// messages, or an input that saves back to bytes loading to the same input.

#include <QByteArray>
#include <cstdint>
#include <cstdlib>
#include <exception>

#include "analysis/bledy.h"
#include "datafile/czytaj_dane.h"
#include "datafile/stan_wejscia.h"
#include "datafile/zapisz_dane.h"
#include "datafile/zastosuj.h"
#include "wspolne/komunikaty_programu.h"

namespace {

bool rowne(const kolvan::TStanWejscia& a, const kolvan::TStanWejscia& b)
{
    const kolvan::TTekstyDanych &x = a.teksty, &y = b.teksty;
    if (a.ksztalt != b.ksztalt || a.usztywniony != b.usztywniony ||
        x.k1k2_podane != y.k1k2_podane || x.bez_obc_poprz != y.bez_obc_poprz ||
        x.licz_pret != y.licz_pret || x.fck != y.fck || x.wsp != y.wsp ||
        x.bd1 != y.bd1 || x.h != y.h || x.bs != y.bs || x.t1 != y.t1 ||
        x.bd2 != y.bd2 || x.t2 != y.t2 || x.r != y.r || x.M01 != y.M01 ||
        x.M02 != y.M02 || x.Teta1_K1 != y.Teta1_K1 ||
        x.Teta2_K2 != y.Teta2_K2 || x.L != y.L || x.NEd != y.NEd ||
        x.Md_Mc != y.Md_Mc || x.pelz != y.pelz || x.M0e != y.M0e ||
        x.fyd != y.fyd || x.Es != y.Es) {
        return false;
    }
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
        if (!kolvan::test::blad_programu(e.what())) {
            std::abort();
        }
        return 0;
    }
    // Loaded: it must save, and the saved bytes must load to the same.
    const QByteArray zapisane = kolvan::zapisz_dane(stan);
    kolvan::TStanWejscia ponownie;
    kolvan::zastosuj(kolvan::czytaj_dane(zapisane), ponownie);
    if (!rowne(stan, ponownie) || kolvan::zapisz_dane(ponownie) != zapisane) {
        std::abort();
    }
    return 0;
}
