#include "datafile/zapisz_dane.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "analysis/skladnia.h"
#include "datafile/bledy_pliku.h"
#include "datafile/kodowanie.h"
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

}  // namespace

QByteArray zapisz_dane(const TStanWejscia& stan, TJezyk jezyk)
{
    const TTekstyDanych& t = stan.teksty;

    const std::int32_t n = calkowita_scisle(t.licz_pret);
    if (n > maks_pretow || n > static_cast<std::int32_t>(t.prety.size())) {
        throw blad_liczby_pretow(t.licz_pret, jezyk);
    }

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
        const TTekstyPreta& pret = t.prety[static_cast<std::size_t>(i)];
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
    return w.dane();
}

}  // namespace kolvan
