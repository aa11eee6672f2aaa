// The command-line tool: runs data files through the window's Calculate
// and prints the outcome. No display needed: only the report (--raport)
// needs Qt's GUI module, and then the offscreen platform serves it.

#include <QCoreApplication>
#include <QGuiApplication>
#include <cerrno>
#include <cstdio>
#include <iostream>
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

// The arguments byte for byte: a file name that is not UTF-8 still names
// its file.
int wykonaj(int argc, char** argv)
{
    QList<QByteArray> argumenty;
    for (int i = 1; i < argc; ++i) {
        argumenty.append(QByteArray(argv[i]));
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
    if (!z_raportem(argc, argv)) {
        QCoreApplication aplikacja(argc, argv);
        return wykonaj(argc, argv);
    }
    // The report's fonts and picture need the GUI module; without a
    // display the offscreen platform serves, unless another is chosen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    qInstallMessageHandler(wiadomosc_qt);
    QGuiApplication aplikacja(argc, argv);
    return wykonaj(argc, argv);
}
