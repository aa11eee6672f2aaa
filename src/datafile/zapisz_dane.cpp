#include "datafile/zapisz_dane.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/skladnia.h"
#include "datafile/bledy_pliku.h"
#include "datafile/kodowanie.h"
#include "datafile/kolumny_kombinacji.h"
#include "datafile/uklad_pliku.h"

namespace kolvan {

namespace {

// Collects the lines in order, numbering them for the encoding refusal.
class Wiersze {
public:
    explicit Wiersze(TJezyk jezyk) : jezyk_(jezyk) {}

    void dopisz(const std::string& tekst) { dopisz("", tekst); }

    // A line of the block about y: the name (ASCII) and '=' before the
    // text, which the checks and the refusals concern.
    void dopisz(std::string_view przed, const std::string& tekst)
    {
        ++numer_;
        // A CR at the end would make the line end CR CR LF, which loading
        // refuses.
        if (tekst.find('\n') != std::string::npos || tekst.ends_with('\r')) {
            throw blad_konca_wiersza(tekst, numer_, jezyk_);
        }
        const auto bajty = do_windows1250(tekst, jezyk_);
        if (!bajty) {
            throw blad_kodowania(tekst, numer_, jezyk_);
        }
        // One byte a character in the code page.
        if (bajty->size() > najdluzszy_tekst) {
            throw blad_dlugosci(numer_, jezyk_);
        }
        dane_ += QByteArray(przed.data(), static_cast<qsizetype>(przed.size()));
        dane_ += *bajty;
        dane_ += "\r\n";
    }

    // A line already checked and encoded: a combination's.
    void dopisz_bajty(const QByteArray& bajty)
    {
        ++numer_;
        dane_ += bajty;
        dane_ += "\r\n";
    }

    QByteArray dane() const { return dane_; }

private:
    TJezyk jezyk_;
    QByteArray dane_;
    int numer_ = 0;
};

const char* flaga(bool wartosc)
{
    return wartosc ? "TRUE" : "FALSE";
}

// Whether the block of combinations has the column: those always there,
// M01y and M02y with bending about both axes, and any other a combination
// has a text in. A file without the block about y has no column about y
// (loading would refuse it): with the switch off the rows' texts about y
// are not saved, as the inputs about y are not.
bool w_uzyciu(const TKolumnaKombinacji& k, const TTekstyDanych& t)
{
    if (k.kierunku_y && !t.dwukierunkowe) {
        return false;
    }
    switch (k.obecnosc) {
        case TObecnosc::zawsze:
            return true;
        case TObecnosc::dwukierunkowe:
            if (t.dwukierunkowe) {
                return true;
            }
            break;
        case TObecnosc::gdy_wpisana:
            break;
    }
    return std::any_of(t.kombinacje.begin(), t.kombinacje.end(),
                       [&](const TKombinacja& kombinacja) {
                           return !(kombinacja.*k.tekst).empty();
                       });
}

// One combination's line: its texts in the columns' order, separated by
// '|'. A text that would not read back as it is, is refused naming the
// combination (from 1) and the column.
QByteArray wiersz_kombinacji(
    const TKombinacja& kombinacja, std::size_t nr,
    const std::vector<const TKolumnaKombinacji*>& kolumny, TJezyk jezyk)
{
    QByteArray linia;
    for (const TKolumnaKombinacji* k : kolumny) {
        const std::string& tekst = kombinacja.*k->tekst;
        const auto blad = [&](TWadaTekstu wada) {
            return blad_tekstu_kombinacji(tekst, nr, k->kolumna, wada, jezyk);
        };
        // A CR ending the last text would make the line end CR CR LF.
        if (tekst.find('\n') != std::string::npos ||
            (k == kolumny.back() && tekst.ends_with('\r'))) {
            throw blad(TWadaTekstu::koniec_wiersza);
        }
        if (tekst.find(separator_kombinacji) != std::string::npos) {
            throw blad(TWadaTekstu::kreska);
        }
        const auto bajty = do_windows1250(tekst, jezyk);
        if (!bajty) {
            throw blad(TWadaTekstu::kodowanie);
        }
        if (bajty->size() > najdluzszy_tekst) {
            throw blad(TWadaTekstu::dlugosc);
        }
        if (k != kolumny.front()) {
            linia += separator_kombinacji;
        }
        linia += *bajty;
    }
    return linia;
}

// The block of combinations: its header, the line of the columns in use,
// one line a combination.
void dopisz_kombinacje(Wiersze& w, const TTekstyDanych& t, TJezyk jezyk)
{
    if (t.kombinacje.size() > maks_kombinacji) {
        throw blad_liczby_kombinacji(t.kombinacje.size(), jezyk);
    }
    std::vector<const TKolumnaKombinacji*> kolumny;
    std::string nazwy;
    for (const TKolumnaKombinacji& k : kolumny_kombinacji) {
        if (w_uzyciu(k, t)) {
            kolumny.push_back(&k);
            nazwy +=
                (nazwy.empty() ? "" : std::string(1, separator_kombinacji)) +
                std::string(k.nazwa);
        }
    }
    w.dopisz(std::string(naglowek_kombinacji));
    w.dopisz(nazwy);
    for (std::size_t i = 0; i < t.kombinacje.size(); ++i) {
        w.dopisz_bajty(
            wiersz_kombinacji(t.kombinacje[i], i + 1, kolumny, jezyk));
    }
}

}  // namespace

QByteArray zapisz_dane(const TStanWejscia& stan, TJezyk jezyk)
{
    const TTekstyDanych& t = stan.teksty;

    // A file with a count loading would refuse is not written.
    const std::int32_t n =
        liczba_pretow_pliku(t.licz_pret, wiersz_licz_pret, jezyk);

    Wiersze w(jezyk);
    w.dopisz(std::to_string(stan.ksztalt));
    w.dopisz(stan.usztywniony ? "1" : "0");
    w.dopisz(flaga(t.bez_obc_poprz));
    w.dopisz(flaga(t.k1k2_podane));
    for (const TPoleWejscia& pole : pola_linii) {
        w.dopisz(t.*pole.tekst);
    }
    w.dopisz(t.licz_pret);
    for (std::int32_t i = 0; i < n; ++i) {
        const TTekstyPreta& pret = t.prety.at(static_cast<std::size_t>(i));
        w.dopisz(pret.x);
        w.dopisz(pret.y);
        w.dopisz(pret.pole);
    }
    if (t.dwukierunkowe) {
        w.dopisz(std::string(naglowek_kierunku_y));
        for (const TWpisKierunkuY& wpis : wpisy_kierunku_y) {
            const std::string nazwa = std::string(wpis.nazwa) + "=";
            w.dopisz(nazwa, wpis.tekst != nullptr
                                ? t.kierunek_y.*wpis.tekst
                                : flaga(t.kierunek_y.*wpis.flaga));
        }
    }
    if (!t.kombinacje.empty()) {
        dopisz_kombinacje(w, t, jezyk);
    }
    return w.dane();
}

}  // namespace kolvan
