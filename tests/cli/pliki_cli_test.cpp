// The command line's files and streams: a report never replaces its input,
// a failed output says so and ends with status 1, names reach the system
// byte for byte and reach the terminal escaped.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <csignal>
#include <sstream>
#include <streambuf>
#include <string>

#include "cli/argumenty.h"
#include "cli/polecenie.h"
#include "pomoc.h"

namespace kolvan {
namespace {

using test::wykonaj;
using test::Wynik;

QByteArray bajty(const QString& sciezka)
{
    QFile plik(sciezka);
    EXPECT_TRUE(plik.open(QIODevice::ReadOnly));
    return plik.readAll();
}

// Swapped arguments, the input itself, a link to it: nothing is written,
// the input stays byte for byte, the reason is said, the status is 1.
TEST(RaportCli, NeverReplacesItsInputNorReportsAFileNotLoaded)
{
    QTemporaryDir katalog;
    const QString dane = katalog.filePath("dane.txt");
    ASSERT_TRUE(QFile::copy(test::dane("przyklad_usztywniony.txt"), dane));
    const QByteArray przed = bajty(dane);
    const QString link = katalog.filePath("raport.html");
    ASSERT_TRUE(QFile::link(dane, link));
    const QString brak = katalog.filePath("brak.html");
    const QByteArray d = QFile::encodeName(dane);

    const std::string ten_sam =
        "': To jest plik danych, z którego powstaje raport; raport nie może "
        "go zastąpić\n";
    const struct {
        const char* opis;
        QList<QByteArray> argumenty;
        std::string bledy;
    } przypadki[] = {
        {"arguments swapped",
         {"--raport", d, QFile::encodeName(brak)},
         "kolvan-cli: Nie można zapisać raportu '" + dane.toStdString() +
             "': Pliku danych nie udało się wczytać, więc nie ma z czego "
             "zrobić raportu\n"},
        {"the input itself",
         {"--raport", d, d},
         "kolvan-cli: Nie można zapisać raportu '" + dane.toStdString() +
             ten_sam},
        {"a link to the input",
         {"--raport=" + QFile::encodeName(link), d},
         "kolvan-cli: Nie można zapisać raportu '" + link.toStdString() +
             ten_sam},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        const Wynik w = wykonaj(p.argumenty);
        EXPECT_EQ(w.kod, kod_bez_momentow);
        EXPECT_EQ(w.bledy, p.bledy);
        EXPECT_EQ(bajty(dane), przed);
    }
    EXPECT_FALSE(QFile::exists(brak));
}

// The report through a dangling link creates the file the link names; a
// file size limit fails the write, said, with no new file left behind.
TEST(RaportCli, FollowsADanglingLinkAndLeavesNothingBeyondASizeLimit)
{
    QTemporaryDir katalog;
    const QString link = katalog.filePath("link.html");
    ASSERT_TRUE(QFile::link("cel.html", link));
    const QString raport = katalog.filePath("r.html");
    const QString dane = test::dane("przyklad_usztywniony.txt");

    const Wynik przez_link = test::uruchom_program({"--raport", link, dane});
    EXPECT_EQ(przez_link.kod, kod_z_momentami) << przez_link.bledy;
    EXPECT_TRUE(bajty(katalog.filePath("cel.html")).startsWith("<!DOCTYPE"));
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), katalog.filePath("cel.html"));

    const Wynik za_duzy = test::uruchom_program({"--raport", raport, dane}, [] {
        // As a shell leaves the signal: its default ends the process.
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    });
    EXPECT_EQ(za_duzy.sygnal, 0);
    EXPECT_EQ(za_duzy.kod, kod_bez_momentow);
    EXPECT_EQ(za_duzy.bledy, "kolvan-cli: Nie można zapisać raportu '" +
                                 raport.toStdString() +
                                 "': Plik jest za duży\n");
    EXPECT_EQ(QDir(katalog.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"cel.html", "link.html"}));
}

