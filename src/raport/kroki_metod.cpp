// The worked steps of the two methods for a slender column: nominal
// stiffness (EN 1992-1-1 5.8.7) and nominal curvature (5.8.8).

#include "analysis/metody.h"
#include "analysis/wzory_mnk.h"
#include "analysis/wzory_mns.h"
#include "analysis/wzory_smuklosci.h"
#include "raport/krok_wzoru.h"
#include "raport/kroki.h"
#include "raport/teksty_raportu.h"
#include "raport/wyrazenia.h"

namespace kolvan {

namespace rt = raport_tekst;
namespace wz = wzory;

namespace {

// The first-order moments with the imperfection as both methods form them
// (the run reached them: its moments were reported).
TMomenty momenty_pierwszego_rzedu(const TPrzebieg& p, const TUzyteDane& d)
{
    // Only the end moments and NEd are copied into a TDane. The core's own function then forms the
    // first-order moments with the run's properties, so the report shows the moments both methods
    // start from.
    TDane dane;
    dane.M01 = d.M01;
    dane.M02 = d.M02;
    dane.NEd = d.NEd;
    return kolvan::momenty_pierwszego_rzedu(dane, p.wlasnosci);
}

// The steps of one method in the run's language.
struct TMetoda {
    // The group being filled, with the language used for each step's clause.
    TGrupaKrokow g;
    TJezyk j;

    // A step of the core with the numbers put in.
    void dodaj(const TKrokWzoru& k, const std::string& liczby,
               std::string wartosc)
    {
        g.kroki.push_back(krok(k, j, liczby, std::move(wartosc)));
    }

    // A step of the core with an expression column of its own.
    void dodaj_wlasny(const TKrokWzoru& k, const std::string& wyrazenie,
                      std::string wartosc)
    {
        g.kroki.push_back(krok_wlasny(k, j, wyrazenie, std::move(wartosc)));
    }

