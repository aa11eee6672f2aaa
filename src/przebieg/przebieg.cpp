#include "przebieg/przebieg.h"

#include <QFile>
#include <algorithm>
#include <cmath>
#include <exception>
#include <iterator>
#include <limits>
#include <span>
#include <utility>

#include "analysis/analiza.h"
#include "analysis/bledy.h"
#include "analysis/przekroj.h"
#include "analysis/wczytaj_dane.h"
#include "analysis/zbrojenie.h"
#include "datafile/bledy_pliku.h"
#include "datafile/czytaj_dane.h"
#include "datafile/plik_danych.h"
#include "datafile/stan_wejscia.h"
#include "datafile/zastosuj.h"
#include "metoda_ogolna/wykresy.h"
#include "pola/odrzucenia.h"
#include "pola/pola_wejscia.h"
#include "przebieg/dwukierunkowe.h"
#include "przebieg/pola_rekordow.h"
#include "przebieg/wytezenie.h"

namespace kolvan {

namespace {

template <typename T, std::size_t N>
void nieosiagniete(T& rekord, const TPoleRekordu<T> (&pola)[N])
{
    for (const TPoleRekordu<T>& p : pola) {
        rekord.*p.pole = std::numeric_limits<double>::quiet_NaN();
    }
}

void nosnosc(const TDane& dane, TJezyk jezyk, const TOpcjePrzebiegu& opcje,
             TPrzebieg& p);
void analizuj(const TDane& dane, TJezyk jezyk, const TOpcjePrzebiegu& opcje,
              TPrzebieg& p);
void krzywa_samego_przekroju(const TStanWejscia& stan, TPrzebieg& p);

// Points of the general method's load path kept for the N–M dialog.
constexpr int punkty_sciezki = 21;

// Whether the reading got past the dimensions: a refusal after them
// leaves a section whose centroid is known.
bool wymiary_przyjete(const TOdrzucenie& o)
{
    if (o.powod == TPowodOdrzucenia::polka_T ||
        o.powod == TPowodOdrzucenia::polki_I) {
        return false;
    }
    return o.pole == nullptr || pole_wejscia(o.pole).wymiar == nullptr;
}

// The texts of the loads, the length and the end restraints: what the
// section's own N–M diagram does not depend on.
constexpr std::string TTekstyDanych::*pola_obciazen[] = {
    &TTekstyDanych::M01,      &TTekstyDanych::M02,   &TTekstyDanych::Teta1_K1,
    &TTekstyDanych::Teta2_K2, &TTekstyDanych::L,     &TTekstyDanych::NEd,
    &TTekstyDanych::pelz,     &TTekstyDanych::Md_Mc, &TTekstyDanych::M0e};

// ... and of the materials.
constexpr std::string TTekstyDanych::*pola_materialow[] = {
    &TTekstyDanych::fck, &TTekstyDanych::wsp, &TTekstyDanych::fyd,
    &TTekstyDanych::Es};

// The reading of the input with the fields `pominiete` (and, without
// `z_pretami`, the bar table) at the window's start-up texts: what the rest
// is worth on its own.
TWczytanie wczytaj_bez(const TStanWejscia& stan,
                       std::span<std::string TTekstyDanych::*const> pominiete,
                       TDane& dane, TWlasnosci& w, bool z_pretami = true)
{
    static const TTekstyDanych startowe = teksty_startowe();
    TTekstyDanych t = stan.teksty;
    for (const auto pole : pominiete) {
        t.*pole = startowe.*pole;
    }
    if (!z_pretami) {
        t.licz_pret = startowe.licz_pret;
        t.prety = startowe.prety;
    }
    t.k1k2_podane = startowe.k1k2_podane;
    t.bez_obc_poprz = startowe.bez_obc_poprz;
    dane.przekroj.ksztalt = stan.ksztalt;
    dane.usztywniony = stan.usztywniony;
    return wczytaj_dane(t, reguly_wejscia, dane, w);
}

// A refused input whose section (shape, materials, bars) is sound still
// has the section's N–M diagram: the section read as the run reads it,
// with the loads at the window's start-up texts, which the diagram does
// not use. Nothing at NEd is computed.
void krzywa_samego_przekroju(const TStanWejscia& stan, TPrzebieg& p)
{
    TDane dane;
    TWlasnosci w;
    if (!wczytaj_bez(stan, pola_obciazen, dane, w).poprawne) {
        return;
    }
    try {
        const double e_c = oblicz_os_obojetna(dane.przekroj);
        const TNosnosc n = oblicz_nosnosc(dane, e_c, 0);
        if (!n.ma_zakres) {
            return;
        }
        p.krzywa = krzywa_nosnosci(dane, e_c);
        p.nosnosc.nosnosc.ma_zakres = true;
        p.nosnosc.nosnosc.NRd_min = n.NRd_min;
        p.nosnosc.nosnosc.NRd_max = n.NRd_max;
    } catch (const BladArytmetyczny&) {
        // Extreme input: the refusal stands alone.
        p.krzywa.clear();
    }
}

// Calculate on the input state already in `p.wejscie`; `p` keeps whatever
// the steps reached.
void oblicz(TJezyk jezyk, const TOpcjePrzebiegu& opcje, TPrzebieg& p)
{
    p.wejscie.teksty.jezyk = jezyk;
    const TStanWejscia& stan = p.wejscie;
    p.wejscie_znane = true;
    p.usztywniony = stan.usztywniony;

    // Every load combination, whatever becomes of the fields' own run (a
    // refused row leaves the others).
    if (opcje.kombinacje && !stan.teksty.kombinacje.empty()) {
        p.kombinacje = std::make_shared<TPrzebiegKombinacji>(
            przebieg_kombinacji(stan, jezyk, opcje));
    }

    // The shape and the braced choice are the window's (the active tab,
    // the radio buttons); the reading writes everything else.
    TDane dane;
    dane.przekroj.ksztalt = stan.ksztalt;
    dane.usztywniony = stan.usztywniony;

    // The input, checked field by field against the table of input
    // fields before anything is computed from it. The section refresh
    // that the window runs first converts the same texts; on input the
    // reading accepts it cannot fail, so the run does not repeat it.
    const TWczytanie wczytanie =
        wczytaj_dane(stan.teksty, reguly_wejscia, dane, p.wlasnosci);
    if (!wczytanie.poprawne) {
        p.rodzaj = TRodzajPrzebiegu::odrzucenie;
        p.odrzucenie = wczytanie.odrzucenie;
        p.komunikat = komunikat_odrzucenia(wczytanie.odrzucenie, stan.ksztalt,
                                           stan.teksty.k1k2_podane, jezyk);
        if (wymiary_przyjete(wczytanie.odrzucenie)) {
            p.wlasnosci.e_c = oblicz_os_obojetna(dane.przekroj);
        }
        if (opcje.krzywa_nm) {
            krzywa_samego_przekroju(stan, p);
        }
        return;
    }

    // Bending about y: its own texts, read by the same rules before
    // anything is computed; a refusal there is the run's.
    TDane dane_y;
    TWlasnosci w_y;
    if (stan.teksty.dwukierunkowe) {
        dane_y.przekroj.ksztalt = stan.ksztalt;
        dane_y.usztywniony = stan.teksty.kierunek_y.usztywniony;
        TWczytanie wy = wczytaj_dane(teksty_kierunku_y(stan.teksty),
                                     reguly_wejscia, dane_y, w_y);
        if (!wy.poprawne) {
            wy.odrzucenie.kierunek_y = true;
            p.rodzaj = TRodzajPrzebiegu::odrzucenie;
            p.odrzucenie = wy.odrzucenie;
            p.komunikat =
                komunikat_odrzucenia(wy.odrzucenie, stan.ksztalt,
                                     stan.teksty.kierunek_y.k1k2_podane, jezyk);
            p.wlasnosci.e_c = oblicz_os_obojetna(dane.przekroj);
            if (opcje.krzywa_nm) {
                krzywa_samego_przekroju(stan, p);
            }
            return;
        }
    }

    analizuj(dane, jezyk, opcje, p);
    for (const TOstrzezenieZbrojenia& o : sprawdz_zbrojenie(
             p.wlasnosci.As, p.wlasnosci.Ac, dane.NEd, dane.fyd)) {
        p.ostrzezenia.push_back(tekst_ostrzezenia(o, p.wlasnosci.Ac, jezyk));
    }
    if (stan.teksty.dwukierunkowe) {
        auto d = std::make_shared<TDwukierunkowe>();
        d->y.plik = p.plik;
        d->y.jezyk = jezyk;
        d->y.wejscie = stan;
        d->y.wejscie.teksty = teksty_kierunku_y(stan.teksty);
        d->y.wejscie.usztywniony = dane_y.usztywniony;
        d->y.wejscie_znane = true;
        d->y.usztywniony = dane_y.usztywniony;
        nieosiagniete(d->y.wlasnosci, pola_wlasnosci);
        nieosiagniete(d->y.mns, pola_MNS);
        nieosiagniete(d->y.mnk, pola_MNK);
        const TDane obrocone = obroc_o_cwierc(dane_y);
        d->y.wlasnosci.fcd = w_y.fcd;
        d->y.wlasnosci.fcm = w_y.fcm;
        d->y.wlasnosci.Ecm = w_y.Ecm;
        d->y.wlasnosci.eps_yd = w_y.eps_yd;
        analizuj(obrocone, jezyk, opcje, d->y);
        sprawdz_dwukierunkowe(dane, p, obrocone, jezyk, opcje, *d);
        p.dwukierunkowe = std::move(d);
    }
}

// The analysis of one plane and what the window shows of it. Every method
// that can run on the input runs: a nominal method's refusal leaves the
// other one, the general method and the resistance.
void analizuj(const TDane& dane, TJezyk jezyk, const TOpcjePrzebiegu& opcje,
              TPrzebieg& p)
{
    p.wyniki = analiza(dane, p.wlasnosci, p.mns, p.mnk);
    switch (p.wyniki.rodzaj) {
        case TRodzajWyniku::niesmukly:
            p.rodzaj = TRodzajPrzebiegu::niesmukly;
            p.napisy = napisy_pierwszego_rzedu(p.wyniki);
            break;
        case TRodzajWyniku::smukly:
            p.rodzaj = TRodzajPrzebiegu::smukly;
            p.napisy = napisy_MNS(p.wyniki);
            for (TNapis& n : napisy_MNK(p.wyniki)) {
                p.napisy.push_back(std::move(n));
            }
            break;
        case TRodzajWyniku::blad:
            p.rodzaj = TRodzajPrzebiegu::blad;
            p.komunikat = wstaw_komunikat(tekst(para_wzorzec_bledu, jezyk),
                                          p.wyniki.komunikat);
            break;
    }
    if (p.wyniki.rodzaj != TRodzajWyniku::niesmukly && opcje.metoda_ogolna) {
        p.metoda_ogolna = metoda_ogolna(dane, p.wlasnosci);
        p.komunikat_metody_ogolnej =
            komunikat_metody_ogolnej(p.metoda_ogolna->powod, jezyk);
        if (opcje.wykresy_metody_ogolnej) {
            p.krzywa_mk =
                krzywa_mk_przy_NEd(dane, p.wlasnosci, *p.metoda_ogolna);
            p.sciezka_mo = sciezka_metody_ogolnej(
                dane, p.wlasnosci, *p.metoda_ogolna, punkty_sciezki);
        }
    }
    nosnosc(dane, jezyk, opcje, p);
}

// The resistance of the section at NEd beside the moments the run gave.
void nosnosc(const TDane& dane, TJezyk jezyk, const TOpcjePrzebiegu& opcje,
             TPrzebieg& p)
{
    p.ma_nosnosc = true;
    p.nosnosc = sprawdz_nosnosc(dane, p.wlasnosci, p.wyniki, jezyk);
    if (opcje.krzywa_nm && p.nosnosc.nosnosc.ma_zakres) {
        p.krzywa = krzywa_nosnosci(dane, p.wlasnosci.e_c);
    }
}

}  // namespace

std::optional<std::string> odrzucenie_przekroju(const TStanWejscia& stan,
                                                TJezyk jezyk)
{
    std::vector<std::string TTekstyDanych::*> pominiete(
        std::begin(pola_obciazen), std::end(pola_obciazen));
    pominiete.insert(pominiete.end(), std::begin(pola_materialow),
                     std::end(pola_materialow));
    TDane dane;
    TWlasnosci w;
    const TWczytanie wynik = wczytaj_bez(stan, pominiete, dane, w);
    if (wynik.poprawne) {
        return std::nullopt;
    }
    return komunikat_odrzucenia(wynik.odrzucenie, stan.ksztalt,
                                stan.teksty.k1k2_podane, jezyk);
}

std::optional<std::string> odrzucenie_betonu(const TStanWejscia& stan,
                                             TJezyk jezyk)
{
    std::vector<std::string TTekstyDanych::*> pominiete(
        std::begin(pola_obciazen), std::end(pola_obciazen));
    pominiete.insert(pominiete.end(), std::begin(pola_materialow) + 1,
                     std::end(pola_materialow));  // all but fck
    TDane dane;
    TWlasnosci w;
    const TWczytanie wynik = wczytaj_bez(stan, pominiete, dane, w, false);
    if (wynik.poprawne) {
        return std::nullopt;
    }
    return komunikat_odrzucenia(wynik.odrzucenie, stan.ksztalt,
                                stan.teksty.k1k2_podane, jezyk);
}

const char* nazwa_rodzaju(TRodzajPrzebiegu rodzaj)
{
    switch (rodzaj) {
        case TRodzajPrzebiegu::niesmukly:
            return "niesmukly";
        case TRodzajPrzebiegu::smukly:
            return "smukly";
        case TRodzajPrzebiegu::blad:
            return "blad";
        case TRodzajPrzebiegu::odrzucenie:
            return "odrzucenie";
        case TRodzajPrzebiegu::wyjatek:
            break;
    }
    return "wyjatek";
}

bool ma_momenty(const TPrzebieg& przebieg)
{
    return przebieg.rodzaj == TRodzajPrzebiegu::niesmukly ||
           przebieg.rodzaj == TRodzajPrzebiegu::smukly;
}

namespace {

// A run that starts from nothing reached; `krok` does the steps.
template <typename Krok>
TPrzebieg przebieg(const QString& nazwa, TJezyk jezyk, Krok&& krok)
{
    TPrzebieg p;
    p.plik = nazwa;
    p.jezyk = jezyk;
    nieosiagniete(p.wlasnosci, pola_wlasnosci);
    nieosiagniete(p.mns, pola_MNS);
    nieosiagniete(p.mnk, pola_MNK);
    // A field of the file refused (the bar count) is a refusal as any
    // field's, shown as the window shows it on loading; the rest is what
    // the application-wide handler catches: everything.
    try {
        krok(p);
    } catch (const BladPolaPliku& blad) {
        p.rodzaj = TRodzajPrzebiegu::odrzucenie;
        p.odrzucenie = blad.odrzucenie();
        p.komunikat = blad.what();
    } catch (const std::exception& blad) {
        p.rodzaj = TRodzajPrzebiegu::wyjatek;
        p.komunikat_bledu = blad.what();
        p.komunikat = prefiks_bledu_aplikacji + p.komunikat_bledu;
    } catch (...) {
        p.rodzaj = TRodzajPrzebiegu::wyjatek;
        p.komunikat_bledu = "Unknown error";
        p.komunikat = prefiks_bledu_aplikacji + p.komunikat_bledu;
    }
    return p;
}

// "Wczytaj dane" on the window as it opens (the whole file read and checked
// before any of it is applied), then Calculate.
template <typename Czytaj>
TPrzebieg przebieg_wczytanego(const QString& nazwa, TJezyk jezyk,
                              const TOpcjePrzebiegu& opcje, Czytaj&& czytaj)
{
    return przebieg(nazwa, jezyk, [&](TPrzebieg& p) {
        zastosuj(czytaj(), p.wejscie);
        oblicz(jezyk, opcje, p);
    });
}

}  // namespace

TPrzebieg przebieg_pliku(const TSciezka& sciezka, TJezyk jezyk,
                         const TOpcjePrzebiegu& opcje)
{
    TPrzebieg p =
        przebieg(QFile::decodeName(sciezka.bajty), jezyk, [&](TPrzebieg& r) {
            r.wejscie = wczytaj_stan(sciezka, r.wejscie, jezyk);
            oblicz(jezyk, opcje, r);
        });
    p.sciezka = sciezka;
    return p;
}

TPrzebieg przebieg_bajtow(const QByteArray& bajty, const QString& nazwa,
                          TJezyk jezyk, const TOpcjePrzebiegu& opcje)
{
    return przebieg_wczytanego(nazwa, jezyk, opcje,
                               [&] { return czytaj_dane(bajty, jezyk); });
}

TPrzebieg przebieg_stanu(const TStanWejscia& stan, TJezyk jezyk,
                         const TOpcjePrzebiegu& opcje)
{
    return przebieg(QString(), jezyk, [&](TPrzebieg& p) {
        p.wejscie = stan;
        oblicz(jezyk, opcje, p);
    });
}

}  // namespace kolvan

