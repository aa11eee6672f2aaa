// A whole run of the worked example with 50 bars bent about both axes:
// both planes with both nominal methods and the general method, each once
// more without its imperfection, the resistance about each axis and the
// exact resistance in the direction of every scenario's design moment;
// then the same with the 72-direction contour of the N–M dialog.

#include <benchmark/benchmark.h>

#include "bench/wejscia.h"
#include "przebieg/przebieg.h"

namespace kolvan::bench {
namespace {

TStanWejscia dwa_kierunki()
{
    TStanWejscia s;
    s.ksztalt = 0;
    s.usztywniony = true;
    s.teksty = przyklad_50_pretow();
    s.teksty.dwukierunkowe = true;
    s.teksty.kierunek_y = {"20", "40", "1", "1", "0", "0,7", true, true, true};
    // Slender about y too: the web of 0,4 is the depth about y.
    return s;
}

void BM_PrzebiegDwukierunkowy(benchmark::State& stan)
{
    const TStanWejscia s = dwa_kierunki();
    TOpcjePrzebiegu opcje;
    opcje.krzywa_nm = stan.range(0) != 0;
    opcje.metoda_ogolna = stan.range(1) != 0;
    opcje.wykresy_metody_ogolnej = false;
    for (auto _ : stan) {
        TPrzebieg p = przebieg_stanu(s, jezyk_polski, opcje);
        if (!p.dwukierunkowe) {
            stan.SkipWithError("no biaxial check");
            break;
        }
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK(BM_PrzebiegDwukierunkowy)
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({0, 0})
    ->ArgNames({"kontur", "metoda_ogolna"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kolvan::bench
