/*
 * Turns the values of one creep calculation into display lines. Each step holds its symbol, its
 * clause, the formula followed by the numbers put into it, the value with its unit, and a note.
 * kroki_pelzania builds the steps in calculation order from a TPelzanie. It formats computed
 * values with liczba_pelzania and typed values with liczba_wpisana_pelzania, so that no typed
 * decimal is lost. wiersz_kroku then flattens one step into a plain line without subscript marks.
 */
#include "pelzanie/kroki_pelzania.h"

#include <algorithm>

#include "analysis/format.h"
#include "pelzanie/teksty_pelzania.h"

namespace kolvan {

namespace pt = pelzanie_tekst;

std::string liczba_pelzania(double x, int miejsca)
{
    std::string s = formatuj_staloprzecinkowo(x, 0, miejsca);
    // A negative number is wrapped in parentheses so that it reads as one term once it is put into
    // an expression.
    return x < 0 ? "(" + s + ")" : s;
}

std::string liczba_wpisana_pelzania(double x, int miejsca)
{
    // The decimals of the shortest text that reads back as x.
    const std::string wpisana = liczba_do_wpisania(x);
    // Exponent notation, or a text with no comma, counts as having no decimals of its own, so
    // `miejsca` decides. "55,55" has its comma at index 2 and length 5, which gives 2 decimals and
    // max(1, 2) = 2.
    const std::size_t przecinek = wpisana.find(',');
    const int wlasne =
        wpisana.find('e') != std::string::npos || przecinek == std::string::npos
            ? 0
            : static_cast<int>(wpisana.size() - przecinek - 1);
    return liczba_pelzania(x, std::max(miejsca, wlasne));
}

std::string bez_indeksow(std::string_view tekst)
{
    std::string wynik;
    for (const char c : tekst) {
        if (c != '_') {
            wynik += c;
        }
    }
    return wynik;
}

std::string wiersz_kroku(const TKrokPelzania& k)
{
    std::string w = bez_indeksow(k.symbol) + " = ";
    if (!k.wyrazenie.empty()) {
        w += bez_indeksow(k.wyrazenie) + " = ";
    }
    w += k.wartosc;
    if (!k.uwaga.empty()) {
        w += ", " + bez_indeksow(k.uwaga);
    }
    // The clause "—" (used by the Ac step) means no clause, so nothing is appended.
    if (k.klauzula != "—") {
        w += "  (" + bez_indeksow(k.klauzula) + ")";
    }
    return w;
}

namespace {

std::string l(double x, int miejsca)
{
    return liczba_pelzania(x, miejsca);
}

// A typed value.
std::string lw(double x, int miejsca)
{
    return liczba_wpisana_pelzania(x, miejsca);
}

std::string z_jednostka(const std::string& wartosc, std::string_view jednostka)
{
    // A non-breaking space keeps the value and its unit together on one line.
    return jednostka.empty() ? wartosc
                             : wartosc + "\u00A0" + std::string(jednostka);
}

TKrokPelzania krok(const TOpisKroku& opis, std::string podstawione,
                   double wartosc, int miejsca, std::string uwaga = {})
{
    // The expression is the formula, then " = " and the substituted numbers. With no formula it is
    // the numbers alone. With neither it stays empty, and wiersz_kroku then leaves it out.
    std::string wyrazenie(opis.wzor);
    if (!podstawione.empty()) {
        wyrazenie += wyrazenie.empty() ? podstawione : " = " + podstawione;
    }
    return {std::string(opis.symbol), std::string(opis.klauzula),
            std::move(wyrazenie),
            z_jednostka(l(wartosc, miejsca), opis.jednostka), std::move(uwaga)};
}

}  // namespace

std::vector<TKrokPelzania> kroki_pelzania(const TPelzanie& w,
                                          std::uint8_t ksztalt, TJezyk j)
{
    namespace k = krok_pelzania;
    const TDanePelzania& d = w.dane;
    // No given u means the calculation used the shape's whole perimeter.
    const bool pelny_obwod = !d.u.has_value();
    // The shape's name is looked up as an offset from para_prostokat, so only codes up to
    // ksztalt_kolo get a name, and any other shows "?".
    const std::string nazwa =
        ksztalt <= ksztalt_kolo
            ? std::string(tekst(para_prostokat + ksztalt, j))
            : std::string("?");

    std::vector<TKrokPelzania> kroki;
    kroki.push_back(krok(k::Ac, "", w.Ac, 4, nazwa));
    kroki.push_back(krok(
        k::u, "", w.u, 3,
        std::string(pelny_obwod ? pt::obwod_calosci(j) : pt::obwod_podany(j))));
    // A given perimeter as typed.
    const std::string u = pelny_obwod ? l(w.u, 3) : lw(w.u, 3);
    // Replaces the value so that a given u keeps its typed decimals. The same text then appears in
    // the h0 substitution.
    kroki.back().wartosc = z_jednostka(u, k::u.jednostka);
    kroki.push_back(krok(k::h0, "2·" + l(w.Ac, 4) + "/" + u + " m", w.h0, 1));
    kroki.push_back(krok(k::fcm, lw(w.fck, 1) + " + 8", w.fcm, 1));

    // The same 35 MPa threshold that selects (B.3b) over (B.3a) in phi_RH.
    const bool wysoka = w.fcm > 35;
    const std::string uwaga =
        wysoka ? std::string() : std::string(pt::nieuzywane(j));
    const std::string iloraz = "(35/" + l(w.fcm, 1) + ")";
    kroki.push_back(krok(k::alfa1, iloraz + "^0,7", w.alfa1, 3, uwaga));
    kroki.push_back(krok(k::alfa2, iloraz + "^0,2", w.alfa2, 3, uwaga));
    kroki.push_back(krok(k::alfa3, iloraz + "^0,5", w.alfa3, 3,
                         std::string(pt::tylko_beta_H(j))));

    const std::string RH = lw(d.RH, 1), h0 = l(w.h0, 1);
    if (wysoka) {
        kroki.push_back(krok(k::phi_RH_b,
                             "[1 + (1 − " + RH + "/100)/(0,1·∛" + h0 + ")·" +
                                 l(w.alfa1, 3) + "]·" + l(w.alfa2, 3),
                             w.phi_RH, 3));
    } else {
        kroki.push_back(krok(k::phi_RH_a,
                             "1 + (1 − " + RH + "/100)/(0,1·∛" + h0 + ")",
                             w.phi_RH, 3));
    }
    kroki.push_back(krok(k::beta_fcm, "16,8/√" + l(w.fcm, 1), w.beta_fcm, 3));

    // t0,T = t0: no temperature adjustment.
    const int alfa = alfa_cementu(d.klasa);
    const std::string t0T = lw(d.t0, 2);
    // The Unicode minus is used, and a negative exponent is parenthesized: "^(−1)".
    const std::string wykladnik = alfa < 0 ? "−1" : std::to_string(alfa);
    kroki.push_back(krok(k::t0_skor,
                         t0T + "·(9/(2 + " + t0T + "^1,2) + 1)^" +
                             (alfa < 0 ? "(" + wykladnik + ")" : wykladnik),
                         w.t0_skor, 2,
                         std::string(pt::cement(j)) + " " +
                             std::string(nazwa_klasy(d.klasa)) +
                             ", α = " + wykladnik));
    // Replaces the "d" unit of the step description with the word for days in the chosen language.
    kroki.back().wartosc =
        l(w.t0_skor, 2) + "\u00A0" + std::string(pt::doby(j));

    kroki.push_back(krok(k::beta_t0, "1/(0,1 + " + l(w.t0_skor, 2) + "^0,20)",
                         w.beta_t0, 3));
    kroki.push_back(
        krok(k::phi0,
             l(w.phi_RH, 3) + "·" + l(w.beta_fcm, 3) + "·" + l(w.beta_t0, 3),
             w.phi0, 3));
    // φ(∞,t0) equals φ0, so there is nothing to substitute.
    kroki.push_back(krok(k::phi, "", w.phi, 3));
    return kroki;
}

}  // namespace kolvan
