// The desktop program's start-up, step for step as src/app/main.cpp takes
// it (error handler, application, style, title, the window, show), ended
// at the window's first painted frame. For the start-up benchmark only.

#include "bench/pierwsza_klatka.h"
#include "language/unt_language.h"
#include "window/komunikaty.h"
#include "window/obsluga_bledu.h"
#include "window/unt_kolvan.h"

int main(int argc, char** argv)
{
    kolvan::TExcept obsluga;
    kolvan::zainstaluj_obsluge_bledow(&obsluga);

    kolvan::TAplikacja aplikacja(argc, argv);
    kolvan::TAplikacja::setStyle(QStringLiteral("Fusion"));
    kolvan::ustaw_tytul_aplikacji(QString::fromUtf8(
        kolvan::tekst(kolvan::para_tytul_aplikacji, kolvan::jezyk_polski)));

    kolvan::Tfrm_Kolvan okno;
    kolvan::bench::TPierwszaKlatka klatka(okno);
    okno.show();
    const int kod = aplikacja.exec();
    kolvan::zainstaluj_obsluge_bledow(nullptr);
    return kod;
}