// A stream that takes nothing, as a full disk or a closed descriptor.
class PelnyDysk : public std::streambuf {
protected:
    int_type overflow(int_type) override { return traits_type::eof(); }
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

TEST(WyjscieCli, AFailedWriteIsSaidAndGivesStatusOne)
{
    const test::WFolderzeDanych w_folderze;
    for (const char* opcja : {"--json", "--lang=pl", "--help"}) {
        SCOPED_TRACE(opcja);
        PelnyDysk bufor;
        std::ostream wyjscie(&bufor);
        const Wynik w =
            test::wykonaj_do(QList<QByteArray>{opcja, "okno_startowe.txt",
                                               "przyklad_usztywniony.txt"},
                             wyjscie);
        EXPECT_EQ(w.kod, kod_bez_momentow);
        EXPECT_TRUE(
            w.bledy.starts_with("kolvan-cli: cannot write the output: "))
            << w.bledy;
    }
}

// The program's stdout as the shell may leave it: a full device, closed
// (">&-": the descriptor is not taken by a file the program opens, and the
// failure is said), a pipe whose reader has gone (the signal ends it, as
// any tool). Set in the child, just before the program starts.
TEST(KolvanCli, AnOutputThatCannotBeWrittenIsSaidOrEndsByTheSignal)
{
    const struct {
        const char* opis;
        void (*wyjscie)();
        int kod;
        int sygnal;
        const char* bledy;
    } przypadki[] = {
        {"a full device",
         [] {
             const int fd = ::open("/dev/full", O_WRONLY);
             ::dup2(fd, STDOUT_FILENO);
             ::close(fd);
         },
         kod_bez_momentow, 0,
         "kolvan-cli: cannot write the output: No space left on device\n"},
        {"closed", [] { ::close(STDOUT_FILENO); }, kod_bez_momentow, 0,
         "kolvan-cli: cannot write the output: Bad file descriptor\n"},
        {"a pipe without a reader",
         [] {
             // The test's own process may ignore the signal; the program
             // is to meet it as a shell would leave it.
             std::signal(SIGPIPE, SIG_DFL);
             int potok[2];
             if (::pipe(potok) == 0) {
                 ::dup2(potok[1], STDOUT_FILENO);
                 ::close(potok[0]);
                 ::close(potok[1]);
             }
         },
         -1, SIGPIPE, ""},
    };
    for (const auto& p : przypadki) {
        for (const char* opcja : {"--json", "--help"}) {
            SCOPED_TRACE(std::string(p.opis) + " " + opcja);
            const Wynik w = test::uruchom_program(
                {opcja, test::dane("przyklad_usztywniony.txt")}, p.wyjscie);
            EXPECT_EQ(w.kod, p.kod);
            EXPECT_EQ(w.sygnal, p.sygnal);
            EXPECT_EQ(w.bledy, p.bledy);
        }
    }
}

TEST(NazwyCli, ANameThatIsNotUtf8IsReadAndShownEscaped)
{
    QTemporaryDir katalog;
    const QByteArray nazwa =
        QFile::encodeName(katalog.path()) + "/lat\xB3in\x1B[31m.txt";
    {
        QFile zrodlo(test::dane("przyklad_usztywniony.txt"));
        ASSERT_TRUE(zrodlo.open(QIODevice::ReadOnly));
        const QByteArray tresc = zrodlo.readAll();
        FILE* f = std::fopen(nazwa.constData(), "wb");
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(std::fwrite(tresc.constData(), 1, tresc.size(), f),
                  static_cast<std::size_t>(tresc.size()));
        std::fclose(f);
    }
    const Wynik w = wykonaj(QList<QByteArray>{nazwa});
    std::remove(nazwa.constData());
    EXPECT_EQ(w.kod, kod_z_momentami) << w.wyjscie;
    EXPECT_TRUE(w.wyjscie.starts_with(katalog.path().toStdString() +
                                      "/lat\\xb3in\\x1b[31m.txt\nλ = 60,62"))
        << w.wyjscie;
}

// The path back from "plik", as a script reads it: "\\" a backslash,
// "\xHH" the byte.
QByteArray sciezka_z_json(const QString& plik)
{
    const QByteArray tekst = plik.toUtf8();
    QByteArray sciezka;
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        if (tekst[i] != '\\') {
            sciezka += tekst[i];
        } else if (tekst.mid(i + 1, 1) == "x") {
            sciezka += QByteArray::fromHex(tekst.mid(i + 2, 2));
            i += 3;
        } else {
            sciezka += tekst.mid(++i, 1);
        }
    }
    return sciezka;
}

