/*
 * Builds the bracing choice from two radio buttons at fixed positions, reports each change as a
 * zmiana signal carrying the new state, and lets code read or set that state through the same
 * buttons.
 */
#include "window/panel_usztywnienia.h"

#include <QRadioButton>

#include "window/budowa_kontrolek.h"

namespace kolvan {

TPanelUsztywnienia::TPanelUsztywnienia(QWidget* rodzic) : QFrame(rodzic)
{
    ustaw_ramke(this, "pnl_Usztywn_", 125, 362, 260, 35);
    rdb_Usztywn_ = new QRadioButton(po_polsku(para_usztywniony), this);
    rdb_Usztywn_->setObjectName(QStringLiteral("rdb_Usztywn_"));
    rdb_Usztywn_->setGeometry(10, 9, 120, 17);
    // Braced is checked from the start, so usztywniony() is true before any call to ustaw.
    rdb_Usztywn_->setChecked(true);
    rdb_Nieusztywn_ = new QRadioButton(po_polsku(para_nieusztywniony), this);
    rdb_Nieusztywn_->setObjectName(QStringLiteral("rdb_Nieusztywn_"));
    rdb_Nieusztywn_->setGeometry(130, 9, 120, 17);
    connect(rdb_Usztywn_, &QRadioButton::toggled, this,
            [this](bool zaznaczony) {
                // A switch fires toggled on both buttons, on one with true and on the other with
                // false; passing only the true one gives one zmiana per change.
                if (zaznaczony) {
                    emit zmiana(true);
                }
            });
    connect(rdb_Nieusztywn_, &QRadioButton::toggled, this,
            [this](bool zaznaczony) {
                if (zaznaczony) {
                    emit zmiana(false);
                }
            });
}

bool TPanelUsztywnienia::usztywniony() const
{
    return !rdb_Nieusztywn_->isChecked();
}

void TPanelUsztywnienia::ustaw(bool usztywniony)
{
    (usztywniony ? rdb_Usztywn_ : rdb_Nieusztywn_)->setChecked(true);
}

void TPanelUsztywnienia::zastosuj_jezyk(TJezyk jezyk)
{
    // The constructor starts with the Polish texts; this puts the chosen language's texts in their
    // place.
    rdb_Usztywn_->setText(QString::fromUtf8(tekst(para_usztywniony, jezyk)));
    rdb_Nieusztywn_->setText(
        QString::fromUtf8(tekst(para_nieusztywniony, jezyk)));
}

}  // namespace kolvan
