#pragma once

// Runs and readers shared by the report's tests.

#include <QString>
#include <string>

#include "przebieg/przebieg.h"
#include "raport/raport.h"

namespace kolvan::test {

// A data file of the command-line tool's fixtures (tests/cli/dane):
//   okno_startowe                 the window's input as it opens
//   przyklad_usztywniony          the worked example, braced
//   przyklad_nieusztywniony       the worked example, unbraced
//   bez_zbrojenia_nieusztywniony  the start-up input, unbraced: ro < 0,002
//   odrzucone_momenty             M01 = -40, M02 = 30
//   zerowa_szerokosc              bd1 = 0: no scale for the picture
inline QString dane(const char* nazwa)
{
    return QStringLiteral(KOLVAN_CLI_DANE "/") + QString::fromUtf8(nazwa);
}

inline TPrzebieg przebieg(const char* plik, TJezyk jezyk)
{
    return przebieg_pliku(dane(plik), jezyk);
}

// The report's text as a reader sees it (UTF-8): each table cell on a line
// of its own.
inline std::string tekst_raportu(const TPrzebieg& p)
{
    return dokument_raportu(p)->toPlainText().toStdString();
}

}  // namespace kolvan::test
