#pragma once

#include <functional>

class QWidget;

namespace kolvan {

// Runs `dzialanie` once the shown window is on the screen (its first
// exposure, or at once when it is exposed already), from the event loop
// and through the application-wide error handler: a file named on the
// command line is loaded into a window the user sees, and any message
// about it stands over that window.
void po_pokazaniu(QWidget* okno, std::function<void()> dzialanie);

}  // namespace kolvan
