#include "raport/znaczniki.h"

namespace kolvan {

namespace {

bool w_indeksie_dolnym(QChar c)
{
    return c.isLetter() || c.isDigit();
}

bool w_indeksie_gornym(QChar c)
{
    return c.isLetter() || c.isDigit() || c == u',';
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
    const QString zrodlo =
        QString::fromUtf8(tekst.data(), static_cast<qsizetype>(tekst.size()));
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
                      : w_indeksie_gornym(zrodlo[koniec]))) {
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
