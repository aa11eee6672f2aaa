#include "analysis/wczytaj_dane.h"

#include <cmath>
#include <optional>
#include <stdexcept>

#include "analysis/bledy.h"
#include "analysis/materialy.h"
#include "analysis/skladnia.h"

namespace kolvan {

void czytaj_wymiar(const TTekstyDanych& teksty, TPrzekroj& przekroj,
                   const TPoleWymiaru& pole)
{
    przekroj.*pole.wymiar = liczba_lub(teksty.*pole.tekst, pole.zastepcza);
}

TTekstyDanych teksty_kierunku_y(const TTekstyDanych& teksty)
{
    TTekstyDanych t = teksty;
    const TTekstyKierunkuY& y = teksty.kierunek_y;
    t.M01 = y.M01;
    t.M02 = y.M02;
    t.Teta1_K1 = y.Teta1_K1;
    t.Teta2_K2 = y.Teta2_K2;
    t.M0e = y.M0e;
    t.Md_Mc = y.Md_Mc;
    t.k1k2_podane = y.k1k2_podane;
    t.bez_obc_poprz = y.bez_obc_poprz;
    return t;
}

TTekstyDanych teksty_kombinacji(const TTekstyDanych& teksty,
                                const TKombinacja& k)
{
    TTekstyDanych t = teksty;
    t.NEd = k.NEd;
    t.M01 = k.M01;
    t.M02 = k.M02;
    t.kierunek_y.M01 = k.M01y;
    t.kierunek_y.M02 = k.M02y;
    const auto jesli_wpisany = [](std::string& pole, const std::string& tekst) {
        if (!tekst.empty()) {
            pole = tekst;
        }
    };
    jesli_wpisany(t.M0e, k.M0e);
    jesli_wpisany(t.kierunek_y.M0e, k.M0e_y);
    jesli_wpisany(t.Md_Mc, k.Md_Mc);
    jesli_wpisany(t.kierunek_y.Md_Mc, k.Md_Mc_y);
    t.kombinacje.clear();
    return t;
}

double czytaj_fck(const TTekstyDanych& teksty)
{
    return liczba_lub(teksty.fck, 50);
}

const TPoleDanych& TRegulyWejscia::pole(std::string TTekstyDanych::*tekst) const
{
    for (const TPoleDanych& p : pola) {
        if (p.tekst == tekst) {
            return p;
        }
    }
    throw std::invalid_argument("no input field holds this text");
}

namespace {

// Tolerance of "on the outline": a nanometre, far below any typed figure.
constexpr double na_obrysie = 1e-9;

bool w_prostokacie(double x, double y, double szerokosc, double y_dol,
                   double y_gora)
{
    return std::fabs(x) <= szerokosc / 2 + na_obrysie &&
           y >= y_dol - na_obrysie && y <= y_gora + na_obrysie;
}

// A number of a text, or why it is none. A number beyond the range of a
// 64-bit real is out of every domain.
struct TOdczyt {
    std::optional<double> wartosc;
    bool nadmiar = false;
};

TOdczyt odczytaj(const std::string& tekst)
{
    try {
        return {odczytaj_liczbe(tekst), false};
    } catch (const BladArytmetyczny&) {
        return {std::nullopt, true};
    }
}

// The reading of one run: each step reads its fields, and the first
// refusal ends it.
class TCzytanie {
public:
    TCzytanie(const TTekstyDanych& t, const TRegulyWejscia& r) : t_(t), r_(r) {}

    // A field the run uses: its number, checked against `dziedzina`.
    std::optional<double> liczba(std::string TTekstyDanych::*pole,
                                 const TDziedzina& dziedzina)
    {
        return sprawdz(t_.*pole, dziedzina,
                       [&](TOdrzucenie& o) { o.pole = pole; });
    }
    std::optional<double> liczba(std::string TTekstyDanych::*pole)
    {
        return liczba(pole, r_.pole(pole).dziedzina);
    }

