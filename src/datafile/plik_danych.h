#pragma once

#include "datafile/czytaj_dane.h"
#include "datafile/pliki.h"
#include "datafile/stan_wejscia.h"
#include "language/unt_language.h"

namespace kolvan {

// Reads and checks the data file at the path (see czytaj_bajty and
// czytaj_dane). A file that cannot be read raises BladPliku naming the file
// and the reason in the language ("Cannot read the file 'x': Is a
// directory"); the content's refusals are those of czytaj_dane, in the
// language too.
TPlikDanych czytaj_plik(const TSciezka& sciezka, TJezyk jezyk = jezyk_polski);

// Loading: the file read and checked as a whole (czytaj_plik), then put
// into the input it is loaded over (zastosuj). A refused file raises
// before anything is applied.
TStanWejscia wczytaj_stan(const TSciezka& sciezka, TStanWejscia stan,
                          TJezyk jezyk = jezyk_polski);

// Writes the data file for the input (see zapisz_dane) by
// zapisz_bezpiecznie: a refused input, data beyond najwiekszy_plik_danych
// bytes (which loading would refuse) or a failed write leaves the old file
// as it was and raises BladPliku naming the reason in the language.
void zapisz_plik(const TSciezka& sciezka, const TStanWejscia& stan,
                 TJezyk jezyk = jezyk_polski);

}  // namespace kolvan
