/*
 * Checks that TModelPlikow over a QFileSystemModel shows a file's size and modification date in
 * the default QLocale, switched between Polish and British English, while the name column stays as
 * the file system gives it.
 */
#include "window/model_plikow.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QFileSystemModel>
#include <QLocale>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace kolvan {
namespace {

// The file dialog's size and date columns speak the window's language (the
// default locale), not the system's.
TEST(ModelPlikow, SizeAndDateInTheWindowsLanguage)
{
    QTemporaryDir katalog;
    ASSERT_TRUE(katalog.isValid());
    QFile plik(katalog.filePath(QStringLiteral("dane.txt")));
    ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
    plik.write(QByteArray(2048, 'x'));
    plik.close();
    const QDateTime czas(QDate(2026, 3, 5), QTime(14, 7));
    // The time is set after the write is closed, so no pending write changes it afterwards.
    ASSERT_TRUE(plik.open(QIODevice::ReadOnly));
    ASSERT_TRUE(plik.setFileTime(czas, QFileDevice::FileModificationTime));
    plik.close();

    QFileSystemModel pliki;
    QSignalSpy zaladowany(&pliki, &QFileSystemModel::directoryLoaded);
    pliki.setRootPath(katalog.path());
    // The model loads the directory asynchronously; indexing the file before directoryLoaded could
    // give an invalid index.
    ASSERT_TRUE(zaladowany.wait(10000));
    TModelPlikow model;
    model.setSourceModel(&pliki);
    const QModelIndex wiersz =
        model.mapFromSource(pliki.index(plik.fileName()));
    ASSERT_TRUE(wiersz.isValid());

    // The default locale is restored at the end so later tests keep the language they expect.
    const QLocale poprzedni;
    for (const QLocale& jezyk :
         {QLocale(QLocale::Polish, QLocale::Poland),
          QLocale(QLocale::English, QLocale::UnitedKingdom)}) {
        SCOPED_TRACE(jezyk.name().toStdString());
        QLocale::setDefault(jezyk);
        // Column 3 is the date and column 1 the size; 2048 bytes must read as each locale formats
        // that size.
        EXPECT_EQ(wiersz.siblingAtColumn(3).data().toString().toStdString(),
                  jezyk.toString(czas, QLocale::ShortFormat).toStdString());
        EXPECT_EQ(wiersz.siblingAtColumn(1).data().toString().toStdString(),
                  jezyk.formattedDataSize(2048).toStdString());
        // The name as the file system gives it.
        EXPECT_EQ(wiersz.data().toString().toStdString(), "dane.txt");
    }
    QLocale::setDefault(poprzedni);
}

}  // namespace
}  // namespace kolvan
