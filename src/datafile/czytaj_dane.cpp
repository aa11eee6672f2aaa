#include "datafile/czytaj_dane.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "analysis/bledy.h"
#include "analysis/skladnia.h"
#include "datafile/bledy_pliku.h"
#include "datafile/kodowanie.h"
#include "datafile/kolumny_kombinacji.h"
#include "datafile/uklad_pliku.h"
#include "datafile/widoczny_tekst.h"

namespace kolvan {

namespace {

// The longest run of characters taken as one whole number.
constexpr std::size_t najdluzsza_liczba = 32;

// Control characters and the space separate whole numbers; CR and LF are
// among them, which is how empty lines before a number are passed over.
bool odstep(char c)
{
    return static_cast<unsigned char>(c) <= ' ';
}

// A text of the file quoted in a refusal, its control characters made
// visible (a stray tab or NUL would not show otherwise).
std::string widoczny(std::string_view bajty, TJezyk jezyk)
{
    return widoczny_tekst(z_windows1250(bajty, jezyk));
}

// Walks through the bytes line by line, counting physical lines.
class Czytnik {
public:
    Czytnik(std::string_view bajty, TJezyk jezyk) : bajty_(bajty), jezyk_(jezyk)
    {
    }

    // The language of the refusals.
    TJezyk jezyk() const { return jezyk_; }

    // The next line without its end (CR LF or LF); nothing at the end of
    // the file.
    std::optional<std::string_view> wiersz()
    {
        if (poz_ >= bajty_.size()) {
            return std::nullopt;
        }
        const std::size_t lf = bajty_.find('\n', poz_);
        std::string_view w = bajty_.substr(poz_, lf - poz_);
        ++numer_;
        lf_ = lf != std::string_view::npos;
        if (!lf_) {
            poz_ = bajty_.size();
            return w;
        }
        if (!w.empty() && w.back() == '\r') {
            w.remove_suffix(1);
        }
        poz_ = lf + 1;
        return w;
    }

    // Refuses a line `w` read last (line `nr`) for a CR that ends no line:
    // one at its end (a CR CR LF line end, from a file converted twice, or
    // the file's last line ended by a CR alone) or, `wszedzie`, anywhere in
    // it (lines ended by a CR alone run together into it).
    void odrzuc_cr(std::string_view w, int nr, bool wszedzie) const
    {
        const std::size_t cr =
            wszedzie
                ? w.find('\r')
                : (w.ends_with('\r') ? w.size() - 1 : std::string_view::npos);
        if (cr == std::string_view::npos) {
            return;
        }
        if (cr + 1 == w.size() && lf_) {
            throw blad_znaku_cr(nr, jezyk_);
        }
        // The line up to its first CR, where it stops being one line.
        const std::size_t pierwszy = w.find('\r');
        if (pierwszy >= static_cast<std::size_t>(najdluzszy_tekst)) {
            throw blad_dlugosci(nr, jezyk_);
        }
        throw blad_samego_cr(widoczny(w.substr(0, pierwszy + 1), jezyk_) +
                                 (pierwszy + 1 < w.size() ? "…" : ""),
                             nr, jezyk_);
    }

    // The next line as a text: at most najdluzszy_tekst characters (one
    // byte each in Windows-1250), not ending with a CR of its own. Nothing
    // at the end of the file.
    std::optional<std::string_view> tekst()
    {
        const auto w = wiersz();
        if (!w) {
            return std::nullopt;
        }
        odrzuc_cr(*w, numer_ - 1, false);
        if (w->size() > static_cast<std::size_t>(najdluzszy_tekst)) {
            throw blad_dlugosci(numer_ - 1, jezyk_);
        }
        return w;
    }

    // The physical line the next read starts on.
    int numer() const { return numer_; }

    struct TSlowo {
        std::string_view tekst;
        int wiersz;  // physical line it stands on, 1-based
    };

