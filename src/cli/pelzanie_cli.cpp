/*
 * Turns the --pelzanie value RH/T0/KLASA[/U] into creep input, computes the creep coefficient for
 * one run's section, and renders it as text lines or a JSON object. czytaj_pelzanie checks each
 * number through liczba against dziedzina_pelzania. pelzanie_przebiegu needs a run whose input was
 * loaded, and turns a refused concrete or a thrown error into komunikat. opis_pelzania and
 * obiekt_pelzania then print either the values or that message.
 */
#include "cli/pelzanie_cli.h"

#include <QStringList>

#include "analysis/bledy.h"
#include "analysis/skladnia.h"
#include "pelzanie/kroki_pelzania.h"
#include "pelzanie/teksty_pelzania.h"
#include "pola/pola_wejscia.h"

namespace kolvan {

namespace {

// The heading in both languages; opis_pelzania picks one by calling it with the language.
inline constexpr TTekstPelzania naglowek{
    "Współczynnik pełzania, EN 1992-1-1 załącznik B",
    "Creep coefficient, EN 1992-1-1 Annex B"};

// The number of a part named `nazwa` ("RH"), within the values the
// calculation takes; nothing, with `blad` saying why naming the text, when
// it is not a number or lies outside them (beyond the range of a real too).
std::optional<double> liczba(const QString& tekst, const char* nazwa,
                             TWielkoscPelzania wielkosc, std::string& blad)
{
    const std::string t = tekst.toStdString();
    // gdzie leaves the quote open; each message closes it, giving for example "--pelzanie: RH 'x'
    // is not a number (decimal comma)".
    const std::string gdzie = std::string("--pelzanie: ") + nazwa + " '" + t;
    std::optional<double> x;
    bool za_duza = false;
    // An overflow thrown while parsing is reported with the range message, not as "not a number".
    try {
        x = odczytaj_liczbe(t);
    } catch (const BladArytmetyczny&) {
        za_duza = true;
    }
    if (!x && !za_duza) {
        blad = gdzie + "' is not a number (decimal comma)";
        return std::nullopt;
    }
    if (za_duza || !dziedzina_pelzania(wielkosc).zawiera(*x)) {
        blad = gdzie + "': " + komunikat_pelzania(wielkosc, jezyk_angielski);
        return std::nullopt;
    }
    return x;
}

}  // namespace

std::optional<TDanePelzania> czytaj_pelzanie(const QString& wartosc,
                                             std::string& blad)
{
    // Example: "50/28" has two parts and "50/28/N/0,5/1" has five; both get the usage message.
    // Empty parts between slashes count as parts and go to the same checks.
    const QStringList czesci = wartosc.split(QLatin1Char('/'));
    const std::string cala = "'" + wartosc.toStdString() + "'";
    if (czesci.size() < 3 || czesci.size() > 4) {
        blad = "option '--pelzanie' takes RH/T0/KLASA[/U], not " + cala;
        return std::nullopt;
    }
    TDanePelzania d;
    // The parts are checked in order, and each failure returns at once, so blad names only the
    // first bad part.
    const auto rh = liczba(czesci[0], "RH", TWielkoscPelzania::RH, blad);
    if (!rh) {
        return std::nullopt;
    }
    const auto t0 = liczba(czesci[1], "T0", TWielkoscPelzania::t0, blad);
    if (!t0) {
        return std::nullopt;
    }
    const auto klasa = klasa_z_nazwy(czesci[2].toStdString());
    if (!klasa) {
        blad = "--pelzanie: KLASA '" + czesci[2].toStdString() +
               "' is not one of S, N, R";
        return std::nullopt;
    }
    d.RH = *rh;
    d.t0 = *t0;
    d.klasa = *klasa;
    // U is optional; without it d.u keeps the value TDanePelzania starts with.
    if (czesci.size() == 4) {
        const auto u = liczba(czesci[3], "U", TWielkoscPelzania::u, blad);
        if (!u) {
            return std::nullopt;
        }
        d.u = *u;
    }
    return d;
}

std::optional<TPelzaniePliku> pelzanie_przebiegu(const TPrzebieg& p,
                                                 const TDanePelzania& d)
{
    // Without loaded input there is no result, and the file gets no creep output at all.
    if (!p.wejscie_znane) {
        return std::nullopt;
    }
    TPelzaniePliku wynik;
    wynik.ksztalt = p.wejscie.ksztalt;
    // The concrete check comes before the calculation; ksztalt is already set, so the shape
    // travels with the message too.
    if (const auto komunikat = odrzucenie_betonu(p.wejscie, p.jezyk)) {
        wynik.komunikat = *komunikat;
        return wynik;
    }
    try {
        wynik.wynik = pelzanie_tekstow(p.wejscie.ksztalt, p.wejscie.teksty,
                                       pola_wymiarow, d, p.jezyk);
    } catch (const std::exception& blad) {
        wynik.komunikat = blad.what();
    }
    return wynik;
}

std::string opis_pelzania(const TPelzaniePliku& p, TJezyk jezyk)
{
    std::string tekst = std::string(naglowek(jezyk)) + "\n";
    if (!p.wynik) {
        return tekst + p.komunikat + "\n";
    }
    for (const TKrokPelzania& k : kroki_pelzania(*p.wynik, p.ksztalt, jezyk)) {
        tekst += wiersz_kroku(k) + "\n";
    }
    return tekst;
}

QJsonObject obiekt_pelzania(const TPelzaniePliku& p)
{
    QJsonObject o;
    // With no values the object carries only the message; otherwise the eleven unrounded values.
    if (!p.wynik) {
        o.insert(QLatin1String("komunikat"),
                 QString::fromStdString(p.komunikat));
        return o;
    }
    const TPelzanie& w = *p.wynik;
    o.insert(QLatin1String("u"), w.u);
    o.insert(QLatin1String("h0"), w.h0);
    o.insert(QLatin1String("fcm"), w.fcm);
    o.insert(QLatin1String("alfa1"), w.alfa1);
    o.insert(QLatin1String("alfa2"), w.alfa2);
    o.insert(QLatin1String("alfa3"), w.alfa3);
    o.insert(QLatin1String("phi_RH"), w.phi_RH);
    o.insert(QLatin1String("beta_fcm"), w.beta_fcm);
    o.insert(QLatin1String("t0_skor"), w.t0_skor);
    o.insert(QLatin1String("beta_t0"), w.beta_t0);
    o.insert(QLatin1String("phi"), w.phi);
    return o;
}

}  // namespace kolvan
