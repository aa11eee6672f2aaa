#include "nosnosc/nosnosc.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "analysis/bledy.h"
#include "analysis/liczba.h"
#include "analysis/przekroj.h"
#include "nosnosc/brent.h"
#include "nosnosc/dwukierunkowa.h"

namespace kolvan {

namespace {

constexpr double promil = 1e-3;

// Es in GPa, stresses in MPa.
constexpr double MPa_na_GPa = 1000;

double kierunek(TKierunek k)
{
    return k == TKierunek::gora ? 1.0 : -1.0;
}

bool wymiary_dodatnie(const TPrzekroj& p)
{
    switch (p.ksztalt) {
        case ksztalt_kolo:
            return p.r > 0;
        case ksztalt_teownik:
            return p.bd1 > 0 && p.bs > 0 && p.h > 0 && p.t1 > 0;
        case ksztalt_dwuteownik:
            return p.bd1 > 0 && p.bd2 > 0 && p.bs > 0 && p.h > 0 && p.t1 > 0 &&
                   p.t2 > 0;
        default:
            return p.bd1 > 0 && p.h > 0;
    }
}

bool polki_za_grube(const TPrzekroj& p)
{
    if (p.ksztalt == ksztalt_teownik) {
        return p.t1 >= p.h;
    }
    if (p.ksztalt == ksztalt_dwuteownik) {
        return p.t1 + p.t2 >= p.h;
    }
    return false;
}

// A value that left the range of a 64-bit real (possible only with
// extreme input) is the program's overflow error, as in the rest of the
// core.
void skonczona(double v)
{
    if (std::isnan(v)) {
        throw BladArytmetyczny(BladArytmetyczny::Rodzaj::niedozwolona_operacja);
    }
    if (std::isinf(v)) {
        throw BladArytmetyczny(BladArytmetyczny::Rodzaj::nadmiar);
    }
}

// d and the A/B boundary of a family, from the input as it stands.
struct TWysokosci {
    bool sa_prety = false;
    double H = 0, d = 0, x_AB = 0;
};

TWysokosci wysokosci(const TDane& dane, TKierunek k, double eps_cu2_promil)
{
    const TGeometria g = geometria_przekroju(dane.przekroj);
    const double s = kierunek(k);
    const double eta_t = k == TKierunek::gora ? g.y_gora : -g.y_dol;
    TWysokosci w;
    w.H = g.y_gora - g.y_dol;
    double eta_min = 0;
    for (const TPret& p : dane.prety) {
        if (p.pole == 0) {
            continue;
        }
        const double eta = s * p.y;
        eta_min = w.sa_prety ? std::min(eta_min, eta) : eta;
        w.sa_prety = true;
    }
    if (w.sa_prety) {
        w.d = eta_t - eta_min;
        w.x_AB = eps_cu2_promil * w.d / (eps_cu2_promil + eps_ud_promil);
    }
    return w;
}

// The section as drawn and its axis of bending: a turned section is
// turned back (its bars at X = y, Y = −x of the turned frame) and bent
// about y.
struct TRysunek {
    TDane dane;
    double e_c = 0;
    TOsMomentu os = os_momentu_x;
};

TRysunek rysunek(const TDane& dane, double e_c)
{
    if (!dane.przekroj.obrocony) {
        return {dane, e_c, os_momentu_x};
    }
    TRysunek r{dane, 0, os_momentu_y};
    r.dane.przekroj.obrocony = false;
    for (TPret& p : r.dane.prety) {
        const TPret q = p;
        p.x = q.y;
        p.y = -q.x;
    }
    r.e_c = oblicz_os_obojetna(r.dane.przekroj);
    return r;
}

// A plane of the exact model at NEd as the report shows it: the moments
// about the axis of bending and about the other one.
TStanPlaszczyzny stan_skosny(const TModelDwukierunkowy& m, const TPunktOsi& p,
                             const TOsMomentu& os)
{
    const TStanSkosny st = m.stan(p.alfa, p.t);
    const auto wzdluz = [&](const TSilyDwukierunkowe& f) {
        return f.Mx * os.dx + f.My * os.dy;
    };
    TStanPlaszczyzny s;
    s.skosna = true;
    s.obszar = st.obszar;
    s.t = p.t;
    s.x_skonczone = st.x_skonczone;
    s.x = st.x;
    s.eps_t = st.eps_t;
    s.eps_b = st.eps_b;
    s.Fc = st.beton.N;
    s.Mc = wzdluz(st.beton);
    s.Fs = st.stal.N;
    s.Ms = wzdluz(st.stal);
    s.N = st.razem.N;
    s.M = wzdluz(st.razem);
    s.M_inny = st.razem.My * os.dx - st.razem.Mx * os.dy;
    const double kat = std::fmod(p.alfa * 180 / std::numbers::pi, 360.0);
    s.kat_n = kat < 0 ? kat + 360 : kat;
    return s;
}

// The resistance of a section that is not its own mirror image under
// X -> -X: the planes with the other moment zero (see TNosnosc).
void nosnosc_skosna(const TDane& dane, double e_c, double NEd, TNosnosc& w)
{
    w.skosna = true;
    const TRysunek r = rysunek(dane, e_c);
    const TModelDwukierunkowy m(r.dane, r.e_c);
    const TZakresOsi z = m.zakres_osi(r.os);
    if (!z.istnieje) {
        w.powod = TPowodNosnosci::NEd_poza_zakresem;
        return;
    }
    w.NRd_min = z.min.N;
    w.NRd_max = z.max.N;
    skonczona(w.NRd_min);
    skonczona(w.NRd_max);
    w.ma_zakres = true;
    const std::optional<TPunktyOsi> p = NEd >= w.NRd_min && NEd <= w.NRd_max
                                            ? m.na_osi(NEd, r.os, z)
                                            : std::nullopt;
    if (!p) {
        w.powod = TPowodNosnosci::NEd_poza_zakresem;
        return;
    }
    w.przy_NEd_gora = stan_skosny(m, p->gora, r.os);
    w.przy_NEd_dol = stan_skosny(m, p->dol, r.os);
    w.MRd_gora = w.przy_NEd_gora.M;
    w.MRd_dol = -w.przy_NEd_dol.M;
    skonczona(w.MRd_gora);
    skonczona(w.MRd_dol);
    w.ma_MRd = true;
    if (!(w.MRd_gora > 0 && w.MRd_dol > 0)) {
        w.powod = TPowodNosnosci::opor_niedodatni;
    }
}

}  // namespace

// EN 1992-1-1 Table 3.1, εc2.
double eps_c2_tablica(double fck)
{
    if (fck <= 50) {
        return 2.0;
    }
    return (2.0 + 0.085 * pow(Liczba(fck - 50), 0.53)).v();
}

// EN 1992-1-1 Table 3.1, εcu2.
double eps_cu2_tablica(double fck)
{
    if (fck <= 50) {
        return 3.5;
    }
    const Liczba a = (90 - Liczba(fck)) / 100;
    return (2.6 + 35 * kwadrat(kwadrat(a))).v();
}

// EN 1992-1-1 Table 3.1, n.
double n_tablica(double fck)
{
    if (fck <= 50) {
        return 2.0;
    }
    const Liczba a = (90 - Liczba(fck)) / 100;
    return (1.4 + 23.4 * kwadrat(kwadrat(a))).v();
}

TParametryBetonu parametry_betonu(double fck, double wsp)
{
    TParametryBetonu p;
    // EN 1992-1-1 3.1.6 (1), expression (3.15) with αcc = 1.
    p.fcd = (Liczba(fck) / wsp).v();
    p.eps_c2_wzor = eps_c2_tablica(fck);
    p.eps_cu2 = eps_cu2_tablica(fck);
    p.eps_c2 = std::min(p.eps_c2_wzor, p.eps_cu2);
    p.n = n_tablica(fck);
    return p;
}

std::string komunikat_nosnosci(TPowodNosnosci powod, TJezyk jezyk)
{
    const bool pl = jezyk == jezyk_polski;
    switch (powod) {
        case TPowodNosnosci::brak:
            return "";
        case TPowodNosnosci::fck_poza_zakresem:
            return pl ? "nośność przekroju liczona jest dla fck z przedziału "
                        "(0; 90] MPa"
                      : "section resistance is computed for fck in "
                        "(0; 90] MPa";
        case TPowodNosnosci::wymiar_niedodatni:
            return pl ? "wymiary przekroju muszą być dodatnie"
                      : "section dimensions must be positive";
        case TPowodNosnosci::polka_za_gruba:
            return pl ? "grubość półek musi być mniejsza od h"
                      : "flange thickness must be less than h";
        case TPowodNosnosci::wsp_niedodatni:
            return pl ? "częściowy wsp. musi być dodatni"
                      : "partial factor must be positive";
        case TPowodNosnosci::fyd_niedodatnie:
            return pl ? "fyd musi być dodatnie" : "fyd must be positive";
        case TPowodNosnosci::Es_niedodatni:
            return pl ? "Es musi być dodatni" : "Es must be positive";
        case TPowodNosnosci::ujemne_pole:
            return pl ? "pole pręta nie może być ujemne"
                      : "bar area must not be negative";
        case TPowodNosnosci::fyd_ponad_Es_eud:
            return pl ? "fyd > Es·εud: stal nie osiąga granicy plastyczności"
                      : "fyd > Es·εud: the steel does not yield";
        case TPowodNosnosci::brak_preta_ponizej:
            return pl ? "brak pręta poniżej ściskanej krawędzi przekroju"
                      : "no bar below the compressed edge of the section";
        case TPowodNosnosci::granica_AB_poza:
            return pl ? "pręt leży zbyt daleko poza przekrojem"
                      : "a bar lies too far outside the section";
        case TPowodNosnosci::NEd_poza_zakresem:
            return pl ? "przekrój nie przenosi siły NEd"
                      : "the section cannot carry NEd";
        case TPowodNosnosci::opor_niedodatni:
            return pl ? "przy tej sile NEd przekrój nie przenosi momentu "
                        "w jednym z kierunków"
                      : "with this NEd the section carries no moment in one "
                        "sense";
    }
    return "";
}

TPowodNosnosci blad_danych_nosnosci(const TDane& dane)
{
    if (!(dane.fck > 0 && dane.fck <= 90)) {
        return TPowodNosnosci::fck_poza_zakresem;
    }
    if (!wymiary_dodatnie(dane.przekroj)) {
        return TPowodNosnosci::wymiar_niedodatni;
    }
    if (polki_za_grube(dane.przekroj)) {
        return TPowodNosnosci::polka_za_gruba;
    }
    if (!(dane.wsp > 0)) {
        return TPowodNosnosci::wsp_niedodatni;
    }
    if (!(dane.fyd > 0)) {
        return TPowodNosnosci::fyd_niedodatnie;
    }
    if (!(dane.Es > 0)) {
        return TPowodNosnosci::Es_niedodatni;
    }
    for (const TPret& p : dane.prety) {
        if (p.pole < 0) {
            return TPowodNosnosci::ujemne_pole;
        }
    }
    // σs reaches fyd before εud: fyd ≤ Es εud (MPa; Es in GPa, εud in ‰).
    if (dane.fyd > dane.Es * eps_ud_promil) {
        return TPowodNosnosci::fyd_ponad_Es_eud;
    }
    const double eps_cu2 = eps_cu2_tablica(dane.fck);
    for (const TKierunek k : {TKierunek::gora, TKierunek::dol}) {
        const TWysokosci w = wysokosci(dane, k, eps_cu2);
        if (w.sa_prety && w.d <= 0) {
            return TPowodNosnosci::brak_preta_ponizej;
        }
    }
    for (const TKierunek k : {TKierunek::gora, TKierunek::dol}) {
        const TWysokosci w = wysokosci(dane, k, eps_cu2);
        if (w.sa_prety && w.x_AB >= w.H) {
            return TPowodNosnosci::granica_AB_poza;
        }
    }
    return TPowodNosnosci::brak;
}

TModelNosnosci::TModelNosnosci(const TDane& dane, double e_c)
    : prawo_betonu_(dane.fck / dane.wsp,
                    parametry_betonu(dane.fck, dane.wsp).eps_c2 * promil,
                    parametry_betonu(dane.fck, dane.wsp).n),
      prawo_stali_(dane.Es * MPa_na_GPa, dane.fyd),
      beton_(parametry_betonu(dane.fck, dane.wsp)),
      geometria_(geometria_przekroju(dane.przekroj)),
      e_c_(e_c),
      eps_cu2_(beton_.eps_cu2 * promil),
      eps_c2_(beton_.eps_c2 * promil),
      eps_ud_(eps_ud_promil * promil)
{
    // Bars at the same height that displace alike have the same strain:
    // one entry with their summed area.
    for (const TPret& p : dane.prety) {
        if (p.pole == 0) {
            continue;
        }
        const bool wypiera = geometria_.zawiera(p.x, p.y);
        const auto ten = std::find_if(
            prety_.begin(), prety_.end(), [&](const TPretNosny& q) {
                return q.y == p.y && q.wypiera == wypiera;
            });
        if (ten == prety_.end()) {
            prety_.push_back({p.y, p.pole, wypiera});
        } else {
            ten->pole += p.pole;
        }
    }
    d_gora_ = odleglosc_pretow(TKierunek::gora);
    d_dol_ = odleglosc_pretow(TKierunek::dol);
}

double TModelNosnosci::odleglosc_pretow(TKierunek k) const
{
    const double s = kierunek(k);
    const double eta_t =
        k == TKierunek::gora ? geometria_.y_gora : -geometria_.y_dol;
    double eta_min = eta_t;
    for (std::size_t i = 0; i < prety_.size(); ++i) {
        const double eta = s * prety_[i].y;
        eta_min = i == 0 ? eta : std::min(eta_min, eta);
    }
    return eta_t - eta_min;
}

double TModelNosnosci::x_AB(TKierunek k) const
{
    return eps_cu2_ * d(k) / (eps_cu2_ + eps_ud_);
}

// EN 1992-1-1 6.1 (3), Figure 6.1: the strain at the compressed fibre
// εt and the curvature κ of the family at t; then ε = εt − κ (ηt − η)
// with η = y (top compressed) or −y (bottom compressed).
TPlaszczyzna TModelNosnosci::plaszczyzna(TKierunek k, double t) const
{
    const double s = kierunek(k);
    const double eta_t =
        k == TKierunek::gora ? geometria_.y_gora : -geometria_.y_dol;
    const double H = this->H();
    double eps_t = 0, kappa = 0;
    if (t < 1) {
        // A: the farthest bar at −εud.
        eps_t = -eps_ud_ + t * (eps_cu2_ + eps_ud_);
        kappa = (eps_t + eps_ud_) / d(k);
    } else if (t <= 2) {
        // B: εt = εcu2, depth x.
        const double xab = prety_.empty() ? 0.0 : x_AB(k);
        const double x = xab + (t - 1) * (H - xab);
        if (x <= 0) {
            // No bars, x → 0: nothing is compressed.
            return {0, 0};
        }
        eps_t = eps_cu2_;
        kappa = eps_cu2_ / x;
    } else {
        // C: εc2 at (1 − εc2/εcu2) H below the compressed fibre.
        kappa = (3 - t) * eps_cu2_ / H;
        eps_t = eps_c2_ + kappa * (1 - eps_c2_ / eps_cu2_) * H;
    }
    return {eps_t - kappa * eta_t, s * kappa};
}

TSily TModelNosnosci::sily(const TPlaszczyzna& pl) const
{
    const TSily c = sily_betonu(geometria_, prawo_betonu_, pl, e_c_);
    const TSily s = sily_pretow(prety_, prawo_stali_, prawo_betonu_, pl, e_c_);
    return {c.N + s.N, c.M + s.M};
}

TSily TModelNosnosci::sily(TKierunek k, double t) const
{
    return sily(plaszczyzna(k, t));
}

TStanPlaszczyzny TModelNosnosci::stan(TKierunek k, double t) const
{
    TStanPlaszczyzny s;
    s.t = t;
    s.obszar = t < 1 ? 'A' : (t <= 2 ? 'B' : 'C');
    s.plaszczyzna = plaszczyzna(k, t);
    const TPlaszczyzna& pl = s.plaszczyzna;
    s.eps_gora = pl.eps(geometria_.y_gora) / promil;
    s.eps_dol = pl.eps(geometria_.y_dol) / promil;
    const double eps_t = k == TKierunek::gora ? s.eps_gora : s.eps_dol;
    const double kappa = std::fabs(pl.k);
    if (pl.k == 0 && pl.a == 0) {
        // The start of B without bars: x = 0.
        s.x = 0;
    } else if (kappa == 0) {
        s.x_skonczone = false;
    } else {
        s.x = eps_t * promil / kappa;
    }
    // The bars' steel alone; what they displace belongs to the concrete.
    double Fs = 0, Ms = 0, Fd = 0, Md = 0;
    for (const TPretNosny& p : prety_) {
        const double e = pl.eps(p.y);
        const double fs = p.pole * prawo_stali_.sigma(e) * 1000;
        Fs += fs;
        Ms += fs * (p.y - e_c_);
        if (p.wypiera) {
            const double fd = p.pole * prawo_betonu_.sigma(e) * 1000;
            Fd += fd;
            Md += fd * (p.y - e_c_);
        }
    }
    const TSily c = sily_betonu(geometria_, prawo_betonu_, pl, e_c_);
    s.Fc = c.N - Fd;
    s.Mc = c.M - Md;
    s.Fs = Fs;
    s.Ms = Ms;
    const TSily razem = sily(pl);
    s.N = razem.N;
    s.M = razem.M;
    return s;
}

// N in C as a function of the curvature: concrete below the pivot adds
// less and less as the plane turns to uniform, and each bar that becomes
// elastic pulls N down by As Es (η − ηp) κ; so N is concave in κ (bars in
// the concrete). Its slope at uniform εc2 is −Σ As Es,t (η − ηp) per unit
// κ: when that is ≥ 0 N rises to the end of C; otherwise its maximum is
// inside and Brent's minimiser finds it.
TModelNosnosci::TMaksimum TModelNosnosci::maksimum(TKierunek k) const
{
    const double s = kierunek(k);
    const double eta_t =
        k == TKierunek::gora ? geometria_.y_gora : -geometria_.y_dol;
    const double eta_p = eta_t - (1 - eps_c2_ / eps_cu2_) * H();
    // Es εc2 against fyd: σs(εud) is fyd, as fyd ≤ Es εud.
    const double sigma_c2 = prawo_stali_.sigma(eps_c2_);
    const double fyd = prawo_stali_.sigma(eps_ud_);
    double nachylenie = 0;
    for (const TPretNosny& p : prety_) {
        const double eta = s * p.y;
        // Elastic at εc2, or just below it when Es εc2 is exactly fyd.
        const bool el = sigma_c2 < fyd || (sigma_c2 == fyd && eta < eta_p);
        if (el) {
            nachylenie += p.pole * (eta - eta_p);
        }
    }
    const TMaksimum koniec{3, sily(k, 3).N};
    if (nachylenie <= 0) {
        return koniec;
    }
    const auto [t, minus_N] =
        minimum_brenta([&](double tt) { return -sily(k, tt).N; }, 2.0, 3.0);
    TMaksimum m{t, -minus_N};
    if (koniec.N >= m.N) {
        m = koniec;
    }
    const double N2 = sily(k, 2).N;
    if (N2 > m.N) {
        m = {2, N2};
    }
    return m;
}

double TModelNosnosci::t_przy(TKierunek k, double NEd, const TMaksimum& m) const
{
    const auto f = [&](double t) { return sily(k, t).N - NEd; };
    double t0 = t_poczatku();
    double f0 = f(t0);
    if (f0 >= 0) {
        return t0;
    }
    for (const double t1 : {1.0, 2.0}) {
        if (t1 <= t0 || t1 > m.t) {
            continue;
        }
        const double f1 = f(t1);
        if (f1 >= 0) {
            return zero_brenta(f, t0, t1, f0, f1);
        }
        t0 = t1;
        f0 = f1;
    }
    return zero_brenta(f, t0, m.t, f0, m.N - NEd);
}

TNosnosc oblicz_nosnosc(const TDane& dane, double e_c, double NEd)
{
    TNosnosc w;
    w.powod = blad_danych_nosnosci(dane);
    w.fyd = dane.fyd;
    w.Es = dane.Es;
    if (dane.fck > 0 && dane.fck <= 90 && dane.wsp > 0) {
        w.ma_parametry = true;
        w.beton = parametry_betonu(dane.fck, dane.wsp);
    }
    if (w.powod != TPowodNosnosci::brak) {
        return w;
    }
    w.eps_yd = dane.fyd / dane.Es;
    const TModelNosnosci m(dane, e_c);
    w.H = m.H();
    w.d_gora = m.d(TKierunek::gora);
    w.d_dol = m.d(TKierunek::dol);
    w.x_AB_gora = m.x_AB(TKierunek::gora);
    w.x_AB_dol = m.x_AB(TKierunek::dol);
    if (!lustrzany_wzgledem_pionu(dane.przekroj, dane.prety)) {
        nosnosc_skosna(dane, e_c, NEd, w);
        return w;
    }

    // EN 1992-1-1 6.1 (3): uniform −εud, every bar yielded in tension.
    w.NRd_min = m.sily(TKierunek::gora, m.t_poczatku()).N;
    const TModelNosnosci::TMaksimum mg = m.maksimum(TKierunek::gora);
    const TModelNosnosci::TMaksimum md = m.maksimum(TKierunek::dol);
    w.Nmax_gora = mg.N;
    w.Nmax_dol = md.N;
    w.t_max_gora = mg.t;
    w.t_max_dol = md.t;
    w.NRd_max = std::min(mg.N, md.N);
    skonczona(w.NRd_min);
    skonczona(w.NRd_max);
    w.ma_zakres = true;
    if (!(NEd >= w.NRd_min && NEd <= w.NRd_max)) {
        w.powod = TPowodNosnosci::NEd_poza_zakresem;
        return w;
    }
    w.przy_NEd_gora =
        m.stan(TKierunek::gora, m.t_przy(TKierunek::gora, NEd, mg));
    w.przy_NEd_dol = m.stan(TKierunek::dol, m.t_przy(TKierunek::dol, NEd, md));
    w.MRd_gora = w.przy_NEd_gora.M;
    w.MRd_dol = -w.przy_NEd_dol.M;
    skonczona(w.MRd_gora);
    skonczona(w.MRd_dol);
    w.ma_MRd = true;
    if (!(w.MRd_gora > 0 && w.MRd_dol > 0)) {
        w.powod = TPowodNosnosci::opor_niedodatni;
    }
    return w;
}

std::vector<double> punkty_krzywej(const TModelNosnosci& m)
{
    constexpr int na_A = 40, na_B = 50, na_C = 50;
    std::vector<double> ts;
    if (m.t_poczatku() == 0) {
        // In A the bars stay yielded in tension until the compressed fibre
        // nears εcu2: the points are drawn to the end of A.
        for (int i = 0; i < na_A; ++i) {
            const double u = 1 - double(i) / na_A;
            ts.push_back(1 - u * u * u);
        }
        for (int i = 0; i <= na_B; ++i) {
            ts.push_back(1 + double(i) / na_B);
        }
    } else {
        for (int i = 0; i <= 2 * na_B; ++i) {
            ts.push_back(1 + double(i) / (2 * na_B));
        }
    }
    for (int i = 1; i <= na_C; ++i) {
        ts.push_back(2 + double(i) / na_C);
    }
    return ts;
}

std::vector<std::array<double, 2>> krzywa_interakcji(const TModelNosnosci& m)
{
    const std::vector<double> ts = punkty_krzywej(m);
    std::vector<std::array<double, 2>> k;
    k.reserve(2 * ts.size());
    // A point equal to the one before it (both bars yielded alike in A)
    // is left out; so is the bottom family's first point, the same plane
    // of uniform εc2 as the top family's last.
    const auto dodaj = [&](const TSily& s) {
        const std::array<double, 2> p{s.N, s.M};
        if (k.empty() || k.back() != p) {
            k.push_back(p);
        }
    };
    for (std::size_t i = 0; i < ts.size(); ++i) {
        dodaj(m.sily(TKierunek::gora, ts[i]));
    }
    for (std::size_t i = ts.size() - 1; i-- > 0;) {
        dodaj(m.sily(TKierunek::dol, ts[i]));
    }
    return k;
}

std::vector<std::array<double, 2>> krzywa_nosnosci(const TDane& dane,
                                                   double e_c)
{
    if (lustrzany_wzgledem_pionu(dane.przekroj, dane.prety)) {
        return krzywa_interakcji(TModelNosnosci(dane, e_c));
    }
    const TRysunek r = rysunek(dane, e_c);
    const TModelDwukierunkowy m(r.dane, r.e_c);
    const TZakresOsi z = m.zakres_osi(r.os);
    std::vector<std::array<double, 2>> k;
    if (z.istnieje) {
        for (const TPunktOsi& p : m.krzywa_osi(r.os, z)) {
            k.push_back({p.N, p.M});
        }
    }
    return k;
}

// EN 1992-1-1 6.1 (4): e0 = max(h / 30, 20 mm), h the depth in the plane
// of bending.
double e0_minimalne(const TPrzekroj& p)
{
    const double h = wysokosc_w_plaszczyznie(p);
    return std::max(h / 30, 0.02);
}

TSprawdzenieNosnosci sprawdz_nosnosc(const TDane& dane, const TWlasnosci& w,
                                     const TWyniki& wyniki, TJezyk jezyk)
{
    TSprawdzenieNosnosci s;
    s.e0 = e0_minimalne(dane.przekroj);
    const double Ne0 = dane.NEd * s.e0;
    // The outcome's MEd: NEd e0 unless a moment is larger.
    const auto moment = [&](std::initializer_list<double> m) {
        TWytezenie wynik;
        wynik.obecne = true;
        wynik.MEd = Ne0;
        wynik.z_e0 = true;
        for (const double x : m) {
            if (std::fabs(x) > wynik.MEd) {
                wynik.MEd = std::fabs(x);
                wynik.z_e0 = false;
            }
        }
        return wynik;
    };
    if (wyniki.rodzaj == TRodzajWyniku::niesmukly) {
        s.I = moment({wyniki.MEd1_I, wyniki.MEd2_I});
    } else {
        // Each method that finished. MEde belongs to a braced column's
        // outcome only (the results panel shows it for a braced column
        // only).
        const bool z_mede = dane.usztywniony;
        if (wyniki.MNS_gotowe) {
            s.MNS = moment({wyniki.MEd1_MNS, wyniki.MEd2_MNS,
                            z_mede ? wyniki.MEde_MNS : 0.0});
        }
        if (wyniki.MNK_gotowe) {
            s.MNK = moment({wyniki.MEd1_MNK, wyniki.MEd2_MNK,
                            z_mede ? wyniki.MEde_MNK : 0.0});
        }
    }
    s.NEd = dane.NEd;
    try {
        s.nosnosc = oblicz_nosnosc(dane, w.e_c, dane.NEd);
    } catch (const BladArytmetyczny& blad) {
        s.nosnosc = TNosnosc{};
        s.komunikat = blad.what();
        return s;
    }
    if (s.nosnosc.powod != TPowodNosnosci::brak) {
        s.komunikat = komunikat_nosnosci(s.nosnosc.powod, jezyk);
        return s;
    }
    const double MRd = std::min(s.nosnosc.MRd_gora, s.nosnosc.MRd_dol);
    for (TWytezenie* wy : {&s.I, &s.MNS, &s.MNK}) {
        if (wy->obecne) {
            wy->ma_eta = true;
            wy->eta = (Liczba(wy->MEd) / MRd).v();
        }
    }
    return s;
}

}  // namespace kolvan
