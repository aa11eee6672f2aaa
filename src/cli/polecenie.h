#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <ostream>

#include "wiersz_polecen/wiersz_polecen.h"

namespace kolvan {

// Exit status of the command-line tool; kod_bledu_uzycia (2) when the
// arguments are wrong.
inline constexpr int kod_z_momentami = kod_powodzenia;  // every file has them
inline constexpr int kod_bez_momentow = kod_niepowodzenia;  // some file not

// The whole command: reads the arguments (without the program's name),
// runs every file and writes the output per file (text or JSON Lines,
// UTF-8) to `wyjscie` in the order of the arguments, the help and version
// there too; a usage error and the usage go to `bledy`. The files are
// computed on `watki` threads, the calling one among them (0: one per
// core), each file's output whole and written in turn, so the output, the
// messages and the status do not depend on the number of threads; 1
// computes them one after another. With --raport the report of the file is
// written after its output (this needs a QGuiApplication); a report that cannot
// be written is said on `bledy` and gives the status 1. When `wyjscie` fails (a
// full disk, a closed descriptor) the command stops at that file, says so on
// `bledy` and returns 1. Returns the exit status. The arguments are the bytes
// of argv: paths reach the system unchanged.
int wykonaj_polecenie(const QList<QByteArray>& argumenty, std::ostream& wyjscie,
                      std::ostream& bledy, unsigned watki = 0);
// The same for texts (each in the system's encoding of file names).
int wykonaj_polecenie(const QStringList& argumenty, std::ostream& wyjscie,
                      std::ostream& bledy, unsigned watki = 0);

}  // namespace kolvan
