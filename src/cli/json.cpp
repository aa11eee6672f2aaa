#include "cli/json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <cmath>

#include "przebieg/pola_rekordow.h"

namespace kolvan {

namespace {

template <typename T, std::size_t N>
QJsonObject obliczone(const T& rekord, const TPoleRekordu<T> (&pola)[N])
{
    QJsonObject obiekt;
    for (const TPoleRekordu<T>& p : pola) {
        const double wartosc = rekord.*p.pole;
        if (!std::isnan(wartosc)) {
            obiekt.insert(QLatin1String(p.nazwa), wartosc);
        }
    }
    return obiekt;
}

QJsonObject napisy_json(const std::vector<TNapis>& napisy)
{
    QJsonObject obiekt;
    for (const TNapis& n : napisy) {
        obiekt.insert(QLatin1String(n.etykieta),
                      QString::fromStdString(n.tekst));
    }
    return obiekt;
}

}  // namespace

QJsonObject nosnosc_json(const TPrzebieg& p, bool krzywa)
{
    const TSprawdzenieNosnosci& s = p.nosnosc;
    const TNosnosc& n = s.nosnosc;
    QJsonObject o;
    if (n.ma_zakres) {
        o.insert(QLatin1String("NRd_max"), n.NRd_max);
        o.insert(QLatin1String("NRd_min"), n.NRd_min);
    }
    if (n.ma_MRd) {
        o.insert(QLatin1String("MRd_gora"), n.MRd_gora);
        o.insert(QLatin1String("MRd_dol"), n.MRd_dol);
    }
    o.insert(QLatin1String("e0"), s.e0);
    const struct {
        const TWytezenie& w;
        const char* MEd;
        const char* eta;
    } wyniki[] = {{s.I, "MEd_I", "eta_I"},
                  {s.MNS, "MEd_MNS", "eta_MNS"},
                  {s.MNK, "MEd_MNK", "eta_MNK"}};
    for (const auto& w : wyniki) {
        if (w.w.obecne) {
            o.insert(QLatin1String(w.MEd), w.w.MEd);
            if (w.w.ma_eta) {
                o.insert(QLatin1String(w.eta), w.w.eta);
            }
        }
    }
    if (!s.komunikat.empty()) {
        o.insert(QLatin1String("komunikat"),
                 QString::fromStdString(s.komunikat));
    }
    if (krzywa && n.ma_zakres) {
        QJsonArray punkty;
        for (const auto& [N, M] : p.krzywa) {
            punkty.append(QJsonArray{N, M});
        }
        o.insert(QLatin1String("krzywa"), punkty);
    }
    return o;
}

QJsonObject obiekt_json(const TPrzebieg& p, bool krzywa)
{
    QJsonObject o;
    o.insert(QLatin1String("plik"), p.plik);
    o.insert(QLatin1String("rodzaj"), QLatin1String(nazwa_rodzaju(p.rodzaj)));

    const TWyniki& w = p.wyniki;
    switch (p.rodzaj) {
        case TRodzajPrzebiegu::niesmukly:
            o.insert(QLatin1String("MEd1_I"), w.MEd1_I);
            o.insert(QLatin1String("MEd2_I"), w.MEd2_I);
            o.insert(QLatin1String("wyniki"), napisy_json(p.napisy));
            break;
        case TRodzajPrzebiegu::smukly:
            o.insert(QLatin1String("MEd1_MNS"), w.MEd1_MNS);
            o.insert(QLatin1String("MEd2_MNS"), w.MEd2_MNS);
            o.insert(QLatin1String("MEde_MNS"), w.MEde_MNS);
            o.insert(QLatin1String("MEd1_MNK"), w.MEd1_MNK);
            o.insert(QLatin1String("MEd2_MNK"), w.MEd2_MNK);
            o.insert(QLatin1String("MEde_MNK"), w.MEde_MNK);
            o.insert(QLatin1String("wyniki"), napisy_json(p.napisy));
            break;
        case TRodzajPrzebiegu::blad:
        case TRodzajPrzebiegu::odrzucenie:
        case TRodzajPrzebiegu::wyjatek:
            o.insert(QLatin1String("komunikat"),
                     QString::fromStdString(p.komunikat));
            break;
    }

    o.insert(QLatin1String("wlasnosci"),
             obliczone(p.wlasnosci, pola_wlasnosci));
    o.insert(QLatin1String("mns"), obliczone(p.mns, pola_MNS));
    o.insert(QLatin1String("mnk"), obliczone(p.mnk, pola_MNK));
    if (p.ma_nosnosc) {
        o.insert(QLatin1String("nosnosc"), nosnosc_json(p, krzywa));
    }
    return o;
}

QJsonObject uruchom_plik(const QString& sciezka, TJezyk jezyk)
{
    return obiekt_json(przebieg_pliku(sciezka, jezyk));
}

QByteArray wiersz_json(const QJsonObject& obiekt)
{
    return QJsonDocument(obiekt).toJson(QJsonDocument::Compact) + '\n';
}

}  // namespace kolvan
