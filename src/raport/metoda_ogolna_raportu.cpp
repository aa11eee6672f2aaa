/*
 * Builds the general-method section of the report in Polish or English: a moment–curvature chart
 * as a QImage and an HTML fragment of step tables. Both read the same TPrzebieg: its krzywa_mk
 * curve and the TMetodaOgolna result in metoda_ogolna, whose zwrot picks the governing sense and
 * whose powod says whether a design-load equilibrium exists. The image is made first and saved by
 * the caller; html_metody_ogolnej only receives its source as `obraz` and embeds it. The section
 * ends with a table comparing the methods, built from porownaj_metody over the capacity check and
 * the general-method result.
 */
#include "raport/metoda_ogolna_raportu.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <string>

#include "metoda_ogolna/porownanie.h"
#include "nosnosc/napisy.h"
#include "raport/html_krokow.h"
#include "raport/krok_wzoru.h"
#include "raport/wykres_raportu.h"
#include "raport/wyrazenia.h"
#include "raport/znaczniki.h"
#include "wykresy/podzialka.h"
#include "wykresy/skroty.h"

namespace kolvan {

namespace km = krok_metody_ogolnej;

namespace {

// Chart size in pixels; the plot area is inset from it by 80 px on the left, 28 on top, 20 on the
// right and 50 at the bottom.
constexpr int szerokosc = 640;
constexpr int wysokosc = 440;

// The words for the condition that ended a column's loading path; a value outside the listed cases
// yields an empty string.
std::string granica(TGranicaSlupa g, bool pl)
{
    switch (g) {
        case TGranicaSlupa::punkt_graniczny:
            return pl ? "punkt graniczny ścieżki (γ przestaje rosnąć)"
                      : "limit point of the path (γ stops rising)";
        case TGranicaSlupa::beton:
            return pl ? "beton w środku długości osiąga ε_cu1 (1 + φ_ef)"
                      : "concrete at mid-length reaches ε_cu1 (1 + φ_ef)";
        case TGranicaSlupa::stal:
            return pl ? "pręt w środku długości osiąga ε_ud"
                      : "a bar at mid-length reaches ε_ud";
        case TGranicaSlupa::brak_plaszczyzny:
            return pl ? "żadna płaszczyzna nie przenosi siły podłużnej"
                      : "no strain plane carries the axial force";
        case TGranicaSlupa::szczyt_momentu:
            return pl ? "szczyt momentu przekroju w środku długości"
                      : "the peak moment of the section at mid-length";
    }
    return {};
}

// Method names for the comparison table; brak, like any unlisted value, prints a dash.
std::string nazwa_metody(TDecydujaca m, bool pl)
{
    switch (m) {
        case TDecydujaca::MNS:
            return pl ? "metoda nominalnej sztywności"
                      : "nominal stiffness method";
        case TDecydujaca::MNK:
            return pl ? "metoda nominalnej krzywizny"
                      : "nominal curvature method";
        case TDecydujaca::ogolna:
            return pl ? "metoda ogólna" : "general method";
        case TDecydujaca::brak:
            break;
    }
    return "—";
}

// The solution of the governing sense: zwrot 1 selects gora and every other value selects dol.
const TWynikSlupa& wynik_zwrotu(const TMetodaOgolna& mo)
{
    return mo.zwrot == 1 ? mo.gora : mo.dol;
}

}  // namespace

// Returns a white image of the fixed size, with nothing drawn when there is no curve, no
// general-method result, or no usable range on either axis.
QImage obraz_krzywej_mk(const TPrzebieg& p)
{
    QImage obraz(szerokosc, wysokosc, QImage::Format_RGB32);
    obraz.fill(Qt::white);
    if (p.krzywa_mk.empty() || !p.metoda_ogolna) {
        return obraz;
    }
    const TMetodaOgolna& mo = *p.metoda_ogolna;
    // The design-load point is only meaningful when the run had no reason to stop; only then is it
    // drawn and allowed to widen the axis ranges.
    const bool punkt_pracy = mo.powod == TPowodMO::brak;
    const TRownowagaSlupa& r = wynik_zwrotu(mo).przy_1;
    // The ranges start from zero, and the moment range from M0, so the origin and the dashed M0
    // line are always inside the axes. Only the working point can push kmin below zero; curve
    // points widen kmax and both moment limits.
    double kmin = 0, kmax = 0, Mmin = 0, Mmax = mo.M0;
    for (const TPunktMK& q : p.krzywa_mk) {
        kmax = std::max(kmax, q.kappa);
        Mmin = std::min(Mmin, q.M);
        Mmax = std::max(Mmax, q.M);
    }
    if (punkt_pracy) {
        kmin = std::min(kmin, r.kappa);
        kmax = std::max(kmax, r.kappa);
        Mmin = std::min(Mmin, r.M_srodek);
        Mmax = std::max(Mmax, r.M_srodek);
    }
    // Written as negated comparisons so a NaN extent also gives the blank image; a curve lying
    // entirely at zero curvature does too. The axes then get 3 % headroom in κ and 5 % in M, so κ
    // up to 0,02 is scaled to 0,0206.
    if (!(kmax > kmin) || !(Mmax > Mmin)) {
        return obraz;
    }
    const auto napis = [](double x, int cyfry) {
        return QString::fromUtf8(liczba(x, cyfry).c_str());
    };
    {
        // Curvature in 1/m, as the steps write κm and 1/r.
        TWykresRaportu w(obraz, QRectF(80, 28, szerokosc - 100, wysokosc - 78),
                         podzialka(kmin, kmax + (kmax - kmin) * 0.03, 7),
                         QStringLiteral("κ [1/m]"),
                         podzialka(Mmin, Mmax + (Mmax - Mmin) * 0.05, 9),
                         QStringLiteral("M [kNm]"));
        QPainter& malarz = w.malarz();
        // The starts of the tick ranges, where the guide lines to the working point begin. The
        // local M0 is this axis start, not the column's end moment mo.M0.
        const double k0 = w.x().poczatek();
        const double M0 = w.y().poczatek();
        // M0: the moment at the column's ends.
        malarz.setPen(QPen(QColor(0x90, 0x90, 0x90), 1, Qt::DashLine));
        // A grey dashed horizontal line at mo.M0 across the whole plot width, labelled just above
        // its left end.
        malarz.drawLine(w.punkt(k0, mo.M0), w.punkt(w.x().koniec(), mo.M0));
        malarz.drawText(w.punkt(k0, mo.M0) + QPointF(4, -3),
                        QStringLiteral("M0 = ") + napis(mo.M0, 4));
        // The curve, straight between its traced points.
        QPainterPath krzywa;
        // The path starts at the first traced point and joins every point with straight segments,
        // in the order of krzywa_mk.
        krzywa.moveTo(
            w.punkt(p.krzywa_mk.front().kappa, p.krzywa_mk.front().M));
        for (const TPunktMK& q : p.krzywa_mk) {
            krzywa.lineTo(w.punkt(q.kappa, q.M));
        }
        malarz.setPen(QPen(QColor(0x1f, 0x4e, 0x9a), 2));
        malarz.drawPath(krzywa);
        // The mid-length section at the design load.
        if (punkt_pracy) {
            // Dotted lines from both axes meet at the mid-length state at γ = 1; a red cross marks
            // it, and its label is offset 8 px right and 14 px down.
            const QPointF q = w.punkt(r.kappa, r.M_srodek);
            malarz.setPen(QPen(QColor(0x2e, 0x8b, 0x57), 1, Qt::DotLine));
            malarz.drawLine(w.punkt(k0, r.M_srodek), q);
            malarz.drawLine(w.punkt(r.kappa, M0), q);
            w.krzyzyk(r.kappa, r.M_srodek, QColor(0xc0, 0x39, 0x2b));
            malarz.setPen(QColor(0xc0, 0x39, 0x2b));
            malarz.drawText(q + QPointF(8, 14),
                            QStringLiteral("MEd = ") + napis(r.M_srodek, 4) +
                                QStringLiteral(" kNm, κm = ") +
                                napis(r.kappa, 4) + QStringLiteral(" 1/m"));
        }
    }
    return obraz;
}

// Returns an empty string when there is no general-method result, and only the heading plus the
// bold reason when the method was not run. `obraz` is HTML-escaped before it becomes the img src;
// `os` selects the axis wording and the X > 0 / X < 0 suffixes.
QString html_metody_ogolnej(const TPrzebieg& p, const QString& obraz,
                            const QString& naglowek, TOsZginania os)
{
    if (!p.metoda_ogolna) {
        return {};
    }
    const TJezyk j = p.jezyk;
    const bool pl = j == jezyk_polski;
    const TMetodaOgolna& mo = *p.metoda_ogolna;
    QString html = naglowek;
    if (!mo.uruchomiona) {
        return html + QStringLiteral("<p><b>") +
               html_tekstu(powod_metody_ogolnej(mo.powod, j)) +
               QStringLiteral("</b></p>");
    }
    html += html_tekstu(
        pl ? "Słup modelowy przegubowy o długości l0, obciążony siłą NEd i "
             "stałym na długości momentem pierwszego rzędu M0 (tym, który "
             "powiększa metoda nominalnej krzywizny, z imperfekcją NEd·ei); "
             "ugięcie v(z): v(0) = v(l0) = 0, v'' = −κ(M0 + N·v), κ(M) z "
             "zależności moment–krzywizna przekroju przy danej sile. "
             "Obciążenie proporcjonalne γ·NEd, γ·M0 od γ = 0; γu to pierwsza "
             "utrata równowagi statecznej. Oba zwroty M0, decyduje mniejsze "
             "γu."
           : "Pin-ended model column of length l0 under NEd and a "
             "first-order moment M0 constant along the length (the one the "
             "nominal curvature method magnifies, with the imperfection "
             "NEd·ei); deflection v(z): v(0) = v(l0) = 0, "
             "v'' = −κ(M0 + N·v), κ(M) from the section's moment–curvature "
             "curve at that axial force. Proportional loading γ·NEd, γ·M0 "
             "from γ = 0; γu is the first loss of stable equilibrium. Both "
             "senses of M0 are solved; the smaller γu governs.");
    // Only for a section that is not symmetric about the relevant axis: the note names the moment
    // component (M_x or M_y) that the moment–curvature law leaves out.
    if (mo.os_rownolegla_niesymetryczna) {
        const bool y = os == TOsZginania::y;
        html += znaczniki(
            pl ? std::string(
                     " Przekrój nie jest swoim odbiciem względem osi ") +
                     (y ? "poziomej" : "pionowej X = 0") +
                     ": zależność moment–krzywizna przyjmuje oś obojętną "
                     "równoległą do osi zginania i pomija moment " +
                     (y ? "M_x" : "M_y") +
                     ", który niesie taka płaszczyzna (nośność przekroju "
                     "liczona jest z osią obojętną obróconą tak, by był on "
                     "zerowy)."
               : std::string(" The section is not its own mirror image about "
                             "the ") +
                     (y ? "horizontal axis" : "vertical axis X = 0") +
                     ": the moment–curvature law takes the neutral axis "
                     "parallel to the axis of bending and leaves out the "
                     "moment " +
                     (y ? "M_x" : "M_y") +
                     " such a plane carries (the section resistance is "
                     "computed with the neutral axis turned so that it is "
                     "zero).");
    }
    html += poczatek_tabeli_krokow(j, 12, 18);

    // A step described in words: its expression column is the words.
    const auto opisany = [&](const TKrokWzoruDwujezyczny& opis,
                             const std::string& wartosc) {
        const TKrokWzoru k = opis(j);
        return wiersz_kroku(k, k.wyrazenie, wartosc);
    };

    html += wiersz_grupy("Model");
    html += opisany(km::l0, z_jednostka(liczba(mo.l0), "m"));
    // NEd is written with at least two decimals and with every decimal it was typed with, so
    // 3200,125 stays whole instead of becoming 3200,13.
    html += opisany(km::NEd, z_jednostka(co_najmniej_miejsc(mo.NEd, 2), "kN"));
    // The first-order moment step differs for braced and unbraced columns; its value is mo.M0
    // either way.
    const TKrokWzoru& M0 =
        p.usztywniony ? km::M0_usztywniony : km::M0_nieusztywniony;
    html += wiersz_kroku(M0, rownanie(M0), moment(mo.M0));

    const TPrawoBetonu& b = mo.beton;
    html += wiersz_grupy(pl ? "Materiały do analizy globalnej"
                            : "Materials for overall analysis");
    html += wiersz_kroku(km::fcd, rownanie(km::fcd),
                         z_jednostka(liczba(b.fcd), "MPa"));
    html += wiersz_kroku(
        km::Ecd, rownanie_z_liczbami(km::Ecd, obl(p.wlasnosci.Ecm) + " / 1,2"),
        z_jednostka(liczba(b.Ecd), "GPa"));
    const TKrokWzoru eps_c1 = km::eps_c1(j);
    html += wiersz_kroku(eps_c1, rownanie(eps_c1), promile(b.eps_c1));
    // An ultimate strain of exactly 3,5 ‰ selects the step worded for the lower strength classes;
    // any other value selects the other step.
    const TKrokWzoru eps_cu1 =
        b.eps_cu1 == 3.5 ? km::eps_cu1_do_50(j) : km::eps_cu1_ponad_50(j);
    html += wiersz_kroku(eps_cu1, rownanie(eps_cu1), promile(b.eps_cu1));
    html += wiersz_kroku(
        km::k,
        rownanie_z_liczbami(km::k, "1,05 · " + obl(b.Ecd) + " · " +
                                       obl(b.eps_c1) + " / " + obl(b.fcd)),
        liczba(b.k));
    html += opisany(km::fi_ef, liczba(b.fi_ef));
    html += wiersz_kroku(km::sigma_c, rownanie(km::sigma_c),
                         pl ? "bez rozciągania" : "no tension");
    // eps_c1 and eps_cu1 are passed to promile as they are, while eps_graniczne() and eps_ud are
    // multiplied by 1000, so the latter two are held as plain strains.
    html += wiersz_kroku(
        km::eps_graniczne,
        podstaw(km::eps_graniczne.wyrazenie, {obl(b.eps_cu1), obl(b.fi_ef)}),
        promile(b.eps_graniczne() * 1000));
    // The steel law with Es substituted; fyd is written via liczba_w_wyrazeniu, so a short decimal
    // is printed exactly.
    html += wiersz_kroku(km::sigma_s, rownanie(km::sigma_s, {wp(mo.stal.Es)}),
                         z_jednostka(liczba_w_wyrazeniu(mo.stal.fyd), "MPa"));
    html += wiersz_kroku(km::eps_ud, rownanie(km::eps_ud),
                         promile(mo.stal.eps_ud * 1000));

    html += wiersz_grupy(pl ? "Słup w obu zwrotach M_0"
                            : "The column in both senses of M_0");
    // One row per sense of M0, first 1 and then −1. Each row gives the γu of that sense and the
    // condition that ended its path, and is marked as governing when the sense equals mo.zwrot.
    for (const int zwrot : {1, -1}) {
        const TWynikSlupa& w = zwrot == 1 ? mo.gora : mo.dol;
        const TKrokWzoru k =
            (zwrot == 1 ? km::gamma_u_gora : km::gamma_u_dol)(j);
        const std::string strona =
            os == TOsZginania::y ? (zwrot == 1 ? " (X > 0)" : " (X < 0)") : "";
        html += wiersz_kroku(
            k,
            std::string(k.wyrazenie) + strona + ": " + granica(w.granica, pl),
            liczba(w.gamma_u) + (zwrot == mo.zwrot
                                     ? (pl ? " (decyduje)" : " (governs)")
                                     : std::string()));
    }
    // When a curve exists, the step table is closed, the chart paragraph is inserted and a new
    // table with the same settings is opened. The curve's last traced point is reported after it.
    if (!p.krzywa_mk.empty()) {
        html += QStringLiteral("</table><p>") +
                znaczniki(pl ? "Zależność moment–krzywizna przy N_Ed "
                               "(zwrot decydujący):"
                             : "Moment–curvature curve at N_Ed (governing "
                               "sense):") +
                QStringLiteral("<br><img src=\"") + obraz.toHtmlEscaped() +
                QStringLiteral("\" width=\"480\"></p>") +
                poczatek_tabeli_krokow(j, 12, 18);
        const TPunktMK& k = p.krzywa_mk.back();
        html +=
            opisany(km::koniec_krzywej,
                    z_jednostka(liczba(k.kappa), "1/m") + "; " + moment(k.M));
    }
    html += wiersz_grupy(pl ? "Przy obciążeniu obliczeniowym (γ = 1)"
                            : "At the design load (γ = 1)");
    // The γ = 1 rows appear only when an equilibrium at the design load exists. The deflection v
    // is held in metres and printed in mm; M2 = NEd·v and MEd = M0 + M2 are shown with their
    // numbers substituted.
    if (mo.powod == TPowodMO::brak) {
        const TRownowagaSlupa& r = wynik_zwrotu(mo).przy_1;
        html += opisany(km::kappa_m, z_jednostka(liczba(r.kappa), "1/m"));
        html += opisany(km::v, z_jednostka(liczba(mo.v * 1000), "mm"));
        html += wiersz_kroku(
            km::M2, rownanie_z_liczbami(km::M2, wp(mo.NEd) + " · " + obl(mo.v)),
            moment(mo.M2));
        html += wiersz_kroku(
            km::MEd,
            rownanie_z_liczbami(km::MEd, obl(mo.M0) + " + " + obl(mo.M2)),
            moment(mo.MEd));
    }
    html += opisany(km::gamma_u, werdykt_gamma_u(mo.gamma_u, j));
    html += QStringLiteral("</table>");
    // When the run stopped for a reason, the reason is repeated in bold below the table.
    if (mo.powod != TPowodMO::brak) {
        html += QStringLiteral("<p><b>") +
                html_tekstu(powod_metody_ogolnej(mo.powod, j)) +
                QStringLiteral("</b></p>");
    }

    // The methods side by side.
    const TSprawdzenieNosnosci& s = p.nosnosc;
    // The comparison decides which method governs and whether the general method found no
    // equilibrium; both the bold marking of rows and the closing verdict depend on it.
    const TPorownanieMetod por = porownaj_metody(s, mo);
    html +=
        QStringLiteral("<h3>") +
        html_tekstu(pl ? "Porównanie metod" : "The methods compared") +
        QStringLiteral("</h3>") + poczatek_tabeli() +
        QStringLiteral("<thead><tr><th width=\"34%\">") +
        html_tekstu(pl ? "Metoda" : "Method") +
        QStringLiteral(
            "</th><th width=\"16%\">M<sub>Ed</sub></th>"
            "<th width=\"34%\">") +
        html_tekstu(pl ? "Sprawdzenie" : "Check") +
        QStringLiteral("</th><th width=\"16%\">M<sub>Ed</sub> / M<sub>Ed,") +
        html_tekstu(skrot_metody(TMetodaWykresu::MO, j)) +
        QStringLiteral("</sub></th></tr></thead>");
    // Each moment is divided by the general method's MEd only when that MEd exists; otherwise the
    // ratio column shows a dash. For example, 120 kNm against 100 kNm prints 1,200.
    const bool jest_MEd_MO = mo.powod == TPowodMO::brak;
    const auto stosunek = [&](double MEd) {
        return jest_MEd_MO ? liczba(MEd / mo.MEd) : std::string("—");
    };
    html += QStringLiteral("<tr>") +
            komorka(pl ? "pierwszy rząd, M_0" : "first order, M_0") +
            komorka(moment(mo.M0)) + komorka("—") + komorka(stosunek(mo.M0)) +
            QStringLiteral("</tr>");
    // One row each for the nominal stiffness and nominal curvature methods; a method whose result
    // is absent is skipped, and the governing one is passed d = true for its name and moment
    // cells.
    for (const auto& [wynik, metoda] :
         {std::pair{TWynikNosnosci::MNS, TDecydujaca::MNS},
          std::pair{TWynikNosnosci::MNK, TDecydujaca::MNK}}) {
        const TWytezenie& w = wytezenie(s, wynik);
        if (!w.obecne) {
            continue;
        }
        const bool d = por.decyduje == metoda;
        html += QStringLiteral("<tr>") + komorka(nazwa_metody(metoda, pl), d) +
                komorka(moment(w.MEd), d) +
                komorka(w.ma_eta ? "η = " + werdykt_eta(w.eta, j)
                                 : std::string("—")) +
                komorka(stosunek(w.MEd)) + QStringLiteral("</tr>");
    }
    {
        // The general method's row shows its MEd and a ratio of 1,000 only when that MEd exists;
        // its check column always shows the γu verdict.
        const bool d = por.decyduje == TDecydujaca::ogolna;
        html += QStringLiteral("<tr>") +
                komorka(nazwa_metody(TDecydujaca::ogolna, pl), d) +
                komorka(jest_MEd_MO ? moment(mo.MEd) : std::string("—"), d) +
                komorka("γ_u = " + werdykt_gamma_u(mo.gamma_u, j)) +
                komorka(jest_MEd_MO ? liczba(1.0) : std::string("—")) +
                QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table><p>");
    // The verdict has three cases: no method produced a moment; the general method governs because
    // γu < 1; or the governing method is named together with its MEd.
    if (por.decyduje == TDecydujaca::brak) {
        html += html_tekstu(pl ? "Żadna metoda nie dała momentu."
                               : "No method gave a design moment.");
    } else if (por.brak_rownowagi) {
        html += QStringLiteral("<b>") +
                znaczniki(pl ? "Decyduje metoda ogólna: słup nie przenosi "
                               "obciążenia obliczeniowego (γ_u < 1)."
                             : "The general method governs: the column "
                               "cannot carry the design load (γ_u < 1).") +
                QStringLiteral("</b>");
    } else {
        html += QStringLiteral("<b>") +
                znaczniki((pl ? "Decyduje: " : "Governs: ") +
                          nazwa_metody(por.decyduje, pl) +
                          ", M_Ed = " + moment(por.MEd)) +
                QStringLiteral("</b>");
    }
    // The rule for choosing the governing method is appended after every verdict.
    html +=
        QStringLiteral("<br>") +
        znaczniki(pl ? "Decyduje największy moment obliczeniowy spośród metod "
                       "drugiego rzędu (metody z §5.8.5 są równorzędne); "
                       "M_Ed metody ogólnej nie jest sprawdzany nośnością "
                       "z wykresu parabola-prostokąt (inne związki "
                       "materiałowe): jej werdyktem jest γ_u."
                     : "The largest design moment among the second-order "
                       "methods governs (the methods of §5.8.5 are "
                       "alternatives); the general method's M_Ed is not "
                       "checked against the parabola-rectangle resistance (the "
                       "laws differ): its verdict is γ_u.") +
        QStringLiteral("</p>");
    return html;
}

}  // namespace kolvan
