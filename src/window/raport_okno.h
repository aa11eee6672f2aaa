#pragma once

#include <QDialog>
#include <memory>

#include "language/unt_language.h"
#include "window/dialogi.h"

class QTextDocument;

namespace kolvan {

// The report of the last run: the document with "Zapisz PDF…" and
// "Drukuj…". Opened window-modal; it deletes itself when closed.
class TOknoRaportu : public QDialog {
    Q_OBJECT
public:
    TOknoRaportu(std::unique_ptr<QTextDocument> dokument, TJezyk jezyk,
                 TDialogPliku& dialog_pdf, QWidget* rodzic);
    ~TOknoRaportu() override;

    const QTextDocument& dokument() const { return *dokument_; }

private:
    void zapisz_pdf_click();
    void drukuj_click();

    std::unique_ptr<QTextDocument> dokument_;
    TDialogPliku& dialog_pdf_;
    TJezyk jezyk_;  // of the messages, as of the controls
};

// The texts of the report's controls in the window's language.
QString tekst_raportu(const char* polski, const char* angielski, TJezyk jezyk);

}  // namespace kolvan
