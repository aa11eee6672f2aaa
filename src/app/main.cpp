// The desktop program: one window, one event loop.

#include <QByteArray>
#include <QList>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>

#include "app/argumenty_okna.h"
#include "language/unt_language.h"
#include "window/komunikaty.h"
#include "window/obrazki.h"
#include "window/obsluga_bledu.h"
#include "window/po_pokazaniu.h"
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

QList<QByteArray> argumenty(int argc, char** argv)
{
    QList<QByteArray> lista;
    for (int i = 1; i < argc; ++i) {
        lista.append(QByteArray(argv[i]));
    }
    return lista;
}

// The exit code when the command line asks for no window: the help, the
// version or a usage error, answered as kolvan-cli answers them; nothing
// when it asks for the window.
std::optional<int> bez_okna(const kolvan::TArgumentyOkna& wywolanie)
{
    using Rodzaj = kolvan::TArgumentyOkna::Rodzaj;
    const auto odpowiedz = [&](kolvan::TOdpowiedz o) {
        return kolvan::odpowiedz(kolvan::program_okna, o, wywolanie.blad,
                                 std::cout, std::cerr);
    };
    switch (wywolanie.rodzaj) {
        case Rodzaj::pomoc:
            return odpowiedz(kolvan::TOdpowiedz::pomoc);
        case Rodzaj::wersja:
            return odpowiedz(kolvan::TOdpowiedz::wersja);
        case Rodzaj::blad:
            return odpowiedz(kolvan::TOdpowiedz::blad_uzycia);
        case Rodzaj::okno:
            break;
    }
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv)
{
    // A saved file beyond the file size limit (ulimit -f) is a failed save,
    // said as any other, instead of the signal ending the window with the
    // new file left behind.
    std::signal(SIGXFSZ, SIG_IGN);

    // The help and the version need no display. Qt's own options (such as
    // -platform) are known only to Qt: the arguments are read in full once
    // Qt has taken those out.
    // Without a display Qt takes nothing, and a usage error is said as such.
    const kolvan::TArgumentyOkna przed_qt =
        kolvan::czytaj_argumenty_okna(argumenty(argc, argv));
    if (przed_qt.rodzaj != kolvan::TArgumentyOkna::Rodzaj::blad ||
        !jest_ekran()) {
        if (const std::optional<int> kod = bez_okna(przed_qt)) {
            return *kod;
        }
    }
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
    const kolvan::TArgumentyOkna wywolanie =
        kolvan::czytaj_argumenty_okna(argumenty(argc, argv));
    if (const std::optional<int> kod = bez_okna(wywolanie)) {
        return *kod;
    }
    kolvan::TAplikacja::setStyle(QStringLiteral("Fusion"));
    // The menu entry (kolvan.desktop) and its icon, also for dialogs.
    kolvan::TAplikacja::setDesktopFileName(QStringLiteral("kolvan"));
    kolvan::TAplikacja::setWindowIcon(kolvan::ikona_programu());
    kolvan::ustaw_tytul_aplikacji(QString::fromUtf8(
        kolvan::tekst(kolvan::para_tytul_aplikacji, kolvan::jezyk_polski)));

    kolvan::Tfrm_Kolvan okno;
    okno.show();
    // The file of the command line ("Open with" in a file manager), loaded
    // as "Wczytaj dane" loads it once the window is on the screen.
    if (wywolanie.plik) {
        kolvan::wczytaj_po_pokazaniu(okno, *wywolanie.plik);
    }
    const int kod = aplikacja.exec();
    kolvan::zainstaluj_obsluge_bledow(nullptr);
    return kod == 0 ? 0 : kod;
}
