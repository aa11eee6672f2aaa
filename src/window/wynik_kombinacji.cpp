/*
 * Shrinks one combination's full run into the small record its dialog row shows. wynik_kombinacji
 * copies the message and returns early when the run has no numbers. Otherwise it reads λ of both
 * planes and takes the design moments from the plane of larger utilisation. It then adds the row's
 * η and the smallest γu over both planes. Each helper reads one value and yields nothing, or −1,
 * where the run did not reach it.
 */
#include "window/wynik_kombinacji.h"

#include <algorithm>
#include <cmath>

#include "przebieg/wytezenie.h"

namespace kolvan {

namespace {

// MEd of an outcome the resistance check recorded.
std::optional<double> moment(const TPrzebieg& p, const TWytezenie& w)
{
    // The moment is given only when the run has resistance results and this outcome was recorded.
    if (p.ma_nosnosc && w.obecne) {
        return w.MEd;
    }
    return std::nullopt;
}

// The general method's design moment as the utilisation counts it.
std::optional<double> moment_MO(const TPrzebieg& p)
{
    // Only a general method whose reason field is TPowodMO::brak gives a moment.
    if (!p.metoda_ogolna || p.metoda_ogolna->powod != TPowodMO::brak) {
        return std::nullopt;
    }
    const double MEd = std::fabs(p.metoda_ogolna->MEd);
    // With resistance results the moment is at least NEd·e0: MEd −40 with NEd 1000 and e0 0,02
    // gives max(40, 20) = 40.
    return p.ma_nosnosc ? std::max(MEd, p.nosnosc.NEd * p.nosnosc.e0) : MEd;
}

// The largest η of one plane's outcomes (the scenarios of both planes
// left out).
double eta_plaszczyzny(const TPrzebieg& p)
{
    const auto u = wytezenie_plaszczyzny(p);
    // −1 lies below any real η, so a plane without utilisation never wins the choice of plane.
    return u ? u->eta : -1;
}

bool ma_liczby(TRodzajPrzebiegu r)
{
    // Any other kind of run makes the row odrzucony, with no numbers.
    return r == TRodzajPrzebiegu::niesmukly || r == TRodzajPrzebiegu::smukly ||
           r == TRodzajPrzebiegu::blad;
}

}  // namespace

TWynikKombinacji wynik_kombinacji(const TWierszKombinacji& w, bool miarodajna)
{
    const TPrzebieg& p = w.przebieg;
    TWynikKombinacji r;
    r.miarodajna = miarodajna;
    // An exception's text is kept in komunikat_bledu, and every other kind's in komunikat.
    r.komunikat = QString::fromStdString(p.rodzaj == TRodzajPrzebiegu::wyjatek
                                             ? p.komunikat_bledu
                                             : p.komunikat);
    r.odrzucony = !ma_liczby(p.rodzaj);
    if (r.odrzucony) {
        return r;
    }
    r.lambda_x = p.wlasnosci.lambda;
    r.lambda_lim_x = p.wlasnosci.lambda_lim;
    const TPrzebieg* plaszczyzna = &p;
    if (p.dwukierunkowe) {
        const TPrzebieg& y = p.dwukierunkowe->y;
        r.lambda_y = y.wlasnosci.lambda;
        r.lambda_lim_y = y.wlasnosci.lambda_lim;
        r.dwukierunkowe = stan_dwukierunkowy(*p.dwukierunkowe, p.jezyk);
        // y replaces x only when its run has numbers and a strictly larger η; on equal η the x
        // plane stays.
        if (ma_liczby(y.rodzaj) && eta_plaszczyzny(y) > eta_plaszczyzny(p)) {
            plaszczyzna = &y;
            r.plaszczyzna = 'y';
        }
    }
    const TPrzebieg& m = *plaszczyzna;
    r.MEd_I = moment(m, m.nosnosc.I);
    r.MEd_MNS = moment(m, m.nosnosc.MNS);
    r.MEd_MNK = moment(m, m.nosnosc.MNK);
    r.MEd_MO = moment_MO(m);
    if (w.wytezenie) {
        r.eta = w.wytezenie->eta;
        // A load the section cannot carry says why where the run has no
        // message of its own.
        if (w.wytezenie->nieskonczone() && r.komunikat.isEmpty()) {
            r.komunikat = QString::fromStdString(
                przyczyna_wytezenia(*w.wytezenie, p.jezyk));
        }
    }
    // Visits the x run and, with two directions, the y run; the null entry is skipped when there
    // is no y.
    for (const TPrzebieg* q :
         {&p, p.dwukierunkowe ? &p.dwukierunkowe->y
                              : static_cast<TPrzebieg*>(nullptr)}) {
        if (q != nullptr && q->metoda_ogolna && q->metoda_ogolna->uruchomiona) {
            const double g = q->metoda_ogolna->gamma_u;
            // The first γu found is taken as it is; later ones can only lower it.
            r.gamma_u = r.gamma_u ? std::min(*r.gamma_u, g) : g;
        }
    }
    return r;
}

}  // namespace kolvan