    // A field the run does not use: its number, or its fallback.
    double bez_sprawdzenia(std::string TTekstyDanych::*pole) const
    {
        const TOdczyt o = odczytaj(t_.*pole);
        return o.wartosc ? *o.wartosc : r_.pole(pole).zastepcza;
    }

    // One text of a bar row.
    std::optional<double> pret(int wiersz, TKolumnaPreta kolumna,
                               const std::string& tekst,
                               const TDziedzina& dziedzina)
    {
        return sprawdz(tekst, dziedzina, [&](TOdrzucenie& o) {
            o.pret = wiersz;
            o.kolumna = kolumna;
        });
    }

    void odrzuc(TOdrzucenie o) { odrzucenie_ = std::move(o); }
    void odrzuc(TPowodOdrzucenia powod, std::string TTekstyDanych::*pole)
    {
        TOdrzucenie o;
        o.powod = powod;
        o.pole = pole;
        if (pole != nullptr) {
            o.tekst = t_.*pole;
            o.dziedzina = r_.pole(pole).dziedzina;
        }
        odrzucenie_ = std::move(o);
    }

    TWczytanie wynik() const
    {
        if (odrzucenie_) {
            return {false, *odrzucenie_};
        }
        return {};
    }

private:
    template <typename Miejsce>
    std::optional<double> sprawdz(const std::string& tekst,
                                  const TDziedzina& dziedzina,
                                  Miejsce&& miejsce)
    {
        const TOdczyt o = odczytaj(tekst);
        if (o.wartosc && dziedzina.zawiera(*o.wartosc)) {
            return o.wartosc;
        }
        TOdrzucenie od;
        od.powod = o.wartosc || o.nadmiar ? TPowodOdrzucenia::poza_dziedzina
                                          : TPowodOdrzucenia::nie_liczba;
        od.tekst = tekst;
        od.dziedzina = dziedzina;
        miejsce(od);
        odrzucenie_ = std::move(od);
        return std::nullopt;
    }

