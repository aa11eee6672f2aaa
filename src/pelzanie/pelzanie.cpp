#include "pelzanie/pelzanie.h"

#include "analysis/liczba.h"
#include "analysis/przekroj.h"
#include "analysis/skladnia.h"
#include "analysis/wzory_materialow.h"
#include "pelzanie/obwod.h"
#include "pelzanie/teksty_pelzania.h"

namespace kolvan {

namespace pt = pelzanie_tekst;

std::string_view nazwa_klasy(TKlasaCementu klasa)
{
    switch (klasa) {
        case TKlasaCementu::S:
            return "S";
        case TKlasaCementu::R:
            return "R";
        case TKlasaCementu::N:
            break;
    }
    return "N";
}

std::optional<TKlasaCementu> klasa_z_nazwy(std::string_view nazwa)
{
    if (nazwa == "S") {
        return TKlasaCementu::S;
    }
    if (nazwa == "N") {
        return TKlasaCementu::N;
    }
    if (nazwa == "R") {
        return TKlasaCementu::R;
    }
    return std::nullopt;
}

// EN 1992-1-1 B.2 (2), expression (B.9): alpha = -1 for class S, 0 for N,
// 1 for R.
int alfa_cementu(TKlasaCementu klasa)
{
    switch (klasa) {
        case TKlasaCementu::S:
            return -1;
        case TKlasaCementu::R:
            return 1;
        case TKlasaCementu::N:
            break;
    }
    return 0;
}

namespace {

// EN 1992-1-1 B.1 (1), expression (B.6): h0 = 2 Ac / u, from m² and m to mm.
Liczba h0(Liczba Ac, Liczba u)
{
    return 2 * Ac / u * 1000;
}

// EN 1992-1-1 B.1 (1), expression (B.8c): alpha1 = (35/fcm)^0.7,
// alpha2 = (35/fcm)^0.2, alpha3 = (35/fcm)^0.5.
Liczba alfa1(Liczba fcm)
{
    return pow(35 / fcm, 0.7);
}
Liczba alfa2(Liczba fcm)
{
    return pow(35 / fcm, 0.2);
}
Liczba alfa3(Liczba fcm)
{
    return pow(35 / fcm, 0.5);
}

// EN 1992-1-1 B.1 (1), expressions (B.3a) for fcm <= 35 MPa and (B.3b)
// for fcm > 35 MPa; h0 in mm, RH in %.
Liczba phi_RH(Liczba RH, Liczba h0, Liczba fcm, Liczba alfa1, Liczba alfa2)
{
    const Liczba skladnik = (1 - RH / 100) / (0.1 * pow(h0, 1.0 / 3));
    if (fcm <= 35) {
        return 1 + skladnik;  // (B.3a)
    }
    return (1 + skladnik * alfa1) * alfa2;  // (B.3b)
}

// EN 1992-1-1 B.1 (1), expression (B.4): beta(fcm) = 16.8 / sqrt(fcm).
Liczba beta_fcm(Liczba fcm)
{
    return 16.8 / sqrt(fcm);
}

// EN 1992-1-1 B.1 (2), expression (B.9): t0 = t0,T (9/(2 + t0,T^1.2)
// + 1)^alpha >= 0.5 days, with t0,T = t0 (no temperature adjustment).
Liczba t0_skor(Liczba t0T, int alfa)
{
    Liczba t0 = t0T;
    if (alfa != 0) {
        const Liczba podstawa = 9 / (2 + pow(t0T, 1.2)) + 1;
        t0 = alfa > 0 ? t0T * podstawa : t0T / podstawa;
    }
    return max(t0, 0.5);
}

// EN 1992-1-1 B.1 (1), expression (B.5): beta(t0) = 1 / (0.1 + t0^0.20).
Liczba beta_t0(Liczba t0)
{
    return 1 / (0.1 + pow(t0, 0.20));
}

// EN 1992-1-1 B.1 (1), expression (B.2): phi0 = phi_RH beta(fcm) beta(t0).
Liczba phi0(Liczba phi_RH, Liczba beta_fcm, Liczba beta_t0)
{
    return phi_RH * beta_fcm * beta_t0;
}

// EN 1992-1-1 B.1 (1), expression (B.1) with beta_c(inf, t0) = 1 (B.7):
// phi(inf, t0) = phi0.
Liczba phi_nieskonczonosc(Liczba phi0)
{
    return phi0;
}

// The gross area of the active shape, as the section properties give it
// (the area does not depend on the centroid).
double pole_betonu(const TPrzekroj& p)
{
    TDane dane;
    dane.przekroj = p;
    TWlasnosci w;
    oblicz_przekroj(dane, 0.0, w);
    return w.Ac;
}

}  // namespace

TDziedzina dziedzina_pelzania(TWielkoscPelzania wielkosc)
{
    switch (wielkosc) {
        case TWielkoscPelzania::RH:
            return przedzial_domkniety(0, 100);  // %
        case TWielkoscPelzania::t0:
            return przedzial_od_powyzej(0, 36500);  // days
        case TWielkoscPelzania::u:
            break;
    }
    return przedzial_od_powyzej(0, 1000);  // m
}

std::string komunikat_pelzania(TWielkoscPelzania wielkosc, TJezyk jezyk)
{
    std::string_view poczatek = pt::zly_obwod(jezyk);
    std::string_view jednostka = "m";
    switch (wielkosc) {
        case TWielkoscPelzania::RH:
            poczatek = pt::zla_wilgotnosc(jezyk);
            jednostka = "%";
            break;
        case TWielkoscPelzania::t0:
            poczatek = pt::zly_wiek(jezyk);
            jednostka = pt::doby(jezyk);
            break;
        case TWielkoscPelzania::u:
            break;
    }
    return std::string(poczatek) + " " +
           tekst_dziedziny(dziedzina_pelzania(wielkosc)) + " " +
           std::string(jednostka);
}

std::optional<std::string> sprawdz_dane_pelzania(const TDanePelzania& d,
                                                 TJezyk jezyk)
{
    const struct {
        TWielkoscPelzania wielkosc;
        std::optional<double> wartosc;
    } dane[] = {{TWielkoscPelzania::RH, d.RH},
                {TWielkoscPelzania::t0, d.t0},
                {TWielkoscPelzania::u, d.u}};
    for (const auto& x : dane) {
        if (x.wartosc && !dziedzina_pelzania(x.wielkosc).zawiera(*x.wartosc)) {
            return komunikat_pelzania(x.wielkosc, jezyk);
        }
    }
    return std::nullopt;
}

TPelzanie pelzanie_z_h0(double h0_, double fck, const TDanePelzania& d)
{
    TPelzanie w;
    w.dane = d;
    w.fck = fck;
    w.h0 = h0_;
    w.fcm = wzory::fcm(fck).v();
    w.alfa1 = alfa1(w.fcm).v();
    w.alfa2 = alfa2(w.fcm).v();
    w.alfa3 = alfa3(w.fcm).v();
    w.phi_RH = phi_RH(d.RH, w.h0, w.fcm, w.alfa1, w.alfa2).v();
    w.beta_fcm = beta_fcm(w.fcm).v();
    w.t0_skor = t0_skor(d.t0, alfa_cementu(d.klasa)).v();
    w.beta_t0 = beta_t0(w.t0_skor).v();
    w.phi0 = phi0(w.phi_RH, w.beta_fcm, w.beta_t0).v();
    w.phi = phi_nieskonczonosc(w.phi0).v();
    return w;
}

TPelzanie oblicz_pelzanie(const TPrzekroj& p, double fck,
                          const TDanePelzania& d, TJezyk jezyk)
{
    if (const auto komunikat = sprawdz_dane_pelzania(d, jezyk)) {
        throw BladDanychPelzania(*komunikat);
    }
    if (!ksztalt_poprawny(p)) {
        throw BladDanychPelzania(std::string(pt::brak_pola(jezyk)));
    }
    const double Ac = pole_betonu(p);
    if (!(Ac > 0)) {
        throw BladDanychPelzania(std::string(pt::brak_pola(jezyk)));
    }
    const double u = d.u ? *d.u : obwod_przekroju(p);
    TPelzanie w = pelzanie_z_h0(h0(Ac, u).v(), fck, d);
    w.ksztalt = p.ksztalt;
    w.Ac = Ac;
    w.u = u;
    return w;
}

TPelzanie pelzanie_tekstow(std::uint8_t ksztalt, const TTekstyDanych& teksty,
                           TPolaWymiarow wymiary, const TDanePelzania& d,
                           TJezyk jezyk)
{
    TPrzekroj p;
    p.ksztalt = ksztalt;
    for (const TPoleWymiaru& pole : wymiary) {
        czytaj_wymiar(teksty, p, pole);
    }
    return oblicz_pelzanie(p, czytaj_fck(teksty), d, jezyk);
}

}  // namespace kolvan
