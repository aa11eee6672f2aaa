// The desktop program: one window, one event loop.

#include <cstdio>
#include <cstdlib>

#include "language/unt_language.h"
#include "window/komunikaty.h"
#include "window/obrazki.h"
#include "window/obsluga_bledu.h"
#include "window/unt_kolvan.h"

namespace {

// Qt's own message for a missing display is a stack of plugin errors;
// say it in one line instead.
bool jest_ekran()
{
    for (const char* zmienna :
         {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* wartosc = std::getenv(zmienna);
        if (wartosc != nullptr && *wartosc != '\0') {
            return true;
        }
    }
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    if (!jest_ekran()) {
        std::fprintf(stderr,
                     "kolvan: no display (DISPLAY is not set); to run it "
                     "without one: xvfb-run -a %s\n",
                     argv[0]);
        return 1;
    }

    // The application-wide error handler, before anything else can fail.
    kolvan::TExcept obsluga;
    kolvan::zainstaluj_obsluge_bledow(&obsluga);

    kolvan::TAplikacja aplikacja(argc, argv);
    kolvan::TAplikacja::setStyle(QStringLiteral("Fusion"));
    // The menu entry (kolvan.desktop) and its icon, also for dialogs.
    kolvan::TAplikacja::setDesktopFileName(QStringLiteral("kolvan"));
    kolvan::TAplikacja::setWindowIcon(kolvan::ikona_programu());
    kolvan::ustaw_tytul_aplikacji(QString::fromUtf8(
        kolvan::tekst(kolvan::para_tytul_aplikacji, kolvan::jezyk_polski)));

    kolvan::Tfrm_Kolvan okno;
    okno.show();
    const int kod = aplikacja.exec();
    kolvan::zainstaluj_obsluge_bledow(nullptr);
    return kod == 0 ? 0 : kod;
}