    const TTekstyDanych& t_;
    const TRegulyWejscia& r_;
    std::optional<TOdrzucenie> odrzucenie_;
};

// The dimension fields each shape uses.
bool uzywa(std::uint8_t ksztalt, double TPrzekroj::*wymiar)
{
    switch (ksztalt) {
        case ksztalt_prostokat:
            return wymiar == &TPrzekroj::bd1 || wymiar == &TPrzekroj::h;
        case ksztalt_teownik:
            return wymiar == &TPrzekroj::bd1 || wymiar == &TPrzekroj::bs ||
                   wymiar == &TPrzekroj::h || wymiar == &TPrzekroj::t1;
        case ksztalt_dwuteownik:
            return wymiar != &TPrzekroj::r;
        default:
            return wymiar == &TPrzekroj::r;
    }
}

// 1. The seven dimensions, all of them, in the order of TPrzekroj: the
//    active shape's are checked, the others keep their fallback. Then the
//    shape must be one: flanges thinner than the height.
bool czytaj_wymiary(TCzytanie& c, const TRegulyWejscia& r, TPrzekroj& p)
{
    for (const TPoleDanych& pole : r.pola) {
        if (pole.wymiar == nullptr) {
            continue;
        }
        if (!uzywa(p.ksztalt, pole.wymiar)) {
            p.*pole.wymiar = c.bez_sprawdzenia(pole.tekst);
            continue;
        }
        const auto v = c.liczba(pole.tekst);
        if (!v) {
            return false;
        }
        p.*pole.wymiar = *v;
    }
    if (p.ksztalt == ksztalt_teownik && !(p.t1 < p.h)) {
        c.odrzuc(TPowodOdrzucenia::polka_T, &TTekstyDanych::t1);
        return false;
    }
    if (p.ksztalt == ksztalt_dwuteownik && !(p.t1 + p.t2 < p.h)) {
        c.odrzuc(TPowodOdrzucenia::polki_I, &TTekstyDanych::t2);
        return false;
    }
    return true;
}

// Reads the fields into `cel` in the order given; false at a refusal.
bool czytaj(
    TCzytanie& c,
    std::initializer_list<std::pair<std::string TTekstyDanych::*, double*>>
        pola)
{
    for (const auto& [pole, cel] : pola) {
        const auto v = c.liczba(pole);
        if (!v) {
            return false;
        }
        *cel = *v;
    }
    return true;
}

// 4. The end rotations θ1, θ2 (k1, k2 computed from them need a moment
//    at their end), or k1, k2 as typed.
bool czytaj_konce(TCzytanie& c, const TRegulyWejscia& r, TDane& d)
{
    const struct {
        std::string TTekstyDanych::*pole;
        double TDane::*wartosc;
        double TDane::*moment;
    } konce[] = {{&TTekstyDanych::Teta1_K1, &TDane::teta1_k1, &TDane::M01},
                 {&TTekstyDanych::Teta2_K2, &TDane::teta2_k2, &TDane::M02}};
    for (const auto& k : konce) {
        const auto v =
            d.k1k2_podane ? c.liczba(k.pole, r.k_podane) : c.liczba(k.pole);
        if (!v) {
            return false;
        }
        d.*k.wartosc = *v;
    }
    if (!d.k1k2_podane) {
        for (const auto& k : konce) {
            // k = θ/M·EI/l has no value at an end without a moment.
            if (d.*k.moment == 0) {
                c.odrzuc(TPowodOdrzucenia::obrot_bez_momentu, k.pole);
                return false;
            }
        }
    }
    return true;
}

// 7. The bars, row by row: X, Y, then the area in cm² held in m²; a bar
//    with an area lies in the concrete.
bool czytaj_prety(TCzytanie& c, const TTekstyDanych& t, const TRegulyWejscia& r,
                  TDane& d)
{
    d.prety.resize(static_cast<std::size_t>(d.licz_pret));
    for (std::size_t i = 0; i < d.prety.size(); ++i) {
        const int wiersz = static_cast<int>(i) + 1;
        const TTekstyPreta& teksty = t.prety[i];
        const auto x =
            c.pret(wiersz, TKolumnaPreta::x, teksty.x, r.wspolrzedna_preta);
        if (!x) {
            return false;
        }
        const auto y =
            c.pret(wiersz, TKolumnaPreta::y, teksty.y, r.wspolrzedna_preta);
        if (!y) {
            return false;
        }
        const auto pole =
            c.pret(wiersz, TKolumnaPreta::pole, teksty.pole, r.pole_preta);
        if (!pole) {
            return false;
        }
        TPret& pret = d.prety[i];
        pret.x = *x;
        pret.y = *y;
        pret.pole = *pole / 10000;
        if (pret.pole > 0 && !w_betonie(d.przekroj, pret.x, pret.y)) {
            // The coordinate to change: X when the bar lies within the
            // section's height, Y when above or below it.
            const TPrzekroj& p = d.przekroj;
            const double polowa = p.ksztalt == ksztalt_kolo ? p.r : p.h / 2;
            const bool w_wysokosci = std::fabs(pret.y) <= polowa + na_obrysie;
            TOdrzucenie o;
            o.powod = TPowodOdrzucenia::pret_poza_betonem;
            o.pret = wiersz;
            o.kolumna = w_wysokosci ? TKolumnaPreta::x : TKolumnaPreta::y;
            o.tekst = w_wysokosci ? teksty.x : teksty.y;
            c.odrzuc(std::move(o));
            return false;
        }
    }
    return true;
}

}  // namespace

bool w_betonie(const TPrzekroj& p, double x, double y)
{
    const double g = p.h / 2;
    switch (p.ksztalt) {
        case ksztalt_prostokat:
            return w_prostokacie(x, y, p.bd1, -g, g);
        case ksztalt_teownik:
            return w_prostokacie(x, y, p.bd1, g - p.t1, g) ||
                   w_prostokacie(x, y, p.bs, -g, g - p.t1);
        case ksztalt_dwuteownik:
            return w_prostokacie(x, y, p.bd1, g - p.t1, g) ||
                   w_prostokacie(x, y, p.bs, -g + p.t2, g - p.t1) ||
                   w_prostokacie(x, y, p.bd2, -g, -g + p.t2);
        case ksztalt_kolo:
            return std::hypot(x, y) <= p.r + na_obrysie;
        default:
            return false;
    }
}

TWczytanie wczytaj_dane(const TTekstyDanych& t, const TRegulyWejscia& r,
                        TDane& d, TWlasnosci& w)
{
    TCzytanie c(t, r);
    using T = TTekstyDanych;

    // 1. The dimensions and the shape.
    if (!czytaj_wymiary(c, r, d.przekroj)) {
        return c.wynik();
    }

    // 2. Materials.
    if (!czytaj(c, {{&T::fck, &d.fck},
                    {&T::wsp, &d.wsp},
                    {&T::fyd, &d.fyd},
                    {&T::Es, &d.Es}})) {
        return c.wynik();
    }
    oblicz_materialy(d, w);

    // 3. End moments: abs(M02) >= abs(M01) (EN 1992-1-1 5.8.3.1 (1)).
    if (!czytaj(c, {{&T::M01, &d.M01}, {&T::M02, &d.M02}})) {
        return c.wynik();
    }
    if (std::fabs(d.M02) < std::fabs(d.M01)) {
        c.odrzuc(TPowodOdrzucenia::momenty, nullptr);
        return c.wynik();
    }

    // 4. End rotations, or k1 and k2 as typed.
    d.k1k2_podane = t.k1k2_podane;
    if (!czytaj_konce(c, r, d)) {
        return c.wynik();
    }

    // 5. Length, loads and creep. M0e is the run's only with transverse
    //    load; its bounds are checked last, as the rule on it always was.
    if (!czytaj(c, {{&T::L, &d.L},
                    {&T::NEd, &d.NEd},
                    {&T::pelz, &d.pelz},
                    {&T::Md_Mc, &d.Md_Mc}})) {
        return c.wynik();
    }
    d.bez_obc_poprz = t.bez_obc_poprz;
    if (d.bez_obc_poprz) {
        d.M0e = c.bez_sprawdzenia(&T::M0e);
    } else {
        // Any number here; its domain is step 8's.
        const auto M0e =
            c.liczba(&T::M0e, przedzial_domkniety(-INFINITY, INFINITY));
        if (!M0e) {
            TWczytanie wynik = c.wynik();
            wynik.odrzucenie.dziedzina = r.pole(&T::M0e).dziedzina;
            return wynik;
        }
        d.M0e = *M0e;
    }

    // 6. The bar count, 1 to 50.
    const std::optional<std::int32_t> licz_pret =
        odczytaj_calkowita(t.licz_pret);
    if (!licz_pret || !r.licz_pret.zawiera(*licz_pret) ||
        static_cast<std::size_t>(*licz_pret) > t.prety.size()) {
        TOdrzucenie o;
        o.powod = licz_pret ? TPowodOdrzucenia::poza_dziedzina
                            : TPowodOdrzucenia::nie_liczba;
        o.pole = &T::licz_pret;
        o.tekst = t.licz_pret;
        o.dziedzina = r.licz_pret;
        c.odrzuc(std::move(o));
        return c.wynik();
    }
    d.licz_pret = *licz_pret;

    // 7. The bars.
    if (!czytaj_prety(c, t, r, d)) {
        return c.wynik();
    }

    // 8. With transverse load the equivalent moment must be typed, and
    //    within its field's domain.
    if (!d.bez_obc_poprz) {
        if (d.M0e < 0.00001) {
            c.odrzuc(TPowodOdrzucenia::M0e, &T::M0e);
            return c.wynik();
        }
        if (!r.pole(&T::M0e).dziedzina.zawiera(d.M0e)) {
            c.odrzuc(TPowodOdrzucenia::poza_dziedzina, &T::M0e);
            return c.wynik();
        }
    }
    return {};
}

}  // namespace kolvan
