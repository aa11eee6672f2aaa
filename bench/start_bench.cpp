// Start-up: from spawning the process to the first painted frame of its
// window (offscreen), and the peak resident memory up to that frame; the
// desktop program's start-up against a minimal Qt Widgets window.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/proces.h"

namespace kolvan::bench {
namespace {

// The environment of a desktop session, offscreen: the runtime folder Qt
// expects (made for the run, removed at the end, when there is none).
class TSrodowisko {
public:
    TSrodowisko()
    {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        if (getenv("XDG_RUNTIME_DIR") == nullptr) {
            std::string wzor = (std::filesystem::temp_directory_path() /
                                "kolvan-bench-run-XXXXXX")
                                   .string();
            if (mkdtemp(wzor.data()) != nullptr) {
                katalog_ = wzor;
                setenv("XDG_RUNTIME_DIR", wzor.c_str(), 1);
            }
        }
    }
    ~TSrodowisko()
    {
        if (!katalog_.empty()) {
            std::filesystem::remove_all(katalog_);
        }
    }
    TSrodowisko(const TSrodowisko&) = delete;
    TSrodowisko& operator=(const TSrodowisko&) = delete;

private:
    std::filesystem::path katalog_;
};

void start(benchmark::State& stan, const std::vector<std::string>& polecenie)
{
    static const TSrodowisko srodowisko;
    double rss_kb = 0;
    double do_wyjscia_s = 0;
    for (auto _ : stan) {
        TPomiarProcesu p;
        try {
            p = uruchom(polecenie, {});
        } catch (const std::exception& e) {
            stan.SkipWithError(e.what());
            break;
        }
        if (!zakonczony(p, 0) || p.wyjscie.empty()) {
            stan.SkipWithError("the program did not paint its window");
            break;
        }
        long long klatka_ns = 0;
        long szczyt_kb = 0;
        if (std::sscanf(p.wyjscie.c_str(), "%lld %ld", &klatka_ns,
                        &szczyt_kb) != 2 ||
            szczyt_kb <= 0) {
            stan.SkipWithError("no moment or memory of the first frame");
            break;
        }
        stan.SetIterationTime(static_cast<double>(klatka_ns - p.start_ns) *
                              1e-9);
        rss_kb += static_cast<double>(szczyt_kb);
        do_wyjscia_s += static_cast<double>(p.koniec_ns - p.start_ns) * 1e-9;
    }
    // Means over the runs: the peak resident memory up to the first frame
    // and the time to the end of the process (the teardown included).
    stan.counters["maks_RSS"] =
        benchmark::Counter(rss_kb * 1024, benchmark::Counter::kAvgIterations,
                           benchmark::Counter::kIs1024);
    stan.counters["do_wyjscia_ms"] = benchmark::Counter(
        do_wyjscia_s * 1e3, benchmark::Counter::kAvgIterations);
}

void BM_Start_Kolvan(benchmark::State& stan)
{
    start(stan, {KOLVAN_START_OKNA});
}
BENCHMARK(BM_Start_Kolvan)
    ->Iterations(10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_Start_MinimalnyQt(benchmark::State& stan)
{
    start(stan, {KOLVAN_START_QT});
}
BENCHMARK(BM_Start_MinimalnyQt)
    ->Iterations(10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The same window with one label: what any window with text pays more.
void BM_Start_MinimalnyQtZNapisem(benchmark::State& stan)
{
    start(stan, {KOLVAN_START_QT, "--napis"});
}
BENCHMARK(BM_Start_MinimalnyQtZNapisem)
    ->Iterations(10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kolvan::bench