namespace kolvan {

TPrzebiegKombinacji przebieg_kombinacji(const TStanWejscia& stan, TJezyk jezyk,
                                        const TOpcjePrzebiegu& opcje,
                                        const TPostepKombinacji& postep)
{
    TPrzebiegKombinacji k;
    k.bez_metody_ogolnej = !opcje.metoda_ogolna;
    TOpcjePrzebiegu bez_wykresow = opcje;
    bez_wykresow.krzywa_nm = false;
    bez_wykresow.wykresy_metody_ogolnej = false;
    const std::vector<TKombinacja>& wiersze = stan.teksty.kombinacje;
    k.wiersze.reserve(wiersze.size());
    TStanWejscia wiersza = stan;
    wiersza.teksty.kombinacje.clear();
    for (std::size_t i = 0; i < wiersze.size(); ++i) {
        wiersza.teksty = teksty_kombinacji(stan.teksty, wiersze[i]);
        TWierszKombinacji w;
        w.nazwa = wiersze[i].nazwa;
        w.przebieg = przebieg_stanu(wiersza, jezyk, bez_wykresow);
        w.wytezenie = wytezenie_przebiegu(w.przebieg);
        // The largest utilisation governs, +∞ before every finite one;
        // of equal ones the first.
        if (w.wytezenie &&
            (k.miarodajna < 0 ||
             w.wytezenie->eta >
                 k.wiersze[static_cast<std::size_t>(k.miarodajna)]
                     .wytezenie->eta)) {
            k.miarodajna = static_cast<int>(i);
        }
        k.wiersze.push_back(std::move(w));
        if (postep && !postep(i + 1, wiersze.size())) {
            k.przerwany = true;
            return k;
        }
    }
    // The governing row again with the diagrams asked for.
    const bool wykresy = opcje.krzywa_nm || opcje.wykresy_metody_ogolnej;
    if (wykresy && k.miarodajna >= 0) {
        const auto m = static_cast<std::size_t>(k.miarodajna);
        wiersza.teksty = teksty_kombinacji(stan.teksty, wiersze[m]);
        k.wiersze[m].przebieg = przebieg_stanu(wiersza, jezyk, opcje);
    }
    return k;
}

}  // namespace kolvan
