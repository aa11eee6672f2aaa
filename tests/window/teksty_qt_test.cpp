// Qt's own texts (the file dialogs' labels and buttons) follow the
// window's language through Qt's translations; the save button is the
// program's own "Zapisz" / "Save".

#include <QAbstractButton>
#include <QApplication>
#include <QDate>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLocale>
#include <QTimer>

#include "okno.h"

namespace kolvan::test {
namespace {

// What the real save dialog of "Zapisz dane" shows: its buttons and its
// labels, without the mnemonic marks. The dialog is cancelled.
QStringList teksty_okna_zapisu(QWidget* przycisk_zapisu)
{
    QStringList teksty;
    QTimer czekanie;
    QObject::connect(&czekanie, &QTimer::timeout, [&] {
        auto* okno =
            qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (okno == nullptr) {
            return;
        }
        czekanie.stop();
        for (const char* nazwa : {"lookInLabel", "fileNameLabel"}) {
            if (auto* l = okno->findChild<QLabel*>(nazwa)) {
                teksty << l->text();
            }
        }
        for (QAbstractButton* b :
             okno->findChild<QDialogButtonBox*>()->buttons()) {
            teksty << b->text();
        }
        okno->reject();
    });
    czekanie.start(10);
    QTest::mouseClick(przycisk_zapisu, Qt::LeftButton);
    teksty.replaceInStrings(QStringLiteral("&"), QString());
    return teksty;
}

TEST_F(Okno, QtsOwnDialogTextsFollowTheWindowsLanguage)
{
    ustaw_dialogi(nullptr);  // the real dialogs
    const QStringList polskie{"Szukaj w:", "Nazwa pliku:", "Zapisz", "Anuluj"};
    const QStringList angielskie{"Look in:", "File name:", "Save", "Cancel"};
    EXPECT_EQ(teksty_okna_zapisu(w("btn_Zapisz_")), polskie);
    kliknij("img_English_");
    EXPECT_EQ(teksty_okna_zapisu(w("btn_Zapisz_")), angielskie);
    kliknij("img_Polski_");
    EXPECT_EQ(teksty_okna_zapisu(w("btn_Zapisz_")), polskie);
    EXPECT_EQ(ostatni_komunikat(), "");
}

// Dates in Qt's dialogs (a file's modification date) follow the window's
// language, as the dialogs' words do.
TEST_F(Okno, QtsDatesFollowTheWindowsLanguage)
{
    const QDate dzien(2026, 12, 17);
    EXPECT_EQ(QLocale().toString(dzien, QStringLiteral("d MMM")), "17 gru");
    kliknij("img_English_");
    EXPECT_EQ(QLocale().toString(dzien, QStringLiteral("d MMM")), "17 Dec");
    kliknij("img_Polski_");
    EXPECT_EQ(QLocale().language(), QLocale::Polish);
}

}  // namespace
}  // namespace kolvan::test
