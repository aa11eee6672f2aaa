#include "raport/znaczniki.h"

#include "raport/wyrazenia.h"

namespace kolvan {

namespace {

bool w_indeksie_dolnym(QChar c)
{
    return c.isLetter() || c.isDigit();
}

// A comma belongs to a superscript as the decimal comma only, with a digit
// after it ("^1,348, M_Rd": the second comma ends it).
bool w_indeksie_gornym(const QString& tekst, qsizetype i)
{
    const QChar c = tekst[i];
    return c.isLetter() || c.isDigit() ||
           (c == u',' && i + 1 < tekst.size() && tekst[i + 1].isDigit());
}

}  // namespace

QString html_tekstu(std::string_view tekst)
{
    QString wynik =
        QString::fromUtf8(tekst.data(), static_cast<qsizetype>(tekst.size()))
            .toHtmlEscaped();
    wynik.replace(QLatin1String("\r\n"), QLatin1String("<br>"));
    wynik.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    return wynik;
}

QString znaczniki(std::string_view tekst)
{
    // Computed values not yet written out (a text that is no step's):
    // with four digits.
    const std::string wypisany = wypisz_liczby(tekst, {});
    const QString zrodlo = QString::fromStdString(wypisany);
    QString wynik;
    for (qsizetype i = 0; i < zrodlo.size(); ++i) {
        const QChar c = zrodlo[i];
        if (c != u'_' && c != u'^') {
            wynik += QString(c).toHtmlEscaped();
            continue;
        }
        const bool dolny = c == u'_';
        qsizetype koniec = i + 1;
        while (koniec < zrodlo.size() &&
               (dolny ? w_indeksie_dolnym(zrodlo[koniec])
                      : w_indeksie_gornym(zrodlo, koniec))) {
            ++koniec;
        }
        const QString znacznik =
            dolny ? QStringLiteral("sub") : QStringLiteral("sup");
        wynik += u'<' + znacznik + u'>' +
                 zrodlo.mid(i + 1, koniec - i - 1).toHtmlEscaped() +
                 QStringLiteral("</") + znacznik + u'>';
        i = koniec - 1;
    }
    return wynik;
}

QString naglowek_rozdzialu(std::string_view tekst)
{
    return QStringLiteral("<h2 style=\"margin-top: 16px;\">") +
           html_tekstu(tekst) + QStringLiteral("</h2>");
}

}  // namespace kolvan
