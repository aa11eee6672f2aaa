/*
 * Shows file and printer dialogs through a replaceable TDialogi object: wybierz_plik and
 * wybierz_drukarke call whichever object ustaw_dialogi last set, by default the Qt one here. The
 * dialog_* helpers fill a TDialogPliku with a name, filters and a suffix for each kind of file.
 * wybierz reads that object, runs the dialog and, when it is accepted, writes the chosen path and
 * filter index back into it.
 */
#include "window/dialogi.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>

#include "window/model_plikow.h"

namespace kolvan {

namespace {

class TDialogiQt : public TDialogi {
public:
    bool wybierz(QWidget* rodzic, TDialogPliku& dialog) override
    {
        QFileDialog okno(rodzic, dialog.tytul);
        // Qt's own dialog, whose texts follow the window's language; a
        // desktop's native dialog would speak the desktop's.
        okno.setOption(QFileDialog::DontUseNativeDialog);
        // Sizes and dates in that language too.
        okno.setProxyModel(new TModelPlikow(&okno));
        okno.setAcceptMode(dialog.zapis ? QFileDialog::AcceptSave
                                        : QFileDialog::AcceptOpen);
        okno.setFileMode(dialog.zapis ? QFileDialog::AnyFile
                                      : QFileDialog::ExistingFile);
        const QStringList filtry =
            dialog.filtry.isEmpty() ? filtry_plikow() : dialog.filtry;
        okno.setNameFilters(filtry);
        // value() falls back to the first filter when dialog.filtr is out of range: index 5 with
        // the three default filters selects the text-files filter.
        okno.selectNameFilter(filtry.value(dialog.filtr, filtry.front()));
        // QFileDialog appends this suffix to a chosen name that has none.
        okno.setDefaultSuffix(dialog.rozszerzenie);
        // A folder opens the dialog there with no name chosen.
        if (QFileInfo(dialog.nazwa).isDir()) {
            okno.setDirectory(dialog.nazwa);
        } else {
            okno.selectFile(dialog.nazwa);
        }
        if (!dialog.przycisk.isEmpty()) {
            okno.setLabelText(QFileDialog::Accept, dialog.przycisk);
        }
        // A rejected dialog, or an accepted one with no file, returns false and leaves `dialog`
        // unchanged.
        if (okno.exec() != QDialog::Accepted ||
            okno.selectedFiles().isEmpty()) {
            return false;
        }
        dialog.nazwa = okno.selectedFiles().front();
        // A handful of filters: the index fits an int.
        dialog.filtr = static_cast<int>(
            std::max<qsizetype>(0, filtry.indexOf(okno.selectedNameFilter())));
        return true;
    }

    bool wybierz_drukarke(QWidget* rodzic, QPrinter& drukarka) override
    {
        QPrintDialog okno(&drukarka, rodzic);
        return okno.exec() == QDialog::Accepted;
    }
};

// Both objects live for the whole run; `dialogi` is the one the wybierz_* functions call.
TDialogiQt dialogi_qt;
TDialogi* dialogi = &dialogi_qt;

}  // namespace

TDialogPliku dialog_danych(const QString& tytul, bool zapis)
{
    TDialogPliku dialog;
    dialog.tytul = tytul;
    dialog.zapis = zapis;
    return dialog;
}

TDialogPliku dialog_pdf()
{
    TDialogPliku dialog;
    dialog.zapis = true;
    // The name has no suffix; the default suffix set in wybierz adds ".pdf" if the user accepts it
    // unchanged.
    dialog.nazwa = QStringLiteral("raport");
    dialog.filtry = QStringList{QStringLiteral("PDF (*.pdf)")};
    dialog.rozszerzenie = QStringLiteral("pdf");
    return dialog;
}

TDialogPliku dialog_png()
{
    TDialogPliku dialog;
    dialog.zapis = true;
    dialog.nazwa = QStringLiteral("nosnosc");
    dialog.filtry = QStringList{QStringLiteral("PNG (*.png)")};
    dialog.rozszerzenie = QStringLiteral("png");
    return dialog;
}

TDialogPliku dialog_svg()
{
    // Starts from the PNG dialog to keep its name and save mode, and replaces only the filter and
    // the suffix.
    TDialogPliku dialog = dialog_png();
    dialog.filtry = QStringList{QStringLiteral("SVG (*.svg)")};
    dialog.rozszerzenie = QStringLiteral("svg");
    return dialog;
}

TDialogPliku dialog_csv(bool zapis)
{
    TDialogPliku dialog;
    dialog.zapis = zapis;
    dialog.nazwa = QStringLiteral("kombinacje");
    // With two filters, filtr comes back as 1 when the all-files filter was chosen.
    dialog.filtry = QStringList{QStringLiteral("CSV (*.csv)"),
                                QStringLiteral("Wszystkie pliki (*)")};
    dialog.rozszerzenie = QStringLiteral("csv");
    return dialog;
}

QStringList filtry_plikow()
{
    return {QStringLiteral("Pliki tekstowe (*.txt)"),
            QStringLiteral("Pliki konfiguracyjne (*.xml)"),
            QStringLiteral("Wszystkie pliki (*)")};
}

void ustaw_dialogi(TDialogi* d)
{
    // A null pointer puts back the Qt dialogs, so `dialogi` is never null.
    dialogi = d ? d : &dialogi_qt;
}

bool wybierz_plik(QWidget* rodzic, TDialogPliku& dialog)
{
    return dialogi->wybierz(rodzic, dialog);
}

bool wybierz_drukarke(QWidget* rodzic, QPrinter& drukarka)
{
    return dialogi->wybierz_drukarke(rodzic, drukarka);
}

}  // namespace kolvan