    // The run of non-blank characters that a whole number is read from,
    // after any blanks and empty lines; the rest of its line is skipped
    // (a CR of its own at its end too), but a CR inside its line is
    // refused: lines ended by a CR alone have run into it. Nothing at the
    // end of the file.
    std::optional<TSlowo> slowo()
    {
        std::size_t poczatek_wiersza = poz_;
        while (poz_ < bajty_.size() && odstep(bajty_[poz_])) {
            if (bajty_[poz_] == '\n') {
                ++numer_;
                poczatek_wiersza = poz_ + 1;
            }
            ++poz_;
        }
        if (poz_ >= bajty_.size()) {
            return std::nullopt;
        }
        const std::size_t poczatek = poz_;
        while (poz_ < bajty_.size() && !odstep(bajty_[poz_]) &&
               poz_ - poczatek < najdluzsza_liczba) {
            ++poz_;
        }
        const TSlowo s{bajty_.substr(poczatek, poz_ - poczatek), numer_};
        const std::size_t reszta = poz_;
        const auto w = wiersz();  // the rest of the line
        std::string_view linia = bajty_.substr(
            poczatek_wiersza, reszta + (w ? w->size() : 0) - poczatek_wiersza);
        if (linia.ends_with('\r')) {
            linia.remove_suffix(1);
        }
        odrzuc_cr(linia, s.wiersz, true);
        return s;
    }

private:
    std::string_view bajty_;
    TJezyk jezyk_;
    std::size_t poz_ = 0;
    int numer_ = 1;    // physical line at poz_
    bool lf_ = false;  // the line read last ended at a LF
};

struct TLiczba {
    std::int32_t wartosc = 0;
    int wiersz = 0;
    std::string tekst;
};

// Lines 1 and 2.
TLiczba czytaj_liczbe(Czytnik& c)
{
    const auto s = c.slowo();
    if (!s) {
        return {};
    }
    const auto wartosc = odczytaj_calkowita(s->tekst);
    if (!wartosc) {
        throw BladPliku(komunikat_zla_liczba);
    }
    return {*wartosc, s->wiersz, z_windows1250(s->tekst, c.jezyk())};
}

char mala_litera(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Compares ASCII words in any mix of letter case.
bool rowne_bez_wielkosci_liter(std::string_view a, std::string_view b)
{
    return std::equal(
        a.begin(), a.end(), b.begin(), b.end(),
        [](char x, char y) { return mala_litera(x) == mala_litera(y); });
}

std::optional<bool> odczytaj_flage(const std::string& tekst)
{
    try {
        if (const auto liczba = odczytaj_liczbe(tekst)) {
            return *liczba != 0;
        }
    } catch (const BladArytmetyczny&) {
        return true;  // beyond the range of a real, so certainly not 0
    }
    if (rowne_bez_wielkosci_liter(tekst, "true")) {
        return true;
    }
    if (rowne_bez_wielkosci_liter(tekst, "false")) {
        return false;
    }
    return std::nullopt;
}

std::string czytaj_tekst(Czytnik& c)
{
    return z_windows1250(c.tekst().value_or(std::string_view()), c.jezyk());
}

// A bar text: the count has promised it, so a file that ends before it
// has been cut short.
std::string czytaj_tekst_preta(Czytnik& c)
{
    const int wiersz = c.numer();
    const auto t = c.tekst();
    if (!t) {
        throw blad_konca_pliku(wiersz, c.jezyk());
    }
    return z_windows1250(*t, c.jezyk());
}

// The byte order mark of UTF-8.
constexpr std::string_view bom = "\xEF\xBB\xBF";

// Lines 3 and 4.
bool czytaj_flage(Czytnik& c)
{
    const int wiersz = c.numer();
    const auto t = c.tekst();
    if (!t) {
        throw blad_konca_pliku(wiersz, c.jezyk());
    }
    if (const auto wartosc = odczytaj_flage(z_windows1250(*t, c.jezyk()))) {
        return *wartosc;
    }
    throw blad_flagi_w_wierszu(widoczny(*t, c.jezyk()), wiersz, c.jezyk());
}

// Blanks and tabs alone, or nothing.
bool pusty(std::string_view w)
{
    return w.find_first_not_of(" \t") == std::string_view::npos;
}

// Blanks, tabs and NULs: what a line may carry unseen around its text.
constexpr std::string_view niewidoczne{" \t\0", 3};

std::string_view bez_niewidocznych(std::string_view w)
{
    const std::size_t poczatek = w.find_first_not_of(niewidoczne);
    if (poczatek == std::string_view::npos) {
        return {};
    }
    return w.substr(poczatek, w.find_last_not_of(niewidoczne) - poczatek + 1);
}

// A line meant as a block's header: its text, blanks, tabs and NULs
// aside, begins with '['.
bool jak_naglowek(std::string_view w)
{
    return bez_niewidocznych(w).starts_with('[');
}

const TWpisKierunkuY* wpis_kierunku_y(std::string_view nazwa)
{
    for (const TWpisKierunkuY& wpis : wpisy_kierunku_y) {
        if (wpis.nazwa == nazwa) {
            return &wpis;
        }
    }
    return nullptr;
}

// A block's header line and the line it stands on.
struct TNaglowek {
    std::string_view tekst;
    int wiersz;
};

// A line meant as a header (jak_naglowek): one of the two headers spelled
// exactly, alone on its line, or the file is refused naming the line.
TNaglowek naglowek_bloku(const Czytnik& c, std::string_view w, int nr)
{
    const TJezyk jezyk = c.jezyk();
    c.odrzuc_cr(w, nr, true);
    if (w.size() > static_cast<std::size_t>(najdluzszy_tekst)) {
        throw blad_dlugosci(nr, jezyk);
    }
    const std::string_view tekst = bez_niewidocznych(w);
    for (const std::string_view n :
         {naglowek_kierunku_y, naglowek_kombinacji}) {
        if (tekst == n) {
            if (w != n) {
                throw blad_znakow_naglowka(widoczny(w, jezyk), n, nr, jezyk);
            }
            return {w, nr};
        }
    }
    throw blad_nieznanego_bloku(widoczny(w, jezyk), nr, jezyk);
}

// The block about y, from the line after its header to the next header or
// the end of the file: every name once, empty lines passed over. Returns
// the header that ends it.
std::optional<TNaglowek> czytaj_blok_kierunku_y(Czytnik& c, int wiersz_naglowka,
                                                TPlikDanych& p)
{
    // The line each name stood on; 0 not yet.
    std::array<int, wpisy_kierunku_y.size()> wiersze{};
    std::optional<TNaglowek> nastepny;
    while (true) {
        const int nr = c.numer();
        const auto w = c.wiersz();
        if (!w) {
            break;
        }
        c.odrzuc_cr(*w, nr, false);
        if (pusty(*w)) {
            continue;
        }
        if (jak_naglowek(*w)) {
            nastepny = naglowek_bloku(c, *w, nr);
            break;
        }
        const std::size_t rownosc = w->find('=');
        const std::string_view nazwa = w->substr(0, rownosc);
        if (nazwa.size() > static_cast<std::size_t>(najdluzszy_tekst)) {
            throw blad_dlugosci(nr, c.jezyk());
        }
        if (rownosc == std::string_view::npos) {
            throw blad_braku_rownosci(widoczny(*w, c.jezyk()), nr, c.jezyk());
        }
        const TWpisKierunkuY* wpis = wpis_kierunku_y(nazwa);
        if (wpis == nullptr) {
            throw blad_nieznanej_nazwy(widoczny(nazwa, c.jezyk()), nr,
                                       c.jezyk());
        }
        int& wiersz_nazwy =
            wiersze[static_cast<std::size_t>(wpis - wpisy_kierunku_y.data())];
        if (wiersz_nazwy != 0) {
            throw blad_powtorzonej_nazwy(std::string(nazwa), nr, wiersz_nazwy,
                                         c.jezyk());
        }
        wiersz_nazwy = nr;
        const std::string_view wartosc = w->substr(rownosc + 1);
        if (wartosc.size() > static_cast<std::size_t>(najdluzszy_tekst)) {
            throw blad_dlugosci(nr, c.jezyk());
        }
        const std::string tekst = z_windows1250(wartosc, c.jezyk());
        if (wpis->tekst != nullptr) {
            p.kierunek_y.*wpis->tekst = tekst;
        } else if (const auto flaga = odczytaj_flage(tekst)) {
            p.kierunek_y.*wpis->flaga = *flaga;
        } else {
            throw blad_flagi_w_wierszu(widoczny(*w, c.jezyk()), nr, c.jezyk());
        }
    }
    std::string brakujace;
    for (std::size_t i = 0; i < wiersze.size(); ++i) {
        if (wiersze[i] == 0) {
            brakujace += (brakujace.empty() ? "" : ", ") +
                         std::string(wpisy_kierunku_y[i].nazwa);
        }
    }
    if (!brakujace.empty()) {
        throw blad_niepelnego_bloku(wiersz_naglowka, brakujace, c.jezyk());
    }
    p.dwukierunkowe = true;
    return nastepny;
}

// The texts of a line of the block of combinations, split at every '|'.
std::vector<std::string_view> pola_wiersza(std::string_view w)
{
    std::vector<std::string_view> pola;
    std::size_t poczatek = 0;
    while (true) {
        const std::size_t kreska = w.find(separator_kombinacji, poczatek);
        pola.push_back(w.substr(poczatek, kreska - poczatek));
        if (kreska == std::string_view::npos) {
            return pola;
        }
        poczatek = kreska + 1;
    }
}

// The line naming the columns: each a name of kolumny_kombinacji, once,
// the four always saved among them.
std::vector<TKolumna> czytaj_kolumny(std::string_view w, int nr, TJezyk jezyk)
{
    std::vector<TKolumna> kolumny;
    std::array<bool, kolumny_kombinacji.size()> podane{};
    for (const std::string_view nazwa : pola_wiersza(w)) {
        if (nazwa.size() > static_cast<std::size_t>(najdluzszy_tekst)) {
            throw blad_dlugosci(nr, jezyk);
        }
        const auto kolumna = kolumna_o_nazwie(nazwa);
        if (!kolumna) {
            throw blad_nieznanej_kolumny(widoczny(nazwa, jezyk), nr, jezyk);
        }
        bool& juz = podane[static_cast<std::size_t>(*kolumna)];
        if (juz) {
            throw blad_powtorzonej_kolumny(std::string(nazwa), nr, jezyk);
        }
        juz = true;
        kolumny.push_back(*kolumna);
    }
    std::string brakujace;
    for (const TKolumnaKombinacji& k : kolumny_kombinacji) {
        if (k.obecnosc == TObecnosc::zawsze &&
            !podane[static_cast<std::size_t>(k.kolumna)]) {
            brakujace += (brakujace.empty() ? "" : ", ") + std::string(k.nazwa);
        }
    }
    if (!brakujace.empty()) {
        throw blad_niepelnych_kolumn(widoczny(w, jezyk), nr, brakujace, jezyk);
    }
    return kolumny;
}

// One combination: a text for each column named, in their order; the
// columns not named are empty texts.
TKombinacja czytaj_kombinacje(std::string_view w, int nr,
                              const std::vector<TKolumna>& kolumny,
                              TJezyk jezyk)
{
    const auto pola = pola_wiersza(w);
    if (pola.size() != kolumny.size()) {
        throw blad_liczby_pol(widoczny(w, jezyk), nr, kolumny.size(),
                              pola.size(), jezyk);
    }
    TKombinacja k;
    for (std::size_t i = 0; i < pola.size(); ++i) {
        if (pola[i].size() > static_cast<std::size_t>(najdluzszy_tekst)) {
            throw blad_dlugosci(nr, jezyk);
        }
        k.*kolumna_kombinacji(kolumny[i]).tekst = z_windows1250(pola[i], jezyk);
    }
    return k;
}

// The line of column names of the block of combinations as it stands,
// where, and the columns it names.
struct TWierszKolumn {
    std::string tekst;
    int wiersz = 0;
    std::vector<TKolumna> kolumny;
};

// The block of combinations, from the line after its header to the next
// header or the end of the file: the line of column names (kept in
// `wiersz_kolumn`), then one line a combination, empty lines passed over.
// Returns the header that ends it.
std::optional<TNaglowek> czytaj_blok_kombinacji(Czytnik& c, int wiersz_naglowka,
                                                TPlikDanych& p,
                                                TWierszKolumn& wiersz_kolumn)
{
    std::vector<TKolumna> kolumny;
    std::optional<TNaglowek> nastepny;
    while (true) {
        const int nr = c.numer();
        const auto w = c.wiersz();
        if (!w) {
            break;
        }
        c.odrzuc_cr(*w, nr, false);
        if (pusty(*w)) {
            continue;
        }
        // A combination's line has a '|' at least, so a name in brackets
        // is not taken for a header.
        if (jak_naglowek(*w) && w->find(separator_kombinacji) == w->npos) {
            nastepny = naglowek_bloku(c, *w, nr);
            break;
        }
        if (kolumny.empty()) {
            kolumny = czytaj_kolumny(*w, nr, c.jezyk());
            wiersz_kolumn = TWierszKolumn{std::string(*w), nr, kolumny};
            continue;
        }
        if (p.kombinacje.size() >= maks_kombinacji) {
            throw blad_liczby_kombinacji(widoczny(*w, c.jezyk()), nr,
                                         c.jezyk());
        }
        p.kombinacje.push_back(czytaj_kombinacje(*w, nr, kolumny, c.jezyk()));
    }
    if (p.kombinacje.empty()) {
        throw blad_pustego_bloku(wiersz_naglowka, c.jezyk());
    }
    return nastepny;
}

// Whether a line shaped like a block's stands outside any block: fields
// separated by '|' (a combination's, the column names'), or name=value
// with a name of the block about y (blanks, tabs, NULs and the letter case
// aside, so that a near miss is not passed over either).
bool wiersz_bloku(std::string_view w)
{
    if (w.find(separator_kombinacji) != std::string_view::npos) {
        return true;
    }
    const std::size_t rownosc = w.find('=');
    if (rownosc == std::string_view::npos) {
        return false;
    }
    const std::string_view nazwa = bez_niewidocznych(w.substr(0, rownosc));
    return std::any_of(wpisy_kierunku_y.begin(), wpisy_kierunku_y.end(),
                       [&](const TWpisKierunkuY& wpis) {
                           return rowne_bez_wielkosci_liter(nazwa, wpis.nazwa);
                       });
}

// A line after the last bar and before the first header: the header, or
// nothing for a line that is not read (a note, as old files have). A line
// meant as a block's is refused naming it, also where lines ended by a CR
// alone have run together into it.
std::optional<TNaglowek> wiersz_przed_blokami(const Czytnik& c,
                                              std::string_view w, int nr)
{
    // Its own CR of a CR CR LF end aside, the pieces between CRs.
    const std::string_view bez_cr =
        w.ends_with('\r') ? w.substr(0, w.size() - 1) : w;
    bool jak_blok = false;
    for (std::size_t poczatek = 0; poczatek <= bez_cr.size();) {
        const std::size_t cr =
            std::min(bez_cr.find('\r', poczatek), bez_cr.size());
        const std::string_view kawalek = bez_cr.substr(poczatek, cr - poczatek);
        jak_blok = jak_blok || jak_naglowek(kawalek) || wiersz_bloku(kawalek);
        poczatek = cr + 1;
    }
    if (!jak_blok) {
        return std::nullopt;
    }
    if (jak_naglowek(w)) {
        return naglowek_bloku(c, w, nr);
    }
    c.odrzuc_cr(w, nr, true);
    if (w.size() > static_cast<std::size_t>(najdluzszy_tekst)) {
        throw blad_dlugosci(nr, c.jezyk());
    }
    throw blad_wiersza_poza_blokiem(widoczny(w, c.jezyk()), nr, c.jezyk());
}

// What follows the last bar. Lines before a block's header are not read,
// as they never were (a file without a block reads as it always did),
// unless shaped like a block's line; from the first header on, that is the
// block about y or the block of combinations, each at most once and in
// either order, or the file is refused naming the line. A line whose text
// begins with '[' is a header spelled exactly wherever it stands. The
// columns about y of the combinations need the block about y, wherever it
// stands.
void czytaj_po_pretach(Czytnik& c, TPlikDanych& p)
{
    std::optional<TNaglowek> n;
    while (!n) {
        const int nr = c.numer();
        const auto w = c.wiersz();
        if (!w) {
            return;
        }
        n = wiersz_przed_blokami(c, *w, nr);
    }
    bool kierunek_y = false;
    bool kombinacje = false;
    TWierszKolumn wiersz_kolumn;
    while (n) {
        bool& byl = n->tekst == naglowek_kierunku_y ? kierunek_y : kombinacje;
        if (byl) {
            throw blad_drugiego_bloku(widoczny(n->tekst, c.jezyk()), n->wiersz,
                                      c.jezyk());
        }
        byl = true;
        n = &byl == &kierunek_y
                ? czytaj_blok_kierunku_y(c, n->wiersz, p)
                : czytaj_blok_kombinacji(c, n->wiersz, p, wiersz_kolumn);
    }
    if (p.dwukierunkowe) {
        return;
    }
    std::string kolumny_y;
    for (const TKolumna k : wiersz_kolumn.kolumny) {
        if (kolumna_kombinacji(k).kierunku_y) {
            kolumny_y += (kolumny_y.empty() ? "" : ", ") +
                         std::string(kolumna_kombinacji(k).nazwa);
        }
    }
    if (!kolumny_y.empty()) {
        throw blad_kolumn_kierunku_y(widoczny(wiersz_kolumn.tekst, c.jezyk()),
                                     wiersz_kolumn.wiersz, kolumny_y,
                                     c.jezyk());
    }
}

}  // namespace

TPlikDanych czytaj_dane(const QByteArray& bajty, TJezyk jezyk)
{
    const std::string_view wszystkie(bajty.constData(),
                                     static_cast<std::size_t>(bajty.size()));
    if (wszystkie.starts_with(bom)) {
        throw blad_bom(jezyk);
    }
    Czytnik c(wszystkie, jezyk);
    TPlikDanych p;

    const TLiczba ksztalt = czytaj_liczbe(c);
    if (ksztalt.wartosc < 0 || ksztalt.wartosc > najwiekszy_ksztalt) {
        throw blad_ksztaltu(ksztalt.wiersz, ksztalt.tekst, jezyk);
    }
    p.ksztalt = static_cast<std::uint8_t>(ksztalt.wartosc);
    p.usztywnienie = czytaj_liczbe(c).wartosc;

    p.bez_obc_poprz = czytaj_flage(c);
    p.k1k2_podane = czytaj_flage(c);

    for (std::string& pole : p.pola) {
        pole = czytaj_tekst(c);
    }

    const int wiersz_liczby = c.numer();
    const auto licz_pret = c.tekst();
    if (!licz_pret) {
        throw blad_konca_pliku(wiersz_liczby, jezyk);
    }
    p.licz_pret = liczba_pretow_pliku(z_windows1250(*licz_pret, jezyk),
                                      wiersz_liczby, jezyk);

    for (std::int32_t i = 0; i < p.licz_pret; ++i) {
        TTekstyPreta pret;
        pret.x = czytaj_tekst_preta(c);
        pret.y = czytaj_tekst_preta(c);
        pret.pole = czytaj_tekst_preta(c);
        p.prety.push_back(std::move(pret));
    }

    czytaj_po_pretach(c, p);
    return p;
}

}  // namespace kolvan
