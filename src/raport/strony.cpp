// Pages for the report: breaks between lines and table rows (not between
// the rows a cell spans), the table header repeated, the page number at
// the foot.

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QPainter>
#include <QTextBlock>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <algorithm>
#include <memory>
#include <vector>

#include "analysis/bledy.h"
#include "raport/raport.h"

namespace kolvan {

namespace {

// The lowest part of the printed area that holds the page number [mm].
constexpr double stopka_mm = 5;

// A stretch of the laid-out document [top, bottom] that a page break must
// not cut (a line, a table row, a heading with what follows it, a picture
// with its caption).
struct TCalosc {
    qreal gora;
    qreal dol;
};

// A table's header rows: repeated on top of each page the table goes on to.
struct TNaglowek {
    qreal gora;    // top of the header rows
    qreal dol;     // bottom of the header rows: the body starts here
    qreal koniec;  // bottom of the table
};

class TUklad {
public:
    explicit TUklad(const QTextDocument& dokument)
        : uklad_(*dokument.documentLayout())
    {
        for (QTextBlock b = dokument.begin(); b.isValid(); b = b.next()) {
            linie(b);
        }
        ramki(dokument.rootFrame());
    }

    const std::vector<TCalosc>& calosci() const { return calosci_; }
    const std::vector<TNaglowek>& naglowki() const { return naglowki_; }

private:
    // Every line of a block, and a heading together with the first line
    // after it.
    void linie(const QTextBlock& b)
    {
        const QTextLayout* l = b.layout();
        if (l == nullptr || l->lineCount() == 0) {
            return;
        }
        const qreal poczatek =
            uklad_.blockBoundingRect(b).top() - l->boundingRect().top();
        for (int i = 0; i < l->lineCount(); ++i) {
            const QRectF r = l->lineAt(i).rect();
            calosci_.push_back({poczatek + r.top(), poczatek + r.bottom()});
        }
        // A picture stays with its caption: a block holding one is kept
        // whole.
        for (auto f = b.begin(); !f.atEnd(); ++f) {
            if (f.fragment().charFormat().isImageFormat()) {
                const QTextLine ostatnia = l->lineAt(l->lineCount() - 1);
                calosci_.push_back({poczatek + l->lineAt(0).rect().top(),
                                    poczatek + ostatnia.rect().bottom()});
                break;
            }
        }
        if (b.blockFormat().headingLevel() > 0) {
            for (QTextBlock n = b.next(); n.isValid(); n = n.next()) {
                const QTextLayout* nl = n.layout();
                if (nl != nullptr && nl->lineCount() > 0) {
                    const qreal p = uklad_.blockBoundingRect(n).top() -
                                    nl->boundingRect().top();
                    calosci_.push_back(
                        {poczatek, p + nl->lineAt(0).rect().bottom()});
                    break;
                }
            }
        }
    }

    // The span of a table row's contents.
    TCalosc wiersz(const QTextTable& t, int r) const
    {
        TCalosc w{1e300, -1e300};
        for (int c = 0; c < t.columns(); ++c) {
            const QTextTableCell k = t.cellAt(r, c);
            if (!k.isValid() || k.row() != r) {
                continue;
            }
            const QRectF gora =
                uklad_.blockBoundingRect(k.firstCursorPosition().block());
            const QRectF dol =
                uklad_.blockBoundingRect(k.lastCursorPosition().block());
            w.gora = std::min(w.gora, gora.top());
            w.dol = std::max(w.dol, dol.bottom());
        }
        return w;
    }

    // Each row of each table, from one row boundary (half-way between the
    // rows' contents) to the next.
    void ramki(QTextFrame* ramka)
    {
        for (QTextFrame* f : ramka->childFrames()) {
            if (const auto* t = qobject_cast<QTextTable*>(f);
                t != nullptr && t->rows() > 0) {
                // Qt reports a table's frame rect moved by its first cell's
                // offset (border, spacing and padding, the same across as
                // down): the drawn table starts that much higher.
                const QRectF obrys = uklad_.frameBoundingRect(f).translated(
                    0, -(uklad_.frameBoundingRect(f).left() -
                         uklad_.frameBoundingRect(ramka).left()));
                std::vector<qreal> granice{obrys.top()};
                TCalosc poprzedni = wiersz(*t, 0);
                for (int r = 1; r < t->rows(); ++r) {
                    const TCalosc w = wiersz(*t, r);
                    granice.push_back((poprzedni.dol + w.gora) / 2);
                    poprzedni = w;
                }
                granice.push_back(obrys.bottom());
                for (std::size_t r = 0; r + 1 < granice.size(); ++r) {
                    calosci_.push_back({granice[r], granice[r + 1]});
                    // A cell down several rows keeps them together.
                    for (int c = 0; c < t->columns(); ++c) {
                        const QTextTableCell k =
                            t->cellAt(static_cast<int>(r), c);
                        const auto koniec =
                            r + static_cast<std::size_t>(k.rowSpan());
                        if (k.isValid() && k.row() == static_cast<int>(r) &&
                            k.rowSpan() > 1 && koniec < granice.size()) {
                            calosci_.push_back({granice[r], granice[koniec]});
                        }
                    }
                    // A row across the whole table is a title: it stays
                    // with the row after it.
                    const QTextTableCell k = t->cellAt(static_cast<int>(r), 0);
                    if (k.columnSpan() == t->columns() && t->columns() > 1 &&
                        r + 2 < granice.size()) {
                        calosci_.push_back({granice[r], granice[r + 2]});
                    }
                }
                const auto n =
                    static_cast<std::size_t>(t->format().headerRowCount());
                if (n > 0 && n + 1 < granice.size()) {
                    naglowki_.push_back(
                        {granice[0], granice[n], obrys.bottom()});
                    // Never the header alone at the foot of a page.
                    calosci_.push_back({granice[0], granice[n + 1]});
                }
            }
            ramki(f);
        }
    }

