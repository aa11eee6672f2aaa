// The worked steps of the two methods for a slender column: nominal
// stiffness (EN 1992-1-1 5.8.7) and nominal curvature (5.8.8).

#include <cmath>
#include <numbers>

#include "analysis/metody.h"
#include "raport/kroki.h"
#include "raport/teksty_raportu.h"
#include "raport/wyrazenia.h"

namespace kolvan {

namespace rt = raport_tekst;

namespace {

// The first-order moments with the imperfection as both methods form them
// (the run reached them: its moments were reported).
TMomenty momenty_pierwszego_rzedu(const TPrzebieg& p, const TUzyteDane& d)
{
    TDane dane;
    dane.M01 = d.M01;
    dane.M02 = d.M02;
    dane.NEd = d.NEd;
    return kolvan::momenty_pierwszego_rzedu(dane, p.wlasnosci);
}

void dodaj(TGrupaKrokow& g, std::string symbol, std::string klauzula,
           std::string wyrazenie, std::string wartosc)
{
    g.kroki.push_back({std::move(symbol), std::move(klauzula),
                       std::move(wyrazenie), std::move(wartosc)});
}

// M0Ed1, M0Ed2 and, for a braced column, M0Ede.
void dodaj_pierwszy_rzad(TGrupaKrokow& g, const TPrzebieg& p,
                         const TUzyteDane& d, const TMomenty& m)
{
    const std::string NEd_ei = wp(d.NEd) + "·" + obl(p.wlasnosci.ei);
    dodaj(g, "M_0Ed1", "§5.2(7)",
          "|M_01| + N_Ed·e_i = |" + liczba_wpisana(d.M01) + "| + " + NEd_ei,
          moment(m.MEd1));
    dodaj(g, "M_0Ed2", "§5.2(7)",
          "|M_02| + N_Ed·e_i = |" + liczba_wpisana(d.M02) + "| + " + NEd_ei,
          moment(m.MEd2));
    if (p.wejscie.usztywniony) {
        dodaj(g, "M_0Ede", "§5.2(7)",
              "|M_0e| + N_Ed·e_i = |" + dwa_miejsca(p.wlasnosci.M0e_obl) +
                  "| + " + NEd_ei,
              moment(m.MEde));
    }
}

std::string spelniony(bool tak, TJezyk j)
{
    return std::string(tak ? rt::spelniony(j) : rt::niespelniony(j));
}

TGrupaKrokow nominalna_sztywnosc(const TPrzebieg& p, const TUzyteDane& d)
{
    const TWlasnosci& w = p.wlasnosci;
    const TPosrednieMNS& s = p.mns;
    const TJezyk j = p.jezyk;
    TGrupaKrokow g;
    g.tytul = std::string(tekst(para_metoda_mns, j)) + " (§5.8.7)";
    dodaj(g, "ρ", "§5.8.7.2(2)", "A_s/A_c = " + obl(w.As) + "/" + obl(w.Ac),
          liczba(s.ro));
    if (osiagniete(s.k1_MNS)) {
        dodaj(g, "k_1", "§5.8.7.2(2), (5.23)",
              "√(f_ck/20) = √(" + wp(d.fck) + "/20)", liczba(s.k1_MNS));
    }
    if (osiagniete(s.k2_MNS)) {
        dodaj(g, "k_2", "§5.8.7.2(2), (5.24)",
              "min{n·λ/170; 0,20} = min{" + obl(w.n) + "·" + obl(w.lambda) +
                  "/170; 0,20}",
              liczba(s.k2_MNS));
        dodaj(g, "ρ ≥ 0,002", "§5.8.7.2(2)",
              liczba(s.ro) + (s.ro >= 0.002 ? " ≥ " : " < ") + "0,002",
              spelniony(s.ro >= 0.002, j));
    }
    if (osiagniete(s.Ks)) {
        dodaj(g, "K_s", "§5.8.7.2(2), (5.22)", "1", liczba_wpisana(s.Ks));
    }
    if (osiagniete(s.Kc)) {
        dodaj(g, "K_c", "§5.8.7.2(2), (5.22)",
              "k_1·k_2/(1 + φ_ef) = " + obl(s.k1_MNS) + "·" + obl(s.k2_MNS) +
                  "/(1 + " + obl(w.fi_ef) + ")",
              liczba(s.Kc));
    }
    if (osiagniete(s.Ecd)) {
        dodaj(g, "E_cd", "§5.8.6(3), (5.20)",
              "E_cm/γ_cE = " + obl(w.Ecm) + "/1,2",
              z_jednostka(liczba(s.Ecd), "GPa"));
    }
    if (osiagniete(s.EI)) {
        dodaj(g, "EI", "§5.8.7.2(1), (5.21)",
              "K_c·E_cd·I_c + K_s·E_s·I_s = (" + obl(s.Kc) + "·" + obl(s.Ecd) +
                  "·" + obl(w.Ic) + " + " + liczba_wpisana(s.Ks) + "·" +
                  wp(d.Es) + "·" + obl(w.Is) + ")·10³",
              z_jednostka(liczba(s.EI), "MN·m²"));
    }
    if (osiagniete(s.NB)) {
        dodaj(g, "N_B", "§5.8.7.3(1)",
              "π²·EI/l_0² = π²·" + obl(s.EI) + "·10³/" + obl(w.l0) + "²",
              z_jednostka(liczba(s.NB), "kN"));
    }
    if (osiagniete(s.mnoznik)) {
        dodaj(g, std::string(rt::mnoznik(j)), "§5.8.7.3(1), (5.28), (5.29)",
              "1 + β/(N_B/N_Ed − 1) = 1 + " +
                  obl(std::numbers::pi * std::numbers::pi / 8) + "/(" +
                  obl(s.NB) + "/" + wp(d.NEd) + " − 1), β = π²/c_0 = π²/8",
              liczba(s.mnoznik));
        dodaj(g, "N_B > N_Ed", "§5.8.7.3(1)",
              liczba(s.NB) + (s.NB > d.NEd ? " > " : " < ") +
                  liczba_wpisana(d.NEd),
              spelniony(s.NB > d.NEd, j));
    }
    if (p.rodzaj != TRodzajPrzebiegu::smukly) {
        return g;
    }
    const TMomenty m = momenty_pierwszego_rzedu(p, d);
    dodaj_pierwszy_rzad(g, p, d, m);
    const TWyniki& wy = p.wyniki;
    const std::string czynnik = "·[1 + β/(N_B/N_Ed − 1)] = ";
    if (p.wejscie.usztywniony) {
        dodaj(g, "M_Ed1", "§5.8.7.3(1)", "M_0Ed1", moment(wy.MEd1_MNS));
        dodaj(g, "M_Ed2", "§5.8.7.3(1)", "M_0Ed2", moment(wy.MEd2_MNS));
        dodaj(g, "M_Ede", "§5.8.7.3(1), (5.28)",
              "M_0Ede" + czynnik + w_nawiasie(dwa_miejsca(m.MEde)) + "·" +
                  obl(s.mnoznik),
              moment(wy.MEde_MNS));
    } else {
        dodaj(g, "M_Ed1", "§5.8.7.3(1), (5.28)",
              "M_0Ed1" + czynnik + w_nawiasie(dwa_miejsca(m.MEd1)) + "·" +
                  obl(s.mnoznik),
              moment(wy.MEd1_MNS));
        dodaj(g, "M_Ed2", "§5.8.7.3(1), (5.28)",
              "M_0Ed2" + czynnik + w_nawiasie(dwa_miejsca(m.MEd2)) + "·" +
                  obl(s.mnoznik),
              moment(wy.MEd2_MNS));
    }
    return g;
}

TGrupaKrokow nominalna_krzywizna(const TPrzebieg& p, const TUzyteDane& d)
{
    const TWlasnosci& w = p.wlasnosci;
    const TPosrednieMNK& k = p.mnk;
    TGrupaKrokow g;
    g.tytul = std::string(tekst(para_metoda_mnk, p.jezyk)) + " (§5.8.8)";
    dodaj(g, "i_s", "§5.8.8.3(2)",
          "√(I_s/A_s) = √(" + obl(w.Is) + "/" + obl(w.As) + ")",
          z_jednostka(liczba(k.i_s), "m"));
    if (osiagniete(k.d)) {
        dodaj(g, "d", "§5.8.8.3(2), (5.35)",
              "h/2 + i_s = " + wp(d.h) + "/2 + " + obl(k.i_s),
              z_jednostka(liczba(k.d), "m"));
    }
    if (osiagniete(k.omega)) {
        dodaj(g, "ω", "§5.8.8.3(3)",
              "A_s·f_yd/(A_c·f_cd) = " + obl(w.As) + "·" + wp(d.fyd) + "/(" +
                  obl(w.Ac) + "·" + obl(w.fcd) + ")",
              liczba(k.omega));
    }
    if (osiagniete(k.nu)) {
        dodaj(g, "n_u", "§5.8.8.3(3)", "1 + ω = 1 + " + obl(k.omega),
              liczba(k.nu));
    }
    if (osiagniete(k.n_bal)) {
        dodaj(g, "n_bal", "§5.8.8.3(3)", liczba_wpisana(k.n_bal),
              liczba_wpisana(k.n_bal));
    }
    if (osiagniete(k.Kr)) {
        dodaj(g, "K_r", "§5.8.8.3(3), (5.36)",
              "min{(n_u − n)/(n_u − n_bal); 1} = min{(" + obl(k.nu) + " − " +
                  obl(w.n) + ")/(" + obl(k.nu) + " − " +
                  liczba_wpisana(k.n_bal) + "); 1}",
              liczba(k.Kr));
    }
    if (osiagniete(k.beta)) {
        dodaj(g, "β", "§5.8.8.3(4), (5.37)",
              "0,35 + f_ck/200 − λ/150 = 0,35 + " + wp(d.fck) + "/200 − " +
                  obl(w.lambda) + "/150",
              liczba(k.beta));
    }
    if (osiagniete(k.Kfi)) {
        dodaj(g, "K_φ", "§5.8.8.3(4), (5.37)",
              "max{1 + β·φ_ef; 1} = max{1 + " + obl(k.beta) + "·" +
                  obl(w.fi_ef) + "; 1}",
              liczba(k.Kfi));
    }
    if (osiagniete(k.krzywizna0)) {
        dodaj(
            g, "1/r_0", "§5.8.8.3(1)",
            "ε_yd/(0,45·d) = " + liczba(w.eps_yd) + "‰/(0,45·" + obl(k.d) + ")",
            z_jednostka(liczba(k.krzywizna0), "1/m"));
    }
    if (osiagniete(k.krzywizna)) {
        dodaj(g, "1/r", "§5.8.8.3(1), (5.34)",
              "K_r·K_φ·1/r_0 = " + obl(k.Kr) + "·" + obl(k.Kfi) + "·" +
                  obl(k.krzywizna0),
              z_jednostka(liczba(k.krzywizna), "1/m"));
    }
    if (osiagniete(k.e2)) {
        dodaj(g, "e_2", "§5.8.8.2(3), (5.33)",
              "(1/r)·l_0²/c = " + obl(k.krzywizna) + "·" + obl(w.l0) +
                  "²/10, c = 10",
              z_jednostka(liczba(k.e2), "m"));
    }
    if (p.rodzaj != TRodzajPrzebiegu::smukly) {
        return g;
    }
    const double M2 = d.NEd * k.e2;
    dodaj(g, "M_2", "§5.8.8.2(3), (5.33)",
          "N_Ed·e_2 = " + wp(d.NEd) + "·" + obl(k.e2), moment(M2));
    const TMomenty m = momenty_pierwszego_rzedu(p, d);
    dodaj_pierwszy_rzad(g, p, d, m);
    const TWyniki& wy = p.wyniki;
    const std::string M2_tekst = w_nawiasie(dwa_miejsca(M2));
    if (p.wejscie.usztywniony) {
        dodaj(g, "M_Ed1", "§5.8.8.2(1)", "M_0Ed1", moment(wy.MEd1_MNK));
        dodaj(g, "M_Ed2", "§5.8.8.2(1)", "M_0Ed2", moment(wy.MEd2_MNK));
        dodaj(g, "M_Ede", "§5.8.8.2(1), (5.31)",
              "M_0Ede + M_2 = " + w_nawiasie(dwa_miejsca(m.MEde)) + " + " +
                  M2_tekst,
              moment(wy.MEde_MNK));
    } else {
        dodaj(g, "M_Ed1", "§5.8.8.2(1), (5.31)",
              "M_0Ed1 + M_2 = " + w_nawiasie(dwa_miejsca(m.MEd1)) + " + " +
                  M2_tekst,
              moment(wy.MEd1_MNK));
        dodaj(g, "M_Ed2", "§5.8.8.2(1), (5.31)",
              "M_0Ed2 + M_2 = " + w_nawiasie(dwa_miejsca(m.MEd2)) + " + " +
                  M2_tekst,
              moment(wy.MEd2_MNK));
    }
    return g;
}

}  // namespace

std::vector<TGrupaKrokow> kroki_metod(const TPrzebieg& p, const TUzyteDane& d)
{
    std::vector<TGrupaKrokow> grupy;
    if (osiagniete(p.mns.ro)) {
        grupy.push_back(nominalna_sztywnosc(p, d));
    }
    if (osiagniete(p.mnk.i_s)) {
        grupy.push_back(nominalna_krzywizna(p, d));
    }
    return grupy;
}

}  // namespace kolvan
