/*
 * Tests saving and loading data files: a round trip against reference files, refused content
 * (characters outside the code page, a bad bar count, a '|' in a combination's name, a file too
 * large to load again), system failures such as a size limit, missing paths and permissions, and
 * the wording of error reasons in Polish and English. Each refused save must leave the old file's
 * bytes as they were and no other entry in the directory. The helpers read and create files and
 * list every entry, so any leftover file would show up.
 */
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

// Holding a non-ASCII letter and CRLF, any change to the old file's bytes fails the comparison.
const QByteArray stara_zawartosc = "stara zawartość\r\n";

// EXPECT rather than ASSERT, because an ASSERT cannot sit in a function that returns a value; a
// failed open gives an empty array.
QByteArray zawartosc(const QString& sciezka)
{
    QFile plik(sciezka);
    EXPECT_TRUE(plik.open(QIODevice::ReadOnly)) << sciezka.toStdString();
    return plik.readAll();
}

// An ASSERT here returns only from this helper, not from the calling test.
void utworz(const QString& sciezka, const QByteArray& bajty)
{
    QFile plik(sciezka);
    ASSERT_TRUE(plik.open(QIODevice::WriteOnly)) << sciezka.toStdString();
    ASSERT_EQ(plik.write(bajty), bajty.size());
}

