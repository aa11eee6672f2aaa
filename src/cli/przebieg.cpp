#include "cli/przebieg.h"

#include <exception>
#include <limits>
#include <utility>

#include "analysis/analiza.h"
#include "analysis/bledy.h"
#include "analysis/wczytaj_dane.h"
#include "cli/pola_rekordow.h"
#include "datafile/czytaj_dane.h"
#include "datafile/plik_danych.h"
#include "datafile/stan_wejscia.h"
#include "datafile/zastosuj.h"
#include "drawing/odswiez.h"
#include "drawing/plotno_zapis.h"
#include "drawing/rysunek.h"

namespace kolvan {

namespace {

template <typename T, std::size_t N>
void nieosiagniete(T& rekord, const TPoleRekordu<T> (&pola)[N])
{
    for (const TPoleRekordu<T>& p : pola) {
        rekord.*p.pole = std::numeric_limits<double>::quiet_NaN();
    }
}

// The steps that may raise; `p` keeps whatever they reached. `czytaj`
// reads and checks the whole data file.
template <typename Czytaj>
void wykonaj(Czytaj&& czytaj, TJezyk jezyk, TPrzebieg& p)
{
    // The window as it opens: the initial field texts, and the drawing
    // state and stored geometry that start-up sets from them.
    TStanWejscia stan;
    TDane dane;
    TRysunek rysunek;
    inicjuj_rysunek(stan.teksty, dane, rysunek);

    // "Wczytaj dane": the whole file is read and checked before any of it
    // is applied. The window keeps the shape and the braced choice in
    // TDane as the tab and the radio buttons change.
    zastosuj(czytaj(), stan);
    stan.teksty.jezyk = jezyk;
    dane.przekroj.ksztalt = stan.ksztalt;
    dane.usztywniony = stan.usztywniony;
    p.usztywniony = stan.usztywniony;

    // Calculate. 1: the section refresh stores the active shape's
    // dimensions and e_c and draws, converting the bar texts strictly.
    TPlotnoZapisujace plotno(szerokosc_rysunku, wysokosc_rysunku);
    odswiez_rysunek(stan.teksty, dane.przekroj, p.wlasnosci.e_c, rysunek,
                    plotno);

    // 2: the input, with its two rejections.
    const TWczytanie wczytanie = wczytaj_dane(stan.teksty, dane, p.wlasnosci);
    if (!wczytanie.poprawne) {
        p.rodzaj = TRodzajPrzebiegu::odrzucenie;
        p.komunikat = wczytanie.komunikat;
        return;
    }

    // 3 and 4: the analysis and what the window shows of it.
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
}

}  // namespace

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

template <typename Czytaj>
TPrzebieg przebieg(const QString& nazwa, TJezyk jezyk, Czytaj&& czytaj)
{
    TPrzebieg p;
    p.plik = nazwa;
    p.jezyk = jezyk;
    nieosiagniete(p.wlasnosci, pola_wlasnosci);
    nieosiagniete(p.mns, pola_MNS);
    nieosiagniete(p.mnk, pola_MNK);
    // What the application-wide handler catches: everything.
    try {
        wykonaj(czytaj, jezyk, p);
    } catch (const std::exception& blad) {
        p.rodzaj = TRodzajPrzebiegu::wyjatek;
        p.komunikat = std::string(prefiks_bledu_aplikacji) + blad.what();
    } catch (...) {
        p.rodzaj = TRodzajPrzebiegu::wyjatek;
        p.komunikat = std::string(prefiks_bledu_aplikacji) + "Unknown error";
    }
    return p;
}

}  // namespace

TPrzebieg przebieg_pliku(const QString& sciezka, TJezyk jezyk)
{
    return przebieg(sciezka, jezyk, [&] { return czytaj_plik(sciezka); });
}

TPrzebieg przebieg_bajtow(const QByteArray& bajty, const QString& nazwa,
                          TJezyk jezyk)
{
    return przebieg(nazwa, jezyk, [&] { return czytaj_dane(bajty); });
}

}  // namespace kolvan
