#include "window/tlumaczenia_qt.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QLocale>

namespace kolvan {

TTlumaczeniaQt::TTlumaczeniaQt()
{
    polski_dostepny_ =
        polski_.load(QStringLiteral("qtbase_pl"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

TTlumaczeniaQt::~TTlumaczeniaQt()
{
    ustaw(jezyk_angielski);
}

void TTlumaczeniaQt::ustaw(TJezyk jezyk)
{
    // Dates and names of the dialogs Qt draws (a file dialog's "Date
    // modified") in the window's language too. No number of the program
    // goes through Qt's locale: its own formatting writes the decimal
    // comma in both languages.
    QLocale::setDefault(
        jezyk == jezyk_polski
            ? QLocale(QLocale::Polish, QLocale::Poland)
            : QLocale(QLocale::English, QLocale::UnitedKingdom));
    const bool polski = jezyk == jezyk_polski && polski_dostepny_;
    if (polski == zainstalowany_ || QCoreApplication::instance() == nullptr) {
        return;
    }
    zainstalowany_ = polski ? QCoreApplication::installTranslator(&polski_)
                            : !QCoreApplication::removeTranslator(&polski_);
    // Qt posts the change to every window; delivered now, it cannot reach
    // a dialog opened right after and put back that dialog's own texts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

}  // namespace kolvan
