/*
 * Thin adapters between the dialog's buttons and the data file layer. Clipboard text is converted
 * to a std::string for wklej_wiersze, and a CSV file is read as bytes and then parsed. Export
 * writes the CSV text through zapisz_bezpiecznie as a save. The readers return only the parsed
 * rows and drop the rest of the parser's result.
 */
#include "window/wymiana_kombinacji.h"

#include "datafile/bledy_pliku.h"
#include "datafile/wklejanie.h"

namespace kolvan {

std::vector<TKombinacja> kombinacje_ze_schowka(
    const QString& tekst, std::span<const TKolumna> kolumny, TJezyk jezyk)
{
    return wklej_wiersze(tekst.toStdString(), kolumny, jezyk).wiersze;
}

std::vector<TKombinacja> importuj_kombinacje_csv(const TSciezka& sciezka,
                                                 TJezyk jezyk)
{
    return czytaj_csv(czytaj_bajty(sciezka, jezyk), jezyk).wiersze;
}

void eksportuj_kombinacje_csv(const TSciezka& sciezka,
                              const std::vector<TKombinacja>& kombinacje,
                              std::span<const TKolumna> kolumny, TJezyk jezyk)
{
    zapisz_bezpiecznie(sciezka, zapisz_csv(kombinacje, kolumny),
                       TCzynnosc::zapis, jezyk);
}

}  // namespace kolvan
