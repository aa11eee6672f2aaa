#include "datafile/kodowanie.h"

#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>

#include "datafile/bledy_pliku.h"

namespace kolvan {

namespace {

constexpr const char* nazwa_kodowania = "windows-1250";

// Qt finds the code page through ICU; a Qt built without it has none.
void sprawdz(const QStringConverter& konwerter)
{
    if (!konwerter.isValid()) {
        throw BladPliku("Kodowanie Windows-1250 jest niedostępne");
    }
}

}  // namespace

std::optional<QByteArray> do_windows1250(const std::string& tekst)
{
    // A text that is not valid UTF-8 becomes U+FFFD here, which the code
    // page cannot hold either, so it is refused like any other.
    QStringEncoder koder(nazwa_kodowania, QStringConverter::Flag::Stateless);
    sprawdz(koder);
    QByteArray bajty = koder.encode(QString::fromStdString(tekst));
    if (koder.hasError()) {
        return std::nullopt;
    }
    return bajty;
}

std::string z_windows1250(std::string_view bajty)
{
    QStringDecoder dekoder(nazwa_kodowania, QStringConverter::Flag::Stateless);
    sprawdz(dekoder);
    const QString tekst = dekoder.decode(
        QByteArrayView(bajty.data(), static_cast<qsizetype>(bajty.size())));
    return tekst.toStdString();
}

}  // namespace kolvan
