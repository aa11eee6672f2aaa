#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>

#include "drawing/plotno.h"

namespace kolvan {

// The canvas on the window's image: forwards each call to a QPainter on the
// image, aliased, with a one-pixel pen. The image is owned by the caller
// and must outlive the canvas; its size is read at each use.
//
// Boxes follow the convention of the canvas interface: the box with corners
// (x1, y1) and (x2, y2) covers the columns from the smaller x up to, not
// including, the larger, and likewise the rows.
class TPlotnoQt : public TPlotno {
public:
    explicit TPlotnoQt(QImage& obraz) : obraz_(obraz) {}

    std::int32_t szerokosc() const override { return obraz_.width(); }
    std::int32_t wysokosc() const override { return obraz_.height(); }
    void wypelnij_prostokat(std::int32_t x1, std::int32_t y1, std::int32_t x2,
                            std::int32_t y2) override;
    void ustaw_pioro(TKolor kolor) override;
    void ustaw_pedzel(TKolor kolor) override;
    void wyczysc_pedzel() override { pedzel_wypelnia_ = false; }
    void przesun_do(std::int32_t x, std::int32_t y) override;
    void linia_do(std::int32_t x, std::int32_t y) override;
    void tekst(std::int32_t x, std::int32_t y,
               const std::string& napis) override;
    void elipsa(std::int32_t x1, std::int32_t y1, std::int32_t x2,
                std::int32_t y2) override;

private:
    QImage& obraz_;
    QColor pioro_ = Qt::black;
    QColor pedzel_ = Qt::white;
    bool pedzel_wypelnia_ = true;
    QPoint pozycja_;
};

}  // namespace kolvan
