/*
 * Runs an action once a window is on the screen, always from the event loop and through
 * bezpiecznie. If the widget has no native window yet, or that window is already exposed, the
 * action is queued at once. Otherwise a TCzekanie watches the native window for its first Expose,
 * removes its filter, queues the action and deletes itself.
 */
#include "window/po_pokazaniu.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "window/obsluga_bledu.h"
#include "window/unt_kolvan.h"

namespace kolvan {

namespace {

void uruchom_z_petli(QWidget* okno, std::function<void()> dzialanie)
{
    // Zero delay with okno as the context: the action runs after the current handler returns, and
    // is dropped if okno is destroyed first.
    QTimer::singleShot(
        0, okno, [okno, d = std::move(dzialanie)] { bezpiecznie(okno, d); });
}

// Waits on the native window for its first exposure, then goes.
class TCzekanie : public QObject {
public:
    TCzekanie(QWidget* okno, std::function<void()> dzialanie)
        : QObject(okno), okno_(okno), dzialanie_(std::move(dzialanie))
    {
        okno_->windowHandle()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override
    {
        // An Expose that leaves the window unexposed is passed over.
        if (zdarzenie->type() == QEvent::Expose &&
            okno_->windowHandle()->isExposed()) {
            obiekt->removeEventFilter(this);
            uruchom_z_petli(okno_, std::move(dzialanie_));
            deleteLater();
        }
        // The event still reaches the window.
        return false;
    }

private:
    QWidget* okno_;
    std::function<void()> dzialanie_;
};

}  // namespace

void po_pokazaniu(QWidget* okno, std::function<void()> dzialanie)
{
    if (okno->windowHandle() == nullptr || okno->windowHandle()->isExposed()) {
        uruchom_z_petli(okno, std::move(dzialanie));
    } else {
        new TCzekanie(okno, std::move(dzialanie));
    }
}

void wczytaj_po_pokazaniu(Tfrm_Kolvan& okno, const TSciezka& plik)
{
    po_pokazaniu(&okno, [&okno, plik] { okno.wczytaj(plik); });
}

}  // namespace kolvan
