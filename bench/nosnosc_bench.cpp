// Section resistance with 50 bars: MRd at NEd in both senses and the whole
// N–M curve, each beside the same work done by a 10,000-strip midpoint
// integration of the concrete, in the same run; the ratio of the two is
// the figure that matters (the strip integration is what a fibre model
// would do, and is still about 1e-8 off).

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

#include "analysis/przekroj.h"
#include "analysis/wczytaj_dane.h"
#include "bench/wejscia.h"
#include "nosnosc/brent.h"
#include "nosnosc/nosnosc.h"
#include "pola/pola_wejscia.h"

namespace kolvan::bench {
namespace {

struct Dane {
    TDane dane;
    double e_c = 0;
};

// The worked example with 50 bars (NEd 3000 kN), in the shape given.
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

// The concrete by 10,000 strips of equal height, the stress at each
// strip's middle, and the bars as the model sums them.
TSily sily_srodkowe(const TModelNosnosci& m, const TPlaszczyzna& pl)
{
    const TGeometria& g = m.geometria();
    constexpr int n = 10000;
    const double dy = (g.y_gora - g.y_dol) / n;
    double N = 0, M = 0;
    for (int i = 0; i < n; ++i) {
        const double y = g.y_dol + (i + 0.5) * dy;
        double b = 0;
        if (g.kolo) {
            b = 2 * std::sqrt(std::max(0.0, g.r * g.r - y * y));
        } else {
            for (const TPas& p : g.pasy) {
                if (y >= p.y_dol && y <= p.y_gora) {
                    b = p.b;
                }
            }
        }
        const double f = m.prawo_betonu().sigma(pl.eps(y)) * b * dy;
        N += f;
        M += f * (y - m.e_c());
    }
    const TSily s =
        sily_pretow(m.prety(), m.prawo_stali(), m.prawo_betonu(), pl, m.e_c());
    return {N * 1000 + s.N, M * 1000 + s.M};
}

// MRd at NEd in both senses on a given integration: N at the family's
// start, at the A/B and B/C boundaries and at its end, then the plane
// whose N is NEd, solved by Brent's method, and its moment.
template <typename Sily>
double MRd_obu(const TModelNosnosci& m, double NEd, Sily&& sily)
{
    double suma = 0;
    for (const TKierunek k : {TKierunek::gora, TKierunek::dol}) {
        const auto f = [&](double t) {
            return sily(m.plaszczyzna(k, t)).N - NEd;
        };
        double t0 = m.t_poczatku(), f0 = f(t0);
        double t1 = 3, f1 = 0;
        for (const double t : {1.0, 2.0, 3.0}) {
            t1 = t;
            f1 = f(t);
            if (f1 >= 0) {
                break;
            }
            t0 = t;
            f0 = f1;
        }
        const double t = zero_brenta(f, t0, t1, f0, f1);
        // MRd_gora + MRd_dol: the bottom family's moment with its sign turned.
        suma += (k == TKierunek::gora ? 1 : -1) * sily(m.plaszczyzna(k, t)).M;
    }
    return suma;
}

void BM_Nosnosc_MRd_50Pretow(benchmark::State& stan)
{
    const Dane d = dane_50_pretow(static_cast<std::uint8_t>(stan.range(0)));
    for (auto _ : stan) {
        TNosnosc n = oblicz_nosnosc(d.dane, d.e_c, d.dane.NEd);
        benchmark::DoNotOptimize(n);
        if (!n.ma_MRd) {
            stan.SkipWithError("no MRd");
            break;
        }
    }
}
BENCHMARK(BM_Nosnosc_MRd_50Pretow)->ArgName("ksztalt")->DenseRange(0, 3);

// The same steps on the two integrations: the closed forms (Gauss–Legendre
// for the circle) against 10,000 midpoint strips.
void BM_Nosnosc_KrokiMRd_Dokladnie(benchmark::State& stan)
{
    const Dane d = dane_50_pretow(static_cast<std::uint8_t>(stan.range(0)));
    const TModelNosnosci m(d.dane, d.e_c);
    for (auto _ : stan) {
        benchmark::DoNotOptimize(MRd_obu(
            m, d.dane.NEd, [&](const TPlaszczyzna& p) { return m.sily(p); }));
    }
}
BENCHMARK(BM_Nosnosc_KrokiMRd_Dokladnie)->ArgName("ksztalt")->DenseRange(0, 3);

void BM_Nosnosc_KrokiMRd_Paski10000(benchmark::State& stan)
{
    const Dane d = dane_50_pretow(static_cast<std::uint8_t>(stan.range(0)));
    const TModelNosnosci m(d.dane, d.e_c);
    const auto paski = [&](const TPlaszczyzna& p) {
        return sily_srodkowe(m, p);
    };
    for (auto _ : stan) {
        benchmark::DoNotOptimize(MRd_obu(m, d.dane.NEd, paski));
    }
    // How far the strips are from the closed forms: MRd_gora + MRd_dol.
    const double dokladnie = MRd_obu(
        m, d.dane.NEd, [&](const TPlaszczyzna& p) { return m.sily(p); });
    stan.counters["blad_wzgl"] =
        std::fabs(MRd_obu(m, d.dane.NEd, paski) / dokladnie - 1);
}
BENCHMARK(BM_Nosnosc_KrokiMRd_Paski10000)->ArgName("ksztalt")->DenseRange(0, 3);

// The whole curve: 2 × 141 planes.
void BM_Nosnosc_Krzywa(benchmark::State& stan)
{
    const Dane d = dane_50_pretow(static_cast<std::uint8_t>(stan.range(0)));
    const TModelNosnosci m(d.dane, d.e_c);
    for (auto _ : stan) {
        auto k = krzywa_interakcji(m);
        benchmark::DoNotOptimize(k);
    }
    stan.counters["punkty"] = static_cast<double>(krzywa_interakcji(m).size());
}
BENCHMARK(BM_Nosnosc_Krzywa)->ArgName("ksztalt")->DenseRange(0, 3);

// The same 282 planes with 10,000 midpoint strips.
void BM_Nosnosc_Krzywa_Paski10000(benchmark::State& stan)
{
    const Dane d = dane_50_pretow(static_cast<std::uint8_t>(stan.range(0)));
    const TModelNosnosci m(d.dane, d.e_c);
    std::vector<std::pair<TKierunek, double>> plaszczyzny;
    for (const TKierunek k : {TKierunek::gora, TKierunek::dol}) {
        for (const double t : punkty_krzywej(m)) {
            plaszczyzny.push_back({k, t});
        }
    }
    for (auto _ : stan) {
        std::vector<std::array<double, 2>> k;
        k.reserve(plaszczyzny.size());
        for (const auto& [kier, t] : plaszczyzny) {
            const TSily s = sily_srodkowe(m, m.plaszczyzna(kier, t));
            k.push_back({s.N, s.M});
        }
        benchmark::DoNotOptimize(k);
    }
}
BENCHMARK(BM_Nosnosc_Krzywa_Paski10000)->ArgName("ksztalt")->DenseRange(0, 3);

// The same 50 bars moved to X >= 0 (each X by its absolute value): the
// section is no longer its own mirror image under X -> -X, and its
// resistance about x comes from the exact model, the planes turned so
// that My = 0: the range of N where the line My = 0 touches the contour,
// and the two planes at NEd.
Dane z_jednej_strony(std::uint8_t ksztalt)
{
    Dane d = dane_50_pretow(ksztalt);
    for (TPret& p : d.dane.prety) {
        p.x = std::fabs(p.x);
    }
    return d;
}

void BM_Nosnosc_MRd_PretyZJednejStrony(benchmark::State& stan)
{
    const Dane d = z_jednej_strony(static_cast<std::uint8_t>(stan.range(0)));
    for (auto _ : stan) {
        TNosnosc n = oblicz_nosnosc(d.dane, d.e_c, d.dane.NEd);
        benchmark::DoNotOptimize(n);
        if (!n.ma_MRd || !n.skosna) {
            stan.SkipWithError("no turned MRd");
            break;
        }
    }
}
BENCHMARK(BM_Nosnosc_MRd_PretyZJednejStrony)
    ->ArgName("ksztalt")
    ->DenseRange(0, 3)
    ->Unit(benchmark::kMicrosecond);

// Its diagram: the range, then both planes at 101 levels of N.
void BM_Nosnosc_Krzywa_PretyZJednejStrony(benchmark::State& stan)
{
    const Dane d = z_jednej_strony(static_cast<std::uint8_t>(stan.range(0)));
    for (auto _ : stan) {
        auto k = krzywa_nosnosci(d.dane, d.e_c);
        benchmark::DoNotOptimize(k);
    }
    stan.counters["punkty"] =
        static_cast<double>(krzywa_nosnosci(d.dane, d.e_c).size());
}
BENCHMARK(BM_Nosnosc_Krzywa_PretyZJednejStrony)
    ->ArgName("ksztalt")
    ->DenseRange(0, 3)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kolvan::bench
