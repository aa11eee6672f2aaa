#pragma once

#include <QString>

#include "datafile/pliki.h"
#include "window/dialogi.h"

namespace kolvan {

// The folder of the last file the user named to load or save in this run
// (in a file dialog, on the command line or by a drop), where the file
// dialogs open next. Kept only while the program runs.
class TOstatniFolder {
public:
    // Remembers the file's folder when that folder exists, whether or not
    // the file itself could be read or written: the user was working
    // there. A folder that does not exist changes nothing.
    void zapamietaj(const TSciezka& plik);

    // Puts the dialog's own file name into that folder, for an open dialog
    // only when that file is there (else the folder alone); before any
    // file, the dialog is left as it is (the current folder).
    void ustaw(TDialogPliku& dialog) const;

    const QString& folder() const { return folder_; }

private:
    QString folder_;
};

}  // namespace kolvan
