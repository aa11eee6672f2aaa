/*
 * Provides small widgets for the program's windows: a line edit with a caption label placed above
 * it, arrow buttons that step an integer shown in a bound edit, an event filter that reports left
 * clicks released inside watched fields, a push button that draws its own inset focus frame, a
 * clickable picture label and a widget that paints an off-screen bitmap. The caption is a sibling
 * in the edit's parent, not a child, so the edit places it again after each change of caption,
 * position or visibility. The arrow control holds the number itself and only writes it into the
 * edit; it never reads the edit's text back.
 */
#include "window/kontrolki.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QToolButton>

namespace kolvan {

TEdycjaZEtykieta::TEdycjaZEtykieta(const QString& nazwa, const QString& podpis,
                                   const QString& tekst, QWidget* rodzic)
    : QLineEdit(tekst, rodzic), etykieta_(new QLabel(podpis, rodzic))
{
    setObjectName(nazwa);
    etykieta_->setObjectName(nazwa + QStringLiteral("etykieta"));
    etykieta_->setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
    resize(80, 21);
    ustaw_etykiete();
}

QString TEdycjaZEtykieta::podpis() const
{
    return etykieta_->text();
}

void TEdycjaZEtykieta::ustaw_podpis(const QString& podpis)
{
    etykieta_->setText(podpis);
    ustaw_etykiete();
}

void TEdycjaZEtykieta::przesun(int x, int y)
{
    move(x, y);
    ustaw_etykiete();
}

void TEdycjaZEtykieta::setVisible(bool widoczna)
{
    // The label is placed before either widget is shown, so it never appears at a place left over
    // from a move made while hidden.
    ustaw_etykiete();
    QLineEdit::setVisible(widoczna);
    etykieta_->setVisible(widoczna);
}

void TEdycjaZEtykieta::moveEvent(QMoveEvent* zdarzenie)
{
    QLineEdit::moveEvent(zdarzenie);
    ustaw_etykiete();
}

void TEdycjaZEtykieta::changeEvent(QEvent* zdarzenie)
{
    QLineEdit::changeEvent(zdarzenie);
    if (zdarzenie->type() == QEvent::EnabledChange) {
        etykieta_->setEnabled(isEnabled());
    }
}

void TEdycjaZEtykieta::ustaw_etykiete()
{
    etykieta_->adjustSize();
    // adjustSize first, so the height fits the current caption; then the label's bottom ends
    // odstep_etykiety pixels above the edit: for an edit at y = 50 and a label 16 high, the label
    // goes to y = 50 − 16 − 3 = 31.
    etykieta_->move(x(), y() - etykieta_->height() - odstep_etykiety);
}

TGoraDol::TGoraDol(const QString& nazwa, QLineEdit* powiazana, QWidget* rodzic)
    : QWidget(rodzic),
      powiazana_(powiazana),
      gora_(new QToolButton(this)),
      dol_(new QToolButton(this))
{
    setObjectName(nazwa);
    resize(15, 21);
    gora_->setArrowType(Qt::UpArrow);
    dol_->setArrowType(Qt::DownArrow);
    // The two buttons share the control's 21-pixel height: the up arrow takes rows 0–9, the down
    // arrow rows 10–20.
    gora_->setGeometry(0, 0, 15, 10);
    dol_->setGeometry(0, 10, 15, 11);
    for (QToolButton* b : {gora_, dol_}) {
        b->setAutoRepeat(true);
        b->setFocusPolicy(Qt::NoFocus);
    }
    gora_->setObjectName(nazwa + QStringLiteral("gora"));
    dol_->setObjectName(nazwa + QStringLiteral("dol"));
    connect(gora_, &QToolButton::clicked, this, [this] { krok(1); });
    connect(dol_, &QToolButton::clicked, this, [this] { krok(-1); });
    // The edit shows the starting position, 1, from the moment the control exists.
    powiazana_->setText(QString::number(pozycja_));
}

void TGoraDol::ustaw_pozycje(int pozycja)
{
    // Kept within minimum_..maksimum_, 1 to 20 by default: ustaw_pozycje(25) stores 20 and
    // ustaw_pozycje(0) stores 1.
    pozycja_ = std::clamp(pozycja, minimum_, maksimum_);
    // The same text is left as it is: a count being typed keeps its caret.
    const QString tekst = QString::number(pozycja_);
    if (powiazana_->text() != tekst) {
        powiazana_->setText(tekst);
    }
}

void TGoraDol::ustaw_maksimum(int maksimum)
{
    maksimum_ = maksimum;
    // Lowering the maximum below the position pulls the position down and rewrites the edit;
    // raising it leaves the position as it is.
    if (pozycja_ > maksimum_) {
        ustaw_pozycje(maksimum_);
    }
}

void TGoraDol::krok(int o)
{
    ustaw_pozycje(pozycja_ + o);
    // Emitted even when clamping left the position unchanged, as for a step up at 20.
    emit klikniecie();
}

void TPrzycisk::paintEvent(QPaintEvent* zdarzenie)
{
    QPushButton::paintEvent(zdarzenie);
    if (!hasFocus()) {
        return;
    }
    QStylePainter malarz(this);
    QStyleOptionFocusRect ramka;
    ramka.initFrom(this);
    // The frame is inset 3 pixels on each side, over what the base class has drawn.
    ramka.rect = rect().adjusted(3, 3, -3, -3);
    ramka.backgroundColor = palette().color(QPalette::Button);
    malarz.drawPrimitive(QStyle::PE_FrameFocusRect, ramka);
}

void TCzujnikKlikniec::obserwuj(QWidget* pole)
{
    pole->installEventFilter(this);
}

bool TCzujnikKlikniec::eventFilter(QObject* obiekt, QEvent* zdarzenie)
{
    if (zdarzenie->type() == QEvent::MouseButtonRelease) {
        auto* mysz = static_cast<QMouseEvent*>(zdarzenie);
        auto* pole = static_cast<QWidget*>(obiekt);
        if (mysz->button() == Qt::LeftButton &&
            pole->rect().contains(mysz->position().toPoint())) {
            emit klikniecie();
        }
    }
    // The event is passed on, not consumed, so the field still receives the release.
    return QObject::eventFilter(obiekt, zdarzenie);
}

TObraz::TObraz(const QString& nazwa, QWidget* rodzic) : QLabel(rodzic)
{
    setObjectName(nazwa);
    setAlignment(Qt::AlignCenter);
}

void TObraz::mouseReleaseEvent(QMouseEvent* zdarzenie)
{
    QLabel::mouseReleaseEvent(zdarzenie);
    if (zdarzenie->button() == Qt::LeftButton &&
        rect().contains(zdarzenie->position().toPoint())) {
        emit klikniety();
    }
}

TObrazPrzekroju::TObrazPrzekroju(const QString& nazwa, const QRect& polozenie,
                                 QWidget* rodzic)
    : QWidget(rodzic)
{
    setGeometry(polozenie);
    // Runs after setGeometry, so the still empty bitmap becomes a white image of the control's
    // size.
    dopasuj_bitmape();
    setObjectName(nazwa);
    setCursor(Qt::CrossCursor);
    // The bitmap covers the whole control: nothing behind it needs
    // painting, so a redraw of the picture never repaints the window.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TObrazPrzekroju::paintEvent(QPaintEvent*)
{
    QPainter malarz(this);
    malarz.fillRect(rect(), palette().window());
    malarz.drawImage(0, 0, bitmapa_);
}

void TObrazPrzekroju::resizeEvent(QResizeEvent* zdarzenie)
{
    QWidget::resizeEvent(zdarzenie);
    dopasuj_bitmape();
}

void TObrazPrzekroju::dopasuj_bitmape()
{
    // On a resize the old picture stays at the top-left corner: it is cropped when the control
    // shrinks, and the area it gains is white.
    if (bitmapa_.size() != size()) {
        QImage nowa(size(), QImage::Format_RGB32);
        nowa.fill(Qt::white);
        QPainter malarz(&nowa);
        malarz.drawImage(0, 0, bitmapa_);
        malarz.end();
        bitmapa_ = nowa;
    }
}

}  // namespace kolvan
