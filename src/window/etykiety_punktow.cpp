/*
 * Places bold, coloured text labels beside chart points and keeps them there. Each label is a
 * child text item of the chart, stored with its series and its point in the series' values. Every
 * addition and every plot-area change maps all the points to chart pixels and passes each point's
 * position and text size to rozmiesc_etykiety. That call returns one box per label, in the same
 * order, and the labels are moved to those boxes.
 */
#include "window/etykiety_punktow.h"

#include <QAbstractSeries>
#include <QChart>
#include <QFont>
#include <QGraphicsSimpleTextItem>

#include "wykresy/etykiety.h"

namespace kolvan {

namespace {

// Pixels between a point and its label.
constexpr double odstep = 5;

}  // namespace

TEtykietyPunktow::TEtykietyPunktow(QChart* wykres)
    : QObject(wykres), wykres_(wykres)
{
    // Pixel positions depend on the plot area, so any resize or move of it must lay the labels out
    // again.
    connect(wykres, &QChart::plotAreaChanged, this, [this] { rozmiesc(); });
}

void TEtykietyPunktow::dodaj(QAbstractSeries* seria, QPointF punkt,
                             const QString& tekst, const QColor& kolor)
{
    auto* napis = new QGraphicsSimpleTextItem(tekst, wykres_);
    QFont czcionka = napis->font();
    czcionka.setBold(true);
    napis->setFont(czcionka);
    napis->setBrush(kolor);
    napis->setZValue(100);  // above the series
    // The whole set is laid out again, not just the new label, because where a label goes depends
    // on the labels before it.
    etykiety_.push_back({seria, punkt, napis});
    rozmiesc();
}

QStringList TEtykietyPunktow::teksty() const
{
    QStringList t;
    for (const TEtykieta& e : etykiety_) {
        t << e.napis->text();
    }
    return t;
}

QList<QRectF> TEtykietyPunktow::prostokaty() const
{
    QList<QRectF> r;
    for (const TEtykieta& e : etykiety_) {
        // boundingRect is in the item's own coordinates; mapping it to the parent gives the box in
        // chart coordinates.
        r << e.napis->mapRectToParent(e.napis->boundingRect());
    }
    return r;
}

void TEtykietyPunktow::rozmiesc()
{
    std::vector<TEtykietaPunktu> punkty;
    punkty.reserve(etykiety_.size());
    for (const TEtykieta& e : etykiety_) {
        const QPointF p = wykres_->mapToPosition(e.punkt, e.seria);
        const QRectF r = e.napis->boundingRect();
        punkty.push_back({p.x(), p.y(), r.width(), r.height()});
    }
    const std::vector<TProstokat> miejsca = rozmiesc_etykiety(punkty, odstep);
    // miejsca is indexed like etykiety_: the layout must return exactly one box per point, in the
    // order given.
    for (std::size_t i = 0; i < etykiety_.size(); ++i) {
        etykiety_[i].napis->setPos(miejsca[i].x, miejsca[i].y);
    }
}

}  // namespace kolvan
