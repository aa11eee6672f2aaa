#pragma once

#include <QIcon>
#include <QPixmap>

namespace kolvan {

// Pictures of the window, drawn by the program itself.
QPixmap flaga_polska(int szerokosc, int wysokosc);
QPixmap flaga_brytyjska(int szerokosc, int wysokosc);
QPixmap logo(int szerokosc = 110, int wysokosc = 50);

// The application icon in every size of desktop/icons/ (a Qt resource).
QIcon ikona_programu();

}  // namespace kolvan
