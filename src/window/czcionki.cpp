/*
 * Builds the window's fonts from one family chosen once per run, sized in pixels so that text
 * keeps the same height whatever the screen's DPI. The lambda font uses a fixed family of its own.
 */
#include "window/czcionki.h"

#include <QFontDatabase>
#include <QStringList>

namespace kolvan {

namespace {

// Where Debian's fonts-wine keeps its Tahoma (not registered with
// fontconfig, so it is added to the application's fonts here).
const char* const pliki_tahomy[] = {"/usr/share/wine/fonts/tahoma.ttf",
                                    "/usr/share/wine/fonts/tahomabd.ttf"};

QString rodzina_okna()
{
    // The family is looked up on the first call only and then kept, so the font database is
    // searched and fonts are added at most once.
    static const QString rodzina = [] {
        const QString tahoma = QStringLiteral("Tahoma");
        if (QFontDatabase::families().contains(tahoma)) {
            return tahoma;
        }
        bool dodana = false;
        for (const char* plik : pliki_tahomy) {
            // addApplicationFont runs for every file, even after one succeeds, because it comes
            // before "|| dodana"; a negative id means that file was not added.
            dodana = QFontDatabase::addApplicationFont(
                         QString::fromUtf8(plik)) >= 0 ||
                     dodana;
        }
        if (dodana && QFontDatabase::families().contains(tahoma)) {
            return tahoma;
        }
        return QStringLiteral("DejaVu Sans");
    }();
    return rodzina;
}

}  // namespace

QFont czcionka_okna()
{
    return czcionka_okna(11);
}

QFont czcionka_okna(int piksele, bool pogrubiona)
{
    QFont f(rodzina_okna());
    f.setPixelSize(piksele);
    f.setBold(pogrubiona);
    f.setStyleStrategy(QFont::PreferDefault);
    return f;
}

QFont czcionka_lambdy(int piksele)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(piksele);
    return f;
}

}  // namespace kolvan
