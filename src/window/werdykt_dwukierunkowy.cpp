#include "window/werdykt_dwukierunkowy.h"

#include "analysis/format.h"

namespace kolvan {

namespace {

QString t(const char* polski, const char* angielski, TJezyk jezyk)
{
    return QString::fromUtf8(jezyk == jezyk_angielski ? angielski : polski);
}

}  // namespace

TMetodaWykresu metoda_wykresu_scenariusza(TMetodaScenariusza m)
{
    switch (m) {
        case TMetodaScenariusza::MNS:
            return TMetodaWykresu::MNS;
        case TMetodaScenariusza::MNK:
            return TMetodaWykresu::MNK;
        case TMetodaScenariusza::MO:
            return TMetodaWykresu::MO;
        case TMetodaScenariusza::I:
            break;
    }
    return TMetodaWykresu::I;
}

QString nazwa_scenariusza(const TScenariusz& s, TJezyk jezyk)
{
    const std::string_view skrot =
        skrot_metody(metoda_wykresu_scenariusza(s.metoda), jezyk);
    return QString::fromUtf8(skrot.data(),
                             static_cast<qsizetype>(skrot.size())) +
           t(", imperfekcja ", ", imperfection in ", jezyk) +
           QChar::fromLatin1(s.imperfekcja);
}

TWerdyktDwukierunkowy werdykt_dwukierunkowy(const TDwukierunkowe& d,
                                            TJezyk jezyk)
{
    using TStan = TWerdyktDwukierunkowy::TStan;
    const QString poczatek = t("Dwukierunkowe: ", "Biaxial: ", jezyk);
    if (d.rzadzacy < 0 ||
        static_cast<std::size_t>(d.rzadzacy) >= d.scenariusze.size()) {
        // No scenario has both moments: the first reason found.
        QString powod = QString::fromStdString(d.komunikat);
        for (const TScenariusz& s : d.scenariusze) {
            if (powod.isEmpty()) {
                powod = QString::fromStdString(s.komunikat);
            }
        }
        return {
            TStan::brak,
            poczatek + t("brak wyniku", "no verdict", jezyk) +
                (powod.isEmpty() ? QString() : QStringLiteral(" – ") + powod)};
    }
    const TScenariusz& s = d.scenariusze[static_cast<std::size_t>(d.rzadzacy)];
    const QString nazwa = nazwa_scenariusza(s, jezyk);
    if (s.ma_MRd_kierunek) {
        const QString eta = QStringLiteral("η = ") +
                            QString::fromStdString(formatuj_staloprzecinkowo(
                                s.eta_dokladne, 0, 2));
        return {d.spelniony ? TStan::spelniony : TStan::niespelniony,
                poczatek +
                    (d.spelniony ? t("spełnione", "satisfied", jezyk)
                                 : t("niespełnione", "not satisfied", jezyk)) +
                    QStringLiteral(" (") + eta + QStringLiteral(", ") + nazwa +
                    QStringLiteral(")")};
    }
    // Without MRd(θ) only the separate checks of (5.38a, b) can pass it.
    const QString brak_MRd = t("brak MRd(θ)", "no MRd(θ)", jezyk) +
                             QStringLiteral(" (") + nazwa + QStringLiteral(")");
    const std::string& powod =
        s.komunikat_MRd.empty() ? s.komunikat : s.komunikat_MRd;
    if (d.spelniony) {
        return {TStan::spelniony,
                poczatek +
                    t("spełnione osobno w x i y, (5.38a, b); ",
                      "satisfied in x and y separately, (5.38a, b); ", jezyk) +
                    brak_MRd};
    }
    return {TStan::brak,
            poczatek + brak_MRd +
                (powod.empty()
                     ? QString()
                     : QStringLiteral(": ") + QString::fromStdString(powod))};
}

}  // namespace kolvan
