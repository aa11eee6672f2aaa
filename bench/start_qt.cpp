// The least a Qt Widgets program does to show a window: an application and
// a plain QWidget of the desktop program's window size, ended at its first
// painted frame. What the start-up benchmark compares the program with.
//
// With the argument "--napis" the window also shows one line of text, so
// that the start-up includes the font set-up every text needs.

#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <cstring>

#include "bench/pierwsza_klatka.h"
#include "window/unt_kolvan.h"

int main(int argc, char** argv)
{
    QApplication aplikacja(argc, argv);
    QWidget okno;
    okno.resize(kolvan::Tfrm_Kolvan::szerokosc_okna,
                kolvan::Tfrm_Kolvan::wysokosc_okna);
    if (argc > 1 && std::strcmp(argv[1], "--napis") == 0) {
        auto* napis = new QLabel(QStringLiteral("Wpływ smukłości"), &okno);
        napis->move(10, 10);
    }
    kolvan::bench::TPierwszaKlatka klatka(okno);
    okno.show();
    return aplikacja.exec();
}