    // A step whose expression column is the core's expression alone.
    void dodaj_sam(const TKrokWzoru& k, std::string wartosc)
    {
        // Used for the end-moment lines of a braced column, whose expression column carries no
        // numbers.
        dodaj_wlasny(k, std::string(k.wyrazenie), std::move(wartosc));
    }
};

// M0Ed1, M0Ed2 and, for a braced column, M0Ede.
void dodaj_pierwszy_rzad(TMetoda& g, const TPrzebieg& p, const TUzyteDane& d,
                         const TMomenty& m)
{
    // NEd·ei is formatted once and shared by every first-order moment line.
    const std::string NEd_ei = wp(d.NEd) + "·" + obl(p.wlasnosci.ei);
    g.dodaj(wz::krok_M0Ed1, "|" + liczba_wpisana(d.M01) + "| + " + NEd_ei,
            moment(m.MEd1));
    g.dodaj(wz::krok_M0Ed2, "|" + liczba_wpisana(d.M02) + "| + " + NEd_ei,
            moment(m.MEd2));
    // Only a braced column has the equivalent moment, built from the computed M0e.
    if (p.wejscie.usztywniony) {
        g.dodaj(wz::krok_M0Ede,
                "|" + obl(p.wlasnosci.M0e_obl) + "| + " + NEd_ei,
                moment(m.MEde));
    }
}

// Maps a check's outcome to the "satisfied" or "not satisfied" text.
std::string spelniony(bool tak, TJezyk j)
{
    return std::string(tak ? rt::spelniony(j) : rt::niespelniony(j));
}

TGrupaKrokow nominalna_sztywnosc(const TPrzebieg& p, const TUzyteDane& d)
{
    const TWlasnosci& w = p.wlasnosci;
    const TPosrednieMNS& s = p.mns;
    const TJezyk j = p.jezyk;
    // The title comes from the method's name in the run's language, followed by the clause.
    TMetoda g{{std::string(tekst(para_metoda_mns, j)) + " (§5.8.7)", {}}, j};
    // ρ is added without a check because kroki_metod calls this only when ρ was reached.
    g.dodaj(wz::krok_ro, obl(w.As) + "/" + obl(w.Ac), liczba(s.ro));
    if (osiagniete(s.k1_MNS)) {
        g.dodaj(wz::krok_k1_MNS, "√(" + wp(d.fck) + "/20)", liczba(s.k1_MNS));
    }
    if (osiagniete(s.k2_MNS)) {
        g.dodaj(wz::krok_k2_MNS,
                "min{" + obl(w.n) + "·" + obl(w.lambda) + "/170; 0,20}",
                liczba(s.k2_MNS));
        // The minimum-reinforcement check follows k2 and appears only when k2 was reached.
        const bool dosc = wz::ro_wystarczajace(s.ro);
        g.dodaj_wlasny(wz::krok_ro_min,
                       obl(s.ro) + (dosc ? " ≥ " : " < ") + "0,002",
                       spelniony(dosc, j));
    }
    if (osiagniete(s.Ks)) {
        // The expression column shows the adopted factor wz::Ks_przyjete; the value column shows
        // the run's Ks.
        g.dodaj_wlasny(wz::krok_Ks, liczba_wpisana(wz::Ks_przyjete),
                       liczba_wpisana(s.Ks));
    }
    if (osiagniete(s.Kc)) {
        g.dodaj(
            wz::krok_Kc,
            obl(s.k1_MNS) + "·" + obl(s.k2_MNS) + "/(1 + " + obl(w.fi_ef) + ")",
            liczba(s.Kc));
    }
    if (osiagniete(s.Ecd)) {
        g.dodaj(wz::krok_Ecd, obl(w.Ecm) + "/1,2",
                z_jednostka(liczba(s.Ecd), "GPa"));
    }
    if (osiagniete(s.EI)) {
        g.dodaj(wz::krok_EI,
                "(" + obl(s.Kc) + "·" + obl(s.Ecd) + "·" + obl(w.Ic) + " + " +
                    liczba_wpisana(s.Ks) + "·" + wp(d.Es) + "·" + obl(w.Is) +
                    ")·10³",
                z_jednostka(liczba(s.EI), "MN·m²"));
    }
    if (osiagniete(s.NB)) {
        g.dodaj(wz::krok_NB, "π²·" + obl(s.EI) + "·10³/" + obl(w.l0) + "²",
                sila(s.NB));
    }
    if (osiagniete(s.mnoznik)) {
        // Below the buckling load the factor has no meaning (the core
        // computes it before it stops): not reached, and why.
        const bool ponad = s.NB > d.NEd;
        // When NB does not exceed NEd, the line keeps the step's expression, adds the reason and
        // reads "not reached" in place of a value.
        TKrok k =
            ponad ? krok(wz::krok_mnoznik, j,
                         "1 + " + obl(wz::pi2 / 8) + "/(" + obl(s.NB) + "/" +
                             wp(d.NEd) + " − 1), β = π²/c_0 = π²/8",
                         liczba(s.mnoznik))
                  : krok_wlasny(wz::krok_mnoznik, j,
                                std::string(wz::krok_mnoznik.wyrazenie) + ": " +
                                    std::string(rt::mnoznik_bez_NB(j)),
                                std::string(rt::nie_osiagnieto(j)));
        // The symbol is replaced with the language's text for the factor.
        k.symbol = rt::mnoznik(j);
        g.g.kroki.push_back(std::move(k));
        // The NB against NEd check follows the factor in either case.
        g.dodaj_wlasny(wz::krok_NB_NEd,
                       obl(s.NB) + (ponad ? " > " : " < ") + wp(d.NEd),
                       spelniony(ponad, j));
    }
    // Without the method's results, the group ends at the last intermediate value that was
    // reached.
    if (!p.wyniki.MNS_gotowe) {
        return std::move(g.g);
    }
    const TMomenty m = momenty_pierwszego_rzedu(p, d);
    dodaj_pierwszy_rzad(g, p, d, m);
    const TWyniki& wy = p.wyniki;
    // Formats "M0Ed·factor" with the computed digits.
    const auto razy = [&](double M0Ed) {
        return obl(M0Ed) + "·" + obl(s.mnoznik);
    };
    // Braced: both end lines carry only their expression, and only the middle moment is
    // multiplied. Unbraced: both end moments are multiplied.
    if (p.wejscie.usztywniony) {
        g.dodaj_sam(wz::krok_MEd1_MNS_koniec, moment(wy.MEd1_MNS));
        g.dodaj_sam(wz::krok_MEd2_MNS_koniec, moment(wy.MEd2_MNS));
        g.dodaj(wz::krok_MEde_MNS, razy(m.MEde), moment(wy.MEde_MNS));
    } else {
        g.dodaj(wz::krok_MEd1_MNS, razy(m.MEd1), moment(wy.MEd1_MNS));
        g.dodaj(wz::krok_MEd2_MNS, razy(m.MEd2), moment(wy.MEd2_MNS));
    }
    return std::move(g.g);
}

TGrupaKrokow nominalna_krzywizna(const TPrzebieg& p, const TUzyteDane& d,
                                 TOsZginania os)
{
    const TWlasnosci& w = p.wlasnosci;
    const TPosrednieMNK& k = p.mnk;
    const TJezyk j = p.jezyk;
    TMetoda g{{std::string(tekst(para_metoda_mnk, j)) + " (§5.8.8)", {}}, j};
    // The As > 0 check is always the first line. " > 0" is written only when it holds.
    const bool zbrojenie = wz::ma_zbrojenie(w.As);
    g.dodaj_wlasny(
        wz::krok_As_dodatnie,
        "A_s = " + z_jednostka(liczba(w.As), "m²") + (zbrojenie ? " > 0" : ""),
        spelniony(zbrojenie, j));
    if (osiagniete(k.i_s)) {
        g.dodaj(wz::krok_i_s, "√(" + obl(w.Is) + "/" + obl(w.As) + ")",
                z_jednostka(liczba(k.i_s), "m"));
    }
    if (osiagniete(k.d)) {
        // The depth d is r + i_s for a circle, half the full width about y, and h/2 otherwise.
        if (p.wejscie.ksztalt == ksztalt_kolo) {
            g.dodaj(wz::krok_d_kola, wp(d.r) + " + " + obl(k.i_s),
                    z_jednostka(liczba(k.d), "m"));
        } else if (os == TOsZginania::y) {
            g.dodaj(wz::krok_d_y,
                    wp(szerokosc_przekroju(p.wejscie.ksztalt, d)) + "/2 + " +
                        obl(k.i_s),
                    z_jednostka(liczba(k.d), "m"));
        } else {
            g.dodaj(wz::krok_d, wp(d.h) + "/2 + " + obl(k.i_s),
                    z_jednostka(liczba(k.d), "m"));
        }
    }
    if (osiagniete(k.omega)) {
        g.dodaj(wz::krok_omega,
                obl(w.As) + "·" + wp(d.fyd) + "/(" + obl(w.Ac) + "·" +
                    obl(w.fcd) + ")",
                liczba(k.omega));
    }
    // ν = 1 + ω, followed by the check n ≤ ν.
    if (osiagniete(k.nu)) {
        g.dodaj(wz::krok_nu, "1 + " + obl(k.omega), liczba(k.nu));
        const bool przenosi = wz::przekroj_przenosi(w.n, k.nu);
        g.dodaj_wlasny(wz::krok_n_nu,
                       obl(w.n) + (przenosi ? " ≤ " : " > ") + obl(k.nu),
                       spelniony(przenosi, j));
    }
    if (osiagniete(k.n_bal)) {
        // Like Ks, the expression shows the adopted value and the value column shows the run's
        // n_bal.
        g.dodaj_wlasny(wz::krok_n_bal, liczba_wpisana(wz::n_bal_przyjete),
                       liczba_wpisana(k.n_bal));
    }
    if (osiagniete(k.Kr)) {
        g.dodaj(wz::krok_Kr,
                "min{(" + obl(k.nu) + " − " + obl(w.n) + ")/(" + obl(k.nu) +
                    " − " + liczba_wpisana(k.n_bal) + "); 1}",
                liczba(k.Kr));
    }
    if (osiagniete(k.beta)) {
        g.dodaj(wz::krok_beta,
                "0,35 + " + wp(d.fck) + "/200 − " + obl(w.lambda) + "/150",
                liczba(k.beta));
    }
    if (osiagniete(k.Kfi)) {
        g.dodaj(wz::krok_Kfi,
                "max{1 + " + obl(k.beta) + "·" + obl(w.fi_ef) + "; 1}",
                liczba(k.Kfi));
    }
    if (osiagniete(k.krzywizna0)) {
        g.dodaj(wz::krok_krzywizna0,
                obl(w.eps_yd) + "‰/(0,45·" + obl(k.d) + ")",
                z_jednostka(liczba(k.krzywizna0), "1/m"));
    }
    if (osiagniete(k.krzywizna)) {
        g.dodaj(wz::krok_krzywizna,
                obl(k.Kr) + "·" + obl(k.Kfi) + "·" + obl(k.krzywizna0),
                z_jednostka(liczba(k.krzywizna), "1/m"));
    }
    // e2 = curvature·l0²/c, with c = 10 written in the line.
    if (osiagniete(k.e2)) {
        g.dodaj(wz::krok_e2,
                obl(k.krzywizna) + "·" + obl(w.l0) + "²/10, c = 10",
                z_jednostka(liczba(k.e2), "m"));
    }
    // The moments are added only once the method's results are ready.
    if (!p.wyniki.MNK_gotowe) {
        return std::move(g.g);
    }
    // M2 = NEd·e2, added before the first-order moments it is summed with.
    g.dodaj(wz::krok_M2, wp(d.NEd) + "·" + obl(k.e2), moment(k.M2));
    const TMomenty m = momenty_pierwszego_rzedu(p, d);
    dodaj_pierwszy_rzad(g, p, d, m);
    const TWyniki& wy = p.wyniki;
    // Formats "M0Ed + M2" with the computed digits.
    const auto plus = [&](double M0Ed) {
        return obl(M0Ed) + " + " + obl(k.M2);
    };
    // Braced: the end lines carry only their expression, and only the middle moment adds M2.
    if (p.wejscie.usztywniony) {
        g.dodaj_sam(wz::krok_MEd1_MNK_koniec, moment(wy.MEd1_MNK));
        g.dodaj_sam(wz::krok_MEd2_MNK_koniec, moment(wy.MEd2_MNK));
        g.dodaj(wz::krok_MEde_MNK, plus(m.MEde), moment(wy.MEde_MNK));
    } else {
        g.dodaj(wz::krok_MEd1_MNK, plus(m.MEd1), moment(wy.MEd1_MNK));
        g.dodaj(wz::krok_MEd2_MNK, plus(m.MEd2), moment(wy.MEd2_MNK));
    }
    return std::move(g.g);
}

}  // namespace

std::vector<TGrupaKrokow> kroki_metod(const TPrzebieg& p, const TUzyteDane& d,
                                      TOsZginania os)
{
    std::vector<TGrupaKrokow> grupy;
    // Without ρ neither method's group is added, so the list is empty.
    if (osiagniete(p.mns.ro)) {
        grupy.push_back(nominalna_sztywnosc(p, d));
    }
    // The nominal curvature method ran whenever the stiffness method did.
    if (osiagniete(p.mns.ro)) {
        grupy.push_back(nominalna_krzywizna(p, d, os));
    }
    return grupy;
}

}  // namespace kolvan