// Hidden and NoDotAndDotDot list dot-files but not the directory's own entries, so comparing the
// exact list catches any stray file.
QStringList pliki_w(const QTemporaryDir& katalog)
{
    return QDir(katalog.path())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// An effective user id of 0 passes permission checks, so the permission tests are skipped for it.
bool administrator()
{
    return geteuid() == 0;
}

// The messages of a failed save and a failed load of the path, in Polish.
std::string nie_zapisano(const QString& sciezka, const std::string& powod)
{
    return "Nie można zapisać pliku '" + sciezka.toStdString() + "': " + powod;
}

std::string nie_odczytano(const QString& sciezka, const std::string& powod)
{
    return "Nie można odczytać pliku '" + sciezka.toStdString() + "': " + powod;
}

TEST(PlikDanych, SavedFileLoadsBack)
{
    QTemporaryDir katalog;
    const QString sciezka = katalog.filePath("dane.txt");
    zapisz_plik(sciezka, test::stan_kola());
    // Comparing as std::string gives a readable diff when the file differs from the reference.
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
    // Each case changes one field of a default state, and the save of it must fail before touching
    // the file.
    const struct {
        const char* opis;
        void (*zmien)(TTekstyDanych&);
    } przypadki[] = {
        {"character outside Windows-1250",
         [](TTekstyDanych& t) { t.fck = "中"; }},
        {"character outside Windows-1250 in the last bar",
         [](TTekstyDanych& t) {
             // With the count at 50, bar 49 is the last one written, so the check must reach the
             // end of the bars before anything is written.
             t.licz_pret = "50";
             t.prety[49].pole = "ø";
         }},
        {"count text not an integer",
         [](TTekstyDanych& t) { t.licz_pret = "abc"; }},
        {"count above the rows", [](TTekstyDanych& t) { t.licz_pret = "51"; }},
        {"'|' in a combination's name",
         [](TTekstyDanych& t) {
             t.kombinacje = {test::kombinacja({{TKolumna::nazwa, "G|Q"}})};
         }},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        // A fresh directory for each case keeps the listing check to that case's files.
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

// Loading and saving as the window does in English: the content's refusal
// is English as the file's own is.
// A thousand combinations of the longest texts make a file that loading
// would refuse for its size: it is not written.
TEST(PlikDanych, FileLoadingWouldRefuseForItsSizeIsNotSaved)
{
    QTemporaryDir katalog;
    const QString sciezka = katalog.filePath("dane.txt");
    utworz(sciezka, stara_zawartosc);
    // maks_kombinacji copies, each with two texts of najdluzszy_tekst characters, reach the size
    // that loading refuses as more than 1 MiB.
    const std::string najdluzszy(najdluzszy_tekst, '1');
    TStanWejscia s;
    s.teksty.kombinacje.assign(maks_kombinacji,
                               test::kombinacja({{TKolumna::nazwa, najdluzszy},
                                                 {TKolumna::NEd, najdluzszy}}));
    EXPECT_EQ(komunikat_bledu([&] { zapisz_plik(sciezka, s); }),
              nie_zapisano(sciezka,
                           "Plik jest większy niż 1 MiB, a plik danych ma "
                           "najwyżej kilkadziesiąt kilobajtów"));
    EXPECT_EQ(zawartosc(sciezka), stara_zawartosc);
}

TEST(PlikDanych, RefusalsOfTheContentAreInTheLanguage)
{
    QTemporaryDir katalog;
    const QString sciezka = katalog.filePath("dane.txt");
    // The three bytes are the UTF-8 byte order mark, put in front of otherwise valid content.
    utworz(sciezka, "\xEF\xBB\xBF" + stara_zawartosc);
    EXPECT_EQ(komunikat_bledu([&] {
                  wczytaj_stan(sciezka, TStanWejscia{}, jezyk_angielski);
              }),
              "The file starts with the byte order mark of UTF-8, while a "
              "data file is written in the Windows-1250 encoding");
    TStanWejscia s;
    s.teksty.fck = "中";
    EXPECT_EQ(
        komunikat_bledu([&] { zapisz_plik(sciezka, s, jezyk_angielski); }),
        "The text '中' in line 5 holds a character that cannot be written in "
        "the Windows-1250 encoding");
}

// A file size limit makes the write itself fail part way, even for the
// administrator, whom permissions do not stop.
TEST(PlikDanych, FailedWriteLeavesTheOldFileUntouched)
{
    QTemporaryDir katalog;
    const QString sciezka = katalog.filePath("dane.txt");
    utworz(sciezka, stara_zawartosc);

    // The soft limit is lowered to 16 bytes, so the save fails part way through writing, whatever
    // the permissions.
    rlimit przed{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &przed), 0);
    rlimit limit = przed;
    limit.rlim_cur = 16;
    // SIGXFSZ would end the process when the limit is passed; ignoring it lets the write fail with
    // an error instead.
    const auto sygnal = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    const std::string komunikat =
        komunikat_bledu([&] { zapisz_plik(sciezka, TStanWejscia{}); });
    // The limit and the signal handler are put back before the checks that follow.
    setrlimit(RLIMIT_FSIZE, &przed);
    std::signal(SIGXFSZ, sygnal);

    EXPECT_EQ(komunikat, nie_zapisano(sciezka, "Plik jest za duży"));
    EXPECT_EQ(zawartosc(sciezka), stara_zawartosc);
    EXPECT_EQ(pliki_w(katalog), QStringList{"dane.txt"});
}

// The cases are a missing parent directory, a parent that is a plain file, and a target that is
// itself a directory.
TEST(PlikDanych, SavingWherePathCannotBeCreatedIsRefused)
{
    QTemporaryDir katalog;
    utworz(katalog.filePath("plik"), stara_zawartosc);
    QDir(katalog.path()).mkdir("katalog");
    const struct {
        const char* sciezka;
        const char* komunikat;
    } przypadki[] = {
        {"brak/dane.txt", "Nie ma takiego pliku ani katalogu"},
        {"plik/dane.txt", "Nie jest katalogiem"},
        {"katalog", "Jest katalogiem"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.sciezka);
        const QString sciezka = katalog.filePath(p.sciezka);
        EXPECT_EQ(
            komunikat_bledu([&] { zapisz_plik(sciezka, TStanWejscia{}); }),
            nie_zapisano(sciezka, p.komunikat));
    }
    EXPECT_EQ(zawartosc(katalog.filePath("plik")), stara_zawartosc);
    EXPECT_TRUE(QFileInfo(katalog.filePath("katalog")).isDir());
    // The parentheses keep the comma inside the braced list from splitting the macro's arguments.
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
    // Taking away write permission on the directory means no new file can be created there, and it
    // is given back so QTemporaryDir can remove the directory.
    QFile::setPermissions(katalog.path(), QFile::ReadOwner | QFile::ExeOwner);
    const std::string komunikat =
        komunikat_bledu([&] { zapisz_plik(sciezka, TStanWejscia{}); });
    QFile::setPermissions(
        katalog.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(komunikat, nie_zapisano(sciezka, "Brak dostępu"));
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
    // The directory stays writable, so the refusal shows that a read-only file is not replaced by
    // a new one.
    QFile::setPermissions(sciezka, QFile::ReadOwner);
    EXPECT_EQ(komunikat_bledu([&] { zapisz_plik(sciezka, TStanWejscia{}); }),
              nie_zapisano(sciezka, "Brak dostępu"));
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
        {"brak.txt", "Nie ma takiego pliku ani katalogu"},
        {"brak/dane.txt", "Nie ma takiego pliku ani katalogu"},
        {"katalog", "Jest katalogiem"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.sciezka);
        const QString sciezka = katalog.filePath(p.sciezka);
        EXPECT_EQ(komunikat_bledu([&] { czytaj_plik(sciezka); }),
                  nie_odczytano(sciezka, p.komunikat));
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
    // A write-only file exists, but it cannot be opened for reading.
    QFile::setPermissions(sciezka, QFile::WriteOwner);
    EXPECT_EQ(komunikat_bledu([&] { czytaj_plik(sciezka); }),
              nie_odczytano(sciezka, "Brak dostępu"));
}

// Known codes get the system's wording in each language, and EMLINK shows the fallback: a numbered
// prefix in the language, followed by the system's English text.
TEST(BladPliku, ReasonIsTheSystemsWordingInTheLanguageNeverABareCode)
{
    const struct {
        int kod;
        std::string polski;
        std::string angielski;
    } przypadki[] = {
        {ENOENT, "Nie ma takiego pliku ani katalogu",
         "No such file or directory"},
        {EACCES, "Brak dostępu", "Permission denied"},
        {EISDIR, "Jest katalogiem", "Is a directory"},
        {ENOSPC, "Brak miejsca na urządzeniu", "No space left on device"},
        {EROFS, "System plików tylko do odczytu", "Read-only file system"},
        {ELOOP, "Zbyt wiele poziomów dowiązań symbolicznych",
         "Too many levels of symbolic links"},
        {ENAMETOOLONG, "Nazwa pliku jest za długa", "File name too long"},
        {EIO, "Błąd wejścia/wyjścia", "Input/output error"},
        {EMLINK,
         "Błąd systemu nr " + std::to_string(EMLINK) + ": Too many links",
         "System error " + std::to_string(EMLINK) + ": Too many links"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.kod);
        EXPECT_EQ(powod_bledu(p.kod, jezyk_polski), p.polski);
        EXPECT_EQ(powod_bledu(p.kod, jezyk_angielski), p.angielski);
    }
    // blad_pliku joins the action, the quoted path and the reason into one message in the chosen
    // language.
    EXPECT_EQ(
        blad_pliku(TCzynnosc::odczyt, "a.txt", ENOENT, jezyk_angielski).what(),
        std::string("Cannot read the file 'a.txt': No such file or "
                    "directory"));
}

}  // namespace
}  // namespace kolvan
