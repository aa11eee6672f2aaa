#include "window/wymiana_kombinacji.h"

#include <QStringList>
#include <algorithm>
#include <array>

#include "datafile/bledy_pliku.h"

namespace kolvan {

namespace {

// The texts of a row in the order of its cells.
constexpr std::array<std::string TKombinacja::*, 10> komorki = {
    &TKombinacja::nazwa,  &TKombinacja::NEd,   &TKombinacja::M01,
    &TKombinacja::M02,    &TKombinacja::M01y,  &TKombinacja::M02y,
    &TKombinacja::M0e,    &TKombinacja::M0e_y, &TKombinacja::Md_Mc,
    &TKombinacja::Md_Mc_y};

// A minimal reading of lines of separated cells, until the data file
// layer reads them (with its checks and messages): a line is a row, a
// header line (a cell "NEd…") and blank lines are skipped, a
// decimal point becomes the program's comma, missing cells stay empty.
std::vector<TKombinacja> wiersze_tymczasowo(const QString& tekst,
                                            QChar separator)
{
    std::vector<TKombinacja> wiersze;
    for (QString linia : tekst.split(QLatin1Char('\n'))) {
        if (linia.endsWith(QLatin1Char('\r'))) {
            linia.chop(1);
        }
        if (linia.trimmed().isEmpty()) {
            continue;
        }
        const QStringList pola = linia.split(separator);
        if (std::any_of(pola.begin(), pola.end(), [](const QString& p) {
                return p.trimmed().startsWith(QLatin1String("NEd"));
            })) {
            continue;
        }
        TKombinacja k;
        for (qsizetype i = 0; i < pola.size() && i < qsizetype(komorki.size());
             ++i) {
            QString pole = pola[i].trimmed();
            if (i > 0) {
                pole.replace(QLatin1Char('.'), QLatin1Char(','));
            }
            k.*komorki[static_cast<std::size_t>(i)] = pole.toStdString();
        }
        wiersze.push_back(std::move(k));
    }
    return wiersze;
}

}  // namespace

std::vector<TKombinacja> kombinacje_ze_schowka(const QString& tekst)
{
    return wiersze_tymczasowo(tekst, QLatin1Char('\t'));
}

std::vector<TKombinacja> importuj_kombinacje_csv(const TSciezka& sciezka,
                                                 TJezyk jezyk)
{
    return wiersze_tymczasowo(QString::fromUtf8(czytaj_bajty(sciezka, jezyk)),
                              QLatin1Char(';'));
}

void eksportuj_kombinacje_csv(const TSciezka& sciezka,
                              const std::vector<TKombinacja>& kombinacje,
                              TJezyk jezyk)
{
    QByteArray dane =
        "Nazwa;NEd [kN];M01 [kNm];M02 [kNm];M01y [kNm];"
        "M02y [kNm];M0e [kNm];M0e,y [kNm];M0Eqp / M0Ed;"
        "M0Eqp / M0Ed (y)\r\n";
    for (const TKombinacja& k : kombinacje) {
        for (std::size_t i = 0; i < komorki.size(); ++i) {
            if (i > 0) {
                dane += ';';
            }
            dane += QByteArray::fromStdString(k.*komorki[i]);
        }
        dane += "\r\n";
    }
    zapisz_bezpiecznie(sciezka, dane, TCzynnosc::zapis, jezyk);
}

}  // namespace kolvan
