#pragma once

#include <QFrame>

#include "language/unt_language.h"

class QRadioButton;

namespace kolvan {

// The bracing (pnl_Usztywn_): "usztywniony" or "nieusztywniony".
class TPanelUsztywnienia : public QFrame {
    Q_OBJECT
public:
    explicit TPanelUsztywnienia(QWidget* rodzic = nullptr);

    // Braced unless "nieusztywniony" is chosen.
    bool usztywniony() const;
    // Chooses through the buttons, so that a change is signalled as the
    // user's click is; the choice already made stays without a signal.
    void ustaw(bool usztywniony);
    void zastosuj_jezyk(TJezyk jezyk);

signals:
    // The choice changed to the one given.
    void zmiana(bool usztywniony);

private:
    QRadioButton* rdb_Usztywn_;
    QRadioButton* rdb_Nieusztywn_;
};

}  // namespace kolvan
