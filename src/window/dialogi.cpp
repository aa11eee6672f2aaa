#include "window/dialogi.h"

#include <QFileDialog>

namespace kolvan {

namespace {

class TDialogiQt : public TDialogi {
public:
    bool wybierz(QWidget* rodzic, TDialogPliku& dialog) override
    {
        QFileDialog okno(rodzic, dialog.tytul);
        okno.setAcceptMode(dialog.zapis ? QFileDialog::AcceptSave
                                        : QFileDialog::AcceptOpen);
        okno.setFileMode(dialog.zapis ? QFileDialog::AnyFile
                                      : QFileDialog::ExistingFile);
        const QStringList filtry = filtry_plikow();
        okno.setNameFilters(filtry);
        okno.selectNameFilter(filtry.value(dialog.filtr, filtry.front()));
        okno.setDefaultSuffix(QStringLiteral("txt"));
        okno.selectFile(dialog.nazwa);
        if (okno.exec() != QDialog::Accepted ||
            okno.selectedFiles().isEmpty()) {
            return false;
        }
        dialog.nazwa = okno.selectedFiles().front();
        dialog.filtr =
            std::max<int>(0, filtry.indexOf(okno.selectedNameFilter()));
        return true;
    }
};

TDialogiQt dialogi_qt;
TDialogi* dialogi = &dialogi_qt;

}  // namespace

QStringList filtry_plikow()
{
    return {QStringLiteral("Pliki tekstowe (*.txt)"),
            QStringLiteral("Pliki konfiguracyjne (*.xml)"),
            QStringLiteral("Wszystkie pliki (*)")};
}

void ustaw_dialogi(TDialogi* d)
{
    dialogi = d ? d : &dialogi_qt;
}

bool wybierz_plik(QWidget* rodzic, TDialogPliku& dialog)
{
    return dialogi->wybierz(rodzic, dialog);
}

}  // namespace kolvan
