// Bending about both axes in the report: the scenarios of EN 1992-1-1
// 5.8.9 (2), (5.38a), (5.38b), (5.39) and the exact check.

#include "raport/dwukierunkowe_raportu.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "nosnosc/zginanie_ukosne.h"
#include "raport/html_krokow.h"
#include "raport/krok_wzoru.h"
#include "raport/wejscie.h"
#include "raport/wykres_raportu.h"
#include "raport/wyrazenia.h"
#include "raport/znaczniki.h"
#include "wykresy/podzialka.h"
#include "wykresy/skroty.h"

namespace kolvan {

namespace ku = krok_ukosnego;

namespace {

// The fixed pixel size of the contour image; the plot square and the legend column placed in
// obraz_konturu fit inside it.
constexpr int szerokosc = 640;
constexpr int wysokosc = 600;
// Turns degrees into radians for the scenario angles, which are stored in degrees.
constexpr double radiany = std::numbers::pi / 180;

QColor kolor_metody(TMetodaScenariusza m)
{
    switch (m) {
        case TMetodaScenariusza::MNS:
            return {0xc0, 0x39, 0x2b};
        case TMetodaScenariusza::MNK:
            return {0xd3, 0x84, 0x00};
        case TMetodaScenariusza::MO:
            return {0x6a, 0x3d, 0x9a};
        case TMetodaScenariusza::I:
            break;
    }
    return {0x55, 0x55, 0x55};
}

// "MNS x": the method's abbreviation and the plane of the imperfection.
std::string skrot_scenariusza(const TScenariusz& s, TJezyk j)
{
    // The short column header of the summary table and the cross label on the image.
    return std::string(skrot_metody(metoda_wykresu(s.metoda), j)) + " " +
           s.imperfekcja;
}

// "Metoda nominalnej sztywności, imperfekcja w x".
std::string nazwa_scenariusza(const TScenariusz& s, TJezyk j)
{
    // The long form, used for group rows, message items and the verdict lines.
    return nazwa_metody_wykresu(metoda_wykresu(s.metoda), j) +
           (j == jezyk_polski ? ", imperfekcja w " : ", imperfection in ") +
           s.imperfekcja;
}

// The design point in the governing sense: |MEd| in the direction θ,
// atan2(My, Mx).
struct TPunktScenariusza {
    double My, Mx;
};
// Places the point at the length of (MEd,x, MEd,y) along θ, not at the raw moments; e.g. MEd,x =
// 30, MEd,y = 40 and θ = 90° give My = 50, Mx ≈ 0.
TPunktScenariusza punkt_scenariusza(const TScenariusz& s)
{
    const double M = std::hypot(s.MEd_x, s.MEd_y);
    return {M * std::sin(s.kat * radiany), M * std::cos(s.kat * radiany)};
}

// Null when the run has no biaxial data, so the public functions test a single pointer.
const TDwukierunkowe* dwukierunkowe(const TPrzebieg& p)
{
    return p.dwukierunkowe ? p.dwukierunkowe.get() : nullptr;
}

// True when at least one contour direction has a resistance; an empty contour gives false.
bool ma_kontur(const TDwukierunkowe& d)
{
    return std::any_of(
        d.kontur.begin(), d.kontur.end(),
        [](const TPunktKonturuPrzebiegu& k) { return k.istnieje; });
}

// The wording of a met or unmet condition, shared by the table and the step rows.
std::string spelniony(bool tak, TJezyk j)
{
    const bool pl = j == jezyk_polski;
    return tak ? (pl ? "spełniony" : "satisfied")
               : (pl ? "niespełniony" : "not satisfied");
}

// A dash without MRd(θ), since no exact η exists then.
std::string eta_dokladne(const TScenariusz& s)
{
    return s.ma_MRd_kierunek ? liczba(s.eta_dokladne) : std::string("—");
}

// Two decimals with the degree sign, for θ in steps and in the governing line.
std::string kat(double k)
{
    return z_jednostka(dwa_miejsca(k), "°");
}

// The utilisation of each plane on its own: MEd / min(MRd,top; MRd,bot).
double MRd_planu(const TPrzebieg& p)
{
    const TNosnosc& n = p.nosnosc.nosnosc;
    // The smaller of the two sides' resistances governs the plane.
    return std::min(n.MRd_gora, n.MRd_dol);
}

// The summary table: a column per scenario, a row per quantity.
QString tabela_scenariuszy(const TPrzebieg& p, const TDwukierunkowe& d)
{
    const TJezyk j = p.jezyk;
    const bool pl = j == jezyk_polski;
    const std::vector<TScenariusz>& sc = d.scenariusze;
    // The label column takes 14% and the scenarios share the other 86% in whole percent, e.g. four
    // scenarios get 21% each; the max with 1 keeps an empty list from dividing by zero.
    const int kolumna =
        static_cast<int>(86 / std::max<std::size_t>(sc.size(), 1));
    QString html =
        poczatek_tabeli() + QStringLiteral("<thead><tr><th width=\"14%\">") +
        html_tekstu(pl ? "Scenariusz" : "Scenario") + QStringLiteral("</th>");
    for (const TScenariusz& s : sc) {
        html += QStringLiteral("<th width=\"") + QString::number(kolumna) +
                QStringLiteral("%\">") + html_tekstu(skrot_scenariusza(s, j)) +
                QStringLiteral("</th>");
    }
    html += QStringLiteral("</tr></thead>");
    // Appends one row: the label, then wartosc for each scenario in table order, so every cell
    // lines up with its header.
    const auto wiersz = [&](const std::string& opis, auto wartosc) {
        html += QStringLiteral("<tr>") + komorka(opis);
        for (const TScenariusz& s : sc) {
            html += komorka(wartosc(s));
        }
        html += QStringLiteral("</tr>");
    };
    // The wrappers show a dash where the scenario lacks the quantity, that is no moments, no
    // planes' η or no (5.39) data; f runs only when the flag is set.
    const auto policzony = [](auto f) {
        return [f](const TScenariusz& s) {
            return s.policzony ? f(s) : std::string("—");
        };
    };
    const auto z_planami = [](auto f) {
        return [f](const TScenariusz& s) {
            return s.ma_eta_planow ? f(s) : std::string("—");
        };
    };
    const auto z_539 = [](auto f) {
        return [f](const TScenariusz& s) {
            return s.ma_539 ? f(s) : std::string("—");
        };
    };
    // Method and imperfection rows are always filled, even for uncomputed scenarios.
    wiersz(pl ? "metoda" : "method", [&](const TScenariusz& s) {
        return std::string(skrot_metody(metoda_wykresu(s.metoda), j));
    });
    wiersz(pl ? "imperfekcja w" : "imperfection in",
           [](const TScenariusz& s) { return std::string(1, s.imperfekcja); });
    wiersz("M_Ed,x [kNm]", policzony([](const TScenariusz& s) {
               return dwa_miejsca(s.MEd_x);
           }));
    wiersz("M_Ed,y [kNm]", policzony([](const TScenariusz& s) {
               return dwa_miejsca(s.MEd_y);
           }));
    wiersz("η_x",
           z_planami([](const TScenariusz& s) { return liczba(s.eta_x); }));
    wiersz("η_y",
           z_planami([](const TScenariusz& s) { return liczba(s.eta_y); }));
    // Condition (5.38b) needs only the moments, so it shows for every computed scenario.
    wiersz("(5.38b)", policzony([&](const TScenariusz& s) {
               return spelniony(s.warunek_538b, j);
           }));
    wiersz("N_Rd [kN]",
           z_539([](const TScenariusz& s) { return dwa_miejsca(s.NRd); }));
    wiersz("a", z_539([](const TScenariusz& s) { return liczba(s.a); }));
    wiersz("(5.39)",
           z_539([](const TScenariusz& s) { return liczba(s.suma_539); }));
    wiersz("θ [°]",
           z_539([](const TScenariusz& s) { return dwa_miejsca(s.kat); }));
    // Even with (5.39) data MRd(θ) can be missing, so this row has its own dash.
    wiersz("M_Rd(θ) [kNm]", z_539([](const TScenariusz& s) {
               return s.ma_MRd_kierunek ? dwa_miejsca(s.MRd_kierunek)
                                        : std::string("—");
           }));
    wiersz(pl ? "η dokładne" : "η exact", z_539(eta_dokladne));
    // The verdict row is built apart because an uncomputed scenario shows its own text rather than
    // "not satisfied".
    html += QStringLiteral("<tr>") + komorka(pl ? "wynik" : "verdict", true);
    for (const TScenariusz& s : sc) {
        html += komorka(!s.policzony ? (pl ? "nie policzono" : "not computed")
                                     : spelniony(s.spelniony, j));
    }
    html += QStringLiteral("</tr></table>");
    // Why a scenario has no numbers: its method's message.
    QString komunikaty;
    // Each scenario with a message adds one list item; the list follows the table only when at
    // least one exists.
    for (const TScenariusz& s : sc) {
        if (!s.komunikat.empty()) {
            komunikaty +=
                QStringLiteral("<li>") +
                html_tekstu(nazwa_scenariusza(s, j) + ": " + s.komunikat) +
                QStringLiteral("</li>");
        }
    }
    if (!komunikaty.isEmpty()) {
        html += QStringLiteral("<ul>") + komunikaty + QStringLiteral("</ul>");
    }
    return html;
}

// The steps common to every scenario, then each scenario's.
QString kroki_scenariuszy(const TPrzebieg& p, const TDwukierunkowe& d)
{
    const TJezyk j = p.jezyk;
    const bool pl = j == jezyk_polski;
    const TPrzebieg& y = d.y;
    QString html = poczatek_tabeli_krokow(j, 14, 18);
    html += wiersz_grupy(pl ? "Wspólne dla scenariuszy"
                            : "Common to the scenarios");
    // Both slenderness ratios are printed, with the result of the shared condition.
    html += wiersz_kroku(ku::warunek_538a,
                         std::string(ku::warunek_538a.wyrazenie) + ": " +
                             obl(d.lambda_x) + "/" + obl(d.lambda_y) + " = " +
                             liczba(d.lambda_x / d.lambda_y) + "; " +
                             obl(d.lambda_y) + "/" + obl(d.lambda_x) + " = " +
                             liczba(d.lambda_y / d.lambda_x),
                         spelniony(d.warunek_538a, j));
    // h_eq comes from the x run's i and b_eq from the y run's, shown as i·√12.
    const double h_eq = wymiar_zastepczy(p.wlasnosci.i);
    const double b_eq = wymiar_zastepczy(y.wlasnosci.i);
    html += wiersz_kroku(
        ku::h_eq, rownanie_z_liczbami(ku::h_eq, obl(p.wlasnosci.i) + "·√12"),
        z_jednostka(liczba(h_eq), "m"));
    html += wiersz_kroku(
        ku::b_eq, rownanie_z_liczbami(ku::b_eq, obl(y.wlasnosci.i) + "·√12"),
        z_jednostka(liczba(b_eq), "m"));
    // NRd and a are the same for every scenario, so they come from the first scenario with (5.39)
    // data; with none, both rows are left out.
    const auto pierwszy_539 =
        std::find_if(d.scenariusze.begin(), d.scenariusze.end(),
                     [](const TScenariusz& s) { return s.ma_539; });
    const double NEd = p.nosnosc.NEd;
    if (pierwszy_539 != d.scenariusze.end()) {
        const TScenariusz& s = *pierwszy_539;
        const TWlasnosci& w = p.wlasnosci;
        html += wiersz_kroku(
            ku::NRd,
            rownanie_z_liczbami(
                ku::NRd, "(" + obl(w.Ac) + "·" + obl(w.fcd) + " + " +
                             obl(w.As) + "·" +
                             wp(uzyte_dane(p.wejscie.teksty).fyd) + ")·10³"),
            sila(s.NRd));
        // The exponent row states the standard's rule and adds what was used to pick the value.
        const TKrokWzoru a = ku::a(j);
        std::string opis_a = std::string(a.wyrazenie);
        // The NEd/NRd ratio is printed for every shape except the circle.
        if (p.wejscie.ksztalt != ksztalt_kolo) {
            opis_a += "; N_Ed/N_Rd = " + wp(NEd) + "/" + obl(s.NRd) + " = " +
                      liczba(NEd / s.NRd);
        }
        if (p.wejscie.ksztalt == ksztalt_teownik ||
            p.wejscie.ksztalt == ksztalt_dwuteownik) {
            opis_a += pl ? "; norma nie podaje wykładnika a dla teownika i "
                           "dwuteownika: przyjęto wykładnik prostokąta"
                         : "; the standard gives no exponent a for the T and "
                           "the I: the rectangle's is used";
        }
        html += wiersz_kroku(a, opis_a, liczba(s.a));
    }
    // The same per-plane MRd the table's η describe, used in the (5.39) terms.
    const double MRd_x = MRd_planu(p);
    const double MRd_y = MRd_planu(y);
    for (const TScenariusz& s : d.scenariusze) {
        html += wiersz_grupy(nazwa_scenariusza(s, j));
        // An uncomputed scenario gets a single row with its message and no further steps.
        if (!s.policzony) {
            html += wiersz_kroku("M_Ed", "§5.8.9(2)", s.komunikat, "—");
            continue;
        }
        // e_Y is worked from the x-plane moment and e_X from the y-plane one, matching the
        // expressions printed below.
        const double eY = mimosrod_538b(s.MEd_x, NEd);
        const double eX = mimosrod_538b(s.MEd_y, NEd);
        html += wiersz_kroku(
            ku::e_Y,
            rownanie_z_liczbami(ku::e_Y, obl(s.MEd_x) + " / " + wp(NEd)),
            z_jednostka(liczba(eY), "m"));
        html += wiersz_kroku(
            ku::e_X,
            rownanie_z_liczbami(ku::e_X, obl(s.MEd_y) + " / " + wp(NEd)),
            z_jednostka(liczba(eX), "m"));
        // Each eccentricity is shown against its equivalent size, e_Y/h_eq and e_X/b_eq, with the
        // scenario's stored result.
        html += wiersz_kroku(ku::warunek_538b,
                             std::string(ku::warunek_538b.wyrazenie) +
                                 ": e_Y/h_eq = " + liczba(eY / h_eq) +
                                 ", e_X/b_eq = " + liczba(eX / b_eq),
                             spelniony(s.warunek_538b, j));
        // The (5.39), MRd(θ) and exact η rows appear only with (5.39) data; the exact η row also
        // needs MRd(θ).
        if (s.ma_539) {
            html += wiersz_kroku(
                ku::suma_539,
                std::string(ku::suma_539.wyrazenie) + ": (" + obl(s.MEd_x) +
                    "/" + obl(MRd_x) + ")^" + obl(s.a) + " + (" + obl(s.MEd_y) +
                    "/" + obl(MRd_y) + ")^" + obl(s.a) +
                    (pl ? ", M_Rd = min(M_Rd,top; M_Rd,bot) każdej płaszczyzny"
                        : ", M_Rd = min(M_Rd,top; M_Rd,bot) of each plane"),
                werdykt_eta(s.suma_539, j));
            const TKrokWzoru MRd = ku::MRd_kierunek(j);
            // Without MRd(θ) the expression says why.
            html += wiersz_kroku(
                MRd,
                std::string(MRd.wyrazenie) + ", θ = " + kat(s.kat) +
                    (s.ma_MRd_kierunek ? std::string()
                                       : ": " + s.komunikat_MRd),
                s.ma_MRd_kierunek ? moment(s.MRd_kierunek) : std::string("—"));
            if (s.ma_MRd_kierunek) {
                html += wiersz_kroku(
                    ku::eta_dokladne,
                    rownanie_z_liczbami(ku::eta_dokladne,
                                        "√(" + obl(s.MEd_x) + "² + " +
                                            obl(s.MEd_y) + "²) / " +
                                            obl(s.MRd_kierunek)),
                    werdykt_eta(s.eta_dokladne, j));
            }
        } else if (!s.komunikat.empty()) {
            // Without (5.39) data only the message, if any, is shown under §6.1.
            html += wiersz_kroku("M_Rd", "§6.1", s.komunikat, "—");
        }
    }
    return html + QStringLiteral("</table>");
}

}  // namespace

QImage obraz_konturu(const TPrzebieg& p)
{
    // The image is always returned at this size, left blank when there is nothing to draw.
    QImage obraz(szerokosc, wysokosc, QImage::Format_RGB32);
    obraz.fill(Qt::white);
    const TDwukierunkowe* d = dwukierunkowe(p);
    if (d == nullptr || d->kontur.empty()) {
        return obraz;
    }
    const TJezyk j = p.jezyk;
    const bool pl = j == jezyk_polski;
    // Both axes over the same range, so that the contour keeps its shape.
    double R = 0;
    // R covers the existing contour resistances in both directions and the computed scenarios'
    // moments.
    for (const TPunktKonturuPrzebiegu& k : d->kontur) {
        if (k.istnieje) {
            R = std::max({R, std::fabs(k.MRd_x), std::fabs(k.MRd_y)});
        }
    }
    for (const TScenariusz& s : d->scenariusze) {
        if (s.policzony) {
            R = std::max({R, s.MEd_x, s.MEd_y});
        }
    }
    // With nothing positive R falls back to 1 so the scale is not empty; the 8% margin keeps the
    // outermost point off the frame.
    if (!(R > 0)) {
        R = 1;
    }
    R *= 1.08;
    // One scale serves both axes.
    const TPodzialka os = podzialka(-R, R, 9);
    {
        // The chart lives in this inner block, so it goes out of scope before the image is
        // returned.
        TWykresRaportu w(obraz, QRectF(80, 28, 440, 440), os,
                         QStringLiteral("My [kNm]"), os,
                         QStringLiteral("Mx [kNm]"));
        QPainter& malarz = w.malarz();
        // The contour, broken where the section has no resistance.
        const QPen niebieski(QColor(0x1f, 0x4e, 0x9a), 2);
        QPainterPath kontur;
        bool w_toku = false;
        // A missing point ends the current piece and the next existing point starts a new one;
        // e.g. A, B missing, C, D draws C–D and then D back to A.
        for (const TPunktKonturuPrzebiegu& k : d->kontur) {
            if (!k.istnieje) {
                w_toku = false;
                continue;
            }
            // My across and Mx upward, as the report text states.
            const QPointF q = w.punkt(k.MRd_y, k.MRd_x);
            if (w_toku) {
                kontur.lineTo(q);
            } else {
                kontur.moveTo(q);
                w_toku = true;
            }
        }
        // The closing segment back to the first point is drawn only when both the last and the
        // first point exist, so a gap at either end stays open.
        if (w_toku && d->kontur.front().istnieje) {
            kontur.lineTo(
                w.punkt(d->kontur.front().MRd_y, d->kontur.front().MRd_x));
        }
        malarz.setPen(niebieski);
        malarz.drawPath(kontur);
        std::vector<TWykresRaportu::TPodpis> podpisy;
        // Uncomputed scenarios have no point, so they get neither a cross nor a label.
        for (const TScenariusz& s : d->scenariusze) {
            if (!s.policzony) {
                continue;
            }
            const TPunktScenariusza q = punkt_scenariusza(s);
            w.krzyzyk(q.My, q.Mx, kolor_metody(s.metoda));
            podpisy.push_back({q.My, q.Mx,
                               QString::fromStdString(skrot_scenariusza(s, j)),
                               kolor_metody(s.metoda)});
        }
        // All labels are handed over together after the crosses are drawn.
        w.podpisz(podpisy);
        using TProbka = TWykresRaportu::TProbka;
        // nr counts legend entries so each lands on the next row.
        int nr = 0;
        const auto wpis = [&](TProbka probka, const QPen& pioro,
                              const std::string& tekst) {
            w.wpis_legendy(520, nr++, probka, pioro,
                           QString::fromStdString(tekst));
        };
        wpis(TProbka::linia, niebieski,
             pl ? "kontur MRd przy NEd" : "MRd contour at NEd");
        // Methods enter the legend in this fixed order, and only when at least one of their
        // scenarios was computed.
        for (const TMetodaScenariusza m :
             {TMetodaScenariusza::I, TMetodaScenariusza::MNS,
              TMetodaScenariusza::MNK, TMetodaScenariusza::MO}) {
            const bool jest =
                std::any_of(d->scenariusze.begin(), d->scenariusze.end(),
                            [m](const TScenariusz& s) {
                                return s.policzony && s.metoda == m;
                            });
            if (!jest) {
                continue;
            }
            const TMetodaWykresu mw = metoda_wykresu(m);
            std::string tekst = nazwa_metody_wykresu(mw, j);
            if (m != TMetodaScenariusza::I) {
                tekst = std::string(skrot_metody(mw, j)) + " – " + tekst;
            }
            wpis(TProbka::krzyzyk, QPen(kolor_metody(m), 2), tekst);
        }
    }
    return obraz;
}

QString html_scenariuszy(const TPrzebieg& p,
                         const std::string& numer_scenariuszy,
                         const std::string& numer_dokladnego,
                         const QString& obraz)
{
    // Without biaxial data the section is omitted entirely.
    const TDwukierunkowe* d = dwukierunkowe(p);
    if (d == nullptr) {
        return {};
    }
    const TJezyk j = p.jezyk;
    const bool pl = j == jezyk_polski;
    const auto podrozdzial = [](const std::string& tytul) {
        return QStringLiteral("<h3>") + znaczniki(tytul) +
               QStringLiteral("</h3>");
    };
    QString html = podrozdzial(numer_scenariuszy +
                               (pl ? ". Scenariusze obliczeniowe (§5.8.9(2))"
                                   : ". Design scenarios (§5.8.9(2))"));
    // Without computed scenarios only the heading and the message are returned, with no table,
    // steps or verdict.
    if (!d->policzone) {
        return html + QStringLiteral("<p><b>") + html_tekstu(d->komunikat) +
               QStringLiteral("</b></p>");
    }
    html += QStringLiteral("<p>") +
            znaczniki(
                pl ? "Każda metoda w dwóch scenariuszach: imperfekcja (z "
                     "mimośrodem minimalnym e_0, §6.1(4)) w jednej "
                     "płaszczyźnie, w drugiej bez niej; efekty drugiego rzędu "
                     "w obu. M_Ed płaszczyzny to największy z jej momentów; "
                     "η_x, η_y – wykorzystanie każdej płaszczyzny osobno, "
                     "M_Ed / min(M_Rd,top; M_Rd,bot)."
                   : "Each method in two scenarios: the imperfection (with the "
                     "minimum eccentricity e_0, §6.1(4)) in one plane, none in "
                     "the other; second-order effects in both. A plane's M_Ed "
                     "is the largest of its moments; η_x, η_y are each plane's "
                     "utilisation on its own, M_Ed / min(M_Rd,top; "
                     "M_Rd,bot).") +
            QStringLiteral("</p>");
    html += tabela_scenariuszy(p, *d);
    html += QStringLiteral("<p></p>") + kroki_scenariuszy(p, *d);

    html += podrozdzial(numer_dokladnego +
                        (pl ? ". Sprawdzenie dokładne" : ". Exact check"));
    html += QStringLiteral("<p>") +
            znaczniki(
                pl ? "Kontur M_x–M_y przekroju przy N_Ed (§6.1, te same "
                     "związki materiałowe co nośność w jednej płaszczyźnie): "
                     "M_Rd,y na osi poziomej, M_Rd,x na pionowej; krzyżyki to "
                     "punkty obliczeniowe (M_Ed,y, M_Ed,x) scenariuszy w "
                     "zwrocie decydującym (kąt θ = atan2(M_Ed,y, M_Ed,x)), "
                     "podpisane metodą i płaszczyzną imperfekcji (x lub y)."
                   : "The section's M_x–M_y contour at N_Ed (§6.1, the same "
                     "material laws as the resistance in one plane): M_Rd,y "
                     "across, M_Rd,x upward; the crosses are the scenarios' "
                     "design points (M_Ed,y, M_Ed,x) in the governing sense "
                     "(angle θ = atan2(M_Ed,y, M_Ed,x)), labelled with the "
                     "method and the plane of the imperfection (x or y).");
    // The image is referenced only when a contour exists; the escaped string becomes the src
    // attribute.
    if (!d->kontur.empty()) {
        html += QStringLiteral("<br><img src=\"") + obraz.toHtmlEscaped() +
                QStringLiteral("\" width=\"480\">");
    }
    html += QStringLiteral("</p>");
    // This note appears also for an empty contour, as then no direction has a point.
    if (!ma_kontur(*d)) {
        html += QStringLiteral("<p>") +
                znaczniki(pl ? "Przy tej sile N_Ed przekrój nie przenosi "
                               "momentu w żadnym kierunku konturu."
                             : "With this N_Ed the section carries no "
                               "moment in any direction of the contour.") +
                QStringLiteral("</p>");
    }
    html +=
        QStringLiteral("<p>") +
        znaczniki(pl ? "Scenariusz jest spełniony, gdy η_x ≤ 1 i η_y ≤ 1 oraz "
                       "albo zachodzą (5.38a) i (5.38b) (płaszczyzny osobno, "
                       "§5.8.9(3)), albo η dokładne ≤ 1. Słup spełnia warunki, "
                       "gdy spełniony jest każdy scenariusz; scenariusz bez "
                       "momentów (metoda ich nie dała w jednym z kierunków) "
                       "nie jest spełniony. (5.39) podano do porównania."
                     : "A scenario passes when η_x ≤ 1 and η_y ≤ 1 and either "
                       "(5.38a) and (5.38b) hold (the planes apart, §5.8.9(3)) "
                       "or the exact η ≤ 1. The column passes when every "
                       "scenario passes; a scenario without moments (its "
                       "method gave none in a plane) fails. (5.39) is shown "
                       "for comparison.") +
        QStringLiteral("</p>");

    // The verdict and the governing scenario.
    QString werdykt = QStringLiteral("<p class=\"werdykt\">");
    // A negative rzadzacy means no governing scenario; the verdict then says no scenario gave
    // moments and the governing line is skipped.
    if (d->rzadzacy < 0) {
        werdykt += html_tekstu(pl ? "Żaden scenariusz nie dał momentów."
                                  : "No scenario gave design moments.");
    } else {
        werdykt += html_tekstu(
            d->spelniony ? (pl ? "Zginanie dwukierunkowe: spełnione"
                               : "Biaxial bending: passes")
                         : (pl ? "Zginanie dwukierunkowe: niespełnione"
                               : "Biaxial bending: fails"));
    }
    html += werdykt + QStringLiteral("</p>");
    if (d->rzadzacy >= 0) {
        const TScenariusz& s =
            d->scenariusze[static_cast<std::size_t>(d->rzadzacy)];
        std::string linia =
            (pl ? "Decyduje: " : "Governs: ") + nazwa_scenariusza(s, j);
        // The governing line shows the message when the planes' η are missing; otherwise it gives
        // the exact η with θ, or why MRd(θ) is missing.
        if (!s.ma_eta_planow) {
            linia += " (" + s.komunikat + ")";
        } else if (s.ma_MRd_kierunek) {
            linia += ", η = " + liczba(s.eta_dokladne) + ", θ = " + kat(s.kat);
        } else {
            linia += pl ? " (bez M_Rd(θ): " : " (no M_Rd(θ): ";
            linia += s.komunikat_MRd;
            linia += ")";
        }
        html += QStringLiteral("<p><b>") + znaczniki(linia) +
                QStringLiteral("</b>");
        // Every failing scenario is listed under the governing line, the governing one included.
        for (const TScenariusz& n : d->scenariusze) {
            if (!n.spelniony) {
                html += QStringLiteral("<br>") +
                        html_tekstu((pl ? "Niespełniony: " : "Fails: ") +
                                    nazwa_scenariusza(n, j));
            }
        }
        html += QStringLiteral("</p>");
    }
    // Where (5.39) and the exact check disagree.
    QString rozbieznosci;
    // A scenario is listed only when it has both (5.39) and exact values on opposite sides of 1,
    // e.g. 0.95 from (5.39) against an exact 1.07.
    for (const TScenariusz& s : d->scenariusze) {
        if (!s.ma_539 || !s.ma_MRd_kierunek ||
            (s.suma_539 <= 1) == (s.eta_dokladne <= 1)) {
            continue;
        }
        rozbieznosci += QStringLiteral("<li>") +
                        znaczniki(nazwa_scenariusza(s, j) +
                                  ": (5.39) = " + werdykt_eta(s.suma_539, j) +
                                  (pl ? ", sprawdzenie dokładne η = "
                                      : ", exact check η = ") +
                                  werdykt_eta(s.eta_dokladne, j)) +
                        QStringLiteral("</li>");
    }
    // The explanation is added only when at least one such disagreement exists.
    if (!rozbieznosci.isEmpty()) {
        html +=
            QStringLiteral("<p>") +
            znaczniki(pl ? "(5.39) i sprawdzenie dokładne nie są zgodne:"
                         : "(5.39) and the exact check disagree:") +
            QStringLiteral("</p><ul>") + rozbieznosci +
            QStringLiteral("</ul><p>") +
            znaczniki(
                pl ? "(5.39) nie wszędzie jest po stronie bezpiecznej: przy "
                     "dużej sile N_Ed i w pobliżu osi teownika lub "
                     "dwuteownika bywa spełniony, gdy sprawdzenie dokładne "
                     "nie jest. Wynik daje sprawdzenie dokładne."
                   : "(5.39) is not conservative everywhere: at a high N_Ed "
                     "and near the axes of a T or an I it can pass where "
                     "the exact check fails. The exact check gives the "
                     "verdict.") +
            QStringLiteral("</p>");
    }
    return html;
}

// A one-line verdict naming the governing scenario's method and imperfection, then its message,
// its exact η to three places, or the missing MRd(θ); a negative rzadzacy gives only the
// no-moments text.
std::string ocena_dwukierunkowa(const TDwukierunkowe& d, TJezyk j)
{
    const bool pl = j == jezyk_polski;
    if (d.rzadzacy < 0) {
        return pl ? "żaden scenariusz nie dał momentów"
                  : "no scenario gave design moments";
    }
    const TScenariusz& s = d.scenariusze[static_cast<std::size_t>(d.rzadzacy)];
    return (d.spelniony ? (pl ? "spełnione" : "passes")
                        : (pl ? "niespełnione" : "fails")) +
           std::string(" (") +
           std::string(skrot_metody(metoda_wykresu(s.metoda), j)) +
           (pl ? ", imperfekcja " : ", imperfection ") + s.imperfekcja + ": " +
           (!s.ma_eta_planow    ? s.komunikat
            : s.ma_MRd_kierunek ? "η = " + stale_miejsca(s.eta_dokladne, 3)
                                : (pl ? "bez MRd(θ)" : "no MRd(θ)")) +
           ")";
}

}  // namespace kolvan
