#include "datafile/plik_danych.h"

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
    // Every refusal of the input comes before the disk is touched.
    zapisz_bezpiecznie(sciezka, zapisz_dane(stan, jezyk), TCzynnosc::zapis,
                       jezyk);
}

}  // namespace kolvan
