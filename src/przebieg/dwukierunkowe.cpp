/*
 * Checks a column bent about both axes from the runs of its two planes. For each method, and for
 * the imperfection taken in plane x or in plane y, it forms a scenario with the two design
 * moments. Each scenario is checked by the plane utilisations and (5.38a), (5.38b), (5.39), then
 * by the resistance in the direction of the resultant moment. sprawdz_dwukierunkowe fills
 * TDwukierunkowe in that order: scenarios first, then the distinct directions solved in one call
 * of the resistance model, then the governing scenario and the optional contour. The remaining
 * functions turn the filled result into lines of text.
 */
#include "przebieg/dwukierunkowe.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <numbers>
#include <optional>

#include "analysis/analiza.h"
#include "analysis/bledy.h"
#include "analysis/format.h"
#include "metoda_ogolna/metoda_ogolna.h"
#include "nosnosc/dwukierunkowa.h"
#include "nosnosc/nosnosc.h"
#include "nosnosc/zginanie_ukosne.h"

namespace kolvan {

// I, and any value outside the four named ones, falls to the end and gives "I".
const char* nazwa_metody(TMetodaScenariusza metoda)
{
    switch (metoda) {
        case TMetodaScenariusza::MNS:
            return "MNS";
        case TMetodaScenariusza::MNK:
            return "MNK";
        case TMetodaScenariusza::MO:
            return "MO";
        case TMetodaScenariusza::I:
            break;
    }
    return "I";
}

TMetodaWykresu metoda_wykresu(TMetodaScenariusza metoda)
{
    switch (metoda) {
        case TMetodaScenariusza::MNS:
            return TMetodaWykresu::MNS;
        case TMetodaScenariusza::MNK:
            return TMetodaWykresu::MNK;
        case TMetodaScenariusza::MO:
            return TMetodaWykresu::MO;
        case TMetodaScenariusza::I:
            break;
    }
    return TMetodaWykresu::I;
}

namespace {

// Factor from radians to degrees for the directions shown to the user.
constexpr double stopnie = 180 / std::numbers::pi;

// One plane's outcome by the methods: the run as it is (with the
// imperfection) or once more with ei = 0.
struct TWynikiPlanu {
    // Points at the plane's data, which must outlive this record; moment_planu reads its
    // usztywniony flag.
    const TDane* dane = nullptr;
    TWyniki wyniki;
    // In the run without the imperfection, this stays empty when the plane is not slender or the
    // general method is switched off.
    std::optional<TMetodaOgolna> mo;
    std::string komunikat_mo;
};

// The plane's run without its imperfection: ei = 0 throughout, the
// general method's M0 without NEd ei.
TWynikiPlanu bez_imperfekcji(const TDane& dane, const TPrzebieg& run,
                             TJezyk jezyk, const TOpcjePrzebiegu& opcje)
{
    TWynikiPlanu p;
    p.dane = &dane;
    // Works on a copy of the run's properties, so whatever analiza and metoda_ogolna do with them
    // stays out of the run passed in.
    TWlasnosci w = run.wlasnosci;
    TPosrednieMNS mns;
    TPosrednieMNK mnk;
    // mns and mnk receive the methods' intermediate values, which are dropped at return.
    p.wyniki = analiza(dane, w, mns, mnk, false);
    if (p.wyniki.rodzaj != TRodzajWyniku::niesmukly && opcje.metoda_ogolna) {
        p.mo = metoda_ogolna(dane, w);
        // The message is formed for every reason, brak included; moment_planu returns it only when
        // the reason is not brak.
        p.komunikat_mo = komunikat_metody_ogolnej(p.mo->powod, jezyk);
    }
    return p;
}

TWynikiPlanu z_imperfekcja(const TDane& dane, const TPrzebieg& run)
{
    // The outcome with the imperfection is the run's own, taken together with its general-method
    // result and message.
    return {&dane, run.wyniki, run.metoda_ogolna, run.komunikat_metody_ogolnej};
}

// The design moment of a plane by a method: the largest of its moments as
// the resistance's utilisation takes them (MEde of a braced column's
// second-order outcome; with the imperfection not less than NEd e0,
// EN 1992-1-1 6.1 (4)). A plane that is not slender gives its first-order
// moments to every method.
struct TMomentPlanu {
    bool jest = false;
    double MEd = 0;
    std::string komunikat;
};

TMomentPlanu moment_planu(const TWynikiPlanu& p, TMetodaScenariusza metoda,
                          double Ne0, TJezyk jezyk)
{
    const TWyniki& w = p.wyniki;
    // Starts from Ne0 and keeps the largest absolute value, so with the imperfection the moment is
    // never below NEd e0: moments {-40, 25} with Ne0 = 12 give MEd = 40.
    const auto najwiekszy = [&](std::initializer_list<double> momenty) {
        TMomentPlanu m{true, Ne0, {}};
        for (const double x : momenty) {
            m.MEd = std::max(m.MEd, std::fabs(x));
        }
        return m;
    };
    // A plane that is not slender gives its first-order end moments for every method, MO included.
    if (w.rodzaj == TRodzajWyniku::niesmukly) {
        return najwiekszy({w.MEd1_I, w.MEd2_I});
    }
    // MEde joins the moments only for a braced column.
    const bool z_mede = p.dane->usztywniony;
    // A method that did not finish gives no moment, and its message is set into the language's
    // error pattern.
    const auto blad = [&](const std::string& komunikat) {
        return TMomentPlanu{
            false, 0,
            wstaw_komunikat(tekst(para_wzorzec_bledu, jezyk), komunikat)};
    };
    switch (metoda) {
        case TMetodaScenariusza::MNS:
            if (!w.MNS_gotowe) {
                return blad(w.komunikat_MNS);
            }
            return najwiekszy(
                {w.MEd1_MNS, w.MEd2_MNS, z_mede ? w.MEde_MNS : 0.0});
        case TMetodaScenariusza::MNK:
            if (!w.MNK_gotowe) {
                return blad(w.komunikat_MNK);
            }
            return najwiekszy(
                {w.MEd1_MNK, w.MEd2_MNK, z_mede ? w.MEde_MNK : 0.0});
        case TMetodaScenariusza::MO:
            // The general method counts only when it ran and reported the reason brak; otherwise
            // its own message is returned as it stands.
            if (!p.mo || p.mo->powod != TPowodMO::brak) {
                return {false, 0, p.komunikat_mo};
            }
            return najwiekszy({p.mo->MEd});
        case TMetodaScenariusza::I:
            break;
    }
    return {false, 0, {}};
}

std::string bez_MRd_kierunku(double kat, TJezyk jezyk)
{
    // The direction, formatted for the message about a direction in which the section has no
    // resistance.
    const std::string k = formatuj_staloprzecinkowo(kat, 0, 1);
    return jezyk == jezyk_angielski
               ? "with this NEd the section carries no moment in the "
                 "direction θ = " +
                     k + "°"
               : "przy tej sile NEd przekrój nie przenosi momentu w "
                 "kierunku θ = " +
                     k + "°";
}

double kat_stopnie(double My, double Mx)
{
    // atan2 gives (−180°, 180°], and negative angles move up by 360, so atan2(−1, 0) becomes 270°.
    // A tiny negative angle that rounds to 360 after the shift is set to 0, which keeps the result
    // in [0, 360).
    double k = std::atan2(My, Mx) * stopnie;
    if (k < 0) {
        k += 360;
    }
    return k >= 360 ? 0.0 : k;
}

// The four senses of the design moments, in the order ties are kept.
constexpr int zwroty[4][2] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};

void sprawdz_scenariusz(TScenariusz& s, const TDwukierunkowe& d,
                        const TPrzebieg& x, const TDane& dane_x, TJezyk jezyk)
{
    const TNosnosc& nx = x.nosnosc.nosnosc;
    const TNosnosc& ny = d.y.nosnosc.nosnosc;
    const double NEd = dane_x.NEd;
    // (5.38b) is evaluated before the resistance test, so it is set even when a plane has no MRd.
    s.warunek_538b =
        warunek_538b(s.MEd_x, s.MEd_y, NEd, x.wlasnosci.i, d.y.wlasnosci.i);
    // Without MRd in a plane no η can be formed; the message names the first plane that lacks it,
    // x before y, and ma_eta_planow stays false.
    if (!nx.ma_MRd || !ny.ma_MRd) {
        const bool en = jezyk == jezyk_angielski;
        s.komunikat =
            !nx.ma_MRd
                ? (en ? "plane x: " : "kierunek x: ") + x.nosnosc.komunikat
                : (en ? "plane y: " : "kierunek y: ") + d.y.nosnosc.komunikat;
        return;
    }
    s.ma_eta_planow = true;
    // Each plane uses the smaller of its two resistances, so the ratio holds for either sense of
    // the moment: MEd,x = 60 with MRd 150 and 120 gives ηx = 0.5.
    s.eta_x = s.MEd_x / std::min(nx.MRd_gora, nx.MRd_dol);
    s.eta_y = s.MEd_y / std::min(ny.MRd_gora, ny.MRd_dol);

    s.ma_539 = true;
    // Computes NRd from the section's concrete and steel; together with NEd and the shape, it
    // fixes the exponent a of (5.39).
    s.NRd =
        NRd_ukosne(x.wlasnosci.Ac, x.wlasnosci.fcd, x.wlasnosci.As, dane_x.fyd);
    s.a = wykladnik_539(dane_x.przekroj.ksztalt, NEd, s.NRd);
    s.suma_539 = 0;
    // Each combination of senses pairs each moment with the resistance on its own side, and the
    // largest sum over the four combinations is kept.
    for (const auto& [sx, sy] : zwroty) {
        s.suma_539 =
            std::max(s.suma_539,
                     suma_539(s.MEd_x, sx > 0 ? nx.MRd_gora : nx.MRd_dol,
                              s.MEd_y, sy > 0 ? ny.MRd_gora : ny.MRd_dol, s.a));
    }
}

// The directions of a scenario's four senses.
std::array<double, 4> katy_zwrotow(const TScenariusz& s)
{
    std::array<double, 4> k{};
    for (std::size_t i = 0; i < 4; ++i) {
        // The sense's signs are put on the moments before atan2, so for MEd,x = MEd,y = 10 the
        // four directions are π/4, −π/4, 3π/4 and −3π/4 in radians.
        k[i] = std::atan2(zwroty[i][1] * s.MEd_y, zwroty[i][0] * s.MEd_x);
    }
    return k;
}

// The exact check of a scenario from the resistance in each sense's
// direction: the sense with the largest η.
void sprawdz_dokladnie(TScenariusz& s, const TDwukierunkowe& d,
                       const std::array<TPunktKonturu, 4>& MRd, TJezyk jezyk)
{
    // The resultant design moment; one value serves all four senses, which differ only in MRd.
    const double MEd = std::hypot(s.MEd_x, s.MEd_y);
    for (std::size_t i = 0; i < 4; ++i) {
        // A direction without resistance counts as η = +∞, so it governs unless an earlier sense
        // is already at +∞.
        const double eta = MRd[i].istnieje
                               ? MEd / MRd[i].MRd
                               : std::numeric_limits<double>::infinity();
        // Equal η up to rounding (a symmetric section's senses) is a tie:
        // the first sense stays.
        if (i == 0 || eta > s.eta_dokladne * (1 + 1e-9)) {
            s.eta_dokladne = eta;
            // The governing direction is stored in degrees, in [0, 360), built from the same
            // signed moments as in katy_zwrotow.
            s.kat = kat_stopnie(zwroty[i][1] * s.MEd_y, zwroty[i][0] * s.MEd_x);
            s.ma_MRd_kierunek = MRd[i].istnieje;
            s.MRd_kierunek_x = MRd[i].MRd_x;
            s.MRd_kierunek_y = MRd[i].MRd_y;
            s.MRd_kierunek = MRd[i].MRd;
            s.komunikat_MRd = MRd[i].istnieje ? std::string()
                                              : bez_MRd_kierunku(s.kat, jezyk);
        }
    }
    // When both (5.38a) and (5.38b) hold, the planes may be checked separately and the exact check
    // is not needed; in either case both plane η must be at most 1.
    const bool osobno = d.warunek_538a && s.warunek_538b;
    s.spelniony = s.eta_x <= 1 && s.eta_y <= 1 &&
                  (osobno || (s.ma_MRd_kierunek && s.eta_dokladne <= 1));
}

}  // namespace

