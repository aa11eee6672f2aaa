#pragma once

#include <functional>

#include "datafile/pliki.h"

class QWidget;

namespace kolvan {

class Tfrm_Kolvan;

// Runs `dzialanie` once the shown window is on the screen (its first
// exposure, or at once when it is exposed already), from the event loop
// and through the application-wide error handler: a file named on the
// command line is loaded into a window the user sees, and any message
// about it stands over that window.
void po_pokazaniu(QWidget* okno, std::function<void()> dzialanie);

// The file named on the command line ("Open with" in a file manager):
// loaded as "Wczytaj dane" loads it once the window is on the screen; a
// file that cannot be loaded leaves the fresh window and its message says
// why.
void wczytaj_po_pokazaniu(Tfrm_Kolvan& okno, const TSciezka& plik);

}  // namespace kolvan
