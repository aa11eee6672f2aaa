/*
 * Turns a two-direction result into what the window shows. stan_dwukierunkowy pairs the text line
 * from werdykt_dwukierunkowy with a three-way state, and znak_dwukierunkowy turns that state into
 * a short mark. nazwa_scenariusza_wykresu names one scenario on the chart from its method's
 * abbreviation and the imperfection letter.
 */
#include "window/werdykt_dwukierunkowy.h"

#include "analysis/format.h"
#include "przebieg/dwukierunkowe.h"
#include "raport/dwukierunkowe_raportu.h"

namespace kolvan {

namespace {

// Picks the English text only for jezyk_angielski; any other language gets the Polish one.
QString t(const char* polski, const char* angielski, TJezyk jezyk)
{
    return QString::fromUtf8(jezyk == jezyk_angielski ? angielski : polski);
}

}  // namespace

QString nazwa_scenariusza_wykresu(const TScenariusz& s, TJezyk jezyk)
{
    const std::string_view skrot =
        skrot_metody(metoda_wykresu(s.metoda), jezyk);
    return QString::fromUtf8(skrot.data(),
                             static_cast<qsizetype>(skrot.size())) +
           t(", imperfekcja ", ", imperfection in ", jezyk) +
           QChar::fromLatin1(s.imperfekcja);
}

TWerdyktDwukierunkowy stan_dwukierunkowy(const TDwukierunkowe& d, TJezyk jezyk)
{
    using TStan = TWerdyktDwukierunkowy::TStan;
    const QString wiersz =
        QString::fromStdString(werdykt_dwukierunkowy(d, jezyk));
    // A governing index outside the list, for example −1 or 3 with three scenarios, means no
    // scenario governs. The state is then brak whatever spelniony holds, and the line is still
    // returned.
    if (d.rzadzacy < 0 ||
        static_cast<std::size_t>(d.rzadzacy) >= d.scenariusze.size()) {
        return {TStan::brak, wiersz};
    }
    // A scenario without moments or without MRd(θ) fails as surely as one
    // whose η exceeds 1.
    return {d.spelniony ? TStan::spelniony : TStan::niespelniony, wiersz};
}

QString znak_dwukierunkowy(const TWerdyktDwukierunkowy& w)
{
    switch (w.stan) {
        case TWerdyktDwukierunkowy::TStan::spelniony:
            return QStringLiteral("xy ✓");
        case TWerdyktDwukierunkowy::TStan::niespelniony:
            return QStringLiteral("xy ✗");
        case TWerdyktDwukierunkowy::TStan::brak:
            break;
    }
    // Reached for brak, and for any value cast into the enum outside its three enumerators.
    return QStringLiteral("xy ?");
}

}  // namespace kolvan
