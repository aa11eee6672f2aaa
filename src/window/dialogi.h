#pragma once

#include <QString>
#include <QStringList>

class QPrinter;
class QWidget;

namespace kolvan {

// One file dialog of the window (save or open). It keeps the file name and
// the filter chosen last as its starting point for the next use; a name
// that is a folder opens the dialog in that folder with no file chosen.
struct TDialogPliku {
    QString tytul;
    bool zapis = false;  // save dialog: asks before replacing a file
    QString nazwa = QStringLiteral("dane_smukłość");
    int filtr = 0;
    // The filters, in order, and the extension added to a name typed
    // without one; empty: those of the data file dialogs.
    QStringList filtry;
    QString rozszerzenie = QStringLiteral("txt");
    // The accept button's text; empty: Qt's own.
    QString przycisk;
};

// The save or open dialog of data files, with its title.
TDialogPliku dialog_danych(const QString& tytul, bool zapis);
// The save dialog of the report's PDF.
TDialogPliku dialog_pdf();
// The save dialogs of the N–M diagram, PNG and SVG.
TDialogPliku dialog_png();
TDialogPliku dialog_svg();
// The dialogs of the load combinations' CSV, open or save.
TDialogPliku dialog_csv(bool zapis);

// The filters of both data file dialogs, in order. The filter only filters
// the dialog's listing: the chosen file is always a data file.
QStringList filtry_plikow();

// The one seam through which the window asks for a file name. Tests
// install their own implementation to choose the file and the filter.
class TDialogi {
public:
    virtual ~TDialogi() = default;
    // Shows the dialog; on a choice updates its name and filter and
    // returns true, on cancel returns false and changes nothing.
    virtual bool wybierz(QWidget* rodzic, TDialogPliku& dialog) = 0;
    // Shows the print dialog for the printer; true when the user prints.
    virtual bool wybierz_drukarke(QWidget* rodzic, QPrinter& drukarka) = 0;
};

// Installs the seam; nullptr restores the real dialogs.
void ustaw_dialogi(TDialogi* dialogi);
bool wybierz_plik(QWidget* rodzic, TDialogPliku& dialog);
bool wybierz_drukarke(QWidget* rodzic, QPrinter& drukarka);

}  // namespace kolvan
