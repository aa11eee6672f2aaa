/*
 * Acts as an application-wide event filter from the moment it is constructed. It adds to
 * po_okienkach_ the frame of each top-level tooltip or pop-up that is hidden, and
 * po_wlasnych_okienkach checks an exposed area against that region. No event is ever consumed.
 */
#include "window/odsloniecie.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace kolvan {

TOdsloniecie::TOdsloniecie()
{
    // If no application object exists yet, no filter is installed and the region stays empty.
    if (QCoreApplication* aplikacja = QCoreApplication::instance()) {
        aplikacja->installEventFilter(this);
    }
}

bool TOdsloniecie::po_wlasnych_okienkach(const QRegion& obszar) const
{
    // An empty region gives false, so an exposure before any tooltip has closed always counts as
    // uncovering.
    return !po_okienkach_.isEmpty() && (obszar - po_okienkach_).isEmpty();
}

bool TOdsloniecie::eventFilter(QObject* obiekt, QEvent* zdarzenie)
{
    if (zdarzenie->type() == QEvent::Hide && obiekt->isWidgetType()) {
        const auto* widget = static_cast<QWidget*>(obiekt);
        const Qt::WindowType rodzaj = widget->windowType();
        if (widget->isWindow() &&
            (rodzaj == Qt::ToolTip || rodzaj == Qt::Popup)) {
            po_okienkach_ += widget->frameGeometry();
        }
    }
    return false;
}

}  // namespace kolvan
