/*
 * Builds the report as one HTML string. html_dokumentu writes the head, with the title, style
 * sheet, version and file line. Then, when kombinacje_raportu yields a combination run, it adds
 * the combinations table and html_przebiegu for each row wiersze_krokow selects; otherwise it adds
 * html_przebiegu of the run itself. html_przebiegu chains the outcome, the input, the steps table,
 * the capacity and general-method chapters, and the biaxial chapter when there is one. Pictures
 * come from the caller's obrazy callback, given the row index or -1. This lets one HTML text serve
 * both a QTextDocument with resource names and a standalone page with data: URIs.
 */
#include "raport/tresc.h"

#include "metoda_ogolna/metoda_ogolna.h"
#include "nosnosc/napisy.h"
#include "raport/dwukierunkowe_raportu.h"
#include "raport/html_krokow.h"
#include "raport/kombinacje_raportu.h"
#include "raport/kroki.h"
#include "raport/metoda_ogolna_raportu.h"
#include "raport/nosnosc.h"
#include "raport/teksty_raportu.h"
#include "raport/wejscie.h"
#include "raport/wyrazenia.h"
#include "raport/znaczniki.h"

namespace kolvan {

namespace rt = raport_tekst;

namespace {

// Qt's rich text reads the attributes, a browser the style sheet as well.
constexpr const char* styl = R"(<style>
body { font-family: 'DejaVu Sans', sans-serif; font-size: 9pt; }
h1 { font-size: 16pt; margin-top: 0; margin-bottom: 4pt; }
h2 { font-size: 12pt; margin-top: 14pt; margin-bottom: 4pt; }
h3 { font-size: 10pt; margin-top: 10pt; margin-bottom: 3pt; }
table.dane, table.kroki, table.wynik, table.stop {
  border-collapse: collapse; border-color: #8c8c8c; border-style: solid; }
th { background-color: #e4e4e4; text-align: left; }
td, th { vertical-align: top; }
p.werdykt { font-size: 13pt; font-weight: bold; margin-bottom: 2pt; }
p.podtytul { color: #555555; margin-top: 0; }
</style>)";

// These three kinds count as stopped. Each of them gets the stop box both after its outcome and
// after its steps table.
bool zatrzymany(const TPrzebieg& p)
{
    return p.rodzaj == TRodzajPrzebiegu::blad ||
           p.rodzaj == TRodzajPrzebiegu::odrzucenie ||
           p.rodzaj == TRodzajPrzebiegu::wyjatek;
}

// The message box text where the run stopped.
QString ramka_zatrzymania(const TPrzebieg& p)
{
    // A one-cell table rather than a styled div, so that Qt's rich text, which reads the
    // attributes, draws the background and border too. Both the heading and the message are
    // escaped by html_tekstu.
    return QStringLiteral("<table class=\"stop\" width=\"100%\" ") +
           ramka_tabeli + QStringLiteral("><tr><td bgcolor=\"#fbe3e0\"><b>") +
           html_tekstu(rt::zatrzymane(p.jezyk)) + QStringLiteral("</b><br>") +
           html_tekstu(p.komunikat) + QStringLiteral("</td></tr></table>");
}

// The moment lines of one column of the results panel.
QString linie_momentow(std::string_view naglowek, double MEd1, double MEd2,
                       const double* MEde)
{
    QString html =
        QStringLiteral("<b>") + html_tekstu(naglowek) + QStringLiteral("</b>");
    html += QStringLiteral("<br>") + znaczniki("M_Ed1 = " + moment(MEd1));
    html += QStringLiteral("<br>") + znaczniki("M_Ed2 = " + moment(MEd2));
    // A null MEde leaves the M_Ede line out. The first-order column passes null, and so do both
    // method columns of an unbraced column.
    if (MEde != nullptr) {
        html += QStringLiteral("<br>") + znaczniki("M_Ede = " + moment(*MEde));
    }
    return html;
}

// The outcome under its heading: the verdict and the moments the panel
// shows, or the stop.
QString wynik(const TPrzebieg& p, const QString& tytul)
{
    const TJezyk j = p.jezyk;
    QString html = tytul;
    // An empty verdict line means no verdict paragraph at all. The moments and any stop box still
    // follow.
    const std::string linia = werdykt(p);
    if (!linia.empty()) {
        // A strict comparison: with lambda 25,0 and lambda_lim 25,0 the text is niesmukly.
        const bool smukly = p.wlasnosci.lambda > p.wlasnosci.lambda_lim;
        html += QStringLiteral("<p class=\"werdykt\">") + znaczniki(linia) +
                QStringLiteral("</p><p>") +
                html_tekstu(smukly ? rt::smukly(j) : rt::niesmukly(j)) +
                QStringLiteral("</p>");
    }
    const TWyniki& w = p.wyniki;
    const auto komorka = [](const QString& tresc) {
        return QStringLiteral("<td width=\"50%\">") + tresc +
               QStringLiteral("</td>");
    };
    // A non-slender run shows one half-width cell with the first-order moments, without M_Ede.
    if (p.rodzaj == TRodzajPrzebiegu::niesmukly) {
        html += QStringLiteral("<table class=\"wynik\" width=\"100%\" ") +
                ramka_tabeli + QStringLiteral("><tr>") +
                komorka(linie_momentow(rt::momenty_pierwszego_rzedu(j),
                                       w.MEd1_I, w.MEd2_I, nullptr)) +
                QStringLiteral("</tr></table>");
    } else if (p.rodzaj == TRodzajPrzebiegu::smukly ||
               p.rodzaj == TRodzajPrzebiegu::blad) {
        // Each method's moments, or the message of the one that stopped.
        const bool z_mede = p.usztywniony;
        // z_mede comes from p.usztywniony, so M_Ede is listed only for a braced column. The two
        // method cells are built alike: MNS on the left, MNK on the right.
        const auto metoda = [&](TPara naglowek, bool gotowe, double MEd1,
                                double MEd2, const double* MEde,
                                const std::string& komunikat) {
            if (gotowe) {
                return linie_momentow(tekst(naglowek, j), MEd1, MEd2,
                                      z_mede ? MEde : nullptr);
            }
            // A method that did not finish shows its heading and its own message, placed into the
            // error pattern, instead of moments. The other method's cell is unaffected.
            return QStringLiteral("<b>") + html_tekstu(tekst(naglowek, j)) +
                   QStringLiteral("</b><br>") +
                   html_tekstu(wstaw_komunikat(tekst(para_wzorzec_bledu, j),
                                               komunikat));
        };
        html += QStringLiteral("<table class=\"wynik\" width=\"100%\" ") +
                ramka_tabeli + QStringLiteral("><tr>") +
                komorka(metoda(para_metoda_mns, w.MNS_gotowe, w.MEd1_MNS,
                               w.MEd2_MNS, &w.MEde_MNS, w.komunikat_MNS)) +
                komorka(metoda(para_metoda_mnk, w.MNK_gotowe, w.MEd1_MNK,
                               w.MEd2_MNK, &w.MEde_MNK, w.komunikat_MNK)) +
                QStringLiteral("</tr></table>");
    }
    // Each warning is escaped and listed as its own item, in the order the run holds them.
    if (!p.ostrzezenia.empty()) {
        html += QStringLiteral("<p><b>") + html_tekstu(rt::ostrzezenia(j)) +
                QStringLiteral("</b></p><ul>");
        for (const std::string& o : p.ostrzezenia) {
            html += QStringLiteral("<li>") + html_tekstu(o) +
                    QStringLiteral("</li>");
        }
        html += QStringLiteral("</ul>");
    }
    // The stop box comes last, under everything the run did reach.
    if (zatrzymany(p)) {
        html += ramka_zatrzymania(p);
    }
    return html;
}

QString tabela_krokow(const TPrzebieg& p, const QString& naglowek,
                      TOsZginania os = TOsZginania::x)
{
    const TJezyk j = p.jezyk;
    QString html = naglowek;
    const std::vector<TGrupaKrokow> grupy = kroki_przebiegu(p, os);
    // With no step groups nothing of the table is written, though the heading is. A stopped run
    // still gets its box below.
    if (!grupy.empty()) {
        html += poczatek_tabeli_krokow(j, 10, 20);
        for (const TGrupaKrokow& g : grupy) {
            html += wiersz_grupy(g.tytul);
            for (const TKrok& k : g.kroki) {
                html +=
                    wiersz_kroku(k.symbol, k.klauzula, k.wyrazenie, k.wartosc);
            }
        }
        html += QStringLiteral("</table>");
    }
    if (zatrzymany(p)) {
        // The box follows the table, or the heading alone when there were no steps.
        html += QStringLiteral("<p></p>") + ramka_zatrzymania(p);
    }
    return html;
}

QString podrozdzial(const std::string& tytul)
{
    return QStringLiteral("<h3>") + znaczniki(tytul) + QStringLiteral("</h3>");
}

// The chapter on bending about both axes, numbered `numer`: the run about
// y written by the same steps as the run about x, then the scenarios.
QString rozdzial_dwukierunkowy(const TPrzebieg& p, int numer,
                               const TObrazyDwukierunkowe& obrazy)
{
    // No biaxial data yields an empty string, so the caller's '\n' is the only thing added.
    if (!p.dwukierunkowe) {
        return {};
    }
    const TJezyk j = p.jezyk;
    const bool pl = j == jezyk_polski;
    const TPrzebieg& y = p.dwukierunkowe->y;
    const std::string n = std::to_string(numer);
    int czesc = 0;
    // Numbers subsections in the order they are written. With numer 5, the first call gives "5.1.
    // …" and the next "5.2. …". Optional subsections that are skipped take no number, so the
    // numbering stays unbroken.
    const auto tytul = [&](const std::string& t) {
        return n + "." + std::to_string(++czesc) + ". " + t;
    };
    const std::string os_y = pl ? " względem osi y" : " about y";
    QString html =
        naglowek_rozdzialu(n + ". " + std::string(rt::dwukierunkowe(j)));
    html += QStringLiteral("<p>") +
            znaczniki(
                pl ? "Oś x pozioma (zginanie z rozdziałów powyżej, wysokość h "
                     "wzdłuż Y), oś y pionowa: zginanie względem niej liczone "
                     "jest tymi samymi krokami na przekroju obróconym o "
                     "ćwierć obrotu – wysokością jest pełna szerokość w, "
                     "„górą” strona X > 0 (dodatni M_y ściska X > 0); "
                     "I_s,y = Σ X_i²·A_si, więc pręty na osi X = 0 nic do "
                     "niego nie wnoszą."
                   : "The x axis is horizontal (the bending of the chapters "
                     "above, depth h along Y), the y axis vertical: bending "
                     "about it is computed by the same steps on the section "
                     "turned a quarter – its depth is the full width w, its "
                     "“top” the side X > 0 (a positive M_y "
                     "compresses X > 0); I_s,y = Σ X_i²·A_si, so bars on the "
                     "axis X = 0 add nothing to it.") +
            QStringLiteral("</p>");
    html += html_wejscia_y(
        y, tytul(pl ? "Dane zginania względem osi y" : "Input about y"));
    html += wynik(y, podrozdzial(tytul(std::string(rt::wynik(j)) + os_y)));
    html += tabela_krokow(
        y,
        podrozdzial(tytul(pl ? "Obliczenia krok po kroku względem osi y"
                             : "Step-by-step calculation about y")),
        TOsZginania::y);
    // The capacity subsection about y appears only when the run about y has a capacity.
    if (y.ma_nosnosc) {
        html += html_nosnosci(y, obrazy.krzywa,
                              podrozdzial(tytul(tytul_nosnosci(j) + os_y)),
                              TOsZginania::y);
    }
    if (y.metoda_ogolna) {
        html += html_metody_ogolnej(
            y, obrazy.krzywa_mk,
            podrozdzial(tytul(naglowek_metody_ogolnej(j) + os_y)),
            TOsZginania::y);
    }
    // Taken after all the other subsections, in two separate statements, so the scenarios always
    // precede the exact one. For example, with no capacity and no general method about y, the
    // first three subsections are 5.1 to 5.3, then come 5.4 and 5.5.
    const std::string scenariusze = n + "." + std::to_string(++czesc);
    const std::string dokladne = n + "." + std::to_string(++czesc);
    return html + html_scenariuszy(p, scenariusze, dokladne, obrazy.kontur);
}

}  // namespace

QString tytul_raportu(const TPrzebieg& p)
{
    const std::string_view tytul = rt::tytul(p.jezyk);
    // Built from data and size, since the view need not end in a zero byte.
    return QString::fromUtf8(tytul.data(),
                             static_cast<qsizetype>(tytul.size()));
}

namespace {

// Everything the report says of one run, from its outcome to the last
// chapter.
QString html_przebiegu(const TPrzebieg& p, const TObrazyPrzebiegu& obrazy)
{
    const TJezyk j = p.jezyk;
    QString html =
        wynik(p, naglowek_rozdzialu(rt::wynik(j))) + u'\n' +
        html_wejscia(p, obrazy.przekroj) + u'\n' +
        tabela_krokow(p, naglowek_rozdzialu(rt::kroki(j))) + u'\n' +
        html_nosnosci(p, obrazy.krzywa,
                      naglowek_rozdzialu("3. " + tytul_nosnosci(j))) +
        u'\n' +
        html_metody_ogolnej(
            p, obrazy.krzywa_mk,
            naglowek_rozdzialu("4. " + naglowek_metody_ogolnej(j)));
    if (p.dwukierunkowe) {
        // After the last chapter about x.
        const int numer = p.metoda_ogolna ? 5 : p.ma_nosnosc ? 4 : 3;
        html += u'\n' + rozdzial_dwukierunkowy(p, numer, obrazy.y);
    }
    return html;
}

}  // namespace

QString html_dokumentu(const TPrzebieg& p, const TObrazyRaportu& obrazy,
                       const TOpcjeRaportu& opcje)
{
    const TJezyk j = p.jezyk;
    // Escaped once and used twice, in the title element and in the h1.
    const QString tytul = tytul_raportu(p).toHtmlEscaped();
    QString html =
        QStringLiteral("<!DOCTYPE html>\n<html lang=\"") +
        (j == jezyk_angielski ? QStringLiteral("en") : QStringLiteral("pl")) +
        QStringLiteral("\"><head><meta charset=\"utf-8\"><title>") + tytul +
        QStringLiteral("</title>") + QString::fromUtf8(styl) +
        QStringLiteral("</head><body>\n<h1>") + tytul +
        QStringLiteral("</h1><p class=\"podtytul\">kolvan ") +
        QStringLiteral(KOLVAN_WERSJA) + QStringLiteral(" · ") +
        html_tekstu(tekst(para_tytul_aplikacji, j)) +
        QStringLiteral(" · EN 1992-1-1 §5.8");
    // The file line appears only for a run with a file name. The name is escaped, since it comes
    // from outside the report.
    if (!p.plik.isEmpty()) {
        html += QStringLiteral("<br>") + html_tekstu(rt::plik(j)) +
                QStringLiteral(": ") + p.plik.toHtmlEscaped();
    }
    html += QStringLiteral("</p>\n");
    if (const TPrzebiegKombinacji* k = kombinacje_raportu(p)) {
        html += html_kombinacji(p, *k, opcje.wszystkie_kombinacje);
        // Only the rows that wiersze_krokow selects get worked steps; with all combinations
        // chosen, that may be every row. Each row's pictures are named through its index i.
        for (const std::size_t i :
             wiersze_krokow(*k, opcje.wszystkie_kombinacje)) {
            const TPrzebieg& r = k->wiersze[i].przebieg;
            html += u'\n' + naglowek_kombinacji(*k, i, j) + u'\n';
            // A row run without creep borrows the column's creep coefficient through a copy. The
            // stored row stays unchanged.
            if (p.pelzanie && !r.pelzanie) {
                // The creep coefficient is the column's, whatever its
                // loads: its steps go with every row's input.
                TPrzebieg z_pelzaniem = r;
                z_pelzaniem.pelzanie = p.pelzanie;
                html += html_przebiegu(
                    z_pelzaniem, obrazy(z_pelzaniem, static_cast<int>(i)));
            } else {
                html += html_przebiegu(r, obrazy(r, static_cast<int>(i)));
            }
        }
    } else {
        // Rows whose run was cancelled: the report says what it is not.
        if (p.kombinacje && p.kombinacje->przerwany) {
            // Shown when the combinations run was cancelled, so the reader knows no combination
            // table follows and only the single run is reported.
            html += QStringLiteral("<table class=\"stop\" width=\"100%\" ") +
                    ramka_tabeli +
                    QStringLiteral("><tr><td bgcolor=\"#fff1c1\"><b>") +
                    html_tekstu(uwaga_bez_kombinacji(j)) +
                    QStringLiteral("</b></td></tr></table>\n");
        }
        // -1 tells the obrazy callback to use the plain picture names rather than a combination's
        // prefixed ones.
        html += html_przebiegu(p, obrazy(p, -1));
    }
    html += QStringLiteral("\n</body></html>\n");
    return html;
}

}  // namespace kolvan
