/*
 * Reduces a run's results to one largest utilisation η, then words it or names its reason. A local
 * collector takes candidate outcomes in call order and keeps the first one with the strictly
 * largest η, so +∞ beats every finite value and NaN never gets in. The entry point feeds it the x
 * plane first. When the run has bending about both axes and reached analysis, it then feeds the y
 * plane and each scenario; the plane-only variant stops after x. The text functions read the
 * chosen outcome's reason, plane and method to explain a +∞.
 */
#include "przebieg/wytezenie.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "analysis/format.h"
#include "przebieg/dwukierunkowe.h"
#include "wykresy/skroty.h"

namespace kolvan {

namespace {

// Stands for every outcome in which the column cannot carry its load; it is larger than any finite
// η, so the collector keeps it over them.
constexpr double nieskonczonosc = std::numeric_limits<double>::infinity();

// Collects the outcomes in order; the first of the largest η stays.
class Zbieracz {
public:
    // Replaces the held outcome only when w is strictly larger, so with equal η the earlier call
    // stays: two +∞ outcomes from planes x and y leave the x one.
    void dodaj(const TWytezeniePrzebiegu& w)
    {
        // A NaN η compares false with everything; skipping it stops it from becoming the first
        // held outcome and blocking later ones.
        if (std::isnan(w.eta)) {
            return;
        }
        if (!wynik_ || w.eta > wynik_->eta) {
            wynik_ = w;
        }
    }

    // A finite candidate with reason eta; the scenario flag marks outcomes of the biaxial
    // scenarios, so the text names method and imperfection instead of the plane.
    void eta(double eta, char plaszczyzna, TMetodaScenariusza metoda,
             bool scenariusz = false)
    {
        dodaj(wytezenie(eta, TPowodWytezenia::eta, plaszczyzna, metoda,
                        scenariusz));
    }

    // A +∞ candidate that carries the method's message, which przyczyna_wytezenia later shows.
    void nieskonczone(TPowodWytezenia powod, char plaszczyzna,
                      TMetodaScenariusza metoda, std::string komunikat,
                      bool scenariusz = false)
    {
        TWytezeniePrzebiegu w =
            wytezenie(nieskonczonosc, powod, plaszczyzna, metoda, scenariusz);
        w.komunikat = std::move(komunikat);
        dodaj(w);
    }

    // Builds an outcome with only these fields set; NEd, NRd, kat and the message keep their
    // defaults unless the caller fills them.
    static TWytezeniePrzebiegu wytezenie(double eta, TPowodWytezenia powod,
                                         char plaszczyzna,
                                         TMetodaScenariusza metoda,
                                         bool scenariusz)
    {
        TWytezeniePrzebiegu w;
        w.eta = eta;
        w.powod = powod;
        w.plaszczyzna = plaszczyzna;
        w.metoda = metoda;
        w.scenariusz = scenariusz;
        return w;
    }

