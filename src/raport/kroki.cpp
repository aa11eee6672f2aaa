// The worked steps from the materials to the slenderness verdict, and the
// first-order moments of a column that is not slender.

#include "raport/kroki.h"

#include <algorithm>
#include <cmath>

#include "analysis/przekroj.h"
#include "analysis/skladnia.h"
#include "analysis/wzory_materialow.h"
#include "analysis/wzory_przekroju.h"
#include "analysis/wzory_smuklosci.h"
#include "raport/krok_wzoru.h"
#include "raport/teksty_raportu.h"
#include "raport/wyrazenia.h"

namespace kolvan {

namespace rt = raport_tekst;
namespace wz = wzory;

namespace {

// True for the three kinds of run that carried the check as far as the slenderness verdict. The
// `blad` kind counts as well. Both smuklosc (the verdict line) and werdykt go by this test, so the
// two always agree on whether a verdict exists.
bool jest_werdykt(const TPrzebieg& p)
{
    return p.rodzaj == TRodzajPrzebiegu::niesmukly ||
           p.rodzaj == TRodzajPrzebiegu::smukly ||
           p.rodzaj == TRodzajPrzebiegu::blad;
}

// The steps of one group, added as far as the run reached.
class TGrupa {
public:
    // The language is kept so that every step added later gets its clause in the report's
    // language. The title is set once and the steps are appended in the order the callers add
    // them.
    TGrupa(std::string tytul, TJezyk jezyk) : jezyk_(jezyk)
    {
        grupa_.tytul = std::move(tytul);
    }

    // A step of the core with the numbers put in.
    void dodaj(const TKrokWzoru& k, const std::string& liczby,
               std::string wartosc)
    {
        // krok joins the core's expression, " = " and the numbers, then formats the line with
        // wypisz_liczby so the computed digits match the value column.
        grupa_.kroki.push_back(krok(k, jezyk_, liczby, std::move(wartosc)));
    }

    // A step of the core with an expression column of its own.
    void dodaj_wlasny(const TKrokWzoru& k, const std::string& wyrazenie,
                      std::string wartosc)
    {
        grupa_.kroki.push_back(
            krok_wlasny(k, jezyk_, wyrazenie, std::move(wartosc)));
    }

    // Takes a line already built elsewhere, as przekroj does with the section lines that
    // wzory_przekroju prepares for every shape.
    void dodaj_krok(TKrok krok) { grupa_.kroki.push_back(std::move(krok)); }

