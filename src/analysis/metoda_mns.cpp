#include <numbers>

#include "analysis/liczba.h"
#include "analysis/metody.h"

namespace kolvan {

namespace {

constexpr double pi2 = std::numbers::pi * std::numbers::pi;

// Reinforcement ratio As / Ac.
Liczba ro(Liczba As, Liczba Ac)
{
    return As / Ac;
}

// EN 1992-1-1 5.8.7.2 (2), expression (5.23): k1 = sqrt(fck / 20).
Liczba k1_MNS(Liczba fck)
{
    return sqrt(fck / 20);
}

// EN 1992-1-1 5.8.7.2 (2), expression (5.24): k2 = n lambda / 170 <= 0.20.
Liczba k2_MNS(Liczba n, Liczba lambda)
{
    const Liczba t = n * lambda / 170;
    return t >= 0.20 ? Liczba(0.20) : t;
}

// EN 1992-1-1 5.8.7.2 (2), expression (5.22): Kc = k1 k2 / (1 + phi_ef).
Liczba Kc(Liczba k1, Liczba k2, Liczba fi_ef)
{
    return k1 * k2 / (1 + fi_ef);
}

// EN 1992-1-1 5.8.6 (3), expression (5.20): Ecd = Ecm / gamma_cE, 1.2.
Liczba Ecd(Liczba Ecm)
{
    return Ecm / 1.2;
}

// EN 1992-1-1 5.8.7.2 (1), expression (5.21): EI = Kc Ecd Ic + Ks Es Is,
// in MN·m²; 1000 turns each modulus from GPa into MPa.
Liczba EI(Liczba Ecd, Liczba Kc, Liczba Ic, Liczba Es, Liczba Ks, Liczba Is)
{
    return Ecd * 1000 * Kc * Ic + Es * 1000 * Ks * Is;
}

// Buckling load based on nominal stiffness, pi² EI / l0², in kN.
Liczba NB(Liczba EI, Liczba l0)
{
    return EI * 1000 * pi2 / (l0 * l0);
}

// EN 1992-1-1 5.8.7.3 (1), expression (5.28): 1 + beta / (NB / NEd - 1),
// with beta = pi² / c0 and c0 = 8.
Liczba mnoznik(Liczba NB, Liczba NEd)
{
    const Liczba beta = pi2 / 8;
    return 1 + beta / (NB / NEd - 1);
}

}  // namespace

TMomenty metoda_MNS(const TDane& d, const TWlasnosci& w, TPosrednieMNS& p)
{
    p.ro = ro(w.As, w.Ac).v();
    p.k1_MNS = k1_MNS(d.fck).v();
    p.k2_MNS = k2_MNS(w.n, w.lambda).v();
    if (p.ro < 0.002) {
        throw BladAnalizy("ro < 0,002");
    }
    // EN 1992-1-1 5.8.7.2 (2), expression (5.22): Ks = 1.
    p.Ks = 1;
    p.Kc = Kc(p.k1_MNS, p.k2_MNS, w.fi_ef).v();
    p.Ecd = Ecd(w.Ecm).v();
    p.EI = EI(p.Ecd, p.Kc, w.Ic, d.Es, p.Ks, w.Is).v();
    p.NB = NB(p.EI, w.l0).v();
    // Computed before the test below: NB = NEd stops here with a division
    // by zero.
    p.mnoznik = mnoznik(p.NB, d.NEd).v();
    if (p.NB < d.NEd) {
        throw BladAnalizy("NB < NEd");
    }

    // Braced: only the moment inside the column is magnified. Unbraced:
    // both end moments are, and the equivalent moment is not used.
    const TMomenty M0Ed = momenty_pierwszego_rzedu(d, w);
    const Liczba m = p.mnoznik;
    if (d.usztywniony) {
        return {M0Ed.MEd1, M0Ed.MEd2, (M0Ed.MEde * m).v()};
    }
    return {(M0Ed.MEd1 * m).v(), (M0Ed.MEd2 * m).v(), 0.0};
}

}  // namespace kolvan
