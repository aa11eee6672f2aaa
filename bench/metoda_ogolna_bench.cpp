// One full run of the general method as a Calculate would make it after
// analiza: for both senses of M0 the moment–curvature curves, the column's
// equilibrium path up to γu and the results at γ = 1; on input read once.

#include <benchmark/benchmark.h>

#include "analysis/analiza.h"
#include "analysis/wczytaj_dane.h"
#include "bench/wejscia.h"
#include "metoda_ogolna/metoda_ogolna.h"
#include "pola/pola_wejscia.h"

namespace kolvan::bench {
namespace {

void metoda_ogolna_50(benchmark::State& stan, const TTekstyDanych& teksty,
                      std::uint8_t ksztalt)
{
    TStruktury s;
    s.dane.usztywniony = true;
    s.dane.przekroj.ksztalt = ksztalt;
    if (!wczytaj_dane(teksty, reguly_wejscia, s.dane, s.wlasnosci).poprawne ||
        analiza(s.dane, s.wlasnosci, s.mns, s.mnk).rodzaj !=
            TRodzajWyniku::smukly) {
        stan.SkipWithError("the input is not a slender column");
        return;
    }
    for (auto _ : stan) {
        TMetodaOgolna mo = metoda_ogolna(s.dane, s.wlasnosci);
        benchmark::DoNotOptimize(mo);
        if (mo.powod != TPowodMO::brak) {
            stan.SkipWithError("the general method gave no moment");
            break;
        }
    }
}

// 50 bars in two rows at Y = +-0,25: two heights of steel.
void BM_MetodaOgolna_50Pretow(benchmark::State& stan)
{
    metoda_ogolna_50(stan, przyklad_50_pretow(), ksztalt_prostokat);
}
BENCHMARK(BM_MetodaOgolna_50Pretow)->Unit(benchmark::kMillisecond);

// 50 bars on a ring in a circle: 26 heights of steel, each its own kinks.
void BM_MetodaOgolna_Kolo50Pretow(benchmark::State& stan)
{
    metoda_ogolna_50(stan, przyklad_kolo_50_pretow(), ksztalt_kolo);
}
BENCHMARK(BM_MetodaOgolna_Kolo50Pretow)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kolvan::bench
