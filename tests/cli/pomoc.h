#pragma once

// Paths and readers shared by the command-line tool's tests.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>

#include "cli/polecenie.h"

namespace kolvan::test {

// The fixtures: data files as the window saves them (CR LF, Windows-1250).
//   okno_startowe                 the window's input as it opens
//   przyklad_usztywniony          the worked example, braced
//   przyklad_nieusztywniony       the worked example, unbraced
//   bez_zbrojenia_nieusztywniony  the start-up input, unbraced: ro < 0,002
//   odrzucone_momenty             M01 = -40, M02 = 30
//   brak_M0e                      transverse load with M0e = 0
//   zerowa_szerokosc              bd1 = 0: no scale for the picture
//   zla_flaga                     "tak" in line 3
//   zero_pretow                   the worked example with a bar count of 0
//   dlugi_tekst                   fck of more than 1000 characters
//   mikro_przekroj                the start-up input with b = h = 1e-70 m:
//                                 values far beyond any column's
inline QString dane(const char* nazwa)
{
    return QStringLiteral(KOLVAN_CLI_DANE "/") + QString::fromUtf8(nazwa);
}

// A file name that no fixture has.
inline constexpr const char* brak_pliku = "brak_pliku.txt";

// Every fixture and the missing file, in the order the golden outputs list
// them.
inline QStringList wszystkie_pliki()
{
    return {"okno_startowe.txt",
            "przyklad_usztywniony.txt",
            "przyklad_nieusztywniony.txt",
            "bez_zbrojenia_nieusztywniony.txt",
            "odrzucone_momenty.txt",
            "brak_M0e.txt",
            "zerowa_szerokosc.txt",
            "zla_flaga.txt",
            brak_pliku};
}

inline std::string oczekiwane(const char* nazwa)
{
    QFile plik(QStringLiteral(KOLVAN_CLI_OCZEKIWANE "/") +
               QString::fromUtf8(nazwa));
    EXPECT_TRUE(plik.open(QIODevice::ReadOnly)) << nazwa;
    return plik.readAll().toStdString();
}

// Runs in the fixture folder, so that the paths given (and printed) are the
// bare file names; restores the working folder at the end of the scope.
class WFolderzeDanych {
public:
    WFolderzeDanych() : poprzedni_(QDir::currentPath())
    {
        EXPECT_TRUE(QDir::setCurrent(QStringLiteral(KOLVAN_CLI_DANE)));
    }
    ~WFolderzeDanych() { QDir::setCurrent(poprzedni_); }
    WFolderzeDanych(const WFolderzeDanych&) = delete;
    WFolderzeDanych& operator=(const WFolderzeDanych&) = delete;

private:
    QString poprzedni_;
};

// What one run of the whole command gave: its exit status and both streams.
struct Wynik {
    int kod = -1;
    std::string wyjscie;
    std::string bledy;
    int sygnal = 0;  // the program: the signal that ended it, or 0
};

// Runs the command with `wyjscie` as its output (a stream that fails, or
// one that keeps what it takes); the errors and the status are kept.
template <class Argumenty>
Wynik wykonaj_do(const Argumenty& argumenty, std::ostream& wyjscie,
                 unsigned watki = 0)
{
    std::ostringstream bledy;
    Wynik w;
    w.kod = wykonaj_polecenie(argumenty, wyjscie, bledy, watki);
    w.bledy = bledy.str();
    return w;
}

namespace szczegoly {
template <class Argumenty>
Wynik wykonaj(const Argumenty& argumenty, unsigned watki = 0)
{
    std::ostringstream wyjscie;
    Wynik w = wykonaj_do(argumenty, wyjscie, watki);
    w.wyjscie = wyjscie.str();
    return w;
}
}  // namespace szczegoly

// Runs the command on the bytes of argv, as main passes them.
inline Wynik wykonaj(const QList<QByteArray>& argumenty)
{
    return szczegoly::wykonaj(argumenty);
}

// The same for texts, through the command's own overload that turns each
// into the bytes of a file name. A braced list of literals fits both
// overloads: name its type (QStringList{...} or QList<QByteArray>{...}).
// `watki`: the command's worker threads (0: one per core, 1: the files one
// after another on this thread).
inline Wynik wykonaj(const QStringList& argumenty, unsigned watki = 0)
{
    return szczegoly::wykonaj(argumenty, watki);
}

// Runs the program itself (kolvan-cli as built), as from a shell without a
// display: DISPLAY, WAYLAND_DISPLAY, QT_QPA_PLATFORM and XDG_RUNTIME_DIR
// removed. `w_dziecku` runs in the child once its streams are set, just
// before the program starts, to close a descriptor or set a limit (only
// what is safe after fork).
inline Wynik uruchom_program(const QStringList& argumenty,
                             const std::function<void()>& w_dziecku = {})
{
    QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
    for (const char* zmienna :
         {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR"}) {
        srodowisko.remove(QString::fromLatin1(zmienna));
    }
    QProcess program;
    program.setProcessEnvironment(srodowisko);
    if (w_dziecku) {
        program.setChildProcessModifier(w_dziecku);
    }
    program.start(QStringLiteral(KOLVAN_CLI_PROGRAM), argumenty);
    EXPECT_TRUE(program.waitForFinished(60000));
    Wynik w;
    // A process ended by a signal: Qt gives the signal as its code.
    if (program.exitStatus() == QProcess::CrashExit) {
        w.sygnal = program.exitCode();
    } else {
        w.kod = program.exitCode();
    }
    w.wyjscie = program.readAllStandardOutput().toStdString();
    w.bledy = program.readAllStandardError().toStdString();
    return w;
}

inline QStringList klucze(const QJsonObject& obiekt)
{
    QStringList k = obiekt.keys();
    k.sort();
    return k;
}

}  // namespace kolvan::test
