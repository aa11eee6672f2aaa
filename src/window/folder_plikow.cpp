#include "window/folder_plikow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kolvan {

void TOstatniFolder::zapamietaj(const TSciezka& plik)
{
    const QFileInfo info(QFile::decodeName(plik.bajty));
    if (info.absoluteDir().exists()) {
        folder_ = info.absolutePath();
    }
}

void TOstatniFolder::ustaw(TDialogPliku& dialog) const
{
    if (folder_.isEmpty()) {
        return;
    }
    dialog.nazwa = QDir(folder_).filePath(QFileInfo(dialog.nazwa).fileName());
    // An open dialog names only a file that is there to open; otherwise it
    // opens on the folder with no name, rather than on a name it cannot
    // accept.
    if (!dialog.zapis && !QFileInfo(dialog.nazwa).isFile()) {
        dialog.nazwa = folder_;
    }
}

}  // namespace kolvan
