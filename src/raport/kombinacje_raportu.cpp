/*
 * Writes the report's chapter on load combinations. kombinacje_raportu decides whether a finished
 * combinations run with rows exists. html_kombinacji renders the summary table through
 * wiersz_tabeli, followed by the governing-combination sentence and the legends. wiersze_krokow,
 * naglowek_kombinacji and przebieg_wykresow choose whose worked steps and diagrams follow. Each
 * row reads its own run for the typed loads, slenderness, each method's moment and the
 * utilisation. With biaxial bending a combination takes two table rows that share rowspan cells,
 * and k.miarodajna (negative when nothing governs) drives the marker, the highlighting and the
 * fallbacks.
 */
#include "raport/kombinacje_raportu.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "analysis/format.h"
#include "przebieg/wytezenie.h"
#include "raport/dwukierunkowe_raportu.h"
#include "raport/html_krokow.h"
#include "raport/liczby.h"
#include "raport/teksty_raportu.h"
#include "raport/znaczniki.h"
#include "wykresy/skroty.h"

namespace kolvan {

namespace rt = raport_tekst;

namespace {

// The marker of the governing row, in the table and in the sentence that
// names it.
constexpr std::string_view znak_miarodajnej = "►";
// The ground of the governing row and of a refusal.
constexpr const char* tlo_miarodajnej = "#fff1c1";
constexpr const char* tlo_odmowy = "#fbe3e0";

// Runs of these two kinds get their message across the result columns instead of slenderness,
// moments and η.
bool odrzucony(const TPrzebieg& r)
{
    return r.rodzaj == TRodzajPrzebiegu::odrzucenie ||
           r.rodzaj == TRodzajPrzebiegu::wyjatek;
}

// The two-plane layout follows the input's flag, not whether a y analysis exists; a row without
// r.dwukierunkowe then shows dashes in its y cells.
bool z_dwoma_kierunkami(const TPrzebieg& p)
{
    return p.wejscie.teksty.dwukierunkowe;
}

// The text with no-break spaces: the table's narrow columns break a cell
// between its lines and a message's words, never inside a comparison.
std::string bez_podzialu(const std::string& tekst)
{
    // Each ASCII space becomes U+00A0. All other bytes are copied unchanged, which keeps
    // multi-byte UTF-8 characters such as "≤" intact, because no continuation byte equals a space.
    std::string wynik;
    for (const char c : tekst) {
        wynik += c == ' ' ? std::string("\u00A0") : std::string(1, c);
    }
    return wynik;
}

// "60,62 > 35,07": λ against λlim as the verdict compares them.
std::string smuklosc(const TPrzebieg& r)
{
    const TWlasnosci& w = r.wlasnosci;
    // λ equal to λlim is printed with "≤", matching the strict ">" test.
    return bez_podzialu(dwa_miejsca(w.lambda) +
                        (w.lambda > w.lambda_lim ? " > " : " ≤ ") +
                        dwa_miejsca(w.lambda_lim));
}

// The design moment of each method the run has, a line each ("MNS: 308,71"),
// as its utilisation takes it; a nominal method that stopped with its
// message, the general method without equilibrium with its γu.
std::string momenty_metod(const TPrzebieg& r)
{
    const TJezyk j = r.jezyk;
    std::string linie;
    // Lines are joined with "\n". Only the label (abbreviation, colon, space) is made unbreakable,
    // so a long message can still wrap.
    const auto dodaj = [&](TMetodaWykresu m, const std::string& tekst) {
        linie += (linie.empty() ? "" : "\n") +
                 bez_podzialu(std::string(skrot_metody(m, j)) + ": ") + tekst;
    };
    const TSprawdzenieNosnosci& s = r.nosnosc;
    // A method shows its moment when the run has resistances and the method's utilisation is
    // present. Failing that, a method that did not finish shows its message in the error pattern,
    // but only in an error run. Otherwise the method is left out.
    const auto metoda = [&](TMetodaWykresu m, const TWytezenie& w, bool gotowe,
                            const std::string& komunikat) {
        if (r.ma_nosnosc && w.obecne) {
            dodaj(m, dwa_miejsca(w.MEd));
        } else if (r.rodzaj == TRodzajPrzebiegu::blad && !gotowe) {
            dodaj(m, wstaw_komunikat(tekst(para_wzorzec_bledu, j), komunikat));
        }
    };
    const TWyniki& w = r.wyniki;
    // The first-order method passes gotowe as true with no message, so it can never produce an
    // error line.
    metoda(TMetodaWykresu::I, s.I, true, {});
    metoda(TMetodaWykresu::MNS, s.MNS, w.MNS_gotowe, w.komunikat_MNS);
    metoda(TMetodaWykresu::MNK, s.MNK, w.MNK_gotowe, w.komunikat_MNK);
    if (r.metoda_ogolna) {
        const TMetodaOgolna& mo = *r.metoda_ogolna;
        if (mo.powod == TPowodMO::brak) {
            // NEd·e0 acts as a floor on the general method's moment. For example, NEd = 1500 and
            // e0 = 0,02 give 30, so |MEd| = 25 prints 30,00. Without resistances the floor is 0
            // and |MEd| stands alone.
            const double e0 = r.ma_nosnosc ? s.NEd * s.e0 : 0;
            dodaj(TMetodaWykresu::MO,
                  dwa_miejsca(std::max(std::fabs(mo.MEd), e0)));
        } else if (mo.powod == TPowodMO::brak_rownowagi) {
            // Without equilibrium there is no moment to show, so γu is printed against 1 with its
            // failing comparison instead.
            dodaj(TMetodaWykresu::MO,
                  bez_podzialu("γu = " + stale_miejsca_wobec(mo.gamma_u, 1, 3) +
                               " < 1"));
        } else {
            // Any other reason for stopping shows the run's message for the general method.
            dodaj(TMetodaWykresu::MO, r.komunikat_metody_ogolnej);
        }
    }
    // A run that yields no line shows a dash, so the cell is never empty.
    return linie.empty() ? "—" : linie;
}

// The table's own smaller type, for its many columns (Qt's rich text sets
// a <b> inside it at the document's size: the weight goes with the size).
QString drobnym(const QString& html, bool pogrubiony = false)
{
    return QStringLiteral("<span style=\"font-size: 8pt;") +
           (pogrubiony ? QStringLiteral(" font-weight: bold;") : QString()) +
           QStringLiteral("\">") + html + QStringLiteral("</span>");
}

// A cell of the table: plain text (names and messages as typed or written
// by the run), bold in the governing row, on a ground of its own; across
// `kolumny` columns and down `wiersze` rows.
QString komorka_tabeli(const std::string& tekst, bool miarodajna,
                       const char* tlo = nullptr, int kolumny = 1,
                       int wiersze = 1)
{
    QString html = QStringLiteral("<td");
    if (kolumny > 1) {
        html += QStringLiteral(" colspan=\"%1\"").arg(kolumny);
    }
    if (wiersze > 1) {
        html += QStringLiteral(" rowspan=\"%1\"").arg(wiersze);
    }
    // An explicit ground wins over the governing one: a refusal in the governing row keeps the
    // refusal colour but is still bold.
    if (tlo == nullptr && miarodajna) {
        tlo = tlo_miarodajnej;
    }
    if (tlo != nullptr) {
        html += QStringLiteral(" bgcolor=\"") + QLatin1String(tlo) + u'"';
    }
    return html + u'>' + drobnym(html_tekstu(tekst), miarodajna) +
           QStringLiteral("</td>");
}

// A column's heading (marked, see znaczniki.h) and its width in per cent.
struct TKolumna {
    std::string naglowek;
    int szerokosc;
};

// Headings are marked up with znaczniki and always bold. Cells, by contrast, go in as plain text.
QString naglowki_kolumn(const std::vector<TKolumna>& kolumny)
{
    QString html = QStringLiteral("<thead><tr>");
    for (const TKolumna& k : kolumny) {
        html += QStringLiteral("<th width=\"%1%\">").arg(k.szerokosc) +
                drobnym(znaczniki(k.naglowek), true) + QStringLiteral("</th>");
    }
    return html + QStringLiteral("</tr></thead>");
}

// The combination's row; with bending about both axes two rows, one per
// plane, what is the combination's (its name, NEd, η, the verdict) across
// both.
QString wiersz_tabeli(const TPrzebiegKombinacji& k, std::size_t i, bool dwa)
{
    const TWierszKombinacji& w = k.wiersze[i];
    const TPrzebieg& r = w.przebieg;
    const TJezyk j = r.jezyk;
    // The index is compared as int, so a negative miarodajna (none governing) marks no row.
    const bool m = k.miarodajna == static_cast<int>(i);
    const TTekstyDanych& t = r.wejscie.teksty;
    const int plany = dwa ? 2 : 1;
    // Cells that belong to the combination span both plane rows (rowspan 2), so the y row carries
    // only its per-plane cells.
    const auto wspolna = [&](const std::string& tekst) {
        return komorka_tabeli(tekst, m, nullptr, 1, plany);
    };
    QString html = QStringLiteral("<tr>");
    // The governing row's number carries the marker, e.g. "► 3".
    html += wspolna((m ? std::string(znak_miarodajnej) + " " : "") +
                    std::to_string(i + 1));
    html += wspolna(w.nazwa);
    html += wspolna(t.NEd);
    // In two-plane mode this first row is the x plane; its axis cell belongs to that row alone.
    if (dwa) {
        html += komorka_tabeli("x", m);
    }
    html += komorka_tabeli(t.M01, m);
    html += komorka_tabeli(t.M02, m);
    // The second plane's row: its loads, then what was computed about y.
    QString y_html;
    if (dwa) {
        y_html = QStringLiteral("<tr>") + komorka_tabeli("y", m) +
                 komorka_tabeli(t.kierunek_y.M01, m) +
                 komorka_tabeli(t.kierunek_y.M02, m);
    }
    // koniec closes the x row and then appends the y row, so every return path emits both rows in
    // order. y_html is captured by reference, so cells added to it after this point still appear.
    const auto koniec = [&] {
        html += QStringLiteral("</tr>");
        if (dwa) {
            html += y_html + QStringLiteral("</tr>");
        }
        return html;
    };
    // The loads as typed, then the run's message across the rest.
    if (odrzucony(r)) {
        // A refusal spans the three result columns (λ, MEd, η), or four with the biaxial verdict,
        // across both rows. The y row then holds only its axis and loads.
        html += komorka_tabeli(r.komunikat, m, tlo_odmowy, dwa ? 4 : 3, plany);
        return koniec();
    }
    html += komorka_tabeli(smuklosc(r), m);
    html += komorka_tabeli(momenty_metod(r), m);
    // With no utilisation the cell gets a shared dash. An infinite one shows its cause on the
    // refusal ground. Otherwise η is printed with the comparison that decides it, so η = 1 reads
    // "≤ 1".
    if (!w.wytezenie) {
        html += wspolna("—");
    } else if (w.wytezenie->nieskonczone()) {
        html += komorka_tabeli("+∞: " + przyczyna_wytezenia(*w.wytezenie, j), m,
                               tlo_odmowy, 1, plany);
    } else {
        html +=
            wspolna(bez_podzialu(stale_miejsca_wobec(w.wytezenie->eta, 1, 3) +
                                 (w.wytezenie->eta <= 1 ? " ≤ 1" : " > 1")));
    }
    // The biaxial verdict spans both rows. The y row's slenderness and moments come from the y
    // run, or are dashes when it is absent.
    if (dwa) {
        html +=
            wspolna(r.dwukierunkowe ? ocena_dwukierunkowa(*r.dwukierunkowe, j)
                                    : std::string("—"));
        if (r.dwukierunkowe) {
            const TPrzebieg& y = r.dwukierunkowe->y;
            y_html += komorka_tabeli(smuklosc(y), m) +
                      komorka_tabeli(momenty_metod(y), m);
        } else {
            y_html += komorka_tabeli("—", m) + komorka_tabeli("—", m);
        }
    }
    return koniec();
}

std::string cudzyslow(const std::string& nazwa, TJezyk j)
{
    // Polish names take low-high quotes („…”), English names curly double quotes (“…”).
    return j == jezyk_polski ? "„" + nazwa + "”" : "“" + nazwa + "”";
}

// "3" or "3 („max M”)".
std::string numer_i_nazwa(const TPrzebiegKombinacji& k, std::size_t i, TJezyk j)
{
    const std::string& nazwa = k.wiersze[i].nazwa;
    return std::to_string(i + 1) +
           (nazwa.empty() ? "" : " (" + cudzyslow(nazwa, j) + ")");
}

QString akapit(const QString& html)
{
    return QStringLiteral("<p>") + html + QStringLiteral("</p>");
}

}  // namespace

// Returns null when there are no combinations, when their run was cancelled or when no row exists;
// callers then fall back to the single run p.
const TPrzebiegKombinacji* kombinacje_raportu(const TPrzebieg& p)
{
    if (!p.kombinacje || p.kombinacje->przerwany ||
        p.kombinacje->wiersze.empty()) {
        return nullptr;
    }
    return p.kombinacje.get();
}

std::vector<std::size_t> wiersze_krokow(const TPrzebiegKombinacji& k,
                                        bool wszystkie)
{
    // Only the governing row is returned unless all rows are wanted. With no governing row (−1),
    // index 0 is used instead, matching the "combination 1" sentence below.
    if (!wszystkie) {
        return {static_cast<std::size_t>(std::max(k.miarodajna, 0))};
    }
    std::vector<std::size_t> wiersze(k.wiersze.size());
    for (std::size_t i = 0; i < wiersze.size(); ++i) {
        wiersze[i] = i;
    }
    return wiersze;
}

QString html_kombinacji(const TPrzebieg& p, const TPrzebiegKombinacji& k,
                        bool wszystkie)
{
    const TJezyk j = p.jezyk;
    const bool pl = j == jezyk_polski;
    const bool dwa = z_dwoma_kierunkami(p);
    QString html = naglowek_rozdzialu(rt::kombinacje(j));
    const std::string nr = pl ? "Nr" : "No.";
    const std::string nazwa = pl ? "Nazwa" : "Name";
    html += poczatek_tabeli();
    // Both width sets add up to 100 %, so changing one column means rebalancing the others.
    if (dwa) {
        html += naglowki_kolumn({{nr, 5},
                                 {nazwa, 10},
                                 {"N_Ed [kN]", 7},
                                 {pl ? "oś" : "axis", 5},
                                 {"M_01 [kNm]", 7},
                                 {"M_02 [kNm]", 7},
                                 {"λ, λ_lim", 15},
                                 {"M_Ed [kNm]", 19},
                                 {"η", 10},
                                 {std::string(rt::dwukierunkowe(j)), 15}});
    } else {
        html += naglowki_kolumn({{nr, 6},
                                 {nazwa, 16},
                                 {"N_Ed [kN]", 9},
                                 {"M_01 [kNm]", 9},
                                 {"M_02 [kNm]", 9},
                                 {"λ, λ_lim", 16},
                                 {"M_Ed [kNm]", 23},
                                 {"η", 12}});
    }
    for (std::size_t i = 0; i < k.wiersze.size(); ++i) {
        html += wiersz_tabeli(k, i, dwa);
    }
    html += QStringLiteral("</table>");

    // The governing row's wytezenie is dereferenced without a check, so a non-negative miarodajna
    // must point at a row that has a utilisation.
    if (k.miarodajna >= 0) {
        const auto m = static_cast<std::size_t>(k.miarodajna);
        const TWytezeniePrzebiegu& u = *k.wiersze[m].wytezenie;
        const std::string eta = u.nieskonczone()
                                    ? "+∞: " + przyczyna_wytezenia(u, j)
                                    : stale_miejsca_wobec(u.eta, 1, 3);
        html += akapit(
            QStringLiteral("<b>") +
            html_tekstu(
                std::string(znak_miarodajnej) + " " +
                (pl ? "Kombinacja miarodajna: " + numer_i_nazwa(k, m, j) +
                          " – ma największe wytężenie η spośród "
                          "wszystkich metod i kierunków (η = " +
                          eta + ")."
                    : "Governing combination: " + numer_i_nazwa(k, m, j) +
                          " – it has the largest utilisation η "
                          "over all methods and planes (η = " +
                          eta + ").")) +
            QStringLiteral("</b>"));
    } else {
        // Reached only when miarodajna is negative, i.e. no row received a utilisation.
        html += akapit(html_tekstu(
            pl ? "Żadna kombinacja nie ma wytężenia η: każda została "
                 "odrzucona."
               : "No combination has a utilisation η: each was refused."));
    }
    html += akapit(znaczniki(
        pl ? "η – największe wytężenie kombinacji spośród metod i kierunków: "
             "M_Ed / min(M_Rd,top; M_Rd,bot) każdego wyniku przy N_Ed tej "
             "kombinacji (moment metody ogólnej nie mniejszy niż N_Ed e_0), "
             "1/γ_u metody ogólnej, gdy słup nie jest w równowadze przy "
             "obciążeniu obliczeniowym; przy zginaniu dwukierunkowym także "
             "to samo względem osi y oraz η_x, η_y i η dokładne każdego "
             "scenariusza. η = +∞, gdy słup nie przenosi obciążenia: N_Ed "
             "poza [N_Rd,min; N_Rd,max], metoda nie dała momentu (jej "
             "odmowa, np. N_B < N_Ed), scenariusz bez M_Rd(θ); taka "
             "kombinacja jest miarodajna przed każdą o skończonym η. Przy "
             "równych η miarodajna jest pierwsza z nich."
           : "η – the combination's largest utilisation over methods and "
             "planes: M_Ed / min(M_Rd,top; M_Rd,bot) of each outcome at the "
             "combination's N_Ed (the general method's moment not less than "
             "N_Ed e_0), 1/γ_u of the general method when the column is not "
             "in equilibrium at the design load; with biaxial bending also "
             "the same about y and each scenario's η_x, η_y and exact η. "
             "η = +∞ where the column cannot carry its load: N_Ed outside "
             "[N_Rd,min; N_Rd,max], a method that gives no moment (its "
             "refusal, e.g. N_B < N_Ed), a scenario without M_Rd(θ); such a "
             "combination governs before every one with a finite η. Of "
             "equal η the first governs."));
    // The abbreviation legend comes in the fixed order I, MNS, MNK, MO, joined by "; ".
    std::string skroty;
    for (const TMetodaWykresu m : {TMetodaWykresu::I, TMetodaWykresu::MNS,
                                   TMetodaWykresu::MNK, TMetodaWykresu::MO}) {
        skroty += (skroty.empty() ? "" : "; ") +
                  std::string(skrot_metody(m, j)) + " – " +
                  nazwa_metody_wykresu(m, j);
    }
    html += akapit(znaczniki(
        (pl ? "M_Ed – moment obliczeniowy każdej metody, "
              "max(|M_Ed1|, |M_Ed2|, |M_Ede|, N_Ed e_0) wg §6.1(4) (M_Ede "
              "słupa usztywnionego w metodach drugiego rzędu), metody ogólnej "
              "max(|M_Ed|, N_Ed e_0). "
            : "M_Ed – each method's design moment, "
              "max(|M_Ed1|, |M_Ed2|, |M_Ede|, N_Ed e_0) by §6.1(4) (M_Ede of "
              "a braced column in the second-order methods), the general "
              "method's max(|M_Ed|, N_Ed e_0). ") +
        skroty + "."));
    // The closing sentence follows wiersze_krokow's choice: every row, the governing one, or row 0
    // shown as combination 1.
    std::string dalej;
    if (wszystkie) {
        dalej = pl ? "Dalej obliczenia krok po kroku każdej kombinacji po "
                     "kolei; wykresy narysowano tylko dla kombinacji "
                     "miarodajnej."
                   : "Below, the worked steps of every combination in turn; "
                     "the diagrams are drawn for the governing combination "
                     "only.";
    } else if (k.miarodajna >= 0) {
        dalej = pl ? "Dalej obliczenia krok po kroku kombinacji miarodajnej."
                   : "Below, the worked steps of the governing combination.";
    } else {
        dalej = pl ? "Dalej obliczenia krok po kroku kombinacji 1."
                   : "Below, the worked steps of combination 1.";
    }
    return html + akapit(html_tekstu(dalej));
}

// Index 2 named "max M" that governs gives rt::kombinacja's word followed by "3: max M
// (governing)". An empty name drops the colon.
std::string nazwa_kombinacji(const TPrzebiegKombinacji& k, std::size_t i,
                             TJezyk j)
{
    const bool pl = j == jezyk_polski;
    const std::string& nazwa = k.wiersze[i].nazwa;
    std::string tekst = std::string(rt::kombinacja(j)) + " " +
                        std::to_string(i + 1) + (nazwa.empty() ? "" : ": ") +
                        nazwa;
    if (k.miarodajna == static_cast<int>(i)) {
        tekst += pl ? " (miarodajna)" : " (governing)";
    }
    return tekst;
}

QString naglowek_kombinacji(const TPrzebiegKombinacji& k, std::size_t i,
                            TJezyk j)
{
    return QStringLiteral("<h1 style=\"margin-top: 20px;\">") +
           html_tekstu(nazwa_kombinacji(k, i, j)) + QStringLiteral("</h1>");
}

std::string uwaga_bez_kombinacji(TJezyk j)
{
    return j == jezyk_polski
               ? "Kombinacje obciążeń nie zostały obliczone (obliczenia "
                 "przerwano): pokazano tylko wynik obciążeń z pól okna, nie "
                 "kombinacji miarodajnej."
               : "The load combinations were not computed (the calculation "
                 "was cancelled): shown is only the result of the loads in "
                 "the window's fields, not of the governing combination.";
}

// Diagrams follow the row that wiersze_krokow picks (governing or 0), captioned with its name. A
// cancelled combinations run falls back to p with a warning. Any other case, including an empty
// combinations list, uses p with no caption.
TPrzebiegWykresow przebieg_wykresow(const TPrzebieg& p)
{
    if (const TPrzebiegKombinacji* k = kombinacje_raportu(p)) {
        const std::size_t i = wiersze_krokow(*k, false).front();
        return {k->wiersze[i].przebieg, nazwa_kombinacji(*k, i, p.jezyk)};
    }
    if (p.kombinacje && p.kombinacje->przerwany) {
        return {p, uwaga_bez_kombinacji(p.jezyk)};
    }
    return {p, {}};
}

}  // namespace kolvan
