// kolvan-cli --json over 10,000 data files generated into a temporary
// folder, the output to /dev/null: files per second, start-up included,
// with everything the tool prints and without the general method.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QFile>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/proces.h"
#include "bench/wejscia.h"
#include "datafile/zapisz_dane.h"

namespace kolvan::bench {
namespace {

constexpr int liczba_plikow = 10'000;

// The generated files, removed with their folder at the end.
class TKatalogPlikow {
public:
    explicit TKatalogPlikow(int n)
    {
        std::string wzor =
            (std::filesystem::temp_directory_path() / "kolvan-bench-XXXXXX")
                .string();
        if (mkdtemp(wzor.data()) == nullptr) {
            throw std::runtime_error("mkdtemp failed");
        }
        katalog_ = wzor;
        sciezki_.reserve(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) {
            const std::string sciezka =
                (katalog_ / ("plik" + std::to_string(i) + ".txt")).string();
            QFile plik(QString::fromStdString(sciezka));
            const QByteArray bajty = zapisz_dane(stan_pliku(i));
            if (!plik.open(QIODevice::WriteOnly) ||
                plik.write(bajty) != bajty.size()) {
                throw std::runtime_error("cannot write " + sciezka);
            }
            sciezki_.push_back(sciezka);
        }
    }
    ~TKatalogPlikow() { std::filesystem::remove_all(katalog_); }
    TKatalogPlikow(const TKatalogPlikow&) = delete;
    TKatalogPlikow& operator=(const TKatalogPlikow&) = delete;

    const std::vector<std::string>& sciezki() const { return sciezki_; }

private:
    std::filesystem::path katalog_;
    std::vector<std::string> sciezki_;
};

const TKatalogPlikow& pliki()
{
    static const TKatalogPlikow katalog(liczba_plikow);
    return katalog;
}

std::vector<std::string> polecenie(const std::vector<std::string>& opcje)
{
    std::vector<std::string> argumenty = {KOLVAN_CLI_PROGRAM, "--json"};
    argumenty.insert(argumenty.end(), opcje.begin(), opcje.end());
    for (const std::string& s : pliki().sciezki()) {
        argumenty.push_back(s);
    }
    return argumenty;
}

// How many times the text occurs in the output.
int ile(const std::string& wyjscie, const std::string& tekst)
{
    int n = 0;
    for (std::size_t p = wyjscie.find(tekst); p != std::string::npos;
         p = wyjscie.find(tekst, p + tekst.size())) {
        ++n;
    }
    return n;
}

// What one run, not timed, answered: one line a file, by kind. The exit
// status is 0, or 1 for the files whose method stopped with an error.
struct TSprawdzenie {
    bool kazdy_plik = false;
    int smukle = 0;
    int niesmukle = 0;
};

TSprawdzenie sprawdz(const std::vector<std::string>& argumenty)
{
    const TPomiarProcesu proba = uruchom(argumenty, {});
    return {zakonczony(proba, 1) && ile(proba.wyjscie, "\n") == liczba_plikow,
            ile(proba.wyjscie, R"("rodzaj":"smukly")"),
            ile(proba.wyjscie, R"("rodzaj":"niesmukly")")};
}

// kolvan-cli --json with the options over the files: the elapsed time of
// the process is the benchmark's time; "pliki/s" is the rate by it, and
// "pliki/s CPU" the rate by the process's own CPU time, which other work
// on the machine does not stretch. `raz` keeps the untimed run's answer.
void json_10000_plikow(benchmark::State& stan,
                       const std::vector<std::string>& opcje,
                       std::optional<TSprawdzenie>& raz)
{
    std::vector<std::string> argumenty;
    try {
        argumenty = polecenie(opcje);
        if (!raz) {
            raz = sprawdz(argumenty);
        }
    } catch (const std::exception& e) {
        stan.SkipWithError(e.what());
        return;
    }
    if (!raz->kazdy_plik) {
        stan.SkipWithError("kolvan-cli did not answer every file");
        return;
    }
    stan.counters["smukle"] = raz->smukle;
    stan.counters["niesmukle"] = raz->niesmukle;

    std::int64_t cpu_ns = 0;
    for (auto _ : stan) {
        TPomiarProcesu p;
        try {
            p = uruchom(argumenty, "/dev/null");
        } catch (const std::exception& e) {
            stan.SkipWithError(e.what());
            break;
        }
        if (!zakonczony(p, 1)) {
            stan.SkipWithError("kolvan-cli failed");
            break;
        }
        cpu_ns += p.cpu_ns;
        stan.SetIterationTime(static_cast<double>(p.koniec_ns - p.start_ns) *
                              1e-9);
    }
    stan.counters["pliki/s"] = benchmark::Counter(
        liczba_plikow, benchmark::Counter::kIsIterationInvariantRate);
    if (cpu_ns > 0) {
        stan.counters["pliki/s CPU"] = static_cast<double>(liczba_plikow) *
                                       static_cast<double>(stan.iterations()) /
                                       (static_cast<double>(cpu_ns) * 1e-9);
    }
}

// Everything the tool prints by default, the general method included.
void BM_KolvanCli_Json_10000Plikow(benchmark::State& stan)
{
    static std::optional<TSprawdzenie> raz;
    json_10000_plikow(stan, {}, raz);
}
BENCHMARK(BM_KolvanCli_Json_10000Plikow)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Quick screening: the same without the general method.
void BM_KolvanCli_Json_10000Plikow_BezMetodyOgolnej(benchmark::State& stan)
{
    static std::optional<TSprawdzenie> raz;
    json_10000_plikow(stan, {"--bez-metody-ogolnej"}, raz);
}
BENCHMARK(BM_KolvanCli_Json_10000Plikow_BezMetodyOgolnej)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kolvan::bench
