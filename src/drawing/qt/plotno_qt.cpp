#include "drawing/qt/plotno_qt.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QRect>
#include <QString>
#include <algorithm>
#include <cstdlib>

namespace kolvan {

namespace {

QColor kolor_qt(TKolor k)
{
    return QColor(k.r, k.g, k.b);
}

// The half-open box between two opposite corners given in any order.
QRect pudelko(std::int32_t x1, std::int32_t y1, std::int32_t x2,
              std::int32_t y2)
{
    return QRect(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1),
                 std::abs(y2 - y1));
}

}  // namespace

void TPlotnoQt::wypelnij_prostokat(std::int32_t x1, std::int32_t y1,
                                   std::int32_t x2, std::int32_t y2)
{
    if (!pedzel_wypelnia_) {
        return;
    }
    QPainter malarz(&obraz_);
    malarz.fillRect(pudelko(x1, y1, x2, y2), pedzel_);
}

void TPlotnoQt::ustaw_pioro(TKolor kolor)
{
    pioro_ = kolor_qt(kolor);
}

void TPlotnoQt::ustaw_pedzel(TKolor kolor)
{
    pedzel_ = kolor_qt(kolor);
    pedzel_wypelnia_ = true;
}

void TPlotnoQt::przesun_do(std::int32_t x, std::int32_t y)
{
    pozycja_ = QPoint(x, y);
}

void TPlotnoQt::linia_do(std::int32_t x, std::int32_t y)
{
    QPainter malarz(&obraz_);
    malarz.setRenderHint(QPainter::Antialiasing, false);
    malarz.setPen(QPen(pioro_, 1));
    malarz.drawLine(pozycja_, QPoint(x, y));
    pozycja_ = QPoint(x, y);
}

void TPlotnoQt::tekst(std::int32_t x, std::int32_t y, const std::string& napis)
{
    QPainter malarz(&obraz_);
    malarz.setRenderHint(QPainter::TextAntialiasing, false);
    malarz.setPen(pioro_);
    // A clear brush leaves the text's background as it was.
    if (pedzel_wypelnia_) {
        malarz.setBackgroundMode(Qt::OpaqueMode);
        malarz.setBackground(pedzel_);
    }
    const QString tekst_qt = QString::fromStdString(napis);
    malarz.drawText(QPoint(x, y + malarz.fontMetrics().ascent()), tekst_qt);
}

void TPlotnoQt::elipsa(std::int32_t x1, std::int32_t y1, std::int32_t x2,
                       std::int32_t y2)
{
    QPainter malarz(&obraz_);
    malarz.setRenderHint(QPainter::Antialiasing, false);
    malarz.setPen(QPen(pioro_, 1));
    if (pedzel_wypelnia_) {
        malarz.setBrush(pedzel_);
    } else {
        malarz.setBrush(Qt::NoBrush);
    }
    // An outlined QRect covers one pixel more to the right and below than
    // its size; shrinking it keeps the ellipse inside the half-open box.
    const QRect box = pudelko(x1, y1, x2, y2);
    malarz.drawEllipse(box.adjusted(0, 0, -1, -1));
}

}  // namespace kolvan
