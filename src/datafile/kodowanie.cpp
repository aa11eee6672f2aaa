#include "datafile/kodowanie.h"

#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>

#include "datafile/bledy_pliku.h"

namespace kolvan {

namespace {

constexpr const char* nazwa_kodowania = "windows-1250";

// Qt finds the code page through ICU; a Qt built without it has none.
// Only a text beyond ASCII needs it.
void sprawdz(const QStringConverter& konwerter, TJezyk jezyk)
{
    if (!konwerter.isValid()) {
        throw blad_braku_kodowania(jezyk);
    }
}

// Windows-1250 is ASCII below 0x80, as is UTF-8: a text of those bytes
// only is the same bytes in both, and needs no converter.
bool ascii(std::string_view bajty)
{
    for (const char c : bajty) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<QByteArray> do_windows1250(const std::string& tekst, TJezyk jezyk)
{
    if (ascii(tekst)) {
        return QByteArray(tekst.data(), static_cast<qsizetype>(tekst.size()));
    }
    // A text that is not valid UTF-8 becomes U+FFFD here, which the code
    // page cannot hold either, so it is refused like any other.
    QStringEncoder koder(nazwa_kodowania, QStringConverter::Flag::Stateless);
    sprawdz(koder, jezyk);
    QByteArray bajty = koder.encode(QString::fromStdString(tekst));
    if (koder.hasError()) {
        return std::nullopt;
    }
    return bajty;
}

std::string z_windows1250(std::string_view bajty, TJezyk jezyk)
{
    if (ascii(bajty)) {
        return std::string(bajty);
    }
    QStringDecoder dekoder(nazwa_kodowania, QStringConverter::Flag::Stateless);
    sprawdz(dekoder, jezyk);
    const QString tekst = dekoder.decode(
        QByteArrayView(bajty.data(), static_cast<qsizetype>(bajty.size())));
    return tekst.toStdString();
}

}  // namespace kolvan