    // Appends the group to `grupy` when it holds a step.
    void do_listy(std::vector<TGrupaKrokow>& grupy)
    {
        // A group left without steps is dropped, so a chapter the run never reached leaves no
        // empty heading. The group is moved out, so do_listy is meant to be the last call on this
        // object.
        if (!grupa_.kroki.empty()) {
            grupy.push_back(std::move(grupa_));
        }
    }

private:
    TJezyk jezyk_;
    TGrupaKrokow grupa_;
};

// The material values of oblicz_materialy.
void materialy(const TPrzebieg& p, const TUzyteDane& d,
               std::vector<TGrupaKrokow>& grupy)
{
    // Each step below is added only when osiagniete holds for its computed value. The typed inputs
    // come from d and are written with wp; the computed results are written with liczba or obl.
    const TWlasnosci& w = p.wlasnosci;
    TGrupa g(std::string(rt::grupa_materialy(p.jezyk)), p.jezyk);
    // fcd = fck / wsp, shown with the typed strength and factor and the result in MPa.
    if (osiagniete(w.fcd)) {
        g.dodaj(wz::krok_fcd, wp(d.fck) + " / " + wp(d.wsp),
                z_jednostka(liczba(w.fcd), "MPa"));
    }
    if (osiagniete(w.fcm)) {
        g.dodaj(wz::krok_fcm, wp(d.fck) + " + 8",
                z_jednostka(liczba(w.fcm), "MPa"));
    }
    if (osiagniete(w.Ecm)) {
        // Ecm uses the computed fcm (obl) rather than a typed value, so the line reads on from the
        // fcm line just above it.
        g.dodaj(wz::krok_Ecm, "22·(" + obl(w.fcm) + "/10)^0,3",
                z_jednostka(liczba(w.Ecm), "GPa"));
    }
    if (osiagniete(w.eps_yd)) {
        // The strain is written in ‰, which is how z_jednostka labels the value taken from
        // liczba(w.eps_yd).
        g.dodaj(wz::krok_eps_yd, wp(d.fyd) + " / " + wp(d.Es),
                z_jednostka(liczba(w.eps_yd), "‰"));
    }
    // Appended only if at least one material value was reached.
    g.do_listy(grupy);
}

// e_c, Ac, Ic by the shape: the steps of oblicz_os_obojetna and
// oblicz_przekroj with the numbers put in, and their values.
struct TWzoryPrzekroju {
    // All three lines are built for the shape before przekroj knows which values were reached;
    // przekroj then picks only the reached ones.
    TKrok e_c, Ac, Ic;
};
// The formatted values with units, made once in przekroj and shared by whichever shape branch
// runs.
struct TWartosciPrzekroju {
    std::string e_c, Ac, Ic;
};

// Builds each expression by string concatenation. The dimensions are the typed values (wp); e_c
// inside the Ic formulas is the computed offset (obl), so the Ic line uses the same number the e_c
// line shows.
TWzoryPrzekroju wzory_przekroju(std::uint8_t ksztalt, const TUzyteDane& d,
                                double e_c, const TWartosciPrzekroju& w,
                                TJezyk j)
{
    // Short aliases for the three value texts, used in every branch.
    const std::string &w_ec = w.e_c, &w_Ac = w.Ac, &w_Ic = w.Ic;
    const std::string bd1 = wp(d.bd1), bd2 = wp(d.bd2), bs = wp(d.bs),
                      h = wp(d.h), t1 = wp(d.t1), t2 = wp(d.t2), r = wp(d.r),
                      ec = obl(e_c);
    // Used by the rectangle and the circle, where the centroid needs no formula and the expression
    // column is the rt::symetryczny text.
    const TKrok symetryczny = krok_wlasny(
        wz::krok_e_c_symetryczny, j, std::string(rt::symetryczny(j)), w_ec);
    switch (ksztalt) {
        case ksztalt_prostokat:
            return {
                symetryczny,
                krok(wz::krok_Ac_prostokata, j, bd1 + "·" + h, w_Ac),
                krok(wz::krok_Ic_prostokata, j, bd1 + "·" + h + "³/12", w_Ic)};
        case ksztalt_teownik:
            // T-section offset: the flange overhang area (bd1 − bs)·t1 times its lever arm (h −
            // t1)/2, divided by the total area.
            return {krok(wz::krok_e_c_teownika, j,
                         "(" + bd1 + " − " + bs + ")·" + t1 + "·(" + h + " − " +
                             t1 + ")/2 / (" + bs + "·" + h + " + (" + bd1 +
                             " − " + bs + ")·" + t1 + ")",
                         w_ec),
                    krok(wz::krok_Ac_teownika, j,
                         bd1 + "·" + t1 + " + (" + h + " − " + t1 + ")·" + bs,
                         w_Ac),
                    krok(wz::krok_Ic_teownika, j,
                         bd1 + "·" + t1 + "³/12 + (" + ec + " − (" + h + " − " +
                             t1 + ")/2)²·" + bd1 + "·" + t1 + " + " + bs +
                             "·(" + h + " − " + t1 + ")³/12 + (" + ec + " + " +
                             t1 + "/2)²·(" + h + " − " + t1 + ")·" + bs,
                         w_Ic)};
        case ksztalt_dwuteownik:
            // I-section offset: the top-flange term minus the bottom-flange term, divided by the
            // area of the web and both flange overhangs.
            return {krok(wz::krok_e_c_dwuteownika, j,
                         "((" + bd1 + " − " + bs + ")·" + t1 + "·(" + h +
                             " − " + t1 + ")/2 − (" + bd2 + " − " + bs + ")·" +
                             t2 + "·(" + h + " − " + t2 + ")/2) / (" + bs +
                             "·" + h + " + (" + bd1 + " − " + bs + ")·" + t1 +
                             " + (" + bd2 + " − " + bs + ")·" + t2 + ")",
                         w_ec),
                    krok(wz::krok_Ac_dwuteownika, j,
                         bd1 + "·" + t1 + " + (" + h + " − " + t1 + " − " + t2 +
                             ")·" + bs + " + " + bd2 + "·" + t2,
                         w_Ac),
                    krok(wz::krok_Ic_dwuteownika, j,
                         bd1 + "·" + t1 + "³/12 + (" + ec + " − (" + h + " − " +
                             t1 + ")/2)²·" + bd1 + "·" + t1 + " + " + bs +
                             "·(" + h + " − " + t1 + " − " + t2 + ")³/12 + (" +
                             ec + " − (" + t2 + " − " + t1 + ")/2)²·(" + h +
                             " − " + t1 + " − " + t2 + ")·" + bs + " + " + bd2 +
                             "·" + t2 + "³/12 + (" + ec + " + (" + h + " − " +
                             t2 + ")/2)²·" + bd2 + "·" + t2,
                         w_Ic)};
        case ksztalt_kolo:
            return {symetryczny,
                    krok(wz::krok_Ac_kola, j, "π·" + r + "²", w_Ac),
                    krok(wz::krok_Ic_kola, j, "π·" + r + "⁴/4", w_Ic)};
        // An unknown shape code still yields three lines carrying the values, with clause "—" and
        // the expression "?".
        default:
            return {{"e_c", "—", "?", w_ec},
                    {"A_c", "—", "?", w_Ac},
                    {"I_c", "—", "?", w_Ic}};
    }
}

// Ic of the section turned a quarter: the steps of its turned shape.
TKrok Ic_obroconego(std::uint8_t ksztalt, const TUzyteDane& d,
                    const std::string& w_Ic, TJezyk j)
{
    // The turned section puts the widths in place of the depth. For a rectangle that gives
    // h·bd1³/12 instead of bd1·h³/12.
    const std::string bd1 = wp(d.bd1), bd2 = wp(d.bd2), bs = wp(d.bs),
                      h = wp(d.h), t1 = wp(d.t1), t2 = wp(d.t2), r = wp(d.r);
    switch (ksztalt) {
        case ksztalt_prostokat:
            return krok(wz::krok_Ic_y_prostokata, j, h + "·" + bd1 + "³/12",
                        w_Ic);
        case ksztalt_teownik:
            return krok(wz::krok_Ic_y_teownika, j,
                        t1 + "·" + bd1 + "³/12 + (" + h + " − " + t1 + ")·" +
                            bs + "³/12",
                        w_Ic);
        case ksztalt_dwuteownik:
            return krok(wz::krok_Ic_y_dwuteownika, j,
                        t1 + "·" + bd1 + "³/12 + " + t2 + "·" + bd2 +
                            "³/12 + (" + h + " − " + t1 + " − " + t2 + ")·" +
                            bs + "³/12",
                        w_Ic);
        // A circle turned a quarter is unchanged, so the formula is the same as the unturned one.
        case ksztalt_kolo:
            return krok(wz::krok_Ic_y_kola, j, "π·" + r + "⁴/4", w_Ic);
        default:
            // Unknown shape: only the value is kept, under the symbol I_c,y.
            return {"I_c,y", "—", "?", w_Ic};
    }
}

// The number of bars the run read: "i = 1…2".
std::string zakres_pretow(const TTekstyDanych& t)
{
    // The typed bar count is parsed. Unparsable text gives 0, and the result is clamped to [0, the
    // number of bar rows]. For example, "5" with 3 rows gives "i = 1…3", and "-2" gives "i = 1…0".
    const std::int32_t n =
        std::clamp<std::int32_t>(odczytaj_calkowita(t.licz_pret).value_or(0), 0,
                                 static_cast<std::int32_t>(t.prety.size()));
    return "i = 1…" + std::to_string(n);
}

void przekroj(const TPrzebieg& p, const TUzyteDane& d, TOsZginania os,
              std::vector<TGrupaKrokow>& grupy)
{
    const TWlasnosci& w = p.wlasnosci;
    const bool y = os == TOsZginania::y;
    // The values are formatted once and handed to wzory_przekroju, so every line uses the same
    // digits.
    const TWartosciPrzekroju wartosci{z_jednostka(liczba(w.e_c), "m"),
                                      z_jednostka(liczba(w.Ac), "m²"),
                                      z_jednostka(liczba(w.Ic), "m⁴")};
    // The lines are built for the unturned axis first. About y, only the Ic line is then replaced
    // by the turned section's.
    TWzoryPrzekroju wzory =
        wzory_przekroju(p.wejscie.ksztalt, d, w.e_c, wartosci, p.jezyk);
    if (y) {
        wzory.Ic = Ic_obroconego(p.wejscie.ksztalt, d, wartosci.Ic, p.jezyk);
    }
    TGrupa g(std::string(rt::grupa_przekroj(p.jezyk)), p.jezyk);
    if (osiagniete(w.e_c)) {
        g.dodaj_krok(wzory.e_c);
    }
    // The bar range is appended to the As and Is expressions, which are sums over the bars.
    const std::string zakres = ", " + zakres_pretow(p.wejscie.teksty);
    if (osiagniete(w.As)) {
        g.dodaj_wlasny(wz::krok_As, std::string(wz::krok_As.wyrazenie) + zakres,
                       z_jednostka(liczba(w.As), "m²"));
    }
    if (osiagniete(w.Is)) {
        // About y the second moment of the bars uses its own core step.
        const TKrokWzoru& Is = y ? wz::krok_Is_y : wz::krok_Is;
        std::string opis = std::string(Is.wyrazenie) + zakres;
        // An exact zero about y gets a note that every bar lies on the axis, which explains the
        // zero value.
        if (y && w.Is == 0) {
            opis += p.jezyk == jezyk_polski ? ": wszystkie pręty na osi X = 0"
                                            : ": every bar on the axis X = 0";
        }
        g.dodaj_wlasny(Is, opis, z_jednostka(liczba(w.Is), "m⁴"));
    }
    // The order of the lines is e_c, As, Is, Ac, Ic.
    if (osiagniete(w.Ac)) {
        g.dodaj_krok(wzory.Ac);
    }
    if (osiagniete(w.Ic)) {
        g.dodaj_krok(wzory.Ic);
    }
    g.do_listy(grupy);
}

// k1 or k2 of oblicz_dlugosc: typed, or from the end rotation.
void podatnosc(TGrupa& g, const TPrzebieg& p, const TUzyteDane& d, int koniec)
{
    // koniec 1 selects k1, θ1 and M01; any other value selects the second end.
    const TWlasnosci& w = p.wlasnosci;
    const double k = koniec == 1 ? w.k1 : w.k2;
    if (!osiagniete(k)) {
        return;
    }
    const TKrokWzoru& opis = koniec == 1 ? wz::krok_k1 : wz::krok_k2;
    // Typed factors get a line with their symbol, the "typed" text and the value as typed, and no
    // formula.
    if (p.wejscie.teksty.k1k2_podane) {
        g.dodaj_wlasny(
            opis,
            std::string(opis.symbol) + ", " + std::string(rt::wpisane(p.jezyk)),
            liczba_wpisana(k));
        return;
    }
    // Computed factor: (θ/|M|·Ecm·Ic/L)·10⁶, with 0,1 as its lower bound.
    const double teta = koniec == 1 ? d.teta1_k1 : d.teta2_k2;
    const double M = koniec == 1 ? d.M01 : d.M02;
    g.dodaj(opis,
            // L in parentheses with the power of ten after it: "/14·10⁶"
            // would read as a division by 14·10⁶.
            "max{(" + wp(teta) + "/|" + liczba_wpisana(M) + "|·" + obl(w.Ecm) +
                "·" + obl(w.Ic) + "/" + wp(d.L) + ")·10⁶; 0,1}",
            liczba(k));
}

void dlugosc(const TPrzebieg& p, const TUzyteDane& d,
             std::vector<TGrupaKrokow>& grupy)
{
    const TWlasnosci& w = p.wlasnosci;
    TGrupa g(std::string(rt::grupa_dlugosc(p.jezyk)), p.jezyk);
    podatnosc(g, p, d, 1);
    podatnosc(g, p, d, 2);
    // k1 and k2 are written the way the lines above showed them: typed digits when they were
    // typed, otherwise the computed ones.
    if (osiagniete(w.l0)) {
        const bool wpisane = p.wejscie.teksty.k1k2_podane;
        const std::string k1 = wpisane ? wp(w.k1) : obl(w.k1);
        const std::string k2 = wpisane ? wp(w.k2) : obl(w.k2);
        // A braced column takes the 0,5·L formula; an unbraced one takes the larger of the two
        // expressions.
        if (p.wejscie.usztywniony) {
            g.dodaj(wz::krok_l0_usztywniony,
                    "0,5·" + wp(d.L) + "·√((1 + " + k1 + "/(0,45 + " + k1 +
                        "))·(1 + " + k2 + "/(0,45 + " + k2 + ")))",
                    z_jednostka(liczba(w.l0), "m"));
        } else {
            g.dodaj(wz::krok_l0_nieusztywniony,
                    wp(d.L) + "·max{√(1 + 10·" + k1 + "·" + k2 + "/(" + k1 +
                        " + " + k2 + ")); (1 + " + k1 + "/(1 + " + k1 +
                        "))·(1 + " + k2 + "/(1 + " + k2 + "))}",
                    z_jednostka(liczba(w.l0), "m"));
        }
    }
    // ei = l0/400, using the computed l0.
    if (osiagniete(w.ei)) {
        g.dodaj(wz::krok_ei, obl(w.l0) + "/400",
                z_jednostka(liczba(w.ei), "m"));
    }
    g.do_listy(grupy);
}

void smuklosc(const TPrzebieg& p, const TUzyteDane& d,
              std::vector<TGrupaKrokow>& grupy)
{
    const TWlasnosci& w = p.wlasnosci;
    const TJezyk j = p.jezyk;
    // The title carries the clause of the criterion after the group's name.
    TGrupa g(std::string(rt::grupa_smuklosc(j)) + " (§5.8.3.1)", j);
    if (osiagniete(w.fi_ef)) {
        g.dodaj(wz::krok_fi_ef, wp(d.pelz) + "·" + wp(d.Md_Mc),
                liczba(w.fi_ef));
    }
    if (osiagniete(w.A)) {
        g.dodaj(wz::krok_A, "1/(1 + 0,2·" + obl(w.fi_ef) + ")", liczba(w.A));
    }
    if (osiagniete(w.B)) {
        // ω has no line of its own in this group, so its definition and numbers are written inline
        // after B's expression.
        g.dodaj(wz::krok_B,
                "√(1 + 2·" + obl(w.omega) + "), " +
                    std::string(wz::krok_omega_B.symbol) + " = " +
                    std::string(wz::krok_omega_B.wyrazenie) + " = " +
                    obl(w.As) + "·" + wp(d.fyd) + "/(" + obl(w.Ac) + "·" +
                    obl(w.fcd) + ")",
                liczba(w.B));
    }
    // rm is the ratio of the two typed end moments.
    if (osiagniete(w.rm)) {
        g.dodaj(wz::krok_rm, wp(d.M01) + "/" + wp(d.M02), liczba(w.rm));
    }
    if (osiagniete(w.C)) {
        // rm as the rule gives C = 1,7 − rm. Any other rule gives C = 0,7, with the rule stated in
        // words.
        if (w.regula_C == TRegulaC::rm) {
            g.dodaj(wz::krok_C, "1,7 − " + obl(w.rm), liczba(w.C));
        } else {
            // rm = 1 by the rule that applies, said in words.
            g.dodaj_wlasny(wz::krok_C_07,
                           std::string(wz::krok_C_07.wyrazenie) + ": " +
                               std::string(rt::regula_C(w.regula_C, j)),
                           liczba(w.C));
        }
    }
    // The 10³ factor is part of the written expression, between NEd and Ac·fcd.
    if (osiagniete(w.n)) {
        g.dodaj(wz::krok_n,
                wp(d.NEd) + "/(" + obl(w.Ac) + "·" + obl(w.fcd) + "·10³)",
                liczba(w.n));
    }
    // λlim is shown with two decimals, the same as in the verdict line.
    if (osiagniete(w.lambda_lim)) {
        g.dodaj(wz::krok_lambda_lim,
                "20·" + obl(w.A) + "·" + obl(w.B) + "·" + obl(w.C) + "/√" +
                    obl(w.n),
                dwa_miejsca(w.lambda_lim));
    }
    if (osiagniete(w.i)) {
        g.dodaj(wz::krok_i, "√(" + obl(w.Ic) + "/" + obl(w.Ac) + ")",
                z_jednostka(liczba(w.i), "m"));
    }
    if (osiagniete(w.lambda)) {
        g.dodaj(wz::krok_lambda, obl(w.l0) + "/" + obl(w.i),
                dwa_miejsca(w.lambda));
    }
    if (osiagniete(w.M0e_obl)) {
        // Without a transverse load the equivalent moment comes from M02 and M01 by the larger of
        // the two terms.
        if (p.wejscie.teksty.bez_obc_poprz) {
            g.dodaj(wz::krok_M0e,
                    "max{|0,6·" + wp(d.M02) + " + 0,4·" + wp(d.M01) +
                        "|; |0,4·" + wp(d.M02) + "|}",
                    moment(w.M0e_obl));
        } else {
            // Typed: no clause computes it.
            g.dodaj_wlasny(
                {wz::krok_M0e.symbol, "—", {}},
                std::string(wz::krok_M0e.symbol) + ", " +
                    std::string(rt::wpisane(j)),
                z_jednostka(co_najmniej_miejsc(w.M0e_obl, 2), "kNm"));
        }
    }
    // The verdict uses wz::smukly, the same test as werdykt, so both print the same comparison
    // sign.
    if (jest_werdykt(p)) {
        const bool smukly = wz::smukly(w.lambda, w.lambda_lim);
        g.dodaj_wlasny(wz::krok_werdykt,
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
    // Only a run that is not slender gets this group; a slender one gets the methods' groups
    // instead.
    if (p.rodzaj != TRodzajPrzebiegu::niesmukly) {
        return;
    }
    const TWlasnosci& w = p.wlasnosci;
    TGrupa g(std::string(rt::grupa_pierwszy_rzad(p.jezyk)), p.jezyk);
    // Each end moment is |M0| plus NEd times the imperfection ei.
    g.dodaj(wz::krok_MEd1_I,
            "|" + liczba_wpisana(d.M01) + "| + " + wp(d.NEd) + "·" + obl(w.ei),
            moment(p.wyniki.MEd1_I));
    g.dodaj(wz::krok_MEd2_I,
            "|" + liczba_wpisana(d.M02) + "| + " + wp(d.NEd) + "·" + obl(w.ei),
            moment(p.wyniki.MEd2_I));
    g.do_listy(grupy);
}

}  // namespace

std::vector<TGrupaKrokow> kroki_przebiegu(const TPrzebieg& p, TOsZginania os)
{
    std::vector<TGrupaKrokow> grupy;
    // With the input unknown there are no steps at all.
    if (!p.wejscie_znane) {
        return grupy;
    }
    // The typed values are parsed once and shared by every group.
    const TUzyteDane d = uzyte_dane(p.wejscie.teksty);
    // The call order fixes the order of the groups in the report.
    materialy(p, d, grupy);
    przekroj(p, d, os, grupy);
    dlugosc(p, d, grupy);
    smuklosc(p, d, grupy);
    pierwszy_rzad(p, d, grupy);
    // The method groups come last. Their list may be empty.
    for (TGrupaKrokow& g : kroki_metod(p, d, os)) {
        grupy.push_back(std::move(g));
    }
    return grupy;
}

// Only the shape, the flange and web widths and the radius are set. The other fields keep
// TPrzekroj's defaults, and szerokosc_calkowita computes the width from these.
double szerokosc_przekroju(std::uint8_t ksztalt, const TUzyteDane& d)
{
    TPrzekroj przekroj;
    przekroj.ksztalt = ksztalt;
    przekroj.bd1 = d.bd1;
    przekroj.bd2 = d.bd2;
    przekroj.bs = d.bs;
    przekroj.r = d.r;
    return szerokosc_calkowita(przekroj);
}

// Empty when the run has no verdict. Otherwise λ and λlim are written with two decimals around the
// sign that wz::smukly chooses.
std::string werdykt(const TPrzebieg& p)
{
    if (!jest_werdykt(p)) {
        return {};
    }
    const TWlasnosci& w = p.wlasnosci;
    return "λ = " + dwa_miejsca(w.lambda) +
           (wz::smukly(w.lambda, w.lambda_lim) ? " > " : " ≤ ") +
           "λ_lim = " + dwa_miejsca(w.lambda_lim);
}

}  // namespace kolvan
