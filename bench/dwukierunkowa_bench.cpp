// Biaxial bending with 50 bars: MRd(θ) at NEd in one skew direction and
// the whole 72-direction contour at NEd, for each shape.

#include <benchmark/benchmark.h>

#include <numbers>

#include "analysis/przekroj.h"
#include "analysis/wczytaj_dane.h"
#include "bench/wejscia.h"
#include "nosnosc/dwukierunkowa.h"
#include "pola/pola_wejscia.h"

namespace kolvan::bench {
namespace {

struct Dane {
    TDane dane;
    double e_c = 0;
};

// The fresh window's section of the shape with 50 bars, fck 30, NEd 3000.
Dane dane_50_pretow(std::uint8_t ksztalt)
{
    Dane d;
    TWlasnosci w;
    TTekstyDanych t = przekroj_50_pretow(ksztalt);
    t.fck = "30";
    t.NEd = "3000";
    d.dane.przekroj.ksztalt = ksztalt;
    wczytaj_dane(t, reguly_wejscia, d.dane, w);
    d.e_c = oblicz_os_obojetna(d.dane.przekroj);
    return d;
}

// The model of the section (its corners' directions, NRd,min, NRd,max).
void BM_Dwukierunkowa_Model(benchmark::State& stan)
{
    const Dane d = dane_50_pretow(static_cast<std::uint8_t>(stan.range(0)));
    for (auto _ : stan) {
        TModelDwukierunkowy m(d.dane, d.e_c);
        benchmark::DoNotOptimize(m);
    }
}
BENCHMARK(BM_Dwukierunkowa_Model)->ArgName("ksztalt")->DenseRange(0, 3);

// One MRd(θ) at NEd, θ = 30°.
void BM_Dwukierunkowa_MRd(benchmark::State& stan)
{
    const Dane d = dane_50_pretow(static_cast<std::uint8_t>(stan.range(0)));
    const TModelDwukierunkowy m(d.dane, d.e_c);
    for (auto _ : stan) {
        const auto MRd = m.MRd(d.dane.NEd, std::numbers::pi / 6);
        benchmark::DoNotOptimize(MRd);
        if (!MRd) {
            stan.SkipWithError("no MRd");
            break;
        }
    }
}
BENCHMARK(BM_Dwukierunkowa_MRd)
    ->ArgName("ksztalt")
    ->DenseRange(0, 3)
    ->Unit(benchmark::kMicrosecond);

// The contour at NEd: 72 directions.
void BM_Dwukierunkowa_Kontur(benchmark::State& stan)
{
    const Dane d = dane_50_pretow(static_cast<std::uint8_t>(stan.range(0)));
    const TModelDwukierunkowy m(d.dane, d.e_c);
    for (auto _ : stan) {
        auto k = m.kontur(d.dane.NEd);
        benchmark::DoNotOptimize(k);
    }
}
BENCHMARK(BM_Dwukierunkowa_Kontur)
    ->ArgName("ksztalt")
    ->DenseRange(0, 3)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kolvan::bench
