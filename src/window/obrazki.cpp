/*
 * Draws the window's pictures with QPainter onto new pixmaps: a flag of two horizontal bands, a
 * Union Flag drawn on a 60 by 30 grid and scaled to the requested size, and a logo showing a
 * column section with four bars beside two lines of text. It also builds the application icon from
 * the files in a resource directory. Each drawing function makes its own painter on its own pixmap
 * and returns the pixmap, so the functions share no state.
 */
#include "window/obrazki.h"

#include <QDirIterator>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include "window/czcionki.h"

namespace kolvan {

QPixmap flaga_polska(int w, int h)
{
    // The pixmap is never filled first, because the two bands cover it between them; with an odd
    // height such as h = 15, the white band takes rows 0–6 and the red band takes 8 rows from y =
    // 7, so no row is left out.
    QPixmap obraz(w, h);
    QPainter p(&obraz);
    p.fillRect(0, 0, w, h / 2, Qt::white);
    p.fillRect(0, h / 2, w, h - h / 2, QColor(220, 20, 60));
    return obraz;
}

QPixmap flaga_brytyjska(int w, int h)
{
    // Drawn on the 60 x 30 grid of the Union Flag, then scaled.
    QPixmap obraz(w, h);
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    // From here on every coordinate is in grid units; a size that is not 2:1 stretches the flag.
    p.scale(w / 60.0, h / 30.0);
    const QColor niebieski(1, 33, 105), czerwony(200, 16, 46);
    p.fillRect(QRectF(0, 0, 60, 30), niebieski);

    // The white diagonals are 6 units wide and their ends overhang the corners, so this clip keeps
    // them inside the flag.
    p.setClipRect(QRectF(0, 0, 60, 30));
    p.setPen(QPen(Qt::white, 6));
    p.drawLine(QPointF(0, 0), QPointF(60, 30));
    p.drawLine(QPointF(60, 0), QPointF(0, 30));
    // The red saltire, counterchanged: in each quarter the red strip lies
    // off the middle of the white diagonal, turning like a pinwheel.
    p.setPen(QPen(czerwony, 2));
    // Each red line is clipped to its own quarter and lies one unit off the diagonal through the
    // centre (30, 15); for example, the top-left line runs from (0, 1) to (30, 16), one unit below
    // the diagonal from (0, 0) to (30, 15).
    const struct {
        QRectF cwiartka;
        QLineF linia;
    } ramiona[] = {
        {QRectF(0, 0, 30, 15), QLineF(0, 1, 30, 16)},
        {QRectF(30, 0, 30, 15), QLineF(30, 14, 60, -1)},
        {QRectF(30, 15, 30, 15), QLineF(30, 14, 60, 29)},
        {QRectF(0, 15, 30, 15), QLineF(0, 31, 30, 16)},
    };
    for (const auto& r : ramiona) {
        p.setClipRect(r.cwiartka);
        p.drawLine(r.linia);
    }
    // The quarter clips are undone here so the upright cross spans the whole flag.
    p.setClipRect(QRectF(0, 0, 60, 30));

    // The red cross is painted over the white one and is 4 units narrower, so a white border of 2
    // units shows on each side: white from x = 25 to 35, red from 27 to 33.
    p.fillRect(QRectF(25, 0, 10, 30), Qt::white);
    p.fillRect(QRectF(0, 10, 60, 10), Qt::white);
    p.fillRect(QRectF(27, 0, 6, 30), czerwony);
    p.fillRect(QRectF(0, 12, 60, 6), czerwony);
    return obraz;
}

QPixmap logo(int w, int h)
{
    // A column section with its bars beside the makers' name.
    QPixmap obraz(w, h);
    obraz.fill(QColor(240, 240, 240));
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);

    const QRectF przekroj(6, 7, 26, 36);
    p.setPen(QPen(QColor(60, 60, 60), 1.5));
    p.setBrush(QColor(190, 190, 190));
    p.drawRect(przekroj);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(0, 160, 0));
    // One bar near each corner of the section rectangle, which spans x 6–32 and y 7–43.
    for (const double x : {11.0, 27.0}) {
        for (const double y : {12.0, 38.0}) {
            p.drawEllipse(QPointF(x, y), 2.5, 2.5);
        }
    }

    p.setPen(QColor(20, 40, 110));
    p.setFont(czcionka_okna(15, true));
    // The text boxes start at x = 38, right of the section, and leave 2 pixels at the right edge;
    // at the default width of 110 each box is 70 wide.
    p.drawText(QRectF(38, 5, w - 40, 21), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Dombrel"));
    p.drawText(QRectF(38, 24, w - 40, 21), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Vesk"));
    return obraz;
}

QIcon ikona_programu()
{
    QIcon ikona;
    // Every file with this name in the directory or its subdirectories is added, which lets QIcon
    // choose by size; if none is found, the icon stays empty.
    QDirIterator pliki(QStringLiteral(":/kolvan/icons"),
                       {QStringLiteral("kolvan.png")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (pliki.hasNext()) {
        ikona.addFile(pliki.next());
    }
    return ikona;
}

}  // namespace kolvan
