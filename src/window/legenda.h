#pragma once

#include <QStringList>
#include <QWidget>

class QAbstractSeries;
class QGridLayout;

namespace kolvan {

// A chart's legend as widgets under the chart, in rows of `kolumny`
// entries: a sample of each series' line or marker and its name in full.
// A label is never cut: its width is its text's, so the legend, and the
// dialog it sits in, cannot be made narrower than its longest row. The
// tooltip of an entry gives its details. (Qt Charts' own legend puts every
// entry in one row and cuts names to fit; the charts here hide it.)
class TLegenda : public QWidget {
public:
    TLegenda(int kolumny, QWidget* rodzic);

    void wyczysc();
    // An entry for the series, drawn with its pen (a line) or its marker
    // (a scatter), named by its name.
    void dodaj(const QAbstractSeries& seria, const QString& podpowiedz);

    // The entries' names in order.
    QStringList wpisy() const;

private:
    int kolumny_;
    int liczba_ = 0;
    QGridLayout* siatka_;
};

}  // namespace kolvan
