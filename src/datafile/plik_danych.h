#pragma once

#include <QString>

#include "datafile/czytaj_dane.h"
#include "datafile/stan_wejscia.h"

namespace kolvan {

// Reads and checks the data file at the path (see czytaj_dane). A file
// that cannot be opened or read raises BladPliku with "File not found",
// "File access denied" or "I/O error <code>".
TPlikDanych czytaj_plik(const QString& sciezka);

// Writes the data file for the input (see zapisz_dane), replacing any
// file at the path only once the whole file has been written: a refused
// input or a failed write leaves the old file as it was. Failures raise
// BladPliku with "File not found", "File access denied", "Disk full" or
// "I/O error <code>".
void zapisz_plik(const QString& sciezka, const TStanWejscia& stan);

}  // namespace kolvan
