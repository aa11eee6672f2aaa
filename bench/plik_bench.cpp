// One data file: its bytes read and checked (czytaj_dane) and written
// (zapisz_dane), in memory.

#include <benchmark/benchmark.h>

#include "bench/wejscia.h"
#include "datafile/czytaj_dane.h"
#include "datafile/zapisz_dane.h"

namespace kolvan::bench {
namespace {

TStanWejscia stan_50_pretow()
{
    TStanWejscia s;
    s.teksty = przyklad_50_pretow();
    return s;
}

void czytaj(benchmark::State& stan, const TStanWejscia& wejscie)
{
    const QByteArray bajty = zapisz_dane(wejscie);
    for (auto _ : stan) {
        TPlikDanych plik = czytaj_dane(bajty);
        benchmark::DoNotOptimize(plik);
    }
    // With the file's size per run, the report shows the rate in bytes of input read per second.
    stan.SetBytesProcessed(stan.iterations() * bajty.size());
}

void zapisz(benchmark::State& stan, const TStanWejscia& wejscie)
{
    qsizetype rozmiar = 0;
    for (auto _ : stan) {
        // Each run writes the whole file anew from the same state; rozmiar keeps the last run's
        // size, and stays 0 if no run happens.
        QByteArray bajty = zapisz_dane(wejscie);
        rozmiar = bajty.size();
        benchmark::DoNotOptimize(bajty);
    }
    // The rate counts the last file's size for every run.
    stan.SetBytesProcessed(stan.iterations() * rozmiar);
}

void BM_CzytajDane_OknoStartowe(benchmark::State& stan)
{
    czytaj(stan, TStanWejscia{});
}
BENCHMARK(BM_CzytajDane_OknoStartowe);

void BM_CzytajDane_50Pretow(benchmark::State& stan)
{
    czytaj(stan, stan_50_pretow());
}
BENCHMARK(BM_CzytajDane_50Pretow);

void BM_ZapiszDane_OknoStartowe(benchmark::State& stan)
{
    zapisz(stan, TStanWejscia{});
}
BENCHMARK(BM_ZapiszDane_OknoStartowe);

void BM_ZapiszDane_50Pretow(benchmark::State& stan)
{
    zapisz(stan, stan_50_pretow());
}
BENCHMARK(BM_ZapiszDane_50Pretow);

}  // namespace
}  // namespace kolvan::bench
