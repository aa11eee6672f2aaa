/*
 * Tests the data-file layer: how czytaj_bajty reads files, how zapisz_bezpiecznie replaces them,
 * and the helpers ten_sam_plik and widoczny_tekst. Each test builds its files, links, FIFOs or
 * size limits inside a QTemporaryDir. It then checks either the bytes that come back or the full
 * text of the Blad that is raised, caught through komunikat_bledu. The language argument picks a
 * Polish or an English message, so the expected texts are written in that language. Paths are
 * built as raw bytes with TSciezka::z_bajtow, which lets a name that is not UTF-8 reach the code
 * unchanged.
 */
#include "datafile/pliki.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <string>

#include "datafile/bledy_pliku.h"
#include "datafile/uklad_pliku.h"
#include "datafile/widoczny_tekst.h"
#include "pomoc.h"

namespace kolvan {
namespace {

using test::komunikat_bledu;

// Builds the Polish refusal text that czytaj_bajty raises, so each case only has to state its
// reason.
std::string nie_odczytano(const std::string& nazwa, const std::string& powod)
{
    return "Nie można odczytać pliku '" + nazwa + "': " + powod;
}

// Reads a file through Qt rather than through the code under test, so a comparison does not lean
// on czytaj_bajty. A failed open is reported, and the helper then returns empty bytes.
QByteArray bajty_pliku(const QByteArray& sciezka)
{
    QFile plik(QFile::decodeName(sciezka));
    EXPECT_TRUE(plik.open(QIODevice::ReadOnly));
    return plik.readAll();
}

// The ASSERTs here only return from this helper, so the calling test goes on after a failure.
void utworz(const QByteArray& sciezka, const QByteArray& bajty)
{
    QFile plik(QFile::decodeName(sciezka));
    ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
    ASSERT_EQ(plik.write(bajty), bajty.size());
}

// A FIFO without a writer, a device and a link to one would block the
// reader or feed it without end: none of them is opened for reading.
TEST(CzytajBajty, OnlyRegularFilesAreReadAndNothingWaits)
{
    QTemporaryDir katalog;
    const QByteArray fifo = QFile::encodeName(katalog.filePath("potok.txt"));
    // Nothing ever opens this FIFO for writing, so a plain read of it would block; the case passes
    // only if the reader refuses it first.
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    const QByteArray dowiazanie =
        QFile::encodeName(katalog.filePath("zero.txt"));
    // A link to a device has to be judged by its target, so it gets the same refusal as the device
    // itself.
    ASSERT_EQ(::symlink("/dev/zero", dowiazanie.constData()), 0);
    const std::string nie_zwykly =
        "To nie jest zwykły plik (lecz potok, urządzenie lub gniazdo)";
    const struct {
        QByteArray sciezka;
        std::string powod;
    } przypadki[] = {
        {fifo, nie_zwykly},
        {"/dev/zero", nie_zwykly},
        {dowiazanie, nie_zwykly},
        {QFile::encodeName(katalog.path()), "Jest katalogiem"},
        {"", "Nie ma takiego pliku ani katalogu"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.sciezka.toStdString());
        // The message uses s.nazwa, the shown form of the path, not the raw bytes.
        const TSciezka s = TSciezka::z_bajtow(p.sciezka);
        EXPECT_EQ(komunikat_bledu([&] { czytaj_bajty(s, jezyk_polski); }),
                  nie_odczytano(s.nazwa, p.powod));
    }
}

TEST(CzytajBajty, AFileBeyondTheLimitIsRefusedWithoutReadingIt)
{
    QTemporaryDir katalog;
    const QString duzy = katalog.filePath("duzy.txt");
    const QString graniczny = katalog.filePath("graniczny.txt");
    {
        QFile plik(duzy);
        ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
        // A gigabyte, far above the limit: the refusal must come from the size alone, before
        // anything is read.
        ASSERT_TRUE(plik.resize(qint64{1} << 30));  // sparse: no disk used
        QFile g(graniczny);
        ASSERT_TRUE(g.open(QIODevice::WriteOnly));
        // A file of exactly najwiekszy_plik_danych bytes is read whole (see the check below), so
        // the limit itself is allowed.
        ASSERT_TRUE(g.resize(najwiekszy_plik_danych));
    }
    EXPECT_EQ(komunikat_bledu([&] { czytaj_bajty(duzy, jezyk_angielski); }),
              "Cannot read the file '" + duzy.toStdString() +
                  "': The file is larger than 1 MiB, and a data file has a few "
                  "dozen kilobytes at most");
    EXPECT_EQ(czytaj_bajty(graniczny, jezyk_polski).size(),
              najwiekszy_plik_danych);
}

// The reader makes room from the size the system gives; a regular file
// whose size it gives as 0 (the kernel's own files) is still read whole.
TEST(CzytajBajty, AFileWhoseSizeTheSystemDoesNotGiveIsReadWhole)
{
    const QByteArray sciezka = "/proc/version";
    struct stat opis {};
    // The test only makes sense where the system reports this file as a regular file of size 0;
    // elsewhere it is skipped, not failed.
    if (::stat(sciezka.constData(), &opis) != 0 || !S_ISREG(opis.st_mode) ||
        opis.st_size != 0) {
        GTEST_SKIP() << "no /proc/version of size 0 here";
    }
    const QByteArray bajty =
        czytaj_bajty(TSciezka::z_bajtow(sciezka), jezyk_polski);
    // More than one byte shows that the reader went on past the reported size of 0.
    EXPECT_GT(bajty.size(), 1);
    EXPECT_EQ(bajty, bajty_pliku(sciezka));
}

TEST(CzytajBajty, ANameThatIsNotUtf8NamesItsFileByteForByte)
{
    QTemporaryDir katalog;
    // The byte is appended raw, so the name is not valid UTF-8 and Qt cannot decode it.
    const QByteArray sciezka =
        QFile::encodeName(katalog.path()) + "/lat\xB3in.txt";
    // POSIX open is used because this name cannot pass through a QString unchanged.
    const int fd = ::open(sciezka.constData(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, "0\r\n", 3), 3);
    ::close(fd);

    const TSciezka s = TSciezka::z_bajtow(sciezka);
    EXPECT_EQ(czytaj_bajty(s, jezyk_polski), QByteArray("0\r\n"));
    // The shown name escapes the bad byte, as widoczny_tekst does, while s.bajty still opens the
    // file.
    EXPECT_TRUE(s.nazwa.ends_with("/lat\\xb3in.txt")) << s.nazwa;

    // Writing under the same raw name and reading back proves that the write reaches this file
    // too.
    zapisz_bezpiecznie(s, "1\r\n", TCzynnosc::zapis, jezyk_polski);
    EXPECT_EQ(czytaj_bajty(s, jezyk_polski), QByteArray("1\r\n"));
    // Qt cannot name it to remove it with the folder.
    EXPECT_EQ(::unlink(sciezka.constData()), 0);
    // An empty folder after the unlink shows the write left no extra file beside the target.
    EXPECT_TRUE(
        QDir(katalog.path())
            .isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

TEST(ZapiszBezpiecznie, ALinkKeepsNamingTheFileItsTargetReplaced)
{
    QTemporaryDir katalog;
    const QByteArray cel = QFile::encodeName(katalog.filePath("cel.txt"));
    const QByteArray link = QFile::encodeName(katalog.filePath("link.txt"));
    utworz(cel, "stare");
    // A mode unlike the default, so the check at the end shows that the new file keeps the
    // target's permission bits.
    ASSERT_EQ(::chmod(cel.constData(), 0640), 0);
    // A relative link target, resolved from the link's own folder.
    ASSERT_EQ(::symlink("cel.txt", link.constData()), 0);

    zapisz_bezpiecznie(TSciezka::z_bajtow(link), "nowe", TCzynnosc::zapis,
                       jezyk_polski);
    EXPECT_EQ(bajty_pliku(cel), QByteArray("nowe"));
    // The link is still a link: the target was replaced, not the link turned into a regular file.
    EXPECT_TRUE(QFileInfo(QFile::decodeName(link)).isSymLink());
    struct stat opis {};
    ASSERT_EQ(::stat(cel.constData(), &opis), 0);
    EXPECT_EQ(opis.st_mode & 07777, 0640u);
}

// A link whose file does not exist yet: the write creates that file, through
// a chain of links too, and the link stays; where it cannot, nothing is
// created and the reason is said.
TEST(ZapiszBezpiecznie, ADanglingLinkCreatesTheFileItNames)
{
    QTemporaryDir katalog;
    const QByteArray k = QFile::encodeName(katalog.path()) + "/";
    // The ASSERT inside this lambda only returns from the lambda.
    const auto link = [&](const QByteArray& cel, const char* nazwa) {
        ASSERT_EQ(::symlink(cel.constData(), (k + nazwa).constData()), 0);
    };
    link("cel.txt", "wzgledny");
    link(k + "cel2.txt", "bezwzgledny");
    // Two links deep: przez_link points to wzgledny, which points to cel.txt.
    link("wzgledny", "przez_link");
    // Points into a folder that does not exist, so the file cannot be created there.
    link("brak/cel.txt", "do_braku");
    // A link to itself, which the system refuses to resolve.
    link("petla", "petla");
    const struct {
        const char* link;
        const char* cel;    // created, or nullptr
        const char* powod;  // the refusal, or nullptr
    } przypadki[] = {
        {"wzgledny", "cel.txt", nullptr},
        {"bezwzgledny", "cel2.txt", nullptr},
        {"przez_link", "cel.txt", nullptr},
        {"do_braku", nullptr, "No such file or directory"},
        {"petla", nullptr, "Too many levels of symbolic links"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.link);
        const TSciezka sciezka = TSciezka::z_bajtow(k + p.link);
        if (p.cel == nullptr) {
            EXPECT_EQ(
                komunikat_bledu([&] {
                    zapisz_bezpiecznie(sciezka, "nowe", TCzynnosc::zapis,
                                       jezyk_angielski);
                }),
                "Cannot write the file '" + sciezka.nazwa + "': " + p.powod);
            continue;
        }
        ::unlink((k + p.cel).constData());
        zapisz_bezpiecznie(sciezka, "nowe", TCzynnosc::zapis, jezyk_angielski);
        EXPECT_EQ(bajty_pliku(k + p.cel), QByteArray("nowe"));
        EXPECT_TRUE(QFileInfo(QFile::decodeName(sciezka.bajty)).isSymLink());
    }
    // Links to files that now exist are listed as files. do_braku and petla are missing from the
    // list, so nothing was created for them.
    EXPECT_EQ(QDir(katalog.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"bezwzgledny", "cel.txt", "cel2.txt", "przez_link",
                           "wzgledny"}));
}

// A file size limit makes the write itself fail part way, for any user:
// the old report stays byte for byte and no new file is left beside it.
TEST(ZapiszBezpiecznie, AFailedWriteKeepsTheOldFileAndSaysWhy)
{
    QTemporaryDir katalog;
    const QByteArray sciezka = QFile::encodeName(katalog.filePath("r.html"));
    utworz(sciezka, "stary raport");
    // Keeps the old limit so it can be restored after the write.
    rlimit przed{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &przed), 0);
    rlimit limit = przed;
    // 8192 bytes is below the 15279 written next, so the write fails part way through.
    limit.rlim_cur = 8192;
    // While SIGXFSZ is ignored, a write past the limit fails with an error instead of ending the
    // process.
    const auto sygnal = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    const std::string komunikat = komunikat_bledu([&] {
        zapisz_bezpiecznie(TSciezka::z_bajtow(sciezka), QByteArray(15279, 'x'),
                           TCzynnosc::zapis_raportu, jezyk_angielski);
    });
    // The limit and the signal are restored before any expectation, so later tests run under
    // normal conditions.
    setrlimit(RLIMIT_FSIZE, &przed);
    std::signal(SIGXFSZ, sygnal);

    // TCzynnosc::zapis_raportu makes the message say "report" instead of "file".
    EXPECT_EQ(komunikat, "Cannot write the report '" + sciezka.toStdString() +
                             "': File too large");
    EXPECT_EQ(bajty_pliku(sciezka), QByteArray("stary raport"));
    EXPECT_EQ(QDir(katalog.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{"r.html"});
}

TEST(ZapiszBezpiecznie, WhatIsNotARegularFileIsNeverReplaced)
{
    QTemporaryDir katalog;
    const struct {
        QByteArray sciezka;
        std::string powod;
    } przypadki[] = {
        {"/dev/full", "Not a regular file (a FIFO, a device or a socket)"},
        {QFile::encodeName(katalog.path()), "Is a directory"},
        {"", "No such file or directory"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.sciezka.toStdString());
        EXPECT_EQ(komunikat_bledu([&] {
                      zapisz_bezpiecznie(TSciezka::z_bajtow(p.sciezka), "x",
                                         TCzynnosc::zapis, jezyk_angielski);
                  }),
                  "Cannot write the file '" + p.sciezka.toStdString() +
                      "': " + p.powod);
    }
    EXPECT_TRUE(
        QDir(katalog.path())
            .isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

TEST(TenSamPlik, FollowsLinksAndNeedsBothFiles)
{
    QTemporaryDir katalog;
    const QByteArray a = QFile::encodeName(katalog.filePath("a.txt"));
    const QByteArray b = QFile::encodeName(katalog.filePath("b.txt"));
    const QByteArray l = QFile::encodeName(katalog.filePath("l.html"));
    utworz(a, "a");
    utworz(b, "a");
    ASSERT_EQ(::symlink(a.constData(), l.constData()), 0);
    // A path and a link to it name the same file.
    EXPECT_TRUE(ten_sam_plik(a, a));
    EXPECT_TRUE(ten_sam_plik(a, l));
    // b holds the same bytes as a, so the check compares file identity, not content.
    EXPECT_FALSE(ten_sam_plik(a, b));
    // A missing second file gives false, not an error.
    EXPECT_FALSE(ten_sam_plik(a, QFile::encodeName(katalog.filePath("c"))));
}

TEST(WidocznyTekst, ControlCharactersAndInvalidBytesAreEscaped)
{
    // Escaped items include C0 and C1 control characters, DEL, a terminal escape sequence, an
    // overlong encoding, a truncated sequence and an embedded NUL. Valid non-ASCII letters stay as
    // they are.
    const struct {
        std::string bajty;
        std::string widoczny;
    } przypadki[] = {
        {"dane.txt", "dane.txt"},
        {"łódź ąę 中", "łódź ąę 中"},
        {"lat\xB3in", "lat\\xb3in"},
        {"a\x1B[31mb", "a\\x1b[31mb"},
        {"a\rb\nc\td", "a\\rb\\nc\\td"},
        {"del\x7F", "del\\x7f"},
        {"csi\xC2\x9B", "csi\\u009b"},
        {"\xC0\xAF overlong", "\\xc0\\xaf overlong"},
        {"cut \xE4\xB8", "cut \\xe4\\xb8"},
        {std::string("nul\0", 4), "nul\\x00"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.widoczny);
        EXPECT_EQ(widoczny_tekst(p.bajty), p.widoczny);
    }
}

}  // namespace
}  // namespace kolvan
