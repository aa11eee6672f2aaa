// One analysis run as Calculate performs it: wczytaj_dane from the texts,
// then analiza, into records made once (the window's records live for the
// whole program). And analiza alone, on input read once: the arithmetic,
// to set against the arithmetic limit.

#include <benchmark/benchmark.h>

#include "analysis/analiza.h"
#include "analysis/wczytaj_dane.h"
#include "bench/wejscia.h"
#include "pola/pola_wejscia.h"

namespace kolvan::bench {
namespace {

void analiza_z_tekstow(benchmark::State& stan, const TTekstyDanych& teksty,
                       TRodzajWyniku oczekiwany)
{
    TStruktury s;
    s.dane.usztywniony = true;
    s.dane.przekroj.ksztalt = ksztalt_prostokat;
    for (auto _ : stan) {
        const TWczytanie wczytanie =
            wczytaj_dane(teksty, reguly_wejscia, s.dane, s.wlasnosci);
        benchmark::DoNotOptimize(wczytanie);
        TWyniki wyniki = analiza(s.dane, s.wlasnosci, s.mns, s.mnk);
        benchmark::DoNotOptimize(wyniki);
        if (wyniki.rodzaj != oczekiwany) {
            stan.SkipWithError("unexpected outcome of the run");
            break;
        }
    }
}

void BM_Analiza_OknoStartowe(benchmark::State& stan)
{
    analiza_z_tekstow(stan, teksty_startowe(), TRodzajWyniku::niesmukly);
}
BENCHMARK(BM_Analiza_OknoStartowe);

void BM_Analiza_PrzykladSmukly(benchmark::State& stan)
{
    analiza_z_tekstow(stan, przyklad_smukly(), TRodzajWyniku::smukly);
}
BENCHMARK(BM_Analiza_PrzykladSmukly);

void BM_Analiza_50Pretow(benchmark::State& stan)
{
    analiza_z_tekstow(stan, przyklad_50_pretow(), TRodzajWyniku::smukly);
}
BENCHMARK(BM_Analiza_50Pretow);

void analiza_sama(benchmark::State& stan, const TTekstyDanych& teksty)
{
    TStruktury s;
    s.dane.usztywniony = true;
    s.dane.przekroj.ksztalt = ksztalt_prostokat;
    if (!wczytaj_dane(teksty, reguly_wejscia, s.dane, s.wlasnosci).poprawne) {
        stan.SkipWithError("the input was refused");
        return;
    }
    for (auto _ : stan) {
        TWyniki wyniki = analiza(s.dane, s.wlasnosci, s.mns, s.mnk);
        benchmark::DoNotOptimize(wyniki);
    }
}

void BM_AnalizaSama_PrzykladSmukly(benchmark::State& stan)
{
    analiza_sama(stan, przyklad_smukly());
}
BENCHMARK(BM_AnalizaSama_PrzykladSmukly);

void BM_AnalizaSama_50Pretow(benchmark::State& stan)
{
    analiza_sama(stan, przyklad_50_pretow());
}
BENCHMARK(BM_AnalizaSama_50Pretow);

}  // namespace
}  // namespace kolvan::bench
