#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QRectF>
#include <QString>
#include <vector>

#include "wykresy/podzialka.h"

namespace kolvan {

// A chart of the report painted on a white picture: the plot area framed,
// both axes in round steps (podzialka) with a light grid, every tick
// labelled with the decimal comma, the axes' titles; values mapped into
// the plot area; point labels set apart (rozmiesc_etykiety), and a legend
// in rows of two under the chart. Shared by the N–M diagram and the
// moment–curvature curve.
class TWykresRaportu {
public:
    // Paints the frame, grid, ticks and titles on `obraz` (filled white),
    // the plot area `pole` covering the ranges of the two axes; the
    // vertical axis' title stands in the top 20 pixels, above its ticks.
    TWykresRaportu(QImage& obraz, const QRectF& pole, const TPodzialka& x,
                   const QString& tytul_x, const TPodzialka& y,
                   const QString& tytul_y);

    // The point of the values (x across, y upward).
    QPointF punkt(double x, double y) const;
    QPainter& malarz() { return malarz_; }
    const TPodzialka& x() const { return x_; }
    const TPodzialka& y() const { return y_; }

    // A cross at the point of the values, in the colour.
    void krzyzyk(double x, double y, const QColor& kolor);

    // Labels of points, each in its point's colour, above and to the right
    // of it, none over another.
    struct TPodpis {
        double x;
        double y;
        QString tekst;
        QColor kolor;
    };
    void podpisz(const std::vector<TPodpis>& podpisy);

    // An entry of the legend: a sample of the pen's line, or a cross in
    // the pen's colour, and the text; in rows of two from `gora` down.
    enum class TProbka { linia, krzyzyk, kropka };
    void wpis_legendy(double gora, int numer, TProbka probka, const QPen& pioro,
                      const QString& tekst);

private:
    QImage& obraz_;
    QRectF pole_;
    TPodzialka x_;
    TPodzialka y_;
    QPainter malarz_;
};

}  // namespace kolvan
