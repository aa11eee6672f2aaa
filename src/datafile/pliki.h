#pragma once

#include <QByteArray>
#include <QString>
#include <string>

#include "datafile/bledy_pliku.h"
#include "language/unt_language.h"

namespace kolvan {

// A path as the system takes it, byte for byte, with the name shown for it
// in messages and output.
struct TSciezka {
    TSciezka() = default;
    // A path chosen in a file dialog: the system's encoding of the text.
    TSciezka(const QString& sciezka);  // NOLINT: a dialog's path is a path
    // A path as the command line gave it; bytes that are not UTF-8 are
    // kept for the system and escaped in the name shown ("\xb3").
    static TSciezka z_bajtow(const QByteArray& bajty);

    QByteArray bajty;
    std::string nazwa;  // UTF-8, control characters escaped
};

// Reads a data file of at most najwiekszy_plik_danych bytes. Only a regular
// file is read (symbolic links followed), opened without waiting, so a
// FIFO or a device never blocks; a directory, anything else that is not a
// regular file, a larger file and every system error raise BladPliku
// naming the file and the reason, in the language.
QByteArray czytaj_bajty(const TSciezka& sciezka, TJezyk jezyk);

// Writes the bytes to the path, replacing a file there only when every
// byte has been written and flushed to the disk: the bytes go to a new
// hidden file beside it, which then takes the name (a symbolic link is
// followed to the file it names, which a dangling link's write creates;
// an existing file's permissions are kept). On any failure the new file
// is removed, the old one stays byte for byte, and BladPliku names the file
// and the reason (`czynnosc` chooses "Cannot write the file" or "... the
// report"). A directory or a path that is not a regular file is refused
// before anything is written. A file size limit (ulimit -f) fails the write
// with "File too large" only where the program ignores SIGXFSZ, as both
// programs do; otherwise the signal ends the process.
void zapisz_bezpiecznie(const TSciezka& sciezka, const QByteArray& dane,
                        TCzynnosc czynnosc, TJezyk jezyk);

// Whether both paths name one existing file (the same device and inode,
// symbolic links followed).
bool ten_sam_plik(const QByteArray& a, const QByteArray& b);

}  // namespace kolvan
