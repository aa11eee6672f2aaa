/*
 * Builds the report's input chapter as HTML, showing each input field's text as typed and marking
 * any text that is not a number or is out of range. pole_raportu decides which value a run took
 * from one field, falling back to the field's initial text. uzyte_dane and komorka_tekstu both
 * reach a field through a member pointer into TTekstyDanych and pass it to pole_raportu. The row
 * lists (wymiary, materialy, obciazenia) pair a marked quantity with such a pointer and a unit, so
 * tabela_pol can render any of them. html_wejscia assembles the tables in order, or only a message
 * when the run's input is unknown.
 */
#include "raport/wejscie.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "analysis/bledy.h"
#include "analysis/skladnia.h"
#include "analysis/unt_struktury.h"
#include "pola/pola_wejscia.h"
#include "raport/liczby.h"
#include "raport/teksty_raportu.h"
#include "raport/znaczniki.h"

namespace kolvan {

namespace rt = raport_tekst;

TPoleRaportu pole_raportu(const std::string& tekst,
                          const std::string& poczatkowy)
{
    TPoleRaportu pole;
    pole.tekst = tekst;
    try {
        // A text that odczytaj_liczbe reads is taken as is. A text it cannot read gives no value,
        // and the value of the initial text is used instead, or 0 if that is no number either.
        if (const auto liczba = odczytaj_liczbe(tekst)) {
            pole.wartosc = *liczba;
        } else {
            pole.stan = TPoleRaportu::Stan::zastepcza;
            pole.wartosc = odczytaj_liczbe(poczatkowy).value_or(0);
        }
    } catch (const BladArytmetyczny&) {
        pole.stan = TPoleRaportu::Stan::poza_zakresem;
        pole.wartosc = std::numeric_limits<double>::quiet_NaN();
    }
    return pole;
}

namespace {

using TPoleTekstu = std::string TTekstyDanych::*;

// The member pointer picks both the typed text and the matching initial text. The initial texts
// are built once, on the first call.
double uzyta(const TTekstyDanych& t, TPoleTekstu pole)
{
    static const TTekstyDanych poczatkowe = teksty_startowe();
    return pole_raportu(t.*pole, poczatkowe.*pole).wartosc;
}

// One row of an input table: the quantity (marked, see znaczniki.h), the
// text of the field and its unit.
struct TWierszPola {
    std::string wielkosc;
    TPoleTekstu pole;
    std::string jednostka;
};

// An empty text shows the placeholder word instead of empty quotes. A text that is not a plain
// number gets an italic note after it, saying which of the two cases applies.
QString komorka_tekstu(const TTekstyDanych& t, TPoleTekstu pole, TJezyk j)
{
    static const TTekstyDanych poczatkowe = teksty_startowe();
    const TPoleRaportu p = pole_raportu(t.*pole, poczatkowe.*pole);
    QString html = p.tekst.empty() ? html_tekstu(rt::puste(j))
                                   : html_tekstu(cytat(p.tekst));
    switch (p.stan) {
        case TPoleRaportu::Stan::liczba:
            break;
        case TPoleRaportu::Stan::zastepcza:
            html += QStringLiteral(" <i>(") + html_tekstu(rt::nie_liczba(j)) +
                    QStringLiteral(")</i>");
            break;
        case TPoleRaportu::Stan::poza_zakresem:
            html += QStringLiteral(" <i>(") +
                    html_tekstu(rt::poza_zakresem(j)) + QStringLiteral(")</i>");
            break;
    }
    return html;
}

// Each column title is escaped and becomes one th cell, and the row is wrapped in thead.
QString naglowek_tabeli(const std::vector<std::string_view>& kolumny)
{
    QString html = QStringLiteral("<thead><tr>");
    for (const std::string_view k : kolumny) {
        html +=
            QStringLiteral("<th>") + html_tekstu(k) + QStringLiteral("</th>");
    }
    return html + QStringLiteral("</tr></thead>");
}

// Three columns: the quantity passed through znaczniki, the typed text with its note from
// komorka_tekstu, and the escaped unit.
QString tabela_pol(const std::vector<TWierszPola>& wiersze,
                   const TTekstyDanych& t, TJezyk j)
{
    QString html = QStringLiteral(
        "<table class=\"dane\" border=\"1\" cellspacing=\"0\" "
        "cellpadding=\"3\" width=\"100%\" style=\"border-color: #8c8c8c; "
        "border-style: solid;\">");
    html +=
        naglowek_tabeli({rt::wielkosc(j), rt::wpisano(j), rt::jednostka(j)});
    for (const TWierszPola& w : wiersze) {
        html += QStringLiteral("<tr><td>") + znaczniki(w.wielkosc) +
                QStringLiteral("</td><td>") + komorka_tekstu(t, w.pole, j) +
                QStringLiteral("</td><td>") + html_tekstu(w.jednostka) +
                QStringLiteral("</td></tr>");
    }
    return html + QStringLiteral("</table>");
}

std::vector<TWierszPola> wymiary(std::uint8_t ksztalt, TJezyk j)
{
    using T = TTekstyDanych;
    switch (ksztalt) {
        case ksztalt_prostokat:
            return {{"b", &T::bd1, "m"}, {"h", &T::h, "m"}};
        case ksztalt_teownik:
            return {{"b_d", &T::bd1, "m"},
                    {"b_s", &T::bs, "m"},
                    {"h", &T::h, "m"},
                    {"t", &T::t1, "m"}};
        case ksztalt_dwuteownik:
            return {{"b_d1", &T::bd1, "m"}, {"b_d2", &T::bd2, "m"},
                    {"b_s", &T::bs, "m"},   {"h", &T::h, "m"},
                    {"t_1", &T::t1, "m"},   {"t_2", &T::t2, "m"}};
        case ksztalt_kolo:
            return {{"r", &T::r, "m"},
                    {"h: " + std::string(rt::h_kola(j)), &T::h, "m"}};
        default:
            return {};
    }
}

std::string_view nazwa_ksztaltu(std::uint8_t ksztalt, TJezyk j)
{
    // The name of shape code k is the text at para_prostokat + k. Any code above ksztalt_kolo
    // gives "?".
    return ksztalt <= ksztalt_kolo ? tekst(para_prostokat + ksztalt, j)
                                   : std::string_view("?");
}

QString tabela_pretow(const TTekstyDanych& t, TJezyk j)
{
    QString html = QStringLiteral("<p>") +
                   html_tekstu(tekst(para_liczba_pretow, j)) +
                   QStringLiteral(": ") + html_tekstu(cytat(t.licz_pret));
    const std::optional<std::int32_t> liczba = odczytaj_calkowita(t.licz_pret);
    // If the bar count is not an integer, only the count line with its note is returned, and no
    // bar table follows.
    if (!liczba) {
        return html + QStringLiteral(" <i>(") +
               html_tekstu(rt::nie_calkowita(j)) + QStringLiteral(")</i></p>");
    }
    html += QStringLiteral("</p>");
    // The count is clamped to the number of stored bar texts. For example, a count of 5 with 3
    // stored bars lists 3 rows, and a negative count lists none.
    const auto wiersze = static_cast<std::size_t>(std::clamp<std::int32_t>(
        *liczba, 0, static_cast<std::int32_t>(t.prety.size())));
    if (wiersze == 0) {
        return html;
    }
    html += QStringLiteral(
        "<table class=\"dane\" border=\"1\" cellspacing=\"0\" "
        "cellpadding=\"3\" width=\"60%\" style=\"border-color: #8c8c8c; "
        "border-style: solid;\">");
    html += naglowek_tabeli({"nr", "X [m]", "Y [m]", rt::pole_preta(j)});
    for (std::size_t i = 0; i < wiersze; ++i) {
        const TTekstyPreta& p = t.prety[i];
        // Rows are numbered from 1, and each coordinate and area is shown quoted as typed.
        html += QStringLiteral("<tr><td align=\"right\">") +
                QString::number(i + 1) + QStringLiteral("</td><td>") +
                html_tekstu(cytat(p.x)) + QStringLiteral("</td><td>") +
                html_tekstu(cytat(p.y)) + QStringLiteral("</td><td>") +
                html_tekstu(cytat(p.pole)) + QStringLiteral("</td></tr>");
    }
    return html + QStringLiteral("</table>");
}

std::vector<TWierszPola> materialy(TJezyk j)
{
    using T = TTekstyDanych;
    const std::string beton(tekst(para_beton, j));
    const std::string stal(tekst(para_stal, j));
    // Each quantity is prefixed with the word for concrete or steel in the run's language.
    return {{beton + ": f_ck", &T::fck, "MPa"},
            {beton + ": γ_c, " + std::string(tekst(para_wsp_czesciowy, j)),
             &T::wsp, "—"},
            {stal + ": f_yd", &T::fyd, "MPa"},
            {stal + ": E_s", &T::Es, "GPa"}};
}

std::vector<TWierszPola> obciazenia(const TTekstyDanych& t, TJezyk j)
{
    using T = TTekstyDanych;
    std::vector<TWierszPola> wiersze = {
        {"M_01", &T::M01, "kNm"},
        {"M_02", &T::M02, "kNm"},
        {"N_Ed", &T::NEd, "kN"},
        {"L", &T::L, "m"},
    };
    // The same two members hold either k_1 and k_2, which have no unit, or the end rotations θ in
    // rad, as k1k2_podane says.
    if (t.k1k2_podane) {
        wiersze.push_back({"k_1", &T::Teta1_K1, "—"});
        wiersze.push_back({"k_2", &T::Teta2_K2, "—"});
    } else {
        wiersze.push_back({"θ_1", &T::Teta1_K1, "rad"});
        wiersze.push_back({"θ_2", &T::Teta2_K2, "rad"});
    }
    wiersze.push_back(
        {"φ(∞,t_0), " + std::string(tekst(para_pelzanie, j)), &T::pelz, "—"});
    wiersze.push_back(
        {"M_0Eqp / M_0Ed, " + std::string(rt::stosunek_momentow(j)), &T::Md_Mc,
         "—"});
    // The row for the equivalent moment M_0e appears only when bez_obc_poprz is false.
    if (!t.bez_obc_poprz) {
        wiersze.push_back(
            {"M_0e, " + std::string(rt::rownowazny_moment(j)), &T::M0e, "kNm"});
    }
    return wiersze;
}

QString opcje(const TStanWejscia& w, TJezyk j)
{
    const auto tak_nie = [j](bool b) {
        return html_tekstu(b ? rt::tak(j) : rt::nie(j));
    };
    // Three items: braced or unbraced, whether k1 and k2 were given, and whether bez_obc_poprz is
    // set.
    return QStringLiteral("<ul><li>") +
           html_tekstu(tekst(
               w.usztywniony ? para_usztywniony : para_nieusztywniony, j)) +
           QStringLiteral("</li><li>") + html_tekstu(tekst(para_k1_k2, j)) +
           QStringLiteral(": ") + tak_nie(w.teksty.k1k2_podane) +
           QStringLiteral("</li><li>") +
           html_tekstu(tekst(para_bez_obciazenia, j)) + QStringLiteral(": ") +
           tak_nie(w.teksty.bez_obc_poprz) + QStringLiteral("</li></ul>");
}

QString naglowek(std::string_view tekst)
{
    return QStringLiteral("<h3>") + html_tekstu(tekst) +
           QStringLiteral("</h3>");
}

// The texts about y: each with its caption in the dialog.
QString tabela_pol_y(const TTekstyDanych& t, TJezyk j)
{
    QString html = QStringLiteral(
        "<table class=\"dane\" border=\"1\" cellspacing=\"0\" "
        "cellpadding=\"3\" width=\"60%\" style=\"border-color: #8c8c8c; "
        "border-style: solid;\">");
    html += naglowek_tabeli({rt::wielkosc(j), rt::wpisano(j)});
    // Each entry names the x member whose place holds the text about y, so the cell reads that x
    // member. Its caption changes with k1k2_podane.
    for (const TPoleKierunkuY& pole : pola_kierunku_y) {
        html += QStringLiteral("<tr><td>") +
                html_tekstu(podpis_pola_y(pole.pole_x, t.k1k2_podane)) +
                QStringLiteral("</td><td>") +
                komorka_tekstu(t, pole.pole_x, j) +
                QStringLiteral("</td></tr>");
    }
    return html + QStringLiteral("</table>");
}

}  // namespace

QString html_wejscia_y(const TPrzebieg& y, std::string_view tytul)
{
    const TJezyk j = y.jezyk;
    // The title goes through znaczniki, not html_tekstu. The closing note is Polish only for
    // jezyk_polski and English for any other language.
    return QStringLiteral("<h3>") + znaczniki(tytul) + QStringLiteral("</h3>") +
           tabela_pol_y(y.wejscie.teksty, j) + opcje(y.wejscie, j) +
           QStringLiteral("<p>") +
           html_tekstu(j == jezyk_polski
                           ? "Przekrój, zbrojenie, materiały, NEd, L i "
                             "współczynnik pełzania są wspólne ze zginaniem "
                             "względem osi x."
                           : "The section, the bars, the materials, NEd, L "
                             "and the creep coefficient are shared with "
                             "bending about x.") +
           QStringLiteral("</p>");
}

TUzyteDane uzyte_dane(const TTekstyDanych& t)
{
    using T = TTekstyDanych;
    // TUzyteDane is filled by position, so this order must follow its field order. For example,
    // Teta1_K1 fills teta1_k1, and NEd comes after L.
    return {uzyta(t, &T::bd1),   uzyta(t, &T::bd2),      uzyta(t, &T::bs),
            uzyta(t, &T::h),     uzyta(t, &T::t1),       uzyta(t, &T::t2),
            uzyta(t, &T::r),     uzyta(t, &T::fck),      uzyta(t, &T::wsp),
            uzyta(t, &T::fyd),   uzyta(t, &T::Es),       uzyta(t, &T::M01),
            uzyta(t, &T::M02),   uzyta(t, &T::Teta1_K1), uzyta(t, &T::Teta2_K2),
            uzyta(t, &T::L),     uzyta(t, &T::NEd),      uzyta(t, &T::pelz),
            uzyta(t, &T::Md_Mc), uzyta(t, &T::M0e)};
}

QString html_wejscia(const TPrzebieg& p, const QString& obraz)
{
    const TJezyk j = p.jezyk;
    QString html = naglowek_rozdzialu(rt::dane_wejsciowe(j));
    // With unknown input, the chapter is just its heading and a message.
    if (!p.wejscie_znane) {
        return html + QStringLiteral("<p>") +
               html_tekstu(rt::dane_nieznane(j)) + QStringLiteral("</p>");
    }
    const TStanWejscia& w = p.wejscie;
    const TTekstyDanych& t = w.teksty;

    // The section's dimensions and the materials beside the picture.
    html += QStringLiteral(
                "<table class=\"uklad\" width=\"100%\" cellspacing=\"0\" "
                "cellpadding=\"0\"><tr><td width=\"50%\" valign=\"top\">") +
            naglowek(std::string(rt::przekroj(j)) + ": " +
                     std::string(nazwa_ksztaltu(w.ksztalt, j))) +
            tabela_pol(wymiary(w.ksztalt, j), t, j) +
            naglowek(rt::materialy(j)) + tabela_pol(materialy(j), t, j) +
            QStringLiteral(
                "</td><td width=\"50%\" align=\"right\" "
                "valign=\"top\"><img src=\"") +
            obraz.toHtmlEscaped() + QStringLiteral("\" width=\"") +
            QString::number(szerokosc_obrazu_przekroju) +
            QStringLiteral("\" height=\"") +
            QString::number(wysokosc_obrazu_przekroju) +
            QStringLiteral("\" alt=\"") + html_tekstu(rt::przekroj(j)) +
            QStringLiteral("\"></td></tr></table>");
    html += naglowek(rt::zbrojenie(j)) + tabela_pretow(t, j);
    html += naglowek(rt::obciazenia(j)) + tabela_pol(obciazenia(t, j), t, j);
    // The creep coefficient steps appear only when the run holds them, between the loads and the
    // options.
    if (p.pelzanie) {
        html += html_pelzania(*p.pelzanie, p.pelzanie->ksztalt, j);
    }
    html += naglowek(rt::opcje(j)) + opcje(w, j);
    return html;
}

}  // namespace kolvan