    QAbstractTextDocumentLayout& uklad_;
    std::vector<TCalosc> calosci_;
    std::vector<TNaglowek> naglowki_;
};

// The lowest break at or above `koniec` and below `poczatek` that cuts
// nothing that fits on a page of height `wysokosc`; `koniec` itself when
// there is none.
qreal podzial(const std::vector<TCalosc>& calosci, qreal poczatek, qreal koniec,
              qreal wysokosc)
{
    qreal y = koniec;
    for (bool zmiana = true; zmiana;) {
        zmiana = false;
        for (const TCalosc& c : calosci) {
            if (c.gora < y && y < c.dol && c.gora > poczatek &&
                c.dol - c.gora <= wysokosc) {
                y = c.gora;
                zmiana = true;
            }
        }
    }
    return y > poczatek ? y : koniec;
}

// The header to repeat on a page that starts at `poczatek`, if any.
const TNaglowek* naglowek_strony(const std::vector<TNaglowek>& naglowki,
                                 qreal poczatek)
{
    for (const TNaglowek& n : naglowki) {
        if (n.dol <= poczatek && poczatek < n.koniec) {
            return &n;
        }
    }
    return nullptr;
}

}  // namespace

void drukuj(const QTextDocument& dokument, QPagedPaintDevice& urzadzenie)
{
    const std::unique_ptr<QTextDocument> kopia(dokument.clone());
    kopia->documentLayout()->setPaintDevice(&urzadzenie);
    kopia->setDocumentMargin(0);
    kopia->setTextWidth(urzadzenie.width());
    const qreal na_mm = urzadzenie.logicalDpiY() / 25.4;
    const qreal wysokosc = urzadzenie.height() - stopka_mm * na_mm;
    const qreal calosc = kopia->documentLayout()->documentSize().height();
    const TUklad uklad(*kopia);

    // The pages: where each starts and ends in the document, and the header
    // repeated on it.
    struct TStrona {
        qreal poczatek, koniec;
        const TNaglowek* naglowek;
    };
    std::vector<TStrona> strony;
    for (qreal poczatek = 0; poczatek < calosc || strony.empty();) {
        const TNaglowek* n = naglowek_strony(uklad.naglowki(), poczatek);
        const qreal miejsce = wysokosc - (n != nullptr ? n->dol - n->gora : 0);
        const qreal koniec = poczatek + miejsce >= calosc
                                 ? calosc
                                 : podzial(uklad.calosci(), poczatek,
                                           poczatek + miejsce, miejsce);
        strony.push_back({poczatek, koniec, n});
        if (koniec <= poczatek) {
            break;
        }
        poczatek = koniec;
    }

    QPainter malarz;
    if (!malarz.begin(&urzadzenie)) {
        throw Blad("The pages cannot be painted");
    }
    const QFont stopka(QStringLiteral("DejaVu Sans"), 8);
    const qreal szerokosc = urzadzenie.width();
    // Only the top and the bottom are cut: the borders at the sides are
    // drawn in full.
    const qreal bok = 2 * na_mm;
    const auto rysuj = [&](qreal gora, qreal dol, qreal y) {
        malarz.save();
        malarz.translate(0, y - gora);
        kopia->drawContents(
            &malarz, QRectF(-bok, gora, szerokosc + 2 * bok, dol - gora));
        malarz.restore();
    };
    for (std::size_t i = 0; i < strony.size(); ++i) {
        if (i > 0) {
            urzadzenie.newPage();
        }
        const TStrona& s = strony[i];
        qreal y = 0;
        if (s.naglowek != nullptr) {
            rysuj(s.naglowek->gora, s.naglowek->dol, 0);
            y = s.naglowek->dol - s.naglowek->gora;
        }
        rysuj(s.poczatek, s.koniec, y);
        malarz.setFont(stopka);
        malarz.drawText(
            QRectF(0, wysokosc, szerokosc, stopka_mm * na_mm),
            Qt::AlignRight | Qt::AlignBottom,
            QStringLiteral("%1 / %2").arg(i + 1).arg(strony.size()));
    }
    malarz.end();
}

}  // namespace kolvan
