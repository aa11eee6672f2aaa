// The command-line tool: runs data files through the window's Calculate
// and prints the outcome. No display needed: only the report (--raport)
// needs Qt's GUI module, and then the offscreen platform serves it.

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <streambuf>
#include <string_view>

#include "cli/polecenie.h"
#include "datafile/bledy_pliku.h"

namespace {

// Whether the arguments ask for a report, before Qt decodes them: an
// argument "--raport" or "--raport=..." before any "--".
bool z_raportem(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a == "--") {
            break;
        }
        if (a == "--raport" || a.starts_with("--raport=")) {
            return true;
        }
    }
    return false;
}

// Qt's own notes (for example about XDG_RUNTIME_DIR on a machine without
// a desktop session) are not the tool's output: only its critical and
// fatal messages reach stderr.
void wiadomosc_qt(QtMsgType rodzaj, const QMessageLogContext&,
                  const QString& tekst)
{
    if (rodzaj == QtCriticalMsg || rodzaj == QtFatalMsg) {
        std::cerr << tekst.toStdString() << std::endl;
    }
}

// Whether the descriptors 0 to 2 were open at the start.
struct TStandardowe {
    bool wyjscie_zamkniete = false;  // stdout
    int blad = 0;  // errno when a closed one could not be opened again
};

// Opens each of the descriptors 0 to 2 that is closed on /dev/null, for
// reading (0) or writing (1, 2), before anything else opens a file: the
// first file opened (Qt's event descriptor) would otherwise take the number
// of a closed one, and the output would go into it.
TStandardowe otworz_standardowe()
{
    TStandardowe s;
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) {
            continue;
        }
        // The lowest free number, the lower ones being open: this one.
        const int otwarty =
            ::open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        if (otwarty != fd) {
            s.blad = otwarty < 0 ? errno : EBADF;
        }
        if (fd == STDOUT_FILENO) {
            s.wyjscie_zamkniete = true;
        }
    }
    return s;
}

// The output when stdout was closed at the start: each write fails as on
// the closed descriptor, so that the command says so and ends with 1.
class TZamknieteWyjscie : public std::streambuf {
protected:
    int_type overflow(int_type /*znak*/) override
    {
        errno = EBADF;
        return traits_type::eof();
    }
    std::streamsize xsputn(const char* /*s*/, std::streamsize /*n*/) override
    {
        errno = EBADF;
        return 0;
    }
};

// The arguments byte for byte: a file name that is not UTF-8 still names
// its file.
int wykonaj(int argc, char** argv, bool wyjscie_zamkniete)
{
    QList<QByteArray> argumenty;
    for (int i = 1; i < argc; ++i) {
        argumenty.append(QByteArray(argv[i]));
    }
    if (wyjscie_zamkniete) {
        TZamknieteWyjscie zamkniete;
        std::ostream wyjscie(&zamkniete);
        return kolvan::wykonaj_polecenie(argumenty, wyjscie, std::cerr);
    }
    int kod = kolvan::wykonaj_polecenie(argumenty, std::cout, std::cerr);
    // The last buffered bytes and the close itself can fail too (a full
    // disk); a failure already said is not said again.
    if (std::cout.good() && std::fclose(stdout) != 0) {
        std::cerr << "kolvan-cli: cannot write the output: "
                  << kolvan::powod_bledu(errno, kolvan::jezyk_angielski)
                  << std::endl;
        kod = kolvan::kod_bez_momentow;
    }
    return kod;
}

}  // namespace

int main(int argc, char** argv)
{
    const TStandardowe standardowe = otworz_standardowe();
    if (standardowe.blad != 0) {
        std::cerr << "kolvan-cli: cannot open /dev/null: "
                  << kolvan::powod_bledu(standardowe.blad,
                                         kolvan::jezyk_angielski)
                  << std::endl;
        return kolvan::kod_bez_momentow;
    }
    // A report beyond the file size limit (ulimit -f) fails with "File too
    // large" and its new file is removed, instead of the signal ending the
    // process with that file left behind.
    std::signal(SIGXFSZ, SIG_IGN);
    if (!z_raportem(argc, argv)) {
        QCoreApplication aplikacja(argc, argv);
        return wykonaj(argc, argv, standardowe.wyjscie_zamkniete);
    }
    // The report's fonts and picture need the GUI module; without a
    // display the offscreen platform serves, unless another is chosen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    qInstallMessageHandler(wiadomosc_qt);
    QGuiApplication aplikacja(argc, argv);
    return wykonaj(argc, argv, standardowe.wyjscie_zamkniete);
}