void sprawdz_dwukierunkowe(const TDane& dane_x, const TPrzebieg& x,
                           const TDane& dane_y, TJezyk jezyk,
                           const TOpcjePrzebiegu& opcje, TDwukierunkowe& d)
{
    // d.y must already hold the run about y; only the run about x comes in as a parameter.
    d.lambda_x = x.wlasnosci.lambda;
    d.lambda_y = d.y.wlasnosci.lambda;
    d.warunek_538a = warunek_538a(d.lambda_x, d.lambda_y);
    // Scenarios are appended to d.scenariusze rather than replacing its contents.
    d.policzone = true;

    // Each plane with its imperfection (the runs) and without.
    const TWynikiPlanu x_z = z_imperfekcja(dane_x, x);
    const TWynikiPlanu y_z = z_imperfekcja(dane_y, d.y);
    // The runs without the imperfection are computed here anew, one per plane, with the general
    // method only when the option asks for it.
    const TWynikiPlanu x_bez = bez_imperfekcji(dane_x, x, jezyk, opcje);
    const TWynikiPlanu y_bez = bez_imperfekcji(dane_y, d.y, jezyk, opcje);
    // NEd e0 of each plane, the lower bound of the moment in the plane that carries the
    // imperfection.
    const double Ne0_x = dane_x.NEd * x.nosnosc.e0;
    const double Ne0_y = dane_y.NEd * d.y.nosnosc.e0;

    std::vector<TMetodaScenariusza> metody;
    // When neither plane is slender, only the first-order method runs. Otherwise MNS and MNK run,
    // plus MO when enabled, and each method gives two scenarios, so there are 2, 4 or 6 in all.
    if (x.wyniki.rodzaj == TRodzajWyniku::niesmukly &&
        d.y.wyniki.rodzaj == TRodzajWyniku::niesmukly) {
        metody = {TMetodaScenariusza::I};
    } else {
        metody = {TMetodaScenariusza::MNS, TMetodaScenariusza::MNK};
        if (opcje.metoda_ogolna) {
            metody.push_back(TMetodaScenariusza::MO);
        }
    }

    // The exact resistance needs a section the resistance model covers.
    std::optional<TModelDwukierunkowy> model;
    // Without a section the model covers, no model is built, and every direction gets a
    // default-constructed point.
    if (blad_danych_nosnosci(dane_x) == TPowodNosnosci::brak) {
        model.emplace(dane_x, x.wlasnosci.e_c);
    }

    for (const TMetodaScenariusza metoda : metody) {
        for (const char imperfekcja : {'x', 'y'}) {
            TScenariusz s;
            s.imperfekcja = imperfekcja;
            s.metoda = metoda;
            // The imperfection acts in one plane only: that plane takes its run as it stands with
            // the bound NEd e0, and the other takes its run without the imperfection with the
            // bound 0.
            const bool w_x = imperfekcja == 'x';
            const TMomentPlanu mx = moment_planu(w_x ? x_z : x_bez, metoda,
                                                 w_x ? Ne0_x : 0.0, jezyk);
            const TMomentPlanu my = moment_planu(w_x ? y_bez : y_z, metoda,
                                                 w_x ? 0.0 : Ne0_y, jezyk);
            // A missing moment in either plane leaves the scenario uncomputed with that plane's
            // message, x checked before y; the scenario still takes its place in the list.
            if (!mx.jest || !my.jest) {
                s.komunikat = !mx.jest ? mx.komunikat : my.komunikat;
                d.scenariusze.push_back(std::move(s));
                continue;
            }
            s.policzony = true;
            s.MEd_x = mx.MEd;
            s.MEd_y = my.MEd;
            // An arithmetic fault ends only this scenario, which fails with the fault's text;
            // fields set before the throw remain as they were.
            try {
                sprawdz_scenariusz(s, d, x, dane_x, jezyk);
            } catch (const BladArytmetyczny& blad) {
                s.spelniony = false;
                s.komunikat = blad.what();
            }
            d.scenariusze.push_back(std::move(s));
        }
    }

    // The exact checks: every direction of every scenario at the one NEd,
    // the section's contour sampled once; a direction met before is not
    // solved again.
    std::vector<double> katy;
    // Only scenarios with both plane η reach the exact check; their directions are collected
    // without duplicates, compared exactly as doubles.
    for (const TScenariusz& s : d.scenariusze) {
        if (s.ma_eta_planow) {
            for (const double k : katy_zwrotow(s)) {
                if (std::find(katy.begin(), katy.end(), k) == katy.end()) {
                    katy.push_back(k);
                }
            }
        }
    }
    // One call gives a point for each collected direction, in the order of katy, and the lookup
    // below relies on that order.
    const std::vector<TPunktKonturu> punkty =
        model ? model->punkty(dane_x.NEd, katy)
              : std::vector<TPunktKonturu>(katy.size());
    for (TScenariusz& s : d.scenariusze) {
        if (!s.ma_eta_planow) {
            continue;
        }
        std::array<TPunktKonturu, 4> MRd;
        const std::array<double, 4> k = katy_zwrotow(s);
        for (std::size_t i = 0; i < 4; ++i) {
            // The same double, computed the same way, is found again, so find never returns the
            // end here.
            MRd[i] = punkty[static_cast<std::size_t>(
                std::find(katy.begin(), katy.end(), k[i]) - katy.begin())];
        }
        sprawdz_dokladnie(s, d, MRd, jezyk);
    }

    // The column passes when every scenario does. A scenario without its
    // moments (a method's refusal in one plane) or without the resistance
    // of a plane cannot pass: its η is +∞, and the first such governs.
    d.spelniony = !d.scenariusze.empty();
    for (std::size_t i = 0; i < d.scenariusze.size(); ++i) {
        TScenariusz& s = d.scenariusze[i];
        // A scenario without plane η never went through sprawdz_dokladnie, so its η and its
        // verdict are set here to +∞ and failed.
        if (!s.ma_eta_planow) {
            s.spelniony = false;
            s.eta_dokladne = std::numeric_limits<double>::infinity();
        }
        d.spelniony = d.spelniony && s.spelniony;
        // Strictly greater keeps the first of equal η, so the first scenario at +∞ governs.
        if (d.rzadzacy < 0 ||
            s.eta_dokladne > d.scenariusze[static_cast<std::size_t>(d.rzadzacy)]
                                 .eta_dokladne) {
            d.rzadzacy = static_cast<int>(i);
        }
    }

    // The contour for the chart is sampled only when asked for and only when a model exists; each
    // point keeps its direction, its existence and both components.
    if (opcje.krzywa_nm && model) {
        for (const TPunktKonturu& k : model->kontur(dane_x.NEd)) {
            d.kontur.push_back({k.kat, k.istnieje, k.MRd_x, k.MRd_y});
        }
    }
}

}  // namespace kolvan

