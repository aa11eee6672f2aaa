/*
 * Draws a run's N–M interaction diagram as an image and writes the section-resistance chapter as
 * HTML, both read only from the TPrzebieg they are given. obraz_krzywej first scans the curve, the
 * design moments, NEd and, when the general method ran, its load path to size the axes. It then
 * paints through TWykresRaportu: the NRd limits, the curve, the line N = NEd with MRd dots, the
 * path, the labelled design points and a legend. html_nosnosci writes a description, the diagram
 * named by `obraz` and a table of worked steps. Flags of the run (ma_parametry, ma_zakres, ma_MRd,
 * skosna, obecne, ma_eta) choose which rows appear.
 */
#include "raport/nosnosc.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <tuple>

#include "nosnosc/napisy.h"
#include "raport/html_krokow.h"
#include "raport/krok_wzoru.h"
#include "raport/teksty_raportu.h"
#include "raport/wykres_raportu.h"
#include "raport/wyrazenia.h"
#include "raport/znaczniki.h"
#include "wykresy/podzialka.h"
#include "wykresy/skroty.h"

namespace kolvan {

namespace kn = krok_nosnosci;

namespace {

// Pixel size of the image; the plot rectangle (top 28, height 352, so down to 380) and the legend
// starting at 424 are laid out inside it.
constexpr int szerokosc = 640;
constexpr int wysokosc = 500;

}  // namespace

// With an empty curve the white image is returned before any painter is made, so callers always
// get a 640 x 500 image.
QImage obraz_krzywej(const TPrzebieg& p)
{
    QImage obraz(szerokosc, wysokosc, QImage::Format_RGB32);
    obraz.fill(Qt::white);
    if (p.krzywa.empty()) {
        return obraz;
    }
    const TJezyk j = p.jezyk;
    const TSprawdzenieNosnosci& s = p.nosnosc;
    const TNosnosc& n = s.nosnosc;
    // mo is non-null only when the general method exists and was run; it is the one gate for
    // drawing both the load path and its design point.
    const TMetodaOgolna* mo = p.metoda_ogolna && p.metoda_ogolna->uruchomiona
                                  ? &*p.metoda_ogolna
                                  : nullptr;
    // The general method's own design point (mo->MEd at mo->NEd) is drawn and listed only when its
    // reason code is TPowodMO::brak.
    const bool punkt_mo = mo != nullptr && mo->powod == TPowodMO::brak;
    // Starting all three at zero keeps the origin inside both ranges (Mmax ≥ 0, Nmin ≤ 0 ≤ Nmax),
    // so the load path's start at (0, 0) is on the plot; the M axis is then symmetric, −Mmax to
    // Mmax.
    double Mmax = 0, Nmin = 0, Nmax = 0;
    for (const auto& [N, M] : p.krzywa) {
        Mmax = std::max(Mmax, std::fabs(M));
        Nmin = std::min(Nmin, N);
        Nmax = std::max(Nmax, N);
    }
    // Each present outcome's MEd widens the M range so its cross fits.
    for (const TWytezenie* w : {&s.I, &s.MNS, &s.MNK}) {
        if (w->obecne) {
            Mmax = std::max(Mmax, w->MEd);
        }
    }
    // NEd widens the N range so the line N = NEd and the MRd dots lie inside.
    Nmax = std::max(Nmax, s.NEd);
    Nmin = std::min(Nmin, s.NEd);
    // Path moments are taken as magnitudes because they are drawn later with the sign mo->zwrot.
    if (mo != nullptr) {
        for (const TRownowagaSlupa& r : p.sciezka_mo) {
            if (r.istnieje) {
                Mmax = std::max(Mmax, std::fabs(r.M_srodek));
                Nmax = std::max(Nmax, r.N);
            }
        }
        if (punkt_mo) {
            Mmax = std::max(Mmax, mo->MEd);
        }
    }
    // A little room around what is drawn, then round steps.
    Mmax *= 1.05;
    // 3 % of the N span is added at each end; for N from −500 to 3000 kN, dN = 105 and the axis
    // asks for −605 to 3105 before podzialka rounds it.
    const double dN = (Nmax - Nmin) * 0.03;
    const QColor fiolet(0x6a, 0x3d, 0x9a);
    {
        // The block bounds TWykresRaportu, which holds the painter on `obraz`; it ends before the
        // image is returned.
        TWykresRaportu w(obraz, QRectF(70, 28, szerokosc - 90, 352),
                         podzialka(-Mmax, Mmax, 9), QStringLiteral("M [kNm]"),
                         podzialka(Nmin - dN, Nmax + dN, 9),
                         QStringLiteral("N [kN]"));
        QPainter& malarz = w.malarz();
        // NRd,max and NRd,min.
        malarz.setPen(QPen(QColor(0x90, 0x90, 0x90), 1, Qt::DashLine));
        // Each limit is a dashed line across the full M range, labelled 4 px right of and 3 px
        // above its left end with its value from liczba(N, 5).
        for (const auto& [N, nazwa] : {std::pair{n.NRd_max, "NRd,max"},
                                       std::pair{n.NRd_min, "NRd,min"}}) {
            malarz.drawLine(w.punkt(w.x().poczatek(), N),
                            w.punkt(w.x().koniec(), N));
            malarz.drawText(w.punkt(w.x().poczatek(), N) + QPointF(4, -3),
                            QString::fromUtf8(nazwa) + QStringLiteral(" = ") +
                                QString::fromStdString(liczba(N, 5)));
        }
        // The curve.
        const QPen niebieski(QColor(0x1f, 0x4e, 0x9a), 2);
        QPainterPath krzywa;
        // Curve entries are [N, M] pairs while w.punkt takes (M, N), hence index 1 across and
        // index 0 upward.
        krzywa.moveTo(w.punkt(p.krzywa.front()[1], p.krzywa.front()[0]));
        for (const auto& [N, M] : p.krzywa) {
            krzywa.lineTo(w.punkt(M, N));
        }
        malarz.setPen(niebieski);
        malarz.drawPath(krzywa);
        // N = NEd and MRd of both senses.
        const QColor zielony(0x2e, 0x8b, 0x57);
        const QPen NEd(zielony, 1, Qt::DotLine);
        malarz.setPen(NEd);
        malarz.drawLine(w.punkt(w.x().poczatek(), s.NEd),
                        w.punkt(w.x().koniec(), s.NEd));
        // MRd_dol is drawn at −MRd_dol, on the negative-moment side, while MRd_gora is drawn as it
        // stands; the brush is cleared afterwards so later shapes are not filled.
        if (n.ma_MRd) {
            malarz.setBrush(zielony);
            malarz.setPen(Qt::NoPen);
            malarz.drawEllipse(w.punkt(n.MRd_gora, s.NEd), 4, 4);
            malarz.drawEllipse(w.punkt(-n.MRd_dol, s.NEd), 4, 4);
            malarz.setBrush(Qt::NoBrush);
        }
        // The general method's load path in its governing sense (M > 0
        // compresses the top), from the unloaded column.
        const QPen sciezka(fiolet, 2, Qt::DashDotLine);
        // The path begins at (0, 0), the unloaded column, and adds only states that exist with γ >
        // 0; mo->zwrot sets the side they fall on.
        const bool ma_sciezke = mo != nullptr && !p.sciezka_mo.empty();
        if (ma_sciezke) {
            QPainterPath droga;
            droga.moveTo(w.punkt(0, 0));
            for (const TRownowagaSlupa& r : p.sciezka_mo) {
                if (r.istnieje && r.gamma > 0) {
                    droga.lineTo(w.punkt(mo->zwrot * r.M_srodek, r.N));
                }
            }
            malarz.setPen(sciezka);
            malarz.drawPath(droga);
        }
        // The design points, labelled with their abbreviations.
        struct TPunkt {
            TMetodaWykresu m;
            double M;
            double N;
            QColor kolor;
        };
        std::vector<TPunkt> punkty;
        // Outcomes I, MNS and MNK in fixed colours; wytezenie picks each one's record, and only
        // present ones are drawn, all at the check's NEd.
        const struct {
            TWynikNosnosci w;
            QColor kolor;
        } wyniki[] = {{TWynikNosnosci::I, QColor(0x55, 0x55, 0x55)},
                      {TWynikNosnosci::MNS, QColor(0xc0, 0x39, 0x2b)},
                      {TWynikNosnosci::MNK, QColor(0xd3, 0x84, 0x00)}};
        for (const auto& pk : wyniki) {
            const TWytezenie& wy = wytezenie(s, pk.w);
            if (wy.obecne) {
                punkty.push_back(
                    {metoda_wykresu(pk.w), wy.MEd, s.NEd, pk.kolor});
            }
        }
        // The general method's point uses its own NEd and the sign mo->zwrot, not the check's NEd.
        if (punkt_mo) {
            punkty.push_back(
                {TMetodaWykresu::MO, mo->zwrot * mo->MEd, mo->NEd, fiolet});
        }
        // All labels go to podpisz in one call so it can place them against each other.
        std::vector<TWykresRaportu::TPodpis> podpisy;
        for (const TPunkt& pk : punkty) {
            w.krzyzyk(pk.M, pk.N, pk.kolor);
            podpisy.push_back(
                {pk.M, pk.N,
                 QString::fromStdString(std::string(skrot_metody(pk.m, j))),
                 pk.kolor});
        }
        w.podpisz(podpisy);
        // The legend: what each line and mark is, the abbreviations in
        // full.
        using TProbka = TWykresRaportu::TProbka;
        // Legend rows start at y = 424; the lambda increments nr on each call, so rows stack in
        // the order the entries are written.
        const double gora = 424;
        int nr = 0;
        const auto wpis = [&](TProbka probka, const QPen& pioro,
                              const std::string& tekst) {
            w.wpis_legendy(gora, nr++, probka, pioro,
                           QString::fromStdString(tekst));
        };
        const bool pl = j == jezyk_polski;
        wpis(TProbka::linia, niebieski,
             pl ? "krzywa N–M przekroju" : "the section's N–M curve");
        wpis(TProbka::linia, NEd, "N = NEd");
        if (n.ma_MRd) {
            wpis(TProbka::kropka, QPen(zielony),
                 pl ? "MRd przy NEd" : "MRd at NEd");
        }
        for (const TPunkt& pk : punkty) {
            std::string tekst = nazwa_metody_wykresu(pk.m, j);
            if (pk.m != TMetodaWykresu::I) {
                tekst = std::string(skrot_metody(pk.m, j)) + " – " + tekst;
            }
            if (pk.m == TMetodaWykresu::MO) {
                tekst += ", γu = " + liczba(mo->gamma_u);
            }
            wpis(TProbka::krzyzyk, QPen(pk.kolor, 2), tekst);
        }
        // The path gets a legend row only when it was drawn.
        if (ma_sciezke) {
            wpis(TProbka::linia, sciezka, nazwa_sciezki(j));
        }
    }
    return obraz;
}

// Returns an empty string when the run has no resistance; otherwise: heading, description, an
// optional note on a skew section, the diagram, the steps table and, if any, the check's message.
QString html_nosnosci(const TPrzebieg& p, const QString& obraz,
                      const QString& naglowek, TOsZginania os)
{
    if (!p.ma_nosnosc) {
        return {};
    }
    const TJezyk j = p.jezyk;
    const bool pl = j == jezyk_polski;
    const TSprawdzenieNosnosci& s = p.nosnosc;
    const TNosnosc& n = s.nosnosc;
    // The axis changes only wording: side labels from strona, the other moment's name in inny, and
    // which e0 step is shown.
    const bool y = os == TOsZginania::y;
    // The sides a positive and a negative moment compress.
    const auto strona = [&](bool gora) {
        return y ? std::string(gora ? " (X > 0)" : " (X < 0)") : std::string();
    };
    QString html = naglowek;
    html += znaczniki(
        y ? (pl ? "Zginanie względem osi pionowej X = 0 (przekrój obrócony o "
                  "ćwierć obrotu: wysokość w, góra to strona X > 0), "
                : "Bending about the vertical axis X = 0 (the section turned "
                  "a quarter: depth w, its top the side X > 0), ")
          : (pl ? "Zginanie względem osi poziomej przez środek ciężkości "
                  "przekroju betonu (e_c), "
                : "Bending about the horizontal axis through the concrete "
                  "centroid (e_c), "));
    html += html_tekstu(
        pl ? "ściskanie dodatnie; beton: parabola-prostokąt "
             "(3.17), (3.18), αcc = 1; stal: wykres dwuliniowy z poziomą "
             "gałęzią górną, εud = 45 ‰; odkształcenia graniczne wg rys. 6.1."
           : "compression positive; concrete: parabola-rectangle "
             "(3.17), (3.18), αcc = 1; steel: bilinear with a horizontal top "
             "branch, εud = 45 ‰; ultimate strains as in Figure 6.1.");
    // The other moment, zero by the planes of a section that is not its
    // own mirror image.
    const char* inny = y ? "M_x" : "M_y";
    // A section that is not its own mirror image has its strain planes turned so that the other
    // moment is zero; the note says so before the steps.
    if (n.skosna) {
        html += znaczniki(
            y ? (pl ? " Przekrój nie jest swoim odbiciem względem osi "
                      "poziomej: płaszczyzna o osi obojętnej równoległej do "
                      "osi zginania dałaby też moment M_x. Płaszczyzny poniżej "
                      "są płaszczyznami zginania ukośnego (rozdział "
                      "„Zginanie dwukierunkowe”), z osią obojętną obróconą "
                      "tak, by M_x = 0; N_Rd,min i N_Rd,max to skrajne N "
                      "takich płaszczyzn."
                    : " The section is not its own mirror image about the "
                      "horizontal axis: a plane whose neutral axis is parallel "
                      "to the axis of bending would also carry a moment M_x. "
                      "The planes below are those of biaxial bending (chapter "
                      "\"Biaxial bending\"), their neutral axis turned so that "
                      "M_x = 0; N_Rd,min and N_Rd,max are the extreme N of "
                      "such "
                      "planes.")
              : (pl ? " Przekrój nie jest swoim odbiciem względem osi "
                      "pionowej X = 0: płaszczyzna o poziomej osi obojętnej "
                      "dałaby też moment M_y. Płaszczyzny poniżej są "
                      "płaszczyznami zginania ukośnego, z osią obojętną "
                      "obróconą tak, by M_y = 0; N_Rd,min i N_Rd,max to "
                      "skrajne N takich płaszczyzn."
                    : " The section is not its own mirror image about the "
                      "vertical axis X = 0: a plane with a horizontal neutral "
                      "axis would also carry a moment M_y. The planes below "
                      "are those of biaxial bending, their neutral axis turned "
                      "so that M_y = 0; N_Rd,min and N_Rd,max are the extreme "
                      "N of such planes."));
    }
    // The image is shown only when there is a curve; the 640-pixel image is scaled to 480 wide,
    // and its source is HTML-escaped.
    if (!p.krzywa.empty()) {
        html += QStringLiteral("<p><img src=\"") + obraz.toHtmlEscaped() +
                QStringLiteral("\" width=\"480\"></p>");
    }
    html += poczatek_tabeli_krokow(j, 12, 18);
    // The materials group needs the concrete parameters; εyd and εud rows need the axial range as
    // well.
    if (n.ma_parametry) {
        const TParametryBetonu& b = n.beton;
        html += wiersz_grupy(pl ? "Materiały" : "Materials");
        html += wiersz_kroku(kn::fcd, rownanie(kn::fcd),
                             z_jednostka(liczba(b.fcd), "MPa"));
        // When the formula's εc2 equals the value used, the plain step is shown; otherwise the
        // limited step is, with the formula's value substituted and the value used as result.
        const TKrokWzoru eps_c2 = b.eps_c2_wzor == b.eps_c2
                                      ? kn::eps_c2(j)
                                      : kn::eps_c2_ograniczone(j);
        html += wiersz_kroku(eps_c2, rownanie(eps_c2, {liczba(b.eps_c2_wzor)}),
                             promile(b.eps_c2));
        const TKrokWzoru eps_cu2 = kn::eps_cu2(j);
        html += wiersz_kroku(eps_cu2, rownanie(eps_cu2), promile(b.eps_cu2));
        const TKrokWzoru wykladnik = kn::n(j);
        html += wiersz_kroku(wykladnik, rownanie(wykladnik), liczba(b.n));
        if (n.ma_zakres) {
            html += wiersz_kroku(kn::eps_yd, rownanie(kn::eps_yd),
                                 promile(n.eps_yd));
            html += wiersz_kroku(kn::eps_ud, rownanie(kn::eps_ud),
                                 promile(n.eps_ud));
        }
    }
    // The axial range of a skew section uses the skew steps with the other moment's name;
    // otherwise NRd,max's equation is filled with Nmax_gora and Nmax_dol to two places.
    if (n.ma_zakres && n.skosna) {
        html +=
            wiersz_grupy(pl ? "Zakres sił podłużnych" : "Range of axial force");
        for (const auto& [krok, N] :
             {std::pair{kn::NRd_min_skosne(j), n.NRd_min},
              std::pair{kn::NRd_max_skosne(j), n.NRd_max}}) {
            html += wiersz_kroku(krok, rownanie(krok, {inny}), sila(N));
        }
    } else if (n.ma_zakres) {
        html +=
            wiersz_grupy(pl ? "Zakres sił podłużnych" : "Range of axial force");
        html +=
            wiersz_kroku(kn::NRd_min, rownanie(kn::NRd_min), sila(n.NRd_min));
        const TKrokWzoru NRd_max = kn::NRd_max(j);
        html += wiersz_kroku(NRd_max,
                             rownanie(NRd_max, {dwa_miejsca(n.Nmax_gora),
                                                dwa_miejsca(n.Nmax_dol)}),
                             sila(n.NRd_max));
    }
    if (n.ma_MRd) {
        // One group per sense: the top-compressing plane, then the bottom-compressing one, each
        // headed by its side label about y.
        for (const TKierunek k : {TKierunek::gora, TKierunek::dol}) {
            const bool g = k == TKierunek::gora;
            const TStanPlaszczyzny& st = g ? n.przy_NEd_gora : n.przy_NEd_dol;
            if (st.skosna) {
                html += wiersz_grupy(
                    std::string(pl ? "Płaszczyzna przy N_Ed z "
                                   : "Strain plane at N_Ed with ") +
                    inny +
                    (pl ? (g ? " = 0, moment ściskający górę"
                             : " = 0, moment ściskający dół")
                        : (g ? " = 0, moment compressing the top"
                             : " = 0, moment compressing the bottom")) +
                    strona(g));
            } else {
                html += wiersz_grupy(
                    (pl ? (g ? "Płaszczyzna przy N_Ed, ściskana góra"
                             : "Płaszczyzna przy N_Ed, ściskany dół")
                        : (g ? "Strain plane at N_Ed, top compressed"
                             : "Strain plane at N_Ed, bottom compressed")) +
                    strona(g));
            }
            // The region is a single character shown as both the expression and the value.
            html += wiersz_kroku(kn::obszar(j), std::string(1, st.obszar),
                                 std::string(1, st.obszar));
            // When the neutral axis depth is not finite, "∞" stands in its place.
            const std::string x_wartosc = st.x_skonczone
                                              ? z_jednostka(liczba(st.x), "m")
                                              : std::string("∞");
            // A skew plane is described by the neutral axis angle, its depth and the extreme-fibre
            // strains; a plain one by x and the top and bottom strains with their side labels.
            if (st.skosna) {
                const TKrokWzoru kat = kn::kat_n(j);
                html += wiersz_kroku(kat, rownanie(kat, {inny}),
                                     liczba(st.kat_n) + "°");
                const TKrokWzoru x = kn::x_n(j);
                html += wiersz_kroku(x, x.wyrazenie, x_wartosc);
                for (const auto& [opis, eps] :
                     {std::pair{kn::eps_t(j), st.eps_t},
                      std::pair{kn::eps_b(j), st.eps_b}}) {
                    html += wiersz_kroku(opis, opis.wyrazenie, promile(eps));
                }
            } else {
                const TKrokWzoru x = kn::x(j);
                html += wiersz_kroku(x, x.wyrazenie, x_wartosc);
                for (const auto& [opis, eps, gora] :
                     {std::tuple{kn::eps_gora(j), st.eps_gora, true},
                      std::tuple{kn::eps_dol(j), st.eps_dol, false}}) {
                    html += wiersz_kroku(
                        opis, std::string(opis.wyrazenie) + strona(gora),
                        promile(eps));
                }
            }
            for (const auto& [opis, F] :
                 {std::pair{kn::Fc(j), st.Fc}, std::pair{kn::Fs(j), st.Fs}}) {
                html += wiersz_kroku(opis, opis.wyrazenie, sila(F));
            }
            html += wiersz_kroku(kn::N, rownanie(kn::N), sila(st.N));
            // MRd,dol is printed as −(Mc + Ms) while its result is n.MRd_dol, the value drawn at
            // −MRd_dol on the diagram.
            html +=
                g ? wiersz_kroku(
                        kn::MRd_gora,
                        rownanie_z_liczbami(kn::MRd_gora,
                                            obl(st.Mc) + " + " + obl(st.Ms)),
                        moment(n.MRd_gora))
                  : wiersz_kroku(kn::MRd_dol,
                                 rownanie_z_liczbami(kn::MRd_dol,
                                                     "−(" + obl(st.Mc) + " + " +
                                                         obl(st.Ms) + ")"),
                                 moment(n.MRd_dol));
            // Only skew planes carry the other moment; below 0.005 in magnitude it is printed as 0
            // (0.003 → 0, 0.01 stays).
            if (st.skosna) {
                // Zero to the solver's accuracy: shown as the zero it is.
                const TKrokWzoru M = y ? kn::M_x(j) : kn::M_y(j);
                html += wiersz_kroku(
                    M, M.wyrazenie,
                    moment(std::fabs(st.M_inny) < 0.005 ? 0.0 : st.M_inny));
            }
        }
    }
    html += wiersz_grupy(pl ? "Sprawdzenie" : "Check");
    // e0 has its own step per axis.
    const TKrokWzoru& e0 = y ? kn::e0_y : kn::e0;
    html += wiersz_kroku(e0, rownanie(e0), z_jednostka(liczba(s.e0), "m"));
    for (const TWynikNosnosci r :
         {TWynikNosnosci::I, TWynikNosnosci::MNS, TWynikNosnosci::MNK}) {
        const TWytezenie& w = wytezenie(s, r);
        if (!w.obecne) {
            continue;
        }
        const TKrokWzoru& MEd =
            r != TWynikNosnosci::I && p.usztywniony ? kn::MEd_z_MEde : kn::MEd;
        html += wiersz_kroku(
            MEd, nazwa_wyniku(r, j) + ": " + std::string(MEd.wyrazenie),
            moment(w.MEd));
        // η divides MEd by the smaller MRd of the two senses: MEd = 120, MRd top 200 and bottom
        // 150 give 120 / 150 = 0.80.
        if (w.ma_eta) {
            html += wiersz_kroku(
                kn::eta,
                rownanie_z_liczbami(
                    kn::eta,
                    obl(w.MEd) + " / " + obl(std::min(n.MRd_gora, n.MRd_dol))),
                werdykt_eta(w.eta, j));
        }
    }
    html += QStringLiteral("</table>");
    // The check's message follows the table in bold.
    if (!s.komunikat.empty()) {
        html += QStringLiteral("<p><b>") + html_tekstu(s.komunikat) +
                QStringLiteral("</b></p>");
    }
    return html;
}

}  // namespace kolvan
