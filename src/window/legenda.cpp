/*
 * Builds a chart legend as a grid of widgets: each added series becomes a sample picture followed
 * by its name, in a fixed number of legend columns filled left to right, row by row. The labels
 * are named with their number in order of adding, and wpisy finds the names back by that number,
 * so they come in the same order. After wyczysc, which deletes every widget and resets the count,
 * dodaj starts again at the top-left cell.
 */
#include "window/legenda.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineSeries>
#include <QPainter>
#include <QPixmap>
#include <QScatterSeries>

namespace kolvan {

namespace {

// The sample of a series: its line across, or its marker in the middle.
QPixmap probka(const QAbstractSeries& seria)
{
    QPixmap obraz(30, 14);
    obraz.fill(Qt::transparent);
    QPainter malarz(&obraz);
    malarz.setRenderHint(QPainter::Antialiasing);
    // The scatter test must come first: QScatterSeries derives from QXYSeries, so this order gives
    // points a marker instead of a line.
    if (const auto* punkty = qobject_cast<const QScatterSeries*>(&seria)) {
        malarz.setPen(Qt::NoPen);
        malarz.setBrush(punkty->color());
        // The 10×10 marker sits centred in the 30×14 sample, x from 10 to 20, y from 2 to 12; any
        // shape but a rectangle is drawn as a circle.
        const QRectF znak(10, 2, 10, 10);
        if (punkty->markerShape() == QScatterSeries::MarkerShapeRectangle) {
            malarz.drawRect(znak);
        } else {
            malarz.drawEllipse(znak);
        }
    } else if (const auto* linia = qobject_cast<const QXYSeries*>(&seria)) {
        malarz.setPen(linia->pen());
        malarz.drawLine(QPointF(1, 7), QPointF(29, 7));
    }
    return obraz;
}

}  // namespace

TLegenda::TLegenda(int kolumny, QWidget* rodzic)
    : QWidget(rodzic), kolumny_(kolumny), siatka_(new QGridLayout(this))
{
    siatka_->setContentsMargins(8, 0, 8, 4);
    siatka_->setHorizontalSpacing(12);
    siatka_->setVerticalSpacing(2);
}

void TLegenda::wyczysc()
{
    while (QLayoutItem* pozycja = siatka_->takeAt(0)) {
        // takeAt only detaches the item, so the widget is deleted as well.
        delete pozycja->widget();
        delete pozycja;
    }
    liczba_ = 0;
}

void TLegenda::dodaj(const QAbstractSeries& seria, const QString& podpowiedz)
{
    // Each legend column takes two grid columns, sample then name: with kolumny_ = 3 the fifth
    // entry (liczba_ = 4) goes to row 1, grid columns 2 and 3.
    const int wiersz = liczba_ / kolumny_;
    const int kolumna = 2 * (liczba_ % kolumny_);
    const QString numer = QString::number(liczba_);
    auto* znak = new QLabel(this);
    znak->setObjectName(QStringLiteral("lbl_LegendaZnak_") + numer);
    znak->setPixmap(probka(seria));
    znak->setToolTip(podpowiedz);
    auto* nazwa = new QLabel(seria.name(), this);
    nazwa->setObjectName(QStringLiteral("lbl_Legenda_") + numer);
    nazwa->setTextFormat(Qt::PlainText);
    nazwa->setToolTip(podpowiedz);
    siatka_->addWidget(znak, wiersz, kolumna);
    siatka_->addWidget(nazwa, wiersz, kolumna + 1);
    // A gap before the next column's samples.
    siatka_->setColumnStretch(kolumna + 1, 1);
    ++liczba_;
}

QStringList TLegenda::wpisy() const
{
    QStringList w;
    for (int i = 0; i < liczba_; ++i) {
        // A number whose label is not found is skipped.
        if (const auto* nazwa = findChild<const QLabel*>(
                QStringLiteral("lbl_Legenda_") + QString::number(i))) {
            w << nazwa->text();
        }
    }
    return w;
}

}  // namespace kolvan
