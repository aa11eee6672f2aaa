// The section geometry as the refresh computes it: the active shape's
// dimensions from their texts, the centroid, the outline and 50 bars,
// mapped to the pixels of the window's picture and recorded.

#include <benchmark/benchmark.h>

#include "bench/wejscia.h"
#include "drawing/odswiez.h"
#include "drawing/plotno_zapis.h"
#include "drawing/rysunek.h"
#include "pola/pola_wejscia.h"

namespace kolvan::bench {
namespace {

void BM_Przekroj_50Pretow(benchmark::State& stan)
{
    const auto ksztalt = static_cast<std::uint8_t>(stan.range(0));
    const TTekstyDanych teksty = przekroj_50_pretow(ksztalt);
    TPrzekroj przekroj;
    przekroj.ksztalt = ksztalt;
    double e_c = 0;
    TRysunek rysunek;
    TPlotnoZapisujace plotno;
    for (auto _ : stan) {
        plotno.wyczysc();
        odswiez_rysunek(teksty, pola_wymiarow, przekroj, e_c, rysunek, plotno);
        benchmark::DoNotOptimize(e_c);
        benchmark::DoNotOptimize(plotno.prymitywy().data());
    }
    // Background, axes with their labels, outline, then one ellipse a bar.
    if (plotno.prymitywy().size() < maks_pretow) {
        stan.SkipWithError("not every bar was drawn");
    }
}
BENCHMARK(BM_Przekroj_50Pretow)
    ->ArgName("ksztalt")
    ->DenseRange(ksztalt_prostokat, ksztalt_kolo);

}  // namespace
}  // namespace kolvan::bench
