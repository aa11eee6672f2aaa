/*
 * Draws a report chart onto a given QImage. The constructor clears the image, begins a QPainter on
 * it, and draws the grid, tick labels, frame and axis titles. krzyzyk, podpisz and wpis_legendy
 * then draw through the same painter. punkt maps data values to pixels inside the plot rectangle,
 * with y increasing upward. Point labels are laid out by rozmiesc_etykiety, and legend entries
 * fill two columns.
 */
#include "raport/wykres_raportu.h"

#include <QFontMetricsF>

#include "raport/liczby.h"
#include "wykresy/etykiety.h"

namespace kolvan {

namespace {

QString napis_kreski(double x, int miejsca)
{
    return QString::fromStdString(stale_miejsca(x, miejsca));
}

}  // namespace

TWykresRaportu::TWykresRaportu(QImage& obraz, const QRectF& pole,
                               const TPodzialka& x, const QString& tytul_x,
                               const TPodzialka& y, const QString& tytul_y)
    : obraz_(obraz), pole_(pole), x_(x), y_(y)
{
    obraz_.fill(Qt::white);
    malarz_.begin(&obraz_);
    malarz_.setRenderHint(QPainter::Antialiasing);
    QFont czcionka(QStringLiteral("DejaVu Sans"));
    czcionka.setPixelSize(11);
    malarz_.setFont(czcionka);
    // The grid, and a label at each tick.
    const QPen siatka(QColor(0xe2, 0xe2, 0xe2), 1);
    const QPen tekst(QColor(0x40, 0x40, 0x40), 1);
    for (int i = 0; i < x_.kreski; ++i) {
        const double v = x_.kreska(i);
        const QPointF d = punkt(v, y_.poczatek());
        // A tick whose value is exactly 0 is drawn in a darker grey, as the axis line.
        malarz_.setPen(v == 0 ? QPen(QColor(0x90, 0x90, 0x90), 1) : siatka);
        malarz_.drawLine(d, punkt(v, y_.koniec()));
        malarz_.setPen(tekst);
        // Each x label is centred in an 80 px box starting 3 px below the plot's bottom edge.
        malarz_.drawText(QRectF(d.x() - 40, d.y() + 3, 80, 14),
                         Qt::AlignHCenter, napis_kreski(v, x_.miejsca));
    }
    for (int i = 0; i < y_.kreski; ++i) {
        const double v = y_.kreska(i);
        const QPointF l = punkt(x_.poczatek(), v);
        malarz_.setPen(v == 0 ? QPen(QColor(0x90, 0x90, 0x90), 1) : siatka);
        malarz_.drawLine(l, punkt(x_.koniec(), v));
        malarz_.setPen(tekst);
        // Each y label is right-aligned in a 60 px box that ends 4 px left of the plot.
        malarz_.drawText(QRectF(l.x() - 64, l.y() - 7, 60, 14), Qt::AlignRight,
                         napis_kreski(v, y_.miejsca));
    }
    malarz_.setPen(QPen(QColor(0x60, 0x60, 0x60), 1));
    malarz_.drawRect(pole_);
    malarz_.drawText(
        QRectF(pole_.left(), pole_.bottom() + 18, pole_.width(), 16),
        Qt::AlignHCenter, tytul_x);
    // The y title sits at the top left, as wide as the left margin.
    malarz_.drawText(QRectF(4, 2, pole_.left(), 16), Qt::AlignLeft, tytul_y);
}

QPointF TWykresRaportu::punkt(double x, double y) const
{
    // This is a linear map that needs each scale's end to differ from its start. For example, with
    // x from 0 to 10, a left edge of 50 and a width of 200, x = 5 lands at 150. The y term is
    // subtracted from the bottom edge, so larger values are drawn higher.
    return {pole_.left() + (x - x_.poczatek()) / (x_.koniec() - x_.poczatek()) *
                               pole_.width(),
            pole_.bottom() - (y - y_.poczatek()) /
                                 (y_.koniec() - y_.poczatek()) *
                                 pole_.height()};
}

void TWykresRaportu::krzyzyk(double x, double y, const QColor& kolor)
{
    const QPointF q = punkt(x, y);
    malarz_.setPen(QPen(kolor, 2));
    malarz_.drawLine(q + QPointF(-5, -5), q + QPointF(5, 5));
    malarz_.drawLine(q + QPointF(-5, 5), q + QPointF(5, -5));
}

void TWykresRaportu::podpisz(const std::vector<TPodpis>& podpisy)
{
    QFont pogrubiona = malarz_.font();
    pogrubiona.setBold(true);
    // Sizes are measured in the bold font because the labels are drawn in bold.
    const QFontMetricsF miara(pogrubiona);
    std::vector<TEtykietaPunktu> punkty;
    for (const TPodpis& p : podpisy) {
        const QPointF q = punkt(p.x, p.y);
        punkty.push_back(
            {q.x(), q.y(), miara.horizontalAdvance(p.tekst), miara.height()});
    }
    // The result holds one rectangle per point, in the order of podpisy, and is indexed by i
    // below.
    const std::vector<TProstokat> miejsca = rozmiesc_etykiety(punkty, 5);
    // save and restore return the painter to its normal font for later drawing.
    malarz_.save();
    malarz_.setFont(pogrubiona);
    for (std::size_t i = 0; i < podpisy.size(); ++i) {
        const TProstokat& r = miejsca[i];
        malarz_.setPen(podpisy[i].kolor);
        malarz_.drawText(QRectF(r.x, r.y, r.szerokosc, r.wysokosc),
                         Qt::AlignLeft | Qt::AlignVCenter, podpisy[i].tekst);
    }
    malarz_.restore();
}

void TWykresRaportu::wpis_legendy(double gora, int numer, TProbka probka,
                                  const QPen& pioro, const QString& tekst)
{
    // Two columns, each half of the image width after a 20 px margin. Even numbers go left and odd
    // numbers go right, with 16 px per row. For example, numer 3 is in row 1, in the right column,
    // at gora + 16.
    const double szerokosc = (obraz_.width() - 20) / 2.0;
    const int wiersz = numer / 2;
    const QPointF lewy(10 + (numer % 2) * szerokosc, gora + 16.0 * wiersz);
    const QPointF srodek = lewy + QPointF(14, 8);
    malarz_.setPen(pioro);
    switch (probka) {
        case TProbka::linia:
            malarz_.drawLine(lewy + QPointF(0, 8), lewy + QPointF(28, 8));
            break;
        case TProbka::krzyzyk:
            malarz_.drawLine(srodek + QPointF(-5, -5), srodek + QPointF(5, 5));
            malarz_.drawLine(srodek + QPointF(-5, 5), srodek + QPointF(5, -5));
            break;
        case TProbka::kropka:
            // save and restore keep the brush and pen used by later drawing.
            malarz_.save();
            malarz_.setBrush(pioro.color());
            malarz_.setPen(Qt::NoPen);
            malarz_.drawEllipse(srodek, 4, 4);
            malarz_.restore();
            break;
    }
    malarz_.setPen(QColor(0x20, 0x20, 0x20));
    // The text starts 36 px right of the entry's left edge, clear of the 28 px sample.
    malarz_.drawText(QRectF(lewy.x() + 36, lewy.y(), szerokosc - 40, 16),
                     Qt::AlignLeft | Qt::AlignVCenter, tekst);
}

}  // namespace kolvan
