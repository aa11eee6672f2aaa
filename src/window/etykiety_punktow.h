#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <vector>

class QAbstractSeries;
class QChart;
class QGraphicsSimpleTextItem;

namespace kolvan {

// The labels of a chart's points ("MNS", "MNK", "MO"), as text items on
// the chart in each point's colour, each above and to the right of its
// point and moved up past the labels before it that it would cover
// (rozmiesc_etykiety), again whenever the plot area changes. Qt Charts'
// own point labels stand centred above each point whatever is there, so
// two points close together print their labels over each other. Belongs
// to the chart (a child object), and goes with it.
class TEtykietyPunktow : public QObject {
public:
    explicit TEtykietyPunktow(QChart* wykres);

    // A label for the point `punkt` (in the series' values) of `seria`,
    // already on the chart.
    void dodaj(QAbstractSeries* seria, QPointF punkt, const QString& tekst,
               const QColor& kolor);

    // The labels' texts and their boxes on the chart, in order.
    QStringList teksty() const;
    QList<QRectF> prostokaty() const;

private:
    void rozmiesc();

    struct TEtykieta {
        QAbstractSeries* seria;
        QPointF punkt;
        QGraphicsSimpleTextItem* napis;
    };
    QChart* wykres_;
    std::vector<TEtykieta> etykiety_;
};

}  // namespace kolvan
