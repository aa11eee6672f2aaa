#pragma once

#include <QDialog>
#include <memory>

#include "language/unt_language.h"
#include "raport/opcje_raportu.h"
#include "window/dialogi.h"

class QCheckBox;
class QTextBrowser;
class QTextDocument;

namespace kolvan {

struct TPrzebieg;

// The report of the last run, as kolvan-cli --raport writes it of the same
// input (dokument_raportu): the document with "Zapisz PDF…" and
// "Drukuj…"; with load combinations a box for the worked steps of every
// combination (--raport-wszystkie), which writes the document again.
// Opened window-modal; it deletes itself when closed.
class TOknoRaportu : public QDialog {
    Q_OBJECT
public:
    TOknoRaportu(std::shared_ptr<const TPrzebieg> przebieg, TJezyk jezyk,
                 TDialogPliku& dialog_pdf, QWidget* rodzic);
    ~TOknoRaportu() override;

    const QTextDocument& dokument() const { return *dokument_; }
    const TOpcjeRaportu& opcje() const { return opcje_; }

private:
    void napisz(const TOpcjeRaportu& opcje);
    void zapisz_pdf_click();
    void drukuj_click();

    std::shared_ptr<const TPrzebieg> przebieg_;
    TOpcjeRaportu opcje_;
    std::unique_ptr<QTextDocument> dokument_;
    QTextBrowser* widok_;
    TDialogPliku& dialog_pdf_;
    TJezyk jezyk_;  // of the messages, as of the controls
};

// The texts of the report's controls in the window's language.
QString tekst_raportu(const char* polski, const char* angielski, TJezyk jezyk);

}  // namespace kolvan