// A byte that is not UTF-8 and a backslash are written so that the path
// comes back byte for byte, also where the one looks like the other typed;
// any other character (a control one too) is itself.
TEST(NazwyCli, TheJsonPathGivesTheFileBackByteForByte)
{
    QTemporaryDir katalog;
    const QByteArray k = QFile::encodeName(katalog.path()) + "/";
    const QByteArray tresc = bajty(test::dane("przyklad_usztywniony.txt"));
    const struct {
        QByteArray nazwa;
        const char* plik;  // as "plik" holds it after k
    } przypadki[] = {
        {"lat\xB3in.txt", "lat\\xb3in.txt"},
        {"typed\\xb3.txt", "typed\\\\xb3.txt"},
        {"a\\\\b.txt", "a\\\\\\\\b.txt"},
        {"łódź \x1b[31m.txt", "łódź \x1b[31m.txt"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.plik);
        const QByteArray sciezka = k + p.nazwa;
        {
            FILE* f = std::fopen(sciezka.constData(), "wb");
            ASSERT_NE(f, nullptr);
            std::fwrite(tresc.constData(), 1, tresc.size(), f);
            std::fclose(f);
        }
        const Wynik w = wykonaj(QList<QByteArray>{"--json", sciezka});
        const QJsonObject o =
            QJsonDocument::fromJson(QByteArray::fromStdString(w.wyjscie))
                .object();
        EXPECT_EQ(o["rodzaj"].toString(), QStringLiteral("smukly"));
        const QString plik = o["plik"].toString();
        EXPECT_EQ(plik, QString::fromUtf8(k + p.plik));
        EXPECT_EQ(sciezka_z_json(plik), sciezka);
        std::remove(sciezka.constData());
    }
}

TEST(NazwyCli, ControlCharactersOfTextsAreEscapedInText)
{
    QTemporaryDir katalog;
    const QString sciezka = katalog.filePath("esc.txt");
    auto w = std::string(
        "0\r\n1\r\nTRUE\r\nFALSE\r\n50\r\n1,4\r\n0,4\r\n0,6\r\n0,2\r\n0,1\r\n"
        "0,4\r\n0,1\r\n0,3\r\n10\r\n30\r\n0,1\r\n0,1\r\n5\r\n300\r\n0,7\r\n"
        "1,5\r\n0\r\n435\r\n200\r\n1\r\n\x1B[2J\r\n0\r\n0\r\n");
    {
        QFile plik(sciezka);
        ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
        plik.write(w.data(), static_cast<qint64>(w.size()));
    }
    const Wynik wynik = wykonaj(QList<QByteArray>{QFile::encodeName(sciezka)});
    EXPECT_EQ(wynik.wyjscie,
              sciezka.toStdString() +
                  "\nPręt 1, X: „\\x1b[2J” nie jest liczbą. Wpisz liczbę z "
                  "przedziału [-10; 10].\n");
}

TEST(CzytajArgumenty, AnEmptyReportNameIsAUsageError)
{
    for (const QStringList& a : {QStringList{"--raport", "", "a.txt"},
                                 QStringList{"--raport=", "a"}}) {
        SCOPED_TRACE(a.join(' ').toStdString());
        const TPolecenie p = czytaj_argumenty(a);
        EXPECT_EQ(p.rodzaj, TPolecenie::Rodzaj::blad);
        EXPECT_EQ(p.blad, "option '--raport' needs a value: the report file");
    }
}

}  // namespace
}  // namespace kolvan
