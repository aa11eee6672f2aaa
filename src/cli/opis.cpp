/*
 * Builds the plain text of one run that opis_dla_ludzi returns: the path line, then tresc's lines
 * chosen by the run's kind, then, for a column bent about both axes, the same lines for plane y
 * followed by the biaxial checks, then the warnings and the load-combination table. The helpers
 * assemble the pieces. werdykt places the relation found among the display labels between λ and
 * λlim. momenty copies the panel's moment labels. wiersze_komunikatu turns a message's CR LF
 * breaks into plain line ends. The pieces end their lines with '\n', so they join by plain
 * concatenation.
 */
#include "cli/opis.h"

#include <algorithm>
#include <string_view>

#include "datafile/widoczny_tekst.h"
#include "language/unt_language.h"
#include "nosnosc/napisy.h"
#include "przebieg/dwukierunkowe.h"
#include "przebieg/wytezenie.h"

namespace kolvan {

namespace {

// The relation the display operations wrote: "<=" or " >".
std::string relacja(const std::vector<TNapis>& napisy)
{
    // The first label in the inequality field wins; with none the result is empty and the verdict
    // keeps only the two spaces around it.
    for (const TNapis& n : napisy) {
        if (n.pole == TPoleWyniku::nierownosc) {
            return n.tekst;
        }
    }
    return {};
}

// "λ = 28,83 <= λlim = 121,27": the values with two decimals.
std::string werdykt(const TWlasnosci& w, const std::vector<TNapis>& napisy)
{
    // The trailing '\n' is part of the verdict; wiersze_kombinacji removes it to continue the row
    // on the same line.
    return "λ = " + formatuj_staloprzecinkowo(w.lambda, 0, 2) + " " +
           relacja(napisy) +
           " λlim = " + formatuj_staloprzecinkowo(w.lambda_lim, 0, 2) + "\n";
}

std::string naglowek(TPara para, TJezyk jezyk)
{
    return std::string(tekst(para, jezyk)) + "\n";
}

// The moment lines of one group of labels that the panel shows: the MEde
// labels are hidden for an unbraced column.
std::string momenty(const std::vector<TNapis>& napisy, bool z_mede)
{
    std::string wiersze;
    for (const TNapis& n : napisy) {
        const bool mede =
            n.pole == TPoleWyniku::MNS_Mede || n.pole == TPoleWyniku::MNK_Mede;
        // The inequality label is skipped because the verdict line already carries it; the MEde
        // labels of either method are dropped unless z_mede.
        if (n.pole == TPoleWyniku::nierownosc || (!z_mede && mede)) {
            continue;
        }
        wiersze += n.tekst + "\n";
    }
    return wiersze;
}

// The message's lines (its CR LF breaks) as plain line ends, every other
// control character of the user's texts in it escaped.
std::string wiersze_komunikatu(std::string_view komunikat)
{
    std::string wynik;
    std::size_t poczatek = 0;
    while (true) {
        // Example "a\r\nb": koniec is 1, so "a" and '\n' are added and poczatek becomes 3; the
        // next search gives npos, and substr clamps the count, taking the rest "b". Each piece is
        // escaped on its own, so the CR LF pairs are never escaped.
        const std::size_t koniec = komunikat.find("\r\n", poczatek);
        wynik += widoczny_tekst(komunikat.substr(poczatek, koniec - poczatek));
        if (koniec == std::string_view::npos) {
            return wynik;
        }
        wynik += '\n';
        poczatek = koniec + 2;
    }
}

// The general method: its heading, then "MEd =   179,84 kNm" and
// "γu = 1,231", or γu and why it gives no moment, or why alone (under the
// heading, without the message's own "metoda ogólna: ").
std::string wiersze_metody_ogolnej(const TMetodaOgolna& mo, TJezyk jezyk)
{
    // By reason: brak gives the heading, MEd and γu; brak_rownowagi gives the heading, γu and the
    // reason; any other reason gives the heading and the reason only.
    std::string wiersze = naglowek_metody_ogolnej(jezyk) + "\n";
    if (mo.powod == TPowodMO::brak) {
        wiersze += tekst_momentu("MEd", mo.MEd) + "\n";
    }
    if (mo.powod == TPowodMO::brak || mo.powod == TPowodMO::brak_rownowagi) {
        wiersze += "γu = " + formatuj_staloprzecinkowo(mo.gamma_u, 0, 3) + "\n";
    }
    if (mo.powod != TPowodMO::brak) {
        wiersze += powod_metody_ogolnej(mo.powod, jezyk) + "\n";
    }
    return wiersze;
}

}  // namespace

namespace {

// "1. max N: λ = 60,62  > λlim = 35,07, η = 0,610" for each row (the
// message of a refused one on its line), then the governing row.
std::string wiersze_kombinacji(const TPrzebiegKombinacji& k, TJezyk jezyk)
{
    const bool en = jezyk == jezyk_angielski;
    std::string w = en ? "Load combinations\n" : "Kombinacje obciążeń\n";
    const auto nazwa = [&](std::size_t i) {
        return std::to_string(i + 1) + ". " +
               widoczny_tekst(k.wiersze[i].nazwa);
    };
    for (std::size_t i = 0; i < k.wiersze.size(); ++i) {
        const TWierszKombinacji& r = k.wiersze[i];
        const TPrzebieg& p = r.przebieg;
        w += nazwa(i) + ": ";
        // A refused or failed row must fit its single line, so its message's line ends become
        // spaces.
        if (p.rodzaj == TRodzajPrzebiegu::odrzucenie ||
            p.rodzaj == TRodzajPrzebiegu::wyjatek) {
            std::string m = wiersze_komunikatu(p.komunikat);
            std::replace(m.begin(), m.end(), '\n', ' ');
            w += m + "\n";
            continue;
        }
        // Rows not slender take the relation from the first-order labels, the others from the MNK
        // labels; pop_back drops werdykt's '\n' so the biaxial verdict and utilisation follow on
        // the row.
        std::string werdykt_x =
            werdykt(p.wlasnosci, p.rodzaj == TRodzajPrzebiegu::niesmukly
                                     ? napisy_pierwszego_rzedu(p.wyniki)
                                     : napisy_MNK(p.wyniki));
        werdykt_x.pop_back();
        w += werdykt_x;
        if (p.dwukierunkowe) {
            w += ", " + werdykt_dwukierunkowy(*p.dwukierunkowe, jezyk);
        }
        if (r.wytezenie) {
            w += ", " + tekst_wytezenia(*r.wytezenie, jezyk);
        }
        w += "\n";
    }
    // A negative miarodajna means no governing row; otherwise it indexes k.wiersze.
    if (k.miarodajna >= 0) {
        const auto m = static_cast<std::size_t>(k.miarodajna);
        w += (en ? "Governing: " : "Miarodajna: ") + nazwa(m) + " (" +
             tekst_wytezenia(*k.wiersze[m].wytezenie, jezyk);
        if (k.bez_metody_ogolnej) {
            w += en ? "; without the general method" : "; bez metody ogólnej";
        }
        w += ")\n";
    }
    return w;
}

// The run's lines after its path.
std::string tresc(const TPrzebieg& p)
{
    std::string wynik;
    switch (p.rodzaj) {
        case TRodzajPrzebiegu::niesmukly: {
            const auto napisy = napisy_pierwszego_rzedu(p.wyniki);
            wynik += werdykt(p.wlasnosci, napisy);
            wynik += momenty(napisy, false);
            break;
        }
        case TRodzajPrzebiegu::smukly:
        // Slender and error runs share the lines below. An error run first gives its message and,
        // when neither MNS nor MNK finished, the MNK message set into the error pattern.
        case TRodzajPrzebiegu::blad: {
            // The message of a method that stopped, then what every method
            // that finished gave.
            if (p.rodzaj == TRodzajPrzebiegu::blad) {
                wynik += wiersze_komunikatu(p.komunikat) + "\n";
                if (!p.wyniki.MNS_gotowe && !p.wyniki.MNK_gotowe) {
                    wynik += wstaw_komunikat(tekst(para_wzorzec_bledu, p.jezyk),
                                             p.wyniki.komunikat_MNK) +
                             "\n";
                }
            }
            const auto mns = napisy_MNS(p.wyniki);
            const auto mnk = napisy_MNK(p.wyniki);
            // The verdict takes its relation from the MNK labels. Each method that finished then
            // adds its heading and moments, with MEde only for a braced column.
            wynik += werdykt(p.wlasnosci, mnk);
            if (p.wyniki.MNS_gotowe) {
                wynik += naglowek(para_metoda_mns, p.jezyk);
                wynik += momenty(mns, p.usztywniony);
            }
            if (p.wyniki.MNK_gotowe) {
                wynik += naglowek(para_metoda_mnk, p.jezyk);
                wynik += momenty(mnk, p.usztywniony);
            }
            if (p.metoda_ogolna) {
                wynik += wiersze_metody_ogolnej(*p.metoda_ogolna, p.jezyk);
            }
            break;
        }
        case TRodzajPrzebiegu::odrzucenie:
        case TRodzajPrzebiegu::wyjatek:
            wynik += wiersze_komunikatu(p.komunikat) + "\n";
            break;
    }
    // The section resistance lines close every kind of run that has them.
    if (p.ma_nosnosc) {
        for (const std::string& w : wiersze_nosnosci(p.nosnosc, p.jezyk)) {
            wynik += w + "\n";
        }
    }
    return wynik;
}

}  // namespace

std::string opis_dla_ludzi(const TPrzebieg& p)
{
    // The display name is used when the raw path bytes exist; otherwise the plik string is
    // escaped.
    std::string wynik =
        (p.sciezka.bajty.isEmpty() ? widoczny_tekst(p.plik.toStdString())
                                   : p.sciezka.nazwa) +
        "\n";
    wynik += tresc(p);
    // A biaxial run repeats tresc for plane y, then adds the (5.38a) line, one line per scenario
    // and the verdict.
    if (p.dwukierunkowe) {
        const TDwukierunkowe& d = *p.dwukierunkowe;
        const bool en = p.jezyk == jezyk_angielski;
        wynik += en ? "Plane y\n" : "Kierunek y\n";
        wynik += tresc(d.y);
        wynik += en ? "Biaxial bending\n" : "Zginanie dwukierunkowe\n";
        wynik += wiersz_538a(d, p.jezyk) + "\n";
        for (const TScenariusz& s : d.scenariusze) {
            wynik += wiersz_scenariusza(s, p.jezyk) + "\n";
        }
        wynik += werdykt_dwukierunkowy(d, p.jezyk) + "\n";
    }
    for (const std::string& o : p.ostrzezenia) {
        wynik += o + "\n";
    }
    if (p.kombinacje) {
        wynik += wiersze_kombinacji(*p.kombinacje, p.jezyk);
    }
    return wynik;
}

}  // namespace kolvan
