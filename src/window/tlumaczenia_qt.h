#pragma once

#include <QTranslator>

#include "language/unt_language.h"

namespace kolvan {

// Qt's own texts (file dialogs, the overwrite question, standard buttons,
// a field's context menu) in the window's language, from Qt's translations
// (Debian qt6-translations-l10n). English is Qt's own language: nothing is
// loaded for it. The program's own texts come from the text table alone.
class TTlumaczeniaQt {
public:
    TTlumaczeniaQt();
    ~TTlumaczeniaQt();
    TTlumaczeniaQt(const TTlumaczeniaQt&) = delete;
    TTlumaczeniaQt& operator=(const TTlumaczeniaQt&) = delete;

    // Installs Qt's Polish texts for Polish, removes them for English.
    void ustaw(TJezyk jezyk);
    // Whether Qt's Polish texts were found (a machine without them shows
    // Qt's English texts in both languages).
    bool polski_dostepny() const { return polski_dostepny_; }

private:
    QTranslator polski_;
    bool polski_dostepny_ = false;
    bool zainstalowany_ = false;
};

}  // namespace kolvan
