#include "window/skroty.h"

#include <QEvent>
#include <QPushButton>
#include <QShortcut>

namespace kolvan {

TSkroty::TSkroty(QWidget* okno) : QObject(okno), okno_(okno) {}

void TSkroty::dodaj(QPushButton* przycisk,
                    std::initializer_list<QKeySequence> klawisze,
                    const TParaDodatkowa& podpowiedz, TJezyk jezyk)
{
    TPrzycisk p{przycisk, &podpowiedz, {}};
    for (const QKeySequence& klawisz : klawisze) {
        // The window's context: the shortcut works from any of its
        // controls, never from another window (a dialog over it).
        auto* skrot = new QShortcut(klawisz, okno_);
        skrot->setContext(Qt::WindowShortcut);
        skrot->setAutoRepeat(false);
        // The button's own click: its slot runs exactly as for the mouse.
        connect(skrot, &QShortcut::activated, przycisk, &QPushButton::click);
        p.skroty.push_back(skrot);
    }
    przycisk->setToolTip(QString::fromUtf8(tekst(podpowiedz, jezyk)));
    przycisk->installEventFilter(this);
    wlacz(p);
    przyciski_.push_back(std::move(p));
}

void TSkroty::zastosuj_jezyk(TJezyk jezyk)
{
    for (const TPrzycisk& p : przyciski_) {
        p.przycisk->setToolTip(QString::fromUtf8(tekst(*p.podpowiedz, jezyk)));
    }
}

void TSkroty::wlacz(const TPrzycisk& p)
{
    for (QShortcut* skrot : p.skroty) {
        skrot->setEnabled(p.przycisk->isEnabled());
    }
}

bool TSkroty::eventFilter(QObject* obiekt, QEvent* zdarzenie)
{
    if (zdarzenie->type() == QEvent::EnabledChange) {
        for (const TPrzycisk& p : przyciski_) {
            if (p.przycisk == obiekt) {
                wlacz(p);
            }
        }
    }
    return QObject::eventFilter(obiekt, zdarzenie);
}

}  // namespace kolvan
