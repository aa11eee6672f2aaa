/*
 * Builds the benchmark inputs as the window's texts. Each computed number passes through
 * tekst_liczby to get the decimal comma. The 50-bar cases overwrite the worked example or the
 * start texts with the dwa_rzedy or pierscien layout. stan_pliku derives a whole state from n
 * alone, so equal n give equal files.
 */
#include "bench/wejscia.h"

#include <cmath>
#include <cstdio>
#include <numbers>

#include "pola/pola_wejscia.h"

namespace kolvan::bench {

std::string tekst_liczby(double wartosc)
{
    char bufor[32];
    // Four decimals whatever the magnitude: 0.45 becomes "0.4500" here and "0,4500" after the
    // loop; -0.08 becomes "-0,0800".
    std::snprintf(bufor, sizeof bufor, "%.4f", wartosc);
    std::string tekst = bufor;
    for (char& c : tekst) {
        if (c == '.') {
            c = ',';
        }
    }
    return tekst;
}

TTekstyDanych przyklad_smukly()
{
    TTekstyDanych t = teksty_startowe();
    t.fck = "30";
    t.NEd = "3000";
    t.k1k2_podane = true;
    t.Teta1_K1 = "0,45";
    t.Teta2_K2 = "0,45";
    t.L = "14";
    t.licz_pret = "2";
    t.prety[0] = {"0", "0,25", "12"};
    t.prety[1] = {"0", "-0,25", "12"};
    return t;
}

namespace {

// Two rows of n / 2 bars at Y = +-0,25, X evenly from -0,08 to 0,08.
void dwa_rzedy(TTekstyDanych& t, const std::string& pole)
{
    // Fills every entry of prety, not only licz_pret of them; with 50 entries the first 25 take Y
    // 0,25 and the rest -0,25.
    const std::size_t w_rzedzie = t.prety.size() / 2;
    for (std::size_t i = 0; i < t.prety.size(); ++i) {
        const std::size_t k = i % w_rzedzie;
        // With 25 per row, k = 12 gives X = -0,08 + 0,16·12/24 = 0, the middle bar of its row.
        const double x = -0.08 + 0.16 * static_cast<double>(k) /
                                     static_cast<double>(w_rzedzie - 1);
        t.prety[i] = {tekst_liczby(x), i < w_rzedzie ? "0,25" : "-0,25", pole};
    }
}

void pierscien(TTekstyDanych& t, double promien, const std::string& pole)
{
    for (std::size_t i = 0; i < t.prety.size(); ++i) {
        // Equal angles starting at 0: with 50 entries, bar 0 sits at (promien, 0) and bar 25 at
        // (-promien, 0).
        const double kat = 2 * std::numbers::pi * static_cast<double>(i) /
                           static_cast<double>(t.prety.size());
        t.prety[i] = {tekst_liczby(promien * std::cos(kat)),
                      tekst_liczby(promien * std::sin(kat)), pole};
    }
}

}  // namespace

TTekstyDanych przyklad_50_pretow()
{
    TTekstyDanych t = przyklad_smukly();
    // Only the bars change: 50 × 0,48 cm² keeps the example's 24 cm².
    t.licz_pret = std::to_string(maks_pretow);
    dwa_rzedy(t, "0,48");
    return t;
}

TTekstyDanych przyklad_kolo_50_pretow()
{
    TTekstyDanych t = przyklad_smukly();
    t.r = "0,3";
    t.licz_pret = std::to_string(maks_pretow);
    pierscien(t, 0.25, "0,48");
    return t;
}

TTekstyDanych przekroj_50_pretow(std::uint8_t ksztalt)
{
    TTekstyDanych t = teksty_startowe();
    t.licz_pret = std::to_string(maks_pretow);
    if (ksztalt == ksztalt_kolo) {
        pierscien(t, 0.25, "2");
    } else {
        dwa_rzedy(t, "2");
    }
    return t;
}

TStanWejscia stan_pliku(int n)
{
    TStanWejscia s;
    // For n = 5: shape 1, n / 4 = 1 is odd so unbraced, fck "40", NEd "2000", L = 3 + 5·1,0 =
    // "8,0000", and k1, k2 typed.
    s.ksztalt = static_cast<std::uint8_t>(n % 4);
    s.usztywniony = (n / 4) % 2 == 0;
    TTekstyDanych& t = s.teksty;
    t.fck = n % 3 == 0 ? "30" : "40";
    t.NEd = n % 5 == 0 ? "2000" : "800";
    // 3 to 12 m braced, 3 to 9 m unbraced; k1 and k2 typed for every
    // unbraced column and every other braced one.
    t.L = s.usztywniony ? tekst_liczby(3.0 + (n % 7) * 1.5)
                        : tekst_liczby(3.0 + (n % 7) * 1.0);
    t.k1k2_podane = !s.usztywniony || n % 2 == 0;
    if (t.k1k2_podane) {
        t.Teta1_K1 = "0,45";
        t.Teta2_K2 = "0,45";
    }

    // 1 to 50 bars of 24 cm² in all.
    const int licz = 1 + (n * 7) % maks_pretow;
    // With maks_pretow of 50, n = 5 gives 1 + 35 = 36 bars of 24/36 = "0,6667" cm² each.
    t.licz_pret = std::to_string(licz);
    const std::string pole = tekst_liczby(24.0 / licz);
    for (int i = 0; i < licz; ++i) {
        // The bars lie on an ellipse of half-axes 0,08 in X and 0,25 in Y; entries from licz on
        // are not set here.
        const double kat = 2 * std::numbers::pi * i / licz;
        t.prety[static_cast<std::size_t>(i)] = {
            tekst_liczby(0.08 * std::cos(kat)),
            tekst_liczby(0.25 * std::sin(kat)), pole};
    }
    return s;
}

}  // namespace kolvan::bench
