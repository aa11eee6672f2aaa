// Desktop conventions of the window that need no real display: the
// buttons' hints with their shortcuts, and where the file dialogs open.

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "okno.h"
#include "window/obsluga_bledu.h"

namespace kolvan::test {
namespace {

TEST_F(Okno, ButtonHintsNameTheirShortcutsInTheWindowsLanguage)
{
    const struct {
        const char* przycisk;
        const char* polski;
        const char* angielski;
    } podpowiedzi[] = {
        {"btn_Wczytaj_", "Wczytaj dane z pliku (Ctrl+O)",
         "Load the data from a file (Ctrl+O)"},
        {"btn_Zapisz_", "Zapisz dane do pliku (Ctrl+S)",
         "Save the data to a file (Ctrl+S)"},
        {"btn_Obliczenia_", "Oblicz (F9 lub Ctrl+Enter)",
         "Calculate (F9 or Ctrl+Enter)"},
        {"btn_Raport_", "Raport ostatnich obliczeń (Ctrl+P)",
         "Report of the last calculation (Ctrl+P)"},
    };
    for (const char* flaga : {"img_English_", "img_Polski_"}) {
        kliknij(flaga);
        const bool angielski = flaga == std::string_view("img_English_");
        for (const auto& p : podpowiedzi) {
            SCOPED_TRACE(std::string(flaga) + " " + p.przycisk);
            EXPECT_EQ(w(p.przycisk)->toolTip(),
                      QString::fromUtf8(angielski ? p.angielski : p.polski));
        }
    }
}

// The folder follows every file named to load or save, whether it could
// be read or not; a path whose folder does not exist leaves it.
TEST_F(Okno, FileDialogsOpenInTheFolderOfTheLastFileNamed)
{
    QTemporaryDir a;
    QTemporaryDir b;
    ASSERT_TRUE(a.isValid() && b.isValid());
    const auto folder_pokazanego = [&] {
        return QFileInfo(pliki.pokazane.back().nazwa).absolutePath();
    };

    // Before any file: the dialogs' own names, in the current folder.
    pliki.odpowiedzi = {{}};
    kliknij("btn_Wczytaj_");
    EXPECT_EQ(pliki.pokazane.back().nazwa, QStringLiteral("dane_smukłość"));

    // Saved into a: the load dialog opens there, with no name (its own is
    // no file of a's to open).
    pliki.odpowiedzi = {{a.filePath("slup.txt")}, {}};
    kliknij("btn_Zapisz_");
    kliknij("btn_Wczytaj_");
    EXPECT_EQ(pliki.pokazane.back().nazwa, a.path());

    // A refused file in b: the save dialog opens in b, with the name it
    // was last given.
    QFile zly(b.filePath("zly.txt"));
    ASSERT_TRUE(zly.open(QIODevice::WriteOnly));
    zly.write("7\r\n");
    zly.close();
    pliki.odpowiedzi = {{b.filePath("zly.txt")}, {}};
    kliknij("btn_Wczytaj_");
    ASSERT_EQ(komunikaty.pokazane.size(), 1U);
    kliknij("btn_Zapisz_");
    EXPECT_EQ(pliki.pokazane.back().nazwa, b.filePath("slup.txt"));

    // A path in a folder that does not exist changes nothing.
    bezpiecznie(okno.get(), [&] {
        okno->wczytaj(TSciezka(a.filePath("nie_ma/dane.txt")));
    });
    ASSERT_EQ(komunikaty.pokazane.size(), 2U);
    pliki.odpowiedzi = {{}};
    kliknij("btn_Wczytaj_");
    EXPECT_EQ(folder_pokazanego(), QFileInfo(b.path()).absoluteFilePath());

    // The report's PDF dialog opens there too, and a PDF saved elsewhere
    // moves the folder.
    oblicz();
    kliknij("btn_Raport_");
    auto* raport = okno->findChild<QDialog*>(QStringLiteral("dlg_Raport_"));
    ASSERT_NE(raport, nullptr);
    pliki.odpowiedzi = {{a.filePath("raport.pdf")}};
    QTest::mouseClick(
        raport->findChild<QWidget*>(QStringLiteral("btn_RaportPdf_")),
        Qt::LeftButton);
    EXPECT_EQ(QFileInfo(pliki.pokazane.back().nazwa).absolutePath(),
              QFileInfo(b.path()).absoluteFilePath());
    raport->close();
    pliki.odpowiedzi = {{}};
    kliknij("btn_Zapisz_");
    EXPECT_EQ(pliki.pokazane.back().nazwa, a.filePath("slup.txt"));
}

}  // namespace
}  // namespace kolvan::test
