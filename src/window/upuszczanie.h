#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>

#include "datafile/pliki.h"
#include "language/teksty_dodatkowe.h"

class QWidget;

namespace kolvan {

// What a drop of these addresses asks for: the one data file to load, or
// the message that refuses it (several files, a folder, an address that is
// not a file on this machine); nothing is loaded then.
struct TUpuszczenie {
    QString plik;
    const TParaDodatkowa* odmowa = nullptr;
};
TUpuszczenie ocen_upuszczenie(const QList<QUrl>& adresy);

// Files dropped onto a window. The window and its text fields take any
// drop of files (a field would otherwise paste the file's address as its
// text); a drop of one data file runs `wczytaj` with it, anything else
// shows its message. Both run after the drop has ended, so the program
// that the files came from is not kept waiting by a message box.
class TUpuszczanie : public QObject {
public:
    TUpuszczanie(QWidget* okno, std::function<void(const TSciezka&)> wczytaj,
                 std::function<TJezyk()> jezyk);

    // Takes the drops of files on the window and on every text field it
    // holds now.
    void obejmij_okno();

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    void upusc(const QList<QUrl>& adresy);

    QWidget* okno_;
    std::function<void(const TSciezka&)> wczytaj_;
    std::function<TJezyk()> jezyk_;
};

}  // namespace kolvan