    const std::optional<TWytezeniePrzebiegu>& wynik() const { return wynik_; }

private:
    std::optional<TWytezeniePrzebiegu> wynik_;
};

// Only these run kinds reached the analysis; a run of any other kind adds no outcome.
bool z_analiza(const TPrzebieg& p)
{
    return p.rodzaj == TRodzajPrzebiegu::niesmukly ||
           p.rodzaj == TRodzajPrzebiegu::smukly ||
           p.rodzaj == TRodzajPrzebiegu::blad;
}

// The outcomes of one plane's run.
void plaszczyzna(const TPrzebieg& r, char os, Zbieracz& z)
{
    // Without analysis or without a resistance check the plane adds nothing, so the result can be
    // empty.
    if (!z_analiza(r) || !r.ma_nosnosc) {
        return;
    }
    const TSprawdzenieNosnosci& s = r.nosnosc;
    const TNosnosc& n = s.nosnosc;
    const TMetodaScenariusza I = TMetodaScenariusza::I;
    if (!n.ma_MRd) {
        // The section has no resistance at this NEd: nothing of this plane
        // is carried, whatever the methods gave.
        TWytezeniePrzebiegu w = Zbieracz::wytezenie(
            nieskonczonosc, TPowodWytezenia::brak_nosnosci, os, I, false);
        w.NEd = s.NEd;
        // A known range tells the two sides apart, e.g. NEd = 4300 against NRd,max = 4172.35 gives
        // NEd_ponad_NRd_max with NRd 4172.35; any other reason is kept for komunikat_nosnosci.
        if (n.powod == TPowodNosnosci::NEd_poza_zakresem && n.ma_zakres) {
            const bool ponad = s.NEd > n.NRd_max;
            w.powod = ponad ? TPowodWytezenia::NEd_ponad_NRd_max
                            : TPowodWytezenia::NEd_ponizej_NRd_min;
            w.NRd = ponad ? n.NRd_max : n.NRd_min;
        } else {
            w.powod_nosnosci = n.powod;
            // Only the brak reason carries the check's own message; other reasons are worded later
            // from powod_nosnosci.
            if (n.powod == TPowodNosnosci::brak) {
                w.komunikat = s.komunikat;  // an arithmetic fault
            }
        }
        z.dodaj(w);
        // Returning here skips every method's η, so one +∞ stands for the whole plane.
        return;
    }
    // The three method results in a fixed order, each bound to the check's field; only present
    // ones with an η become candidates.
    const struct {
        const TWytezenie& w;
        TMetodaScenariusza metoda;
    } wyniki[] = {{s.I, I},
                  {s.MNS, TMetodaScenariusza::MNS},
                  {s.MNK, TMetodaScenariusza::MNK}};
    for (const auto& x : wyniki) {
        if (x.w.obecne && x.w.ma_eta) {
            z.eta(x.w.eta, os, x.metoda);
        }
    }
    // A nominal method of a slender column that stopped.
    if (r.wyniki.rodzaj != TRodzajWyniku::niesmukly) {
        // Each unfinished nominal method becomes its own +∞ carrying its message.
        if (!r.wyniki.MNS_gotowe) {
            z.nieskonczone(TPowodWytezenia::metoda_bez_momentu, os,
                           TMetodaScenariusza::MNS, r.wyniki.komunikat_MNS);
        }
        if (!r.wyniki.MNK_gotowe) {
            z.nieskonczone(TPowodWytezenia::metoda_bez_momentu, os,
                           TMetodaScenariusza::MNK, r.wyniki.komunikat_MNK);
        }
    }
    // The general method adds a candidate only when it was run.
    if (r.metoda_ogolna) {
        const TMetodaOgolna& mo = *r.metoda_ogolna;
        const TMetodaScenariusza MO = TMetodaScenariusza::MO;
        if (mo.powod == TPowodMO::brak) {
            // Worked: MEd = 80, NEd = 1000, e0 = 0.02 give max(80, 20) = 80; with MRd,top 120 and
            // MRd,bot 100 η is 0.8. The moment is never taken below NEd·e0.
            const double MRd = std::min(n.MRd_gora, n.MRd_dol);
            z.eta(std::max(std::fabs(mo.MEd), s.NEd * s.e0) / MRd, os, MO);
        } else if (mo.powod == TPowodMO::brak_rownowagi && mo.gamma_u > 0) {
            z.dodaj(Zbieracz::wytezenie(1 / mo.gamma_u,
                                        TPowodWytezenia::odwrotnosc_gamma_u, os,
                                        MO, false));
        } else {
            z.nieskonczone(TPowodWytezenia::metoda_bez_momentu, os, MO,
                           r.komunikat_metody_ogolnej);
        }
    }
}

// The scenarios of bending about both axes.
void scenariusze(const TDwukierunkowe& d, Zbieracz& z)
{
    for (const TScenariusz& s : d.scenariusze) {
        const char os = s.imperfekcja;
        // An uncomputed scenario gave no moments, and a computed one without the planes' η lacks
        // resistance; both become +∞ and skip the rest.
        if (!s.policzony) {
            z.nieskonczone(TPowodWytezenia::metoda_bez_momentu, os, s.metoda,
                           s.komunikat, true);
            continue;
        }
        if (!s.ma_eta_planow) {
            z.nieskonczone(TPowodWytezenia::brak_nosnosci, os, s.metoda,
                           s.komunikat, true);
            continue;
        }
        // Both planes' η and the exact η compete as separate candidates; the scenario's pass rule
        // is not applied here, only the largest number counts.
        z.eta(s.eta_x, os, s.metoda, true);
        z.eta(s.eta_y, os, s.metoda, true);
        if (s.ma_MRd_kierunek) {
            z.eta(s.eta_dokladne, os, s.metoda, true);
        } else {
            // Without MRd in direction θ the angle is stored so the text can name it.
            TWytezeniePrzebiegu w = Zbieracz::wytezenie(
                nieskonczonosc, TPowodWytezenia::brak_MRd_kierunku, os,
                s.metoda, true);
            w.kat = s.kat;
            z.dodaj(w);
        }
    }
}

// Two decimals and the unit, for the resistance bound in the reason.
std::string kN(double x)
{
    return formatuj_staloprzecinkowo(x, 0, 2) + " kN";
}

}  // namespace

// The call order decides which of equal outcomes is reported: x first, then y, then the scenarios.
// The y run and the scenarios are read only when biaxial data exist and the x run reached
// analysis.
std::optional<TWytezeniePrzebiegu> wytezenie_przebiegu(const TPrzebieg& p)
{
    Zbieracz z;
    plaszczyzna(p, 'x', z);
    if (p.dwukierunkowe && z_analiza(p)) {
        plaszczyzna(p.dwukierunkowe->y, 'y', z);
        scenariusze(*p.dwukierunkowe, z);
    }
    return z.wynik();
}

std::optional<TWytezeniePrzebiegu> wytezenie_plaszczyzny(const TPrzebieg& p)
{
    Zbieracz z;
    plaszczyzna(p, 'x', z);
    return z.wynik();
}

std::string przyczyna_wytezenia(const TWytezeniePrzebiegu& w, TJezyk jezyk)
{
    // Finite outcomes, 1/γu included, have no reason text.
    if (!w.nieskonczone()) {
        return {};
    }
    const bool pl = jezyk == jezyk_polski;
    const std::string metoda(skrot_metody(metoda_wykresu(w.metoda), jezyk));
    // Where it happened: the plane y of a run, or a scenario.
    std::string gdzie;
    // A scenario is prefixed with method and imperfection, e.g. "MNS, imperfection x: "; the x
    // plane of a run gets no prefix.
    if (w.scenariusz) {
        gdzie = metoda + (pl ? ", imperfekcja " : ", imperfection ") +
                w.plaszczyzna + ": ";
    } else if (w.plaszczyzna == 'y') {
        gdzie = pl ? "kierunek y: " : "plane y: ";
    }
    switch (w.powod) {
        case TPowodWytezenia::NEd_ponad_NRd_max:
            return gdzie + "NEd = " + liczba_do_wpisania(w.NEd) +
                   " kN > NRd,max = " + kN(w.NRd);
        case TPowodWytezenia::NEd_ponizej_NRd_min:
            return gdzie + "NEd = " + liczba_do_wpisania(w.NEd) +
                   " kN < NRd,min = " + kN(w.NRd);
        // The stored message wins; otherwise the reason of the resistance is put into words.
        case TPowodWytezenia::brak_nosnosci:
            return gdzie + (w.komunikat.empty()
                                ? komunikat_nosnosci(w.powod_nosnosci, jezyk)
                                : w.komunikat);
        case TPowodWytezenia::metoda_bez_momentu:
            // A scenario's prefix already names the method, so "MNS: " is added only for a plane
            // outcome.
            return gdzie + (w.scenariusz ? "" : metoda + ": ") + w.komunikat;
        case TPowodWytezenia::brak_MRd_kierunku:
            return gdzie +
                   (pl ? "przy tej sile NEd przekrój nie przenosi momentu w "
                         "kierunku θ = "
                       : "with this NEd the section carries no moment in the "
                         "direction θ = ") +
                   formatuj_staloprzecinkowo(w.kat, 0, 1) + "°";
        // Finite reasons fall through to the empty string.
        case TPowodWytezenia::eta:
        case TPowodWytezenia::odwrotnosc_gamma_u:
            break;
    }
    return {};
}

std::string tekst_wytezenia(const TWytezeniePrzebiegu& w, TJezyk jezyk)
{
    // The reason is appended only for +∞; a finite η is printed with three decimals, e.g. "η =
    // 0,927".
    if (w.nieskonczone()) {
        return "η = +∞: " + przyczyna_wytezenia(w, jezyk);
    }
    return "η = " + formatuj_staloprzecinkowo(w.eta, 0, 3);
}

const char* nazwa_powodu_wytezenia(TPowodWytezenia powod)
{
    // Each name spells its enumerator as written, for the JSON output.
    switch (powod) {
        case TPowodWytezenia::eta:
            return "eta";
        case TPowodWytezenia::odwrotnosc_gamma_u:
            return "odwrotnosc_gamma_u";
        case TPowodWytezenia::NEd_ponad_NRd_max:
            return "NEd_ponad_NRd_max";
        case TPowodWytezenia::NEd_ponizej_NRd_min:
            return "NEd_ponizej_NRd_min";
        case TPowodWytezenia::brak_nosnosci:
            return "brak_nosnosci";
        case TPowodWytezenia::metoda_bez_momentu:
            return "metoda_bez_momentu";
        case TPowodWytezenia::brak_MRd_kierunku:
            break;
    }
    return "brak_MRd_kierunku";
}

}  // namespace kolvan
