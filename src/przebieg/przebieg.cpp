#include "przebieg/przebieg.h"

#include <QFile>
#include <exception>
#include <limits>
#include <utility>

#include "analysis/analiza.h"
#include "analysis/bledy.h"
#include "analysis/wczytaj_dane.h"
#include "datafile/czytaj_dane.h"
#include "datafile/plik_danych.h"
#include "datafile/stan_wejscia.h"
#include "datafile/zastosuj.h"
#include "drawing/odswiez.h"
#include "drawing/plotno.h"
#include "drawing/rysunek.h"
#include "metoda_ogolna/wykresy.h"
#include "pola/pola_wejscia.h"
#include "przebieg/pola_rekordow.h"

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

// The drawing's canvas when nobody looks at the picture: the refresh
// converts and checks exactly as on screen, nothing is kept.
class TPlotnoBezObrazu final : public TPlotno {
public:
    std::int32_t szerokosc() const override { return szerokosc_rysunku; }
    std::int32_t wysokosc() const override { return wysokosc_rysunku; }
    void wypelnij_prostokat(std::int32_t, std::int32_t, std::int32_t,
                            std::int32_t) override
    {
    }
    void ustaw_pioro(TKolor) override {}
    void ustaw_pedzel(TKolor) override {}
    void wyczysc_pedzel() override {}
    void przesun_do(std::int32_t, std::int32_t) override {}
    void linia_do(std::int32_t, std::int32_t) override {}
    void tekst(std::int32_t, std::int32_t, const std::string&) override {}
    void elipsa(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override
    {
    }
};

// The texts of the window as it opens.
const TTekstyDanych& teksty_okna()
{
    static const TTekstyDanych teksty = teksty_startowe();
    return teksty;
}

// Points of the general method's load path kept for the N–M dialog.
constexpr int punkty_sciezki = 21;

// Calculate on the input state already in `p.wejscie`; `p` keeps whatever
// the steps reached.
void oblicz(TJezyk jezyk, const TOpcjePrzebiegu& opcje, TPrzebieg& p)
{
    p.wejscie.teksty.jezyk = jezyk;
    const TStanWejscia& stan = p.wejscie;
    p.wejscie_znane = true;
    p.usztywniony = stan.usztywniony;

    // The window keeps the shape and the braced choice in TDane as the tab
    // and the radio buttons change, and start-up stored all seven
    // dimensions.
    TDane dane;
    TRysunek rysunek;
    inicjuj_rysunek(teksty_okna(), pola_wymiarow, dane, rysunek);
    dane.przekroj.ksztalt = stan.ksztalt;
    dane.usztywniony = stan.usztywniony;

    // 1: the section refresh stores the active shape's dimensions and e_c
    //    and draws, converting the bar texts strictly.
    TPlotnoBezObrazu plotno;
    odswiez_rysunek(stan.teksty, pola_wymiarow, dane.przekroj, p.wlasnosci.e_c,
                    rysunek, plotno);

    // 2: the input, with its two rejections.
    const TWczytanie wczytanie =
        wczytaj_dane(stan.teksty, pola_wymiarow, dane, p.wlasnosci);
    if (!wczytanie.poprawne) {
        p.rodzaj = TRodzajPrzebiegu::odrzucenie;
        p.komunikat = wczytanie.komunikat;
        p.fokus = wczytanie.fokus;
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
            if (opcje.metoda_ogolna) {
                p.metoda_ogolna = metoda_ogolna(dane, p.wlasnosci);
                p.komunikat_metody_ogolnej =
                    komunikat_metody_ogolnej(p.metoda_ogolna->powod, jezyk);
            }
            if (opcje.metoda_ogolna && opcje.wykresy_metody_ogolnej) {
                p.krzywa_mk =
                    krzywa_mk_przy_NEd(dane, p.wlasnosci, *p.metoda_ogolna);
                p.sciezka_mo = sciezka_metody_ogolnej(
                    dane, p.wlasnosci, *p.metoda_ogolna, punkty_sciezki);
            }
            break;
        case TRodzajWyniku::blad:
            p.rodzaj = TRodzajPrzebiegu::blad;
            p.komunikat = wstaw_komunikat(tekst(para_wzorzec_bledu, jezyk),
                                          p.wyniki.komunikat);
            if (opcje.metoda_ogolna) {
                p.metoda_ogolna.emplace();
                p.metoda_ogolna->powod = TPowodMO::blad_metody;
                p.komunikat_metody_ogolnej = p.komunikat;
            }
            return;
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
        p.krzywa = krzywa_interakcji(TModelNosnosci(dane, p.wlasnosci.e_c));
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
    // What the application-wide handler catches: everything.
    try {
        krok(p);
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
                               [&] { return czytaj_dane(bajty); });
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