namespace kolvan {

namespace {

std::string liczba3(double x)
{
    return formatuj_staloprzecinkowo(x, 0, 3);
}

// The masculine Polish forms suit a condition; werdykt_dwukierunkowy uses the neuter forms for the
// bending itself.
std::string spelniony(bool tak, TJezyk jezyk)
{
    if (jezyk == jezyk_angielski) {
        return tak ? "satisfied" : "not satisfied";
    }
    return tak ? "spełniony" : "niespełniony";
}

}  // namespace

std::string ocena_scenariusza(const TScenariusz& s)
{
    // A scenario without plane η shows only its message; one with them shows η, or why its
    // direction has no resistance.
    if (!s.ma_eta_planow) {
        return s.komunikat;
    }
    return s.ma_MRd_kierunek ? "η = " + liczba3(s.eta_dokladne)
                             : s.komunikat_MRd;
}

std::string nazwa_scenariusza(const TScenariusz& s, TJezyk jezyk)
{
    // The imperfection's plane is appended as the character 'x' or 'y': "MNS, imperfection x".
    return std::string(nazwa_metody(s.metoda)) +
           (jezyk == jezyk_angielski ? ", imperfection " : ", imperfekcja ") +
           s.imperfekcja;
}

std::string werdykt_dwukierunkowy(const TDwukierunkowe& d, TJezyk jezyk)
{
    const bool en = jezyk == jezyk_angielski;
    std::string w = en ? "Biaxial bending: " : "Zginanie dwukierunkowe: ";
    if (en) {
        w += d.spelniony ? "satisfied" : "not satisfied";
    } else {
        w += d.spelniony ? "spełnione" : "niespełnione";
    }
    // A negative rzadzacy means no scenario governs, so the verdict stands alone.
    if (d.rzadzacy >= 0) {
        const TScenariusz& s =
            d.scenariusze[static_cast<std::size_t>(d.rzadzacy)];
        w += " (" + nazwa_scenariusza(s, jezyk) + ": " + ocena_scenariusza(s) +
             ")";
    }
    return w;
}

std::string wiersz_538a(const TDwukierunkowe& d, TJezyk jezyk)
{
    return "λx = " + formatuj_staloprzecinkowo(d.lambda_x, 0, 2) +
           ", λy = " + formatuj_staloprzecinkowo(d.lambda_y, 0, 2) +
           ": (5.38a) " + spelniony(d.warunek_538a, jezyk);
}

std::string wiersz_scenariusza(const TScenariusz& s, TJezyk jezyk)
{
    std::string w = nazwa_scenariusza(s, jezyk) + ": ";
    // The line grows with how far the scenario got: only the message when it has no moments, the
    // moments and the message when it lacks plane η, and the full check otherwise.
    if (!s.policzony) {
        return w + s.komunikat;
    }
    w += "MEd,x = " + formatuj_staloprzecinkowo(s.MEd_x, 0, 2) +
         " kNm, MEd,y = " + formatuj_staloprzecinkowo(s.MEd_y, 0, 2) + " kNm, ";
    if (!s.ma_eta_planow) {
        return w + s.komunikat;
    }
    w += "ηx = " + liczba3(s.eta_x) + ", ηy = " + liczba3(s.eta_y) +
         ", (5.38b) " + spelniony(s.warunek_538b, jezyk) +
         ", (5.39) = " + liczba3(s.suma_539) + " (a = " + liczba3(s.a) +
         "), θ = " + formatuj_staloprzecinkowo(s.kat, 0, 1) + "°, ";
    if (s.ma_MRd_kierunek) {
        w += "MRd(θ) = " + formatuj_staloprzecinkowo(s.MRd_kierunek, 0, 2) +
             " kNm, η = " + liczba3(s.eta_dokladne);
    } else {
        w += s.komunikat_MRd;
    }
    return w + ": " + spelniony(s.spelniony, jezyk);
}

}  // namespace kolvan
