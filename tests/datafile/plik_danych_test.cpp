#include "datafile/plik_danych.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>
#include <string>

#include "datafile/bledy_pliku.h"
#include "datafile/zastosuj.h"
#include "pomoc.h"

namespace kolvan {
namespace {

using test::komunikat_bledu;

const QByteArray stara_zawartosc = "stara zawartość\r\n";

QByteArray zawartosc(const QString& sciezka)
{
    QFile plik(sciezka);
    EXPECT_TRUE(plik.open(QIODevice::ReadOnly)) << sciezka.toStdString();
    return plik.readAll();
}

void utworz(const QString& sciezka, const QByteArray& bajty)
{
    QFile plik(sciezka);
    ASSERT_TRUE(plik.open(QIODevice::WriteOnly)) << sciezka.toStdString();
    ASSERT_EQ(plik.write(bajty), bajty.size());
}

QStringList pliki_w(const QTemporaryDir& katalog)
{
    return QDir(katalog.path())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

bool administrator()
{
    return geteuid() == 0;
}

TEST(PlikDanych, SavedFileLoadsBack)
{
    QTemporaryDir katalog;
    const QString sciezka = katalog.filePath("dane.txt");
    zapisz_plik(sciezka, test::stan_kola());
    EXPECT_EQ(zawartosc(sciezka).toStdString(),
              test::wzorzec("kolo_nieusztywniony.txt").toStdString());

    TStanWejscia s;
    zastosuj(czytaj_plik(sciezka), s);
    test::oczekuj_rownych(s, test::stan_kola());
}

TEST(PlikDanych, SavingReplacesAnExistingFile)
{
    QTemporaryDir katalog;
    const QString sciezka = katalog.filePath("dane.xml");
    utworz(sciezka, stara_zawartosc);
    zapisz_plik(sciezka, TStanWejscia{});
    EXPECT_EQ(zawartosc(sciezka).toStdString(),
              test::wzorzec("okno_startowe.txt").toStdString());
    EXPECT_EQ(pliki_w(katalog), QStringList{"dane.xml"});
}

TEST(PlikDanych, RefusedInputLeavesTheOldFileUntouched)
{
    const struct {
        const char* opis;
        void (*zmien)(TTekstyDanych&);
    } przypadki[] = {
        {"character outside Windows-1250",
         [](TTekstyDanych& t) { t.fck = "中"; }},
        {"character outside Windows-1250 in the last bar",
         [](TTekstyDanych& t) {
             t.licz_pret = "50";
             t.prety[49].pole = "ø";
         }},
        {"count text not an integer",
         [](TTekstyDanych& t) { t.licz_pret = "abc"; }},
        {"count above the rows", [](TTekstyDanych& t) { t.licz_pret = "51"; }},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        QTemporaryDir katalog;
        const QString sciezka = katalog.filePath("dane.txt");
        utworz(sciezka, stara_zawartosc);
        TStanWejscia s;
        p.zmien(s.teksty);
        EXPECT_NE(komunikat_bledu([&] { zapisz_plik(sciezka, s); }), "");
        EXPECT_EQ(zawartosc(sciezka), stara_zawartosc);
        EXPECT_EQ(pliki_w(katalog), QStringList{"dane.txt"});
    }
}

// A file size limit makes the write itself fail part way, even for the
// administrator, whom permissions do not stop.
TEST(PlikDanych, FailedWriteLeavesTheOldFileUntouched)
{
    QTemporaryDir katalog;
    const QString sciezka = katalog.filePath("dane.txt");
    utworz(sciezka, stara_zawartosc);

    rlimit przed{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &przed), 0);
    rlimit limit = przed;
    limit.rlim_cur = 16;
    const auto sygnal = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    const std::string komunikat =
        komunikat_bledu([&] { zapisz_plik(sciezka, TStanWejscia{}); });
    setrlimit(RLIMIT_FSIZE, &przed);
    std::signal(SIGXFSZ, sygnal);

    EXPECT_EQ(komunikat, "I/O error " + std::to_string(EFBIG));
    EXPECT_EQ(zawartosc(sciezka), stara_zawartosc);
    EXPECT_EQ(pliki_w(katalog), QStringList{"dane.txt"});
}

TEST(PlikDanych, SavingWherePathCannotBeCreatedIsRefused)
{
    QTemporaryDir katalog;
    utworz(katalog.filePath("plik"), stara_zawartosc);
    QDir(katalog.path()).mkdir("katalog");
    const struct {
        const char* sciezka;
        const char* komunikat;
    } przypadki[] = {
        {"brak/dane.txt", "File not found"},
        {"plik/dane.txt", "File not found"},
        {"katalog", "File access denied"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.sciezka);
        EXPECT_EQ(komunikat_bledu([&] {
                      zapisz_plik(katalog.filePath(p.sciezka), TStanWejscia{});
                  }),
                  p.komunikat);
    }
    EXPECT_EQ(zawartosc(katalog.filePath("plik")), stara_zawartosc);
    EXPECT_TRUE(QFileInfo(katalog.filePath("katalog")).isDir());
    EXPECT_EQ(pliki_w(katalog), (QStringList{"katalog", "plik"}));
}

TEST(PlikDanych, SavingIntoAReadOnlyDirectoryKeepsTheOldFile)
{
    if (administrator()) {
        GTEST_SKIP() << "permissions do not stop the administrator";
    }
    QTemporaryDir katalog;
    const QString sciezka = katalog.filePath("dane.txt");
    utworz(sciezka, stara_zawartosc);
    QFile::setPermissions(katalog.path(), QFile::ReadOwner | QFile::ExeOwner);
    const std::string komunikat =
        komunikat_bledu([&] { zapisz_plik(sciezka, TStanWejscia{}); });
    QFile::setPermissions(
        katalog.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(komunikat, "File access denied");
    EXPECT_EQ(zawartosc(sciezka), stara_zawartosc);
}

TEST(PlikDanych, SavingOverAReadOnlyFileKeepsIt)
{
    if (administrator()) {
        GTEST_SKIP() << "permissions do not stop the administrator";
    }
    QTemporaryDir katalog;
    const QString sciezka = katalog.filePath("dane.txt");
    utworz(sciezka, stara_zawartosc);
    QFile::setPermissions(sciezka, QFile::ReadOwner);
    EXPECT_EQ(komunikat_bledu([&] { zapisz_plik(sciezka, TStanWejscia{}); }),
              "File access denied");
    EXPECT_EQ(zawartosc(sciezka), stara_zawartosc);
}

TEST(PlikDanych, ReadingWhatIsNotAReadableFileIsRefused)
{
    QTemporaryDir katalog;
    QDir(katalog.path()).mkdir("katalog");
    const struct {
        const char* sciezka;
        const char* komunikat;
    } przypadki[] = {
        {"brak.txt", "File not found"},
        {"brak/dane.txt", "File not found"},
        {"katalog", "File access denied"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.sciezka);
        EXPECT_EQ(
            komunikat_bledu([&] { czytaj_plik(katalog.filePath(p.sciezka)); }),
            p.komunikat);
    }
}

TEST(PlikDanych, ReadingAnUnreadableFileIsDenied)
{
    if (administrator()) {
        GTEST_SKIP() << "permissions do not stop the administrator";
    }
    QTemporaryDir katalog;
    const QString sciezka = katalog.filePath("dane.txt");
    utworz(sciezka, test::wzorzec("okno_startowe.txt"));
    QFile::setPermissions(sciezka, QFile::WriteOwner);
    EXPECT_EQ(komunikat_bledu([&] { czytaj_plik(sciezka); }),
              "File access denied");
}

TEST(BladPliku, MessageFollowsTheSystemErrorCode)
{
    const struct {
        int kod;
        std::string komunikat;
    } przypadki[] = {
        {ENOENT, "File not found"},
        {ENOTDIR, "File not found"},
        {EACCES, "File access denied"},
        {EPERM, "File access denied"},
        {EISDIR, "File access denied"},
        {ENOSPC, "Disk full"},
        {EIO, "I/O error " + std::to_string(EIO)},
        {EMFILE, "I/O error " + std::to_string(EMFILE)},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.kod);
        EXPECT_EQ(blad_pliku(p.kod).what(), p.komunikat);
    }
}

}  // namespace
}  // namespace kolvan
