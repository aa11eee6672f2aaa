#pragma once

#include <QKeySequence>
#include <QObject>
#include <initializer_list>
#include <vector>

#include "language/teksty_dodatkowe.h"

class QPushButton;
class QShortcut;
class QWidget;

namespace kolvan {

// Keyboard shortcuts that press a button of a window, with the button's
// hint naming them in the window's language. A shortcut works anywhere in
// its window, also from inside a field being typed into: the keys chosen
// (Ctrl+O, Ctrl+S, Ctrl+P, F9, Ctrl+Enter) mean nothing to a text field,
// which claims its own keys (Ctrl+A, Ctrl+C, Ctrl+Z, the arrows) before
// any shortcut. It presses the button only while the button is enabled;
// a disabled button's keys are left to the focused control.
class TSkroty : public QObject {
public:
    explicit TSkroty(QWidget* okno);

    void dodaj(QPushButton* przycisk,
               std::initializer_list<QKeySequence> klawisze,
               const TParaDodatkowa& podpowiedz, TJezyk jezyk);
    // The hints in the language.
    void zastosuj_jezyk(TJezyk jezyk);

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    struct TPrzycisk {
        QPushButton* przycisk;
        const TParaDodatkowa* podpowiedz;
        std::vector<QShortcut*> skroty;
    };
    void wlacz(const TPrzycisk& p);

    QWidget* okno_;
    std::vector<TPrzycisk> przyciski_;
};

// Ctrl+Enter: the Enter of the main keyboard (Return) and of the keypad.
inline const QKeySequence ctrl_return{Qt::CTRL | Qt::Key_Return};
inline const QKeySequence ctrl_enter{Qt::CTRL | Qt::Key_Enter};

}  // namespace kolvan
