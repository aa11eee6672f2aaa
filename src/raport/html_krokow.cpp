/*
 * Builds the HTML of the steps tables by joining QStrings. poczatek_tabeli opens a bare framed
 * table, and poczatek_tabeli_krokow adds a four-column header to it. The row builders then fill
 * the table. The string overload of wiersz_kroku passes the expression through wypisz_liczby and
 * znaczniki, then hands it to wiersz_kroku_html. Symbols, clauses and titles are marked up with
 * znaczniki, while values go in as plain text through html_tekstu. No function here emits
 * </table>, so callers close their tables themselves.
 */
#include "raport/html_krokow.h"

#include "raport/teksty_raportu.h"
#include "raport/wyrazenia.h"
#include "raport/znaczniki.h"

namespace kolvan {

namespace rt = raport_tekst;

QString poczatek_tabeli()
{
    return QStringLiteral("<table class=\"kroki\" width=\"100%\" ") +
           ramka_tabeli + QStringLiteral(">");
}

QString poczatek_tabeli_krokow(TJezyk j, int szerokosc_symbolu,
                               int szerokosc_klauzuli)
{
    // The expression and value columns take a fixed 70 %, so the four widths add to 100 % only
    // when the two given widths add to 30, e.g. 12 and 18.
    return poczatek_tabeli() + QStringLiteral("<thead><tr><th width=\"") +
           QString::number(szerokosc_symbolu) + QStringLiteral("%\">") +
           html_tekstu(rt::symbol(j)) + QStringLiteral("</th><th width=\"") +
           QString::number(szerokosc_klauzuli) +
           QStringLiteral("%\">EN 1992-1-1</th><th width=\"51%\">") +
           html_tekstu(rt::wyrazenie(j)) +
           QStringLiteral("</th><th width=\"19%\">") +
           html_tekstu(rt::wartosc(j)) + QStringLiteral("</th></tr></thead>");
}

QString wiersz_grupy(std::string_view tytul)
{
    return QStringLiteral("<tr><td colspan=\"4\" bgcolor=\"#f1f1f1\"><b>") +
           znaczniki(tytul) + QStringLiteral("</b></td></tr>");
}

QString wiersz_kroku(std::string_view symbol, std::string_view klauzula,
                     std::string_view wyrazenie, std::string_view wartosc)
{
    // wypisz_liczby receives the value together with the expression before the result is marked
    // up. The value's own cell still gets the raw text.
    return wiersz_kroku_html(symbol, klauzula,
                             znaczniki(wypisz_liczby(wyrazenie, wartosc)),
                             wartosc);
}

QString wiersz_kroku(const TKrokWzoru& k, std::string_view wyrazenie,
                     std::string_view wartosc)
{
    return wiersz_kroku(k.symbol, k.klauzula, wyrazenie, wartosc);
}

QString wiersz_kroku_html(std::string_view symbol, std::string_view klauzula,
                          const QString& wyrazenie, std::string_view wartosc)
{
    return QStringLiteral("<tr><td>") + znaczniki(symbol) +
           QStringLiteral("</td><td>") + znaczniki(klauzula) +
           QStringLiteral("</td><td>") + wyrazenie +
           QStringLiteral("</td><td>") + html_tekstu(wartosc) +
           QStringLiteral("</td></tr>");
}

QString komorka(std::string_view tekst, bool pogrubiona)
{
    const QString t = znaczniki(tekst);
    return QStringLiteral("<td>") +
           (pogrubiona ? QStringLiteral("<b>") + t + QStringLiteral("</b>")
                       : t) +
           QStringLiteral("</td>");
}

std::string promile(double e)
{
    // No scaling by 1000 happens here, so e must already be in per mille.
    return z_jednostka(liczba(e, 4), "‰");
}

std::string werdykt_eta(double eta, TJezyk j)
{
    const bool pl = j == jezyk_polski;
    // The verdict is chosen from the unrounded eta, and the boundary counts as passing: η exactly
    // 1 gives "≤ 1: spełnione".
    return liczba_wobec(eta, 1) +
           (eta <= 1 ? (pl ? " ≤ 1: spełnione" : " ≤ 1: passes")
                     : (pl ? " > 1: niespełnione" : " > 1: fails"));
}

std::string werdykt_gamma_u(double gamma_u, TJezyk j)
{
    const bool pl = j == jezyk_polski;
    // Mirrors werdykt_eta with the opposite sense: γu exactly 1 passes.
    return liczba_wobec(gamma_u, 1) +
           (gamma_u >= 1 ? (pl ? " ≥ 1: spełnione" : " ≥ 1: passes")
                         : (pl ? " < 1: niespełnione" : " < 1: fails"));
}

}  // namespace kolvan
