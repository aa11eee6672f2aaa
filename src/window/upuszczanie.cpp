/*
 * Lets a window take files dragged onto it. ocen_upuszczenie judges the dropped addresses, and the
 * event filter accepts any drag carrying URLs, on the window and on its text fields. A drop hands
 * the addresses to upusc, which defers the load or the refusing message to the event loop.
 * obejmij_okno must run after the fields are built.
 */
#include "window/upuszczanie.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QMimeData>
#include <QTimer>
#include <QWidget>

#include "window/komunikaty.h"
#include "window/obsluga_bledu.h"

namespace kolvan {

TUpuszczenie ocen_upuszczenie(const QList<QUrl>& adresy)
{
    TUpuszczenie u;
    // The count is checked first, so two folders give the several-files message, not the folder
    // one; only one local path that is not a folder fills plik, leaving odmowa null.
    if (adresy.size() != 1) {
        u.odmowa = &para_upuszczono_kilka;
    } else if (!adresy.front().isLocalFile()) {
        u.odmowa = &para_upuszczono_nie_plik;
    } else if (QFileInfo(adresy.front().toLocalFile()).isDir()) {
        u.odmowa = &para_upuszczono_folder;
    } else {
        u.plik = adresy.front().toLocalFile();
    }
    return u;
}

TUpuszczanie::TUpuszczanie(QWidget* okno,
                           std::function<void(const TSciezka&)> wczytaj,
                           std::function<TJezyk()> jezyk)
    : QObject(okno),
      okno_(okno),
      wczytaj_(std::move(wczytaj)),
      jezyk_(std::move(jezyk))
{
}

void TUpuszczanie::obejmij_okno()
{
    okno_->setAcceptDrops(true);
    okno_->installEventFilter(this);
    // Only the fields that exist now get the filter; a field added later would paste a dropped
    // address as text.
    for (QLineEdit* pole : okno_->findChildren<QLineEdit*>()) {
        pole->installEventFilter(this);
    }
}

bool TUpuszczanie::eventFilter(QObject* obiekt, QEvent* zdarzenie)
{
    const QEvent::Type rodzaj = zdarzenie->type();
    if (rodzaj != QEvent::DragEnter && rodzaj != QEvent::DragMove &&
        rodzaj != QEvent::Drop) {
        return QObject::eventFilter(obiekt, zdarzenie);
    }
    auto* upuszczenie = static_cast<QDropEvent*>(zdarzenie);
    if (!upuszczenie->mimeData()->hasUrls()) {
        return false;  // a dragged text goes into a field as usual
    }
    // Copied, never moved: the file stays where it was.
    const Qt::DropActions mozliwe = upuszczenie->possibleActions();
    // Prefers copy, then link, else whatever the source proposes.
    upuszczenie->setDropAction((mozliwe & Qt::CopyAction) ? Qt::CopyAction
                               : (mozliwe & Qt::LinkAction)
                                   ? Qt::LinkAction
                                   : upuszczenie->proposedAction());
    upuszczenie->accept();
    // DragEnter and DragMove are accepted too, so the cursor shows that a drop is possible; only
    // Drop acts.
    if (rodzaj == QEvent::Drop) {
        upusc(upuszczenie->mimeData()->urls());
    }
    return true;
}

void TUpuszczanie::upusc(const QList<QUrl>& adresy)
{
    const TUpuszczenie u = ocen_upuszczenie(adresy);
    // A zero-delay timer on the window runs this after the drop's event returns; u is captured by
    // value because adresy outlives only this call.
    QTimer::singleShot(0, okno_, [this, u] {
        bezpiecznie(okno_, [&] {
            if (u.odmowa != nullptr) {
                pokaz_komunikat(QString::fromUtf8(tekst(*u.odmowa, jezyk_())));
            } else {
                wczytaj_(TSciezka(u.plik));
            }
        });
    });
}

}  // namespace kolvan
