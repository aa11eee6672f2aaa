// 1000 load combinations of the worked example with 50 bars, bent about
// both axes, through the whole run with the general method, on the calling
// thread; the counter "najdluzszy_krok_ms" is the longest time between two
// progress calls (what the window's progress bar waits at most).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "bench/wejscia.h"
#include "przebieg/przebieg.h"

namespace kolvan::bench {
namespace {

TStanWejscia tysiac_kombinacji()
{
    TStanWejscia s;
    s.ksztalt = 0;
    s.usztywniony = true;
    s.teksty = przyklad_50_pretow();
    s.teksty.dwukierunkowe = true;
    s.teksty.kierunek_y = {"20", "40", "1", "1", "0", "0,7", true, true, true};
    for (int i = 0; i < 1000; ++i) {
        TKombinacja k;
        k.nazwa = "K" + std::to_string(i + 1);
        k.NEd = tekst_liczby(500 + 3 * i);
        k.M01 = tekst_liczby(-0.2 * i);
        k.M02 = tekst_liczby(20 + 0.3 * i);
        k.M01y = tekst_liczby(0.05 * i);
        k.M02y = tekst_liczby(10 + 0.1 * i);
        s.teksty.kombinacje.push_back(k);
    }
    return s;
}

void BM_TysiacKombinacji(benchmark::State& stan)
{
    const TStanWejscia s = tysiac_kombinacji();
    TOpcjePrzebiegu opcje;
    opcje.krzywa_nm = false;
    opcje.wykresy_metody_ogolnej = false;
    double najdluzszy = 0;
    for (auto _ : stan) {
        auto poprzedni = std::chrono::steady_clock::now();
        const TPrzebiegKombinacji k = przebieg_kombinacji(
            s, jezyk_polski, opcje, [&](std::size_t, std::size_t) {
                const auto teraz = std::chrono::steady_clock::now();
                najdluzszy = std::max(
                    najdluzszy,
                    std::chrono::duration<double, std::milli>(teraz - poprzedni)
                        .count());
                poprzedni = teraz;
                return true;
            });
        benchmark::DoNotOptimize(k);
    }
    stan.counters["najdluzszy_krok_ms"] = najdluzszy;
}
BENCHMARK(BM_TysiacKombinacji)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace kolvan::bench
