#pragma once

#include <QObject>
#include <QRegion>

namespace kolvan {

// Tells the exposures of the window that mean it was uncovered (by another
// window, by a dialog or message box closing) from those left by the
// program's own tooltips and pop-up menus closing over it: those follow the
// mouse, and a hover must refresh nothing. It watches the application for
// hidden tooltips and pop-ups and remembers where they stood.
class TOdsloniecie : public QObject {
public:
    TOdsloniecie();

    // Whether the exposed area (global coordinates) lies wholly where the
    // program's own tooltips and pop-ups stood.
    bool po_wlasnych_okienkach(const QRegion& obszar) const;
    // Forgets them, after a refresh.
    void zapomnij() { po_okienkach_ = QRegion(); }

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    QRegion po_okienkach_;
};

}  // namespace kolvan
