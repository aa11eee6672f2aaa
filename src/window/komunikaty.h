#pragma once

#include <QString>

class QWidget;

namespace kolvan {

// The one seam through which the program shows a message: modal, the
// application title as caption, one OK button. Tests install their own
// implementation to read what would be shown and to answer it.
class TKomunikaty {
public:
    virtual ~TKomunikaty() = default;
    virtual void pokaz(QWidget* rodzic, const QString& tytul,
                       const QString& tekst) = 0;
};

// Installs the seam; nullptr restores the real message box.
void ustaw_komunikaty(TKomunikaty* komunikaty);

// Shows the text and returns when the box has been closed.
void pokaz_komunikat(const QString& tekst);

// The application title: the caption of every message box.
QString tytul_aplikacji();
void ustaw_tytul_aplikacji(const QString& tytul);

}  // namespace kolvan
