#include "raport/nosnosc.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "nosnosc/napisy.h"
#include "raport/html_krokow.h"
#include "raport/krok_wzoru.h"
#include "raport/teksty_raportu.h"
#include "raport/wyrazenia.h"
#include "raport/znaczniki.h"

namespace kolvan {

namespace kn = krok_nosnosci;

namespace {

constexpr int szerokosc = 640;
constexpr int wysokosc = 440;

std::string promile(double e)
{
    return z_jednostka(liczba(e, 4), "‰");
}

}  // namespace

QImage obraz_krzywej(const TPrzebieg& p)
{
    QImage obraz(szerokosc, wysokosc, QImage::Format_RGB32);
    obraz.fill(Qt::white);
    if (p.krzywa.empty()) {
        return obraz;
    }
    const TSprawdzenieNosnosci& s = p.nosnosc;
    double Mmax = 0, Nmin = 0, Nmax = 0;
    for (const auto& [N, M] : p.krzywa) {
        Mmax = std::max(Mmax, std::fabs(M));
        Nmin = std::min(Nmin, N);
        Nmax = std::max(Nmax, N);
    }
    for (const TWytezenie* w : {&s.I, &s.MNS, &s.MNK}) {
        if (w->obecne) {
            Mmax = std::max(Mmax, w->MEd);
        }
    }
    Nmax = std::max(Nmax, s.NEd);
    Nmin = std::min(Nmin, s.NEd);
    Mmax *= 1.1;
    const double dN = (Nmax - Nmin) * 0.06;
    Nmax += dN;
    Nmin -= dN;
    const QRectF pole(70, 20, szerokosc - 90, wysokosc - 60);
    const auto punkt = [&](double M, double N) {
        return QPointF(
            pole.left() + (M + Mmax) / (2 * Mmax) * pole.width(),
            pole.bottom() - (N - Nmin) / (Nmax - Nmin) * pole.height());
    };
    QPainter malarz(&obraz);
    malarz.setRenderHint(QPainter::Antialiasing);
    QFont czcionka(QStringLiteral("DejaVu Sans"));
    czcionka.setPixelSize(11);
    malarz.setFont(czcionka);
    // Axes through zero, their titles with units.
    malarz.setPen(QPen(QColor(0x60, 0x60, 0x60), 1));
    malarz.drawRect(pole);
    malarz.drawLine(punkt(-Mmax, 0), punkt(Mmax, 0));
    malarz.drawLine(punkt(0, Nmin), punkt(0, Nmax));
    malarz.drawText(QRectF(pole.left(), pole.bottom() + 4, pole.width(), 16),
                    Qt::AlignHCenter, QStringLiteral("M [kNm]"));
    malarz.drawText(QRectF(4, pole.top(), 60, 16), Qt::AlignLeft,
                    QStringLiteral("N [kN]"));
    malarz.drawText(QRectF(pole.left(), pole.bottom() + 4, 80, 16),
                    Qt::AlignLeft, QString::number(-Mmax, 'f', 0));
    malarz.drawText(QRectF(pole.right() - 80, pole.bottom() + 4, 80, 16),
                    Qt::AlignRight, QString::number(Mmax, 'f', 0));
    malarz.drawText(QRectF(2, pole.top() + 16, 64, 16), Qt::AlignRight,
                    QString::number(Nmax, 'f', 0));
    malarz.drawText(QRectF(2, pole.bottom() - 16, 64, 16), Qt::AlignRight,
                    QString::number(Nmin, 'f', 0));
    // NRd,max and NRd,min.
    const TNosnosc& n = s.nosnosc;
    malarz.setPen(QPen(QColor(0x90, 0x90, 0x90), 1, Qt::DashLine));
    for (const auto& [N, nazwa] :
         {std::pair{n.NRd_max, "NRd,max"}, std::pair{n.NRd_min, "NRd,min"}}) {
        malarz.drawLine(punkt(-Mmax, N), punkt(Mmax, N));
        malarz.drawText(punkt(-Mmax, N) + QPointF(4, -3),
                        QString::fromUtf8(nazwa) + QStringLiteral(" = ") +
                            QString::number(N, 'f', 1).replace('.', ','));
    }
    // The curve.
    QPainterPath krzywa;
    krzywa.moveTo(punkt(p.krzywa.front()[1], p.krzywa.front()[0]));
    for (const auto& [N, M] : p.krzywa) {
        krzywa.lineTo(punkt(M, N));
    }
    malarz.setPen(QPen(QColor(0x1f, 0x4e, 0x9a), 2));
    malarz.drawPath(krzywa);
    // N = NEd and MRd of both senses.
    malarz.setPen(QPen(QColor(0x2e, 0x8b, 0x57), 1, Qt::DotLine));
    malarz.drawLine(punkt(-Mmax, s.NEd), punkt(Mmax, s.NEd));
    if (n.ma_MRd) {
        malarz.setBrush(QColor(0x2e, 0x8b, 0x57));
        malarz.setPen(Qt::NoPen);
        malarz.drawEllipse(punkt(n.MRd_gora, s.NEd), 4, 4);
        malarz.drawEllipse(punkt(-n.MRd_dol, s.NEd), 4, 4);
    }
    // The design points, labelled, on the side of M ≥ 0.
    const struct {
        TWynikNosnosci w;
        QColor kolor;
        const char* etykieta;
    } punkty[] = {{TWynikNosnosci::I, QColor(0x55, 0x55, 0x55), "I"},
                  {TWynikNosnosci::MNS, QColor(0xc0, 0x39, 0x2b), "MNS"},
                  {TWynikNosnosci::MNK, QColor(0xd3, 0x84, 0x00), "MNK"}};
    int nr = 0;
    for (const auto& pk : punkty) {
        const TWytezenie& w = wytezenie(s, pk.w);
        if (!w.obecne) {
            continue;
        }
        const QPointF q = punkt(w.MEd, s.NEd);
        malarz.setPen(QPen(pk.kolor, 2));
        malarz.setBrush(Qt::NoBrush);
        malarz.drawLine(q + QPointF(-5, -5), q + QPointF(5, 5));
        malarz.drawLine(q + QPointF(-5, 5), q + QPointF(5, -5));
        malarz.drawText(q + QPointF(7, -6 - 13 * nr),
                        QString::fromLatin1(pk.etykieta));
        ++nr;
    }
    return obraz;
}

QString html_nosnosci(const TPrzebieg& p, const QString& obraz)
{
    if (!p.ma_nosnosc) {
        return {};
    }
    const TJezyk j = p.jezyk;
    const bool pl = j == jezyk_polski;
    const TSprawdzenieNosnosci& s = p.nosnosc;
    const TNosnosc& n = s.nosnosc;
    QString html = naglowek_rozdzialu(std::string("3. ") + tytul_nosnosci(j));
    html += html_tekstu(
        pl ? "Zginanie względem osi poziomej przez środek ciężkości przekroju "
             "betonu (e_c), ściskanie dodatnie; beton: parabola-prostokąt "
             "(3.17), (3.18), αcc = 1; stal: wykres dwuliniowy z poziomą "
             "gałęzią górną, εud = 45 ‰; odkształcenia graniczne wg rys. 6.1."
           : "Bending about the horizontal axis through the concrete centroid "
             "(e_c), compression positive; concrete: parabola-rectangle "
             "(3.17), (3.18), αcc = 1; steel: bilinear with a horizontal top "
             "branch, εud = 45 ‰; ultimate strains as in Figure 6.1.");
    if (!p.krzywa.empty()) {
        html += QStringLiteral("<p><img src=\"") + obraz.toHtmlEscaped() +
                QStringLiteral("\" width=\"480\"></p>");
    }
    html += poczatek_tabeli_krokow(j, 12, 18);
    if (n.ma_parametry) {
        const TParametryBetonu& b = n.beton;
        html += wiersz_grupy(pl ? "Materiały" : "Materials");
        html += wiersz_kroku(kn::fcd, rownanie(kn::fcd),
                             z_jednostka(liczba(b.fcd), "MPa"));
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
    if (n.ma_zakres) {
        html +=
            wiersz_grupy(pl ? "Zakres sił podłużnych" : "Range of axial force");
        html +=
            wiersz_kroku(kn::NRd_min, rownanie(kn::NRd_min), sila(n.NRd_min));
        const TKrokWzoru NRd_max = kn::NRd_max(j);
        html += wiersz_kroku(
            NRd_max,
            rownanie(NRd_max, {liczba(n.Nmax_gora, 5), liczba(n.Nmax_dol, 5)}),
            sila(n.NRd_max));
    }
    if (n.ma_MRd) {
        for (const TKierunek k : {TKierunek::gora, TKierunek::dol}) {
            const bool g = k == TKierunek::gora;
            const TStanPlaszczyzny& st = g ? n.przy_NEd_gora : n.przy_NEd_dol;
            html += wiersz_grupy(
                pl ? (g ? "Płaszczyzna przy N_Ed, ściskana góra"
                        : "Płaszczyzna przy N_Ed, ściskany dół")
                   : (g ? "Strain plane at N_Ed, top compressed"
                        : "Strain plane at N_Ed, bottom compressed"));
            html += wiersz_kroku(kn::obszar(j), std::string(1, st.obszar),
                                 std::string(1, st.obszar));
            const TKrokWzoru x = kn::x(j);
            html += wiersz_kroku(x, x.wyrazenie,
                                 st.x_skonczone ? z_jednostka(liczba(st.x), "m")
                                                : std::string("∞"));
            for (const auto& [opis, eps] :
                 {std::pair{kn::eps_gora(j), st.eps_gora},
                  std::pair{kn::eps_dol(j), st.eps_dol}}) {
                html += wiersz_kroku(opis, opis.wyrazenie, promile(eps));
            }
            for (const auto& [opis, F] :
                 {std::pair{kn::Fc(j), st.Fc}, std::pair{kn::Fs(j), st.Fs}}) {
                html += wiersz_kroku(opis, opis.wyrazenie, sila(F));
            }
            html += wiersz_kroku(kn::N, rownanie(kn::N), sila(st.N));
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
        }
    }
    html += wiersz_grupy(pl ? "Sprawdzenie" : "Check");
    html +=
        wiersz_kroku(kn::e0, rownanie(kn::e0), z_jednostka(liczba(s.e0), "m"));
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
        if (w.ma_eta) {
            html += wiersz_kroku(
                kn::eta,
                rownanie_z_liczbami(
                    kn::eta,
                    obl(w.MEd) + " / " + obl(std::min(n.MRd_gora, n.MRd_dol))),
                liczba(w.eta) +
                    (w.eta <= 1 ? (pl ? " ≤ 1: spełnione" : " ≤ 1: passes")
                                : (pl ? " > 1: niespełnione" : " > 1: fails")));
        }
    }
    html += QStringLiteral("</table>");
    if (!s.komunikat.empty()) {
        html += QStringLiteral("<p><b>") + html_tekstu(s.komunikat) +
                QStringLiteral("</b></p>");
    }
    return html;
}

}  // namespace kolvan
