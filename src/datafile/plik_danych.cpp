#include "datafile/plik_danych.h"

#include "datafile/uklad_pliku.h"
#include "datafile/zapisz_dane.h"
#include "datafile/zastosuj.h"

namespace kolvan {

TPlikDanych czytaj_plik(const TSciezka& sciezka, TJezyk jezyk)
{
    return czytaj_dane(czytaj_bajty(sciezka, jezyk), jezyk);
}

TStanWejscia wczytaj_stan(const TSciezka& sciezka, TStanWejscia stan,
                          TJezyk jezyk)
{
    zastosuj(czytaj_plik(sciezka, jezyk), stan);
    return stan;
}

void zapisz_plik(const TSciezka& sciezka, const TStanWejscia& stan,
                 TJezyk jezyk)
{
    // Every refusal of the input comes before the disk is touched; a file
    // that loading would refuse for its size is not written either.
    const QByteArray dane = zapisz_dane(stan, jezyk);
    if (dane.size() > najwiekszy_plik_danych) {
        throw blad_pliku(TCzynnosc::zapis, sciezka.nazwa, TPowod::za_duzy,
                         jezyk);
    }
    zapisz_bezpiecznie(sciezka, dane, TCzynnosc::zapis, jezyk);
}

}  // namespace kolvan
