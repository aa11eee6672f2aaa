// The worked steps from the materials to the slenderness verdict, and the
// first-order moments of a column that is not slender.

#include "raport/kroki.h"

#include <algorithm>
#include <cmath>

#include "analysis/skladnia.h"
#include "raport/teksty_raportu.h"
#include "raport/wyrazenia.h"

namespace kolvan {

namespace rt = raport_tekst;

namespace {

bool jest_werdykt(const TPrzebieg& p)
{
    return p.rodzaj == TRodzajPrzebiegu::niesmukly ||
           p.rodzaj == TRodzajPrzebiegu::smukly ||
           p.rodzaj == TRodzajPrzebiegu::blad;
}

// The steps of one group, added as far as the run reached.
class TGrupa {
public:
    explicit TGrupa(std::string tytul) { grupa_.tytul = std::move(tytul); }

    void dodaj(std::string symbol, std::string klauzula, std::string wyrazenie,
               std::string wartosc)
    {
        grupa_.kroki.push_back({std::move(symbol), std::move(klauzula),
                                std::move(wyrazenie), std::move(wartosc)});
    }

    // Appends the group to `grupy` when it holds a step.
    void do_listy(std::vector<TGrupaKrokow>& grupy)
    {
        if (!grupa_.kroki.empty()) {
            grupy.push_back(std::move(grupa_));
        }
    }

private:
    TGrupaKrokow grupa_;
};

// The material values of oblicz_materialy.
void materialy(const TPrzebieg& p, const TUzyteDane& d,
               std::vector<TGrupaKrokow>& grupy)
{
    const TWlasnosci& w = p.wlasnosci;
    const std::string tablica =
        p.jezyk == jezyk_angielski ? "Table 3.1" : "Tablica 3.1";
    TGrupa g(std::string(rt::grupa_materialy(p.jezyk)));
    if (osiagniete(w.fcd)) {
        g.dodaj("f_cd", "§3.1.6(1), (3.15), α_cc = 1",
                "f_ck / γ_c = " + wp(d.fck) + " / " + wp(d.wsp),
                z_jednostka(liczba(w.fcd), "MPa"));
    }
    if (osiagniete(w.fcm)) {
        g.dodaj("f_cm", tablica, "f_ck + 8 = " + wp(d.fck) + " + 8",
                z_jednostka(liczba(w.fcm), "MPa"));
    }
    if (osiagniete(w.Ecm)) {
        g.dodaj("E_cm", tablica,
                "22·(f_cm/10)^0,3 = 22·(" + obl(w.fcm) + "/10)^0,3",
                z_jednostka(liczba(w.Ecm), "GPa"));
    }
    if (osiagniete(w.eps_yd)) {
        g.dodaj("ε_yd", "§5.8.8.3(1)",
                "f_yd / E_s = " + wp(d.fyd) + " / " + wp(d.Es),
                z_jednostka(liczba(w.eps_yd), "‰"));
    }
    g.do_listy(grupy);
}

// e_c, Ac, Ic by the shape, in the terms of oblicz_os_obojetna and
// oblicz_przekroj.
struct TWzoryPrzekroju {
    std::string e_c, Ac, Ic;
};

TWzoryPrzekroju wzory_przekroju(std::uint8_t ksztalt, const TUzyteDane& d,
                                double e_c, TJezyk j)
{
    const std::string bd1 = wp(d.bd1), bd2 = wp(d.bd2), bs = wp(d.bs),
                      h = wp(d.h), t1 = wp(d.t1), t2 = wp(d.t2), r = wp(d.r),
                      ec = obl(e_c);
    const std::string symetryczny(rt::symetryczny(j));
    switch (ksztalt) {
        case ksztalt_prostokat:
            return {symetryczny, "b·h = " + bd1 + "·" + h,
                    "b·h³/12 = " + bd1 + "·" + h + "³/12"};
        case ksztalt_teownik:
            return {"(b_d − b_s)·t·(h − t)/2 / (b_s·h + (b_d − b_s)·t) = (" +
                        bd1 + " − " + bs + ")·" + t1 + "·(" + h + " − " + t1 +
                        ")/2 / (" + bs + "·" + h + " + (" + bd1 + " − " + bs +
                        ")·" + t1 + ")",
                    "b_d·t + (h − t)·b_s = " + bd1 + "·" + t1 + " + (" + h +
                        " − " + t1 + ")·" + bs,
                    "b_d·t³/12 + (e_c − (h − t)/2)²·b_d·t + b_s·(h − t)³/12 + "
                    "(e_c + t/2)²·(h − t)·b_s = " +
                        bd1 + "·" + t1 + "³/12 + (" + ec + " − (" + h + " − " +
                        t1 + ")/2)²·" + bd1 + "·" + t1 + " + " + bs + "·(" + h +
                        " − " + t1 + ")³/12 + (" + ec + " + " + t1 + "/2)²·(" +
                        h + " − " + t1 + ")·" + bs};
        case ksztalt_dwuteownik:
            return {
                "((b_d1 − b_s)·t_1·(h − t_1)/2 − (b_d2 − b_s)·t_2·(h − "
                "t_2)/2) / (b_s·h + (b_d1 − b_s)·t_1 + (b_d2 − b_s)·t_2) "
                "= ((" +
                    bd1 + " − " + bs + ")·" + t1 + "·(" + h + " − " + t1 +
                    ")/2 − (" + bd2 + " − " + bs + ")·" + t2 + "·(" + h +
                    " − " + t2 + ")/2) / (" + bs + "·" + h + " + (" + bd1 +
                    " − " + bs + ")·" + t1 + " + (" + bd2 + " − " + bs + ")·" +
                    t2 + ")",
                "b_d1·t_1 + (h − t_1 − t_2)·b_s + b_d2·t_2 = " + bd1 + "·" +
                    t1 + " + (" + h + " − " + t1 + " − " + t2 + ")·" + bs +
                    " + " + bd2 + "·" + t2,
                "b_d1·t_1³/12 + (e_c − (h − t_1)/2)²·b_d1·t_1 + b_s·(h − "
                "t_1 − t_2)³/12 + (e_c − (t_2 − t_1)/2)²·(h − t_1 − "
                "t_2)·b_s + b_d2·t_2³/12 + (e_c + (h − t_2)/2)²·b_d2·t_2 "
                "= " +
                    bd1 + "·" + t1 + "³/12 + (" + ec + " − (" + h + " − " + t1 +
                    ")/2)²·" + bd1 + "·" + t1 + " + " + bs + "·(" + h + " − " +
                    t1 + " − " + t2 + ")³/12 + (" + ec + " − (" + t2 + " − " +
                    t1 + ")/2)²·(" + h + " − " + t1 + " − " + t2 + ")·" + bs +
                    " + " + bd2 + "·" + t2 + "³/12 + (" + ec + " + (" + h +
                    " − " + t2 + ")/2)²·" + bd2 + "·" + t2};
        case ksztalt_kolo:
            return {symetryczny, "π·r² = π·" + r + "²",
                    "π·r⁴/4 = π·" + r + "⁴/4"};
        default:
            return {"?", "?", "?"};
    }
}

// The number of bars the run read: "i = 1…2".
std::string zakres_pretow(const TTekstyDanych& t)
{
    const std::int32_t n =
        std::clamp<std::int32_t>(odczytaj_calkowita(t.licz_pret).value_or(0), 0,
                                 static_cast<std::int32_t>(t.prety.size()));
    return "i = 1…" + std::to_string(n);
}

void przekroj(const TPrzebieg& p, const TUzyteDane& d,
              std::vector<TGrupaKrokow>& grupy)
{
    const TWlasnosci& w = p.wlasnosci;
    const TWzoryPrzekroju wzory =
        wzory_przekroju(p.wejscie.ksztalt, d, w.e_c, p.jezyk);
    TGrupa g(std::string(rt::grupa_przekroj(p.jezyk)));
    if (osiagniete(w.e_c)) {
        g.dodaj("e_c", "—", wzory.e_c, z_jednostka(liczba(w.e_c), "m"));
    }
    if (osiagniete(w.As)) {
        g.dodaj("A_s", "—", "Σ A_si, " + zakres_pretow(p.wejscie.teksty),
                z_jednostka(liczba(w.As), "m²"));
    }
    if (osiagniete(w.Is)) {
        g.dodaj("I_s", "—",
                "Σ (y_i − e_c)²·A_si, " + zakres_pretow(p.wejscie.teksty),
                z_jednostka(liczba(w.Is), "m⁴"));
    }
    if (osiagniete(w.Ac)) {
        g.dodaj("A_c", "—", wzory.Ac, z_jednostka(liczba(w.Ac), "m²"));
    }
    if (osiagniete(w.Ic)) {
        g.dodaj("I_c", "—", wzory.Ic, z_jednostka(liczba(w.Ic), "m⁴"));
    }
    g.do_listy(grupy);
}

// k1 or k2 of oblicz_dlugosc: typed, or from the end rotation.
void podatnosc(TGrupa& g, const TPrzebieg& p, const TUzyteDane& d, int koniec)
{
    const TWlasnosci& w = p.wlasnosci;
    const double k = koniec == 1 ? w.k1 : w.k2;
    if (!osiagniete(k)) {
        return;
    }
    const std::string nr = std::to_string(koniec);
    if (p.wejscie.teksty.k1k2_podane) {
        g.dodaj("k_" + nr, "§5.8.3.2(3)",
                "k_" + nr + ", " + std::string(rt::wpisane(p.jezyk)),
                liczba_wpisana(k));
        return;
    }
    const double teta = koniec == 1 ? d.teta1_k1 : d.teta2_k2;
    const double M = koniec == 1 ? d.M01 : d.M02;
    g.dodaj("k_" + nr, "§5.8.3.2(3)",
            "max{θ_" + nr + "/|M_0" + nr + "|·E_cm·I_c/L·10⁶; 0,1} = max{" +
                wp(teta) + "/|" + liczba_wpisana(M) + "|·" + obl(w.Ecm) + "·" +
                obl(w.Ic) + "/" + wp(d.L) + "·10⁶; 0,1}",
            liczba(k));
}

void dlugosc(const TPrzebieg& p, const TUzyteDane& d,
             std::vector<TGrupaKrokow>& grupy)
{
    const TWlasnosci& w = p.wlasnosci;
    TGrupa g(std::string(rt::grupa_dlugosc(p.jezyk)));
    podatnosc(g, p, d, 1);
    podatnosc(g, p, d, 2);
    if (osiagniete(w.l0)) {
        const bool wpisane = p.wejscie.teksty.k1k2_podane;
        const std::string k1 = wpisane ? wp(w.k1) : obl(w.k1);
        const std::string k2 = wpisane ? wp(w.k2) : obl(w.k2);
        if (p.wejscie.usztywniony) {
            g.dodaj("l_0", "§5.8.3.2(3), (5.15)",
                    "0,5·L·√((1 + k_1/(0,45 + k_1))·(1 + k_2/(0,45 + k_2))) "
                    "= 0,5·" +
                        wp(d.L) + "·√((1 + " + k1 + "/(0,45 + " + k1 +
                        "))·(1 + " + k2 + "/(0,45 + " + k2 + ")))",
                    z_jednostka(liczba(w.l0), "m"));
        } else {
            g.dodaj("l_0", "§5.8.3.2(3), (5.16)",
                    "L·max{√(1 + 10·k_1·k_2/(k_1 + k_2)); (1 + k_1/(1 + "
                    "k_1))·(1 + k_2/(1 + k_2))} = " +
                        wp(d.L) + "·max{√(1 + 10·" + k1 + "·" + k2 + "/(" + k1 +
                        " + " + k2 + ")); (1 + " + k1 + "/(1 + " + k1 +
                        "))·(1 + " + k2 + "/(1 + " + k2 + "))}",
                    z_jednostka(liczba(w.l0), "m"));
        }
    }
    if (osiagniete(w.ei)) {
        g.dodaj("e_i", "§5.2(7), (5.2)",
                "θ_i·l_0/2 = l_0/400 = " + obl(w.l0) + "/400",
                z_jednostka(liczba(w.ei), "m"));
    }
    g.do_listy(grupy);
}

void smuklosc(const TPrzebieg& p, const TUzyteDane& d,
              std::vector<TGrupaKrokow>& grupy)
{
    const TWlasnosci& w = p.wlasnosci;
    const TJezyk j = p.jezyk;
    TGrupa g(std::string(rt::grupa_smuklosc(j)) + " (§5.8.3.1)");
    if (osiagniete(w.fi_ef)) {
        g.dodaj("φ_ef", "§5.8.4(2), (5.19)",
                "φ(∞,t_0)·M_0Eqp/M_0Ed = " + wp(d.pelz) + "·" + wp(d.Md_Mc),
                liczba(w.fi_ef));
    }
    if (osiagniete(w.A)) {
        g.dodaj("A", "§5.8.3.1(1)",
                "1/(1 + 0,2·φ_ef) = 1/(1 + 0,2·" + obl(w.fi_ef) + ")",
                liczba(w.A));
    }
    if (osiagniete(w.B)) {
        // The omega that B was computed from (B reached: no fault).
        const double omega = w.As * d.fyd / (w.Ac * w.fcd);
        g.dodaj("B", "§5.8.3.1(1)",
                "√(1 + 2·ω) = √(1 + 2·" + obl(omega) +
                    "), ω = A_s·f_yd/(A_c·f_cd) = " + obl(w.As) + "·" +
                    wp(d.fyd) + "/(" + obl(w.Ac) + "·" + obl(w.fcd) + ")",
                liczba(w.B));
    }
    if (osiagniete(w.rm)) {
        g.dodaj("r_m", "§5.8.3.1(1)",
                "M_01/M_02 = " + wp(d.M01) + "/" + wp(d.M02), liczba(w.rm));
    }
    if (osiagniete(w.C)) {
        g.dodaj("C", "§5.8.3.1(1)", "1,7 − r_m = 1,7 − " + obl(w.rm),
                liczba(w.C));
    }
    if (osiagniete(w.n)) {
        g.dodaj("n", "§5.8.3.1(1)",
                "N_Ed/(A_c·f_cd) = " + wp(d.NEd) + "/(" + obl(w.Ac) + "·" +
                    obl(w.fcd) + "·10³)",
                liczba(w.n));
    }
    if (osiagniete(w.lambda_lim)) {
        g.dodaj("λ_lim", "§5.8.3.1(1), (5.13N)",
                "20·A·B·C/√n = 20·" + obl(w.A) + "·" + obl(w.B) + "·" +
                    obl(w.C) + "/√" + obl(w.n),
                dwa_miejsca(w.lambda_lim));
    }
    if (osiagniete(w.i)) {
        g.dodaj("i", "§5.8.3.2(1)",
                "√(I_c/A_c) = √(" + obl(w.Ic) + "/" + obl(w.Ac) + ")",
                z_jednostka(liczba(w.i), "m"));
    }
    if (osiagniete(w.lambda)) {
        g.dodaj("λ", "§5.8.3.2(1), (5.14)",
                "l_0/i = " + obl(w.l0) + "/" + obl(w.i), dwa_miejsca(w.lambda));
    }
    if (osiagniete(w.M0e_obl)) {
        if (p.wejscie.teksty.bez_obc_poprz) {
            g.dodaj("M_0e", "§5.8.8.2(2), (5.32)",
                    "max{|0,6·M_02 + 0,4·M_01|; |0,4·M_02|} = max{|0,6·" +
                        wp(d.M02) + " + 0,4·" + wp(d.M01) + "|; |0,4·" +
                        wp(d.M02) + "|}",
                    moment(w.M0e_obl));
        } else {
            g.dodaj("M_0e", "—", "M_0e, " + std::string(rt::wpisane(j)),
                    moment(w.M0e_obl));
        }
    }
    if (jest_werdykt(p)) {
        const bool smukly = w.lambda > w.lambda_lim;
        g.dodaj("λ > λ_lim", "§5.8.3.1(1)",
                dwa_miejsca(w.lambda) + (smukly ? " > " : " ≤ ") +
                    dwa_miejsca(w.lambda_lim),
                std::string(smukly ? rt::werdykt_smukly(j)
                                   : rt::werdykt_niesmukly(j)));
    }
    g.do_listy(grupy);
}

void pierwszy_rzad(const TPrzebieg& p, const TUzyteDane& d,
                   std::vector<TGrupaKrokow>& grupy)
{
    if (p.rodzaj != TRodzajPrzebiegu::niesmukly) {
        return;
    }
    const TWlasnosci& w = p.wlasnosci;
    TGrupa g(std::string(rt::grupa_pierwszy_rzad(p.jezyk)));
    g.dodaj("M_Ed1", "§5.2(7)",
            "|M_01| + N_Ed·e_i = |" + liczba_wpisana(d.M01) + "| + " +
                wp(d.NEd) + "·" + obl(w.ei),
            moment(p.wyniki.MEd1_I));
    g.dodaj("M_Ed2", "§5.2(7)",
            "|M_02| + N_Ed·e_i = |" + liczba_wpisana(d.M02) + "| + " +
                wp(d.NEd) + "·" + obl(w.ei),
            moment(p.wyniki.MEd2_I));
    g.do_listy(grupy);
}

}  // namespace

std::vector<TGrupaKrokow> kroki_przebiegu(const TPrzebieg& p)
{
    std::vector<TGrupaKrokow> grupy;
    if (!p.wejscie_znane) {
        return grupy;
    }
    const TUzyteDane d = uzyte_dane(p.wejscie.teksty);
    materialy(p, d, grupy);
    przekroj(p, d, grupy);
    dlugosc(p, d, grupy);
    smuklosc(p, d, grupy);
    pierwszy_rzad(p, d, grupy);
    for (TGrupaKrokow& g : kroki_metod(p, d)) {
        grupy.push_back(std::move(g));
    }
    return grupy;
}

std::string werdykt(const TPrzebieg& p)
{
    if (!jest_werdykt(p)) {
        return {};
    }
    const TWlasnosci& w = p.wlasnosci;
    return "λ = " + dwa_miejsca(w.lambda) +
           (w.lambda > w.lambda_lim ? " > " : " ≤ ") +
           "λ_lim = " + dwa_miejsca(w.lambda_lim);
}

}  // namespace kolvan
