#include "datafile/plik_danych.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>

#include "datafile/bledy_pliku.h"
#include "datafile/zapisz_dane.h"

namespace kolvan {

namespace {

// The system error code of the call that has just failed. Qt reports the
// failure of an open, read or write itself and leaves errno as the system
// set it; the rare failure that Qt detects on its own is an I/O error.
int kod_bledu()
{
    return errno != 0 ? errno : EIO;
}

}  // namespace

TPlikDanych czytaj_plik(const QString& sciezka)
{
    if (QFileInfo(sciezka).isDir()) {
        throw blad_pliku(EISDIR);
    }
    QByteArray bajty;
    {
        QFile plik(sciezka);
        errno = 0;
        if (!plik.open(QIODevice::ReadOnly)) {
            throw blad_pliku(kod_bledu());
        }
        errno = 0;
        bajty = plik.readAll();
        if (plik.error() != QFileDevice::NoError) {
            throw blad_pliku(kod_bledu());
        }
    }
    return czytaj_dane(bajty);
}

void zapisz_plik(const QString& sciezka, const TStanWejscia& stan)
{
    // Every refusal of the input comes before the disk is touched.
    const QByteArray dane = zapisz_dane(stan);

    // QSaveFile refuses these two without a system call to report.
    const QFileInfo cel(sciezka);
    if (cel.isDir()) {
        throw blad_pliku(EISDIR);
    }
    if (cel.exists() && !cel.isWritable()) {
        throw blad_pliku(EACCES);
    }

    // The bytes go to a new file beside the old one, which replaces it
    // only when everything has been written; on any failure QSaveFile
    // removes the new file and the old one stays.
    QSaveFile plik(sciezka);
    errno = 0;
    if (!plik.open(QIODevice::WriteOnly)) {
        throw blad_pliku(kod_bledu());
    }
    errno = 0;
    if (plik.write(dane) != dane.size() || !plik.flush()) {
        throw blad_pliku(kod_bledu());
    }
    errno = 0;
    if (!plik.commit()) {
        throw blad_pliku(kod_bledu());
    }
}

}  // namespace kolvan
