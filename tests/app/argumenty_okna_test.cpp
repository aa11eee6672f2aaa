// The command line of the desktop program: kolvan [FILE], --help, --version.

#include "app/argumenty_okna.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <string>
#include <vector>

namespace kolvan {
namespace {

using Rodzaj = TArgumentyOkna::Rodzaj;

// Builds the argument list from C strings. Each QByteArray copies the bytes up to the terminating
// zero without any decoding, so a file name that is not UTF-8 reaches the parser unchanged.
QList<QByteArray> lista(const std::vector<const char*>& argumenty)
{
    QList<QByteArray> l;
    for (const char* a : argumenty) {
        l.append(QByteArray(a));
    }
    return l;
}

// A lone "-" counts as a file. After "--", words that look like options, "-dane.txt" or "--help",
// are file names too. Every name must come back in plik->bajty byte for byte.
TEST(ArgumentyOkna, AtMostOneFileWhichIsKeptByteForByte)
{
    const struct {
        std::vector<const char*> argumenty;
        const char* plik;  // nullptr: the fresh window
    } przypadki[] = {
        {{}, nullptr},
        {{"dane.txt"}, "dane.txt"},
        {{"/tmp/z spacją/dane smukłość.txt"},
         "/tmp/z spacją/dane smukłość.txt"},
        {{"-"}, "-"},
        {{"--", "-dane.txt"}, "-dane.txt"},
        {{"--", "--help"}, "--help"},
        {{"\xb3\xf3\xbf.txt"}, "\xb3\xf3\xbf.txt"},  // not UTF-8
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.plik ? p.plik : "(none)");
        const TArgumentyOkna a = czytaj_argumenty_okna(lista(p.argumenty));
        EXPECT_EQ(a.rodzaj, Rodzaj::okno);
        // ASSERT ends this row's check when the presence of a file differs from what is expected.
        // That keeps plik from being dereferenced when it is empty.
        ASSERT_EQ(a.plik.has_value(), p.plik != nullptr);
        if (p.plik) {
            EXPECT_EQ(a.plik->bajty, QByteArray(p.plik));
        }
    }
}

// The first help or version word settles the result, and later words such as "--bogus" are not
// examined. An unknown option that comes first is an error instead. The error text shows a control
// byte escaped, as \x1b. A name after "--" still counts as a second file.
TEST(ArgumentyOkna, HelpVersionAndMistakesStopTheReading)
{
    const struct {
        std::vector<const char*> argumenty;
        Rodzaj rodzaj;
        std::string blad;
    } przypadki[] = {
        {{"--help"}, Rodzaj::pomoc, ""},
        {{"-h", "--bogus"}, Rodzaj::pomoc, ""},
        {{"dane.txt", "--version"}, Rodzaj::wersja, ""},
        {{"--bogus", "--help"}, Rodzaj::blad, "unknown option '--bogus'"},
        {{"-x\x1b"}, Rodzaj::blad, "unknown option '-x\\x1b'"},
        {{"a.txt", "b.txt"},
         Rodzaj::blad,
         "only one FILE can be opened, 'b.txt' is a second one"},
        {{"a.txt", "--", "-b"},
         Rodzaj::blad,
         "only one FILE can be opened, '-b' is a second one"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.argumenty.front());
        const TArgumentyOkna a = czytaj_argumenty_okna(lista(p.argumenty));
        EXPECT_EQ(a.rodzaj, p.rodzaj);
        EXPECT_EQ(a.blad, p.blad);
    }
}

// The program itself, without a display: the help and the version need
// none, and a usage error is said as such.
TEST(ArgumentyOkna, ProgramAnswersHelpVersionAndUsageErrorsWithoutADisplay)
{
    const struct {
        QStringList argumenty;
        int kod;
        std::string wyjscie;
        std::string bledy;
    } przypadki[] = {
        {{"--version"}, 0, std::string("kolvan ") + KOLVAN_WERSJA + "\n", ""},
        {{"--help"}, 0, tekst_pomocy_okna(), ""},
        {{"a.txt", "b.txt"},
         2,
         "",
         "kolvan: only one FILE can be opened, 'b.txt' is a second one\n"
         "Usage: kolvan [FILE]\n"
         "Try 'kolvan --help' for more information.\n"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.argumenty.join(' ').toStdString());
        QProcess program;
        QProcessEnvironment srodowisko =
            QProcessEnvironment::systemEnvironment();
        // These variables are removed from the copied environment, so the child process inherits
        // no display setting from the test's own environment.
        for (const char* zmienna :
             {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
            srodowisko.remove(QString::fromLatin1(zmienna));
        }
        program.setProcessEnvironment(srodowisko);
        program.start(QStringLiteral(KOLVAN_PROGRAM), p.argumenty);
        // The wait is limited to 30 seconds. If the program hangs, the ASSERT stops the test
        // instead of reading output that is not there.
        ASSERT_TRUE(program.waitForFinished(30000));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        // Help and version exit with 0. The usage error exits with 2 and writes only to standard
        // error: the message, the usage line and the hint.
        EXPECT_EQ(program.exitCode(), p.kod);
        EXPECT_EQ(program.readAllStandardOutput().toStdString(), p.wyjscie);
        EXPECT_EQ(program.readAllStandardError().toStdString(), p.bledy);
    }
}

}  // namespace
}  // namespace kolvan
