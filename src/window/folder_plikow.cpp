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
    if (!folder_.isEmpty()) {
        dialog.nazwa =
            QDir(folder_).filePath(QFileInfo(dialog.nazwa).fileName());
    }
}

}  // namespace kolvan
