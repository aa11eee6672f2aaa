#include "metoda_ogolna/wykresy.h"

#include <gtest/gtest.h>

#include <vector>

#include "analysis/przyklady.h"
#include "metoda_ogolna/porownanie.h"

namespace kolvan {
namespace {

// The curve the report draws is the curve the column stands on: the
// mid-length point at the design load lies on it, below its peak, and it
// runs to the section's end.
TEST(KrzywaPrzyNEd, WorkedExampleCarriesTheMidLengthPointOfTheDesignLoad)
{
    const test::Przebieg p = test::uruchom(test::przyklad_roboczy(true), true);
    const TMetodaOgolna mo = metoda_ogolna(p.s.dane, p.s.wlasnosci);
    ASSERT_EQ(mo.powod, TPowodMO::brak);
    const std::vector<TPunktMK> k =
        krzywa_mk_przy_NEd(p.s.dane, p.s.wlasnosci, mo);
    ASSERT_GE(k.size(), 10u);
    EXPECT_EQ(k.front().kappa, 0);
    EXPECT_NEAR(k.front().M, 0, 1e-9);  // doubly symmetric
    const TRownowagaSlupa& r = mo.gora.przy_1;
    std::size_t j = 0;
    while (j + 1 < k.size() && k[j + 1].kappa < r.kappa) {
        ++j;
    }
    ASSERT_LT(j + 1, k.size());
    // Cubic Hermite of the traced points at κm, as the solver reads it.
    const double h = k[j + 1].kappa - k[j].kappa;
    const double t = (r.kappa - k[j].kappa) / h;
    const double M = (2 * t * t * t - 3 * t * t + 1) * k[j].M +
                     (t * t * t - 2 * t * t + t) * h * k[j].dM +
                     (-2 * t * t * t + 3 * t * t) * k[j + 1].M +
                     (t * t * t - t * t) * h * k[j + 1].dM_lewa;
    EXPECT_NEAR(M, mo.MEd, 1e-6 * mo.MEd);
    double Mmax = 0;
    for (const TPunktMK& q : k) {
        Mmax = std::max(Mmax, q.M);
    }
    EXPECT_GT(Mmax, mo.MEd);
}

// The load path starts unloaded and ends at γu; at each load factor the
// mid-length moment exceeds the end moment by N v.
TEST(SciezkaMetodyOgolnej, RunsFromZeroToTheUltimateLoadFactor)
{
    const test::Przebieg p = test::uruchom(test::przyklad_roboczy(true), true);
    const TMetodaOgolna mo = metoda_ogolna(p.s.dane, p.s.wlasnosci);
    const std::vector<TRownowagaSlupa> s =
        sciezka_metody_ogolnej(p.s.dane, p.s.wlasnosci, mo, 11);
    ASSERT_EQ(s.size(), 11u);
    EXPECT_EQ(s.front().gamma, 0);
    EXPECT_NEAR(s.front().M_srodek, 0, 1e-9);
    EXPECT_NEAR(s.back().gamma, mo.gamma_u, 1e-12);
    for (std::size_t i = 1; i < s.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(s[i].istnieje);
        EXPECT_GT(s[i].N, s[i - 1].N);
        EXPECT_NEAR(s[i].M_srodek, s[i].M_konce + s[i].N * s[i].v,
                    1e-9 * s[i].M_srodek);
    }
}

TEST(PorownanieMetod, TheLargestDesignMomentGovernsUnlessTheColumnFails)
{
    struct {
        const char* nazwa;
        double MNS, MNK;  // < 0: the outcome is absent
        TPowodMO powod;
        double MEd_MO;
        TDecydujaca decyduje;
        double MEd;
    } const przypadki[] = {
        {"curvature largest", 308.7, 347.6, TPowodMO::brak, 250,
         TDecydujaca::MNK, 347.6},
        {"stiffness largest", 400, 347.6, TPowodMO::brak, 250, TDecydujaca::MNS,
         400},
        {"general largest", 300, 310, TPowodMO::brak, 320, TDecydujaca::ogolna,
         320},
        {"equal: the earlier named", 300, 300, TPowodMO::brak, 300,
         TDecydujaca::MNS, 300},
        {"general fails: it governs", 300, 310, TPowodMO::brak_rownowagi, 0,
         TDecydujaca::ogolna, 0},
        {"general cannot run", 300, 310, TPowodMO::fck_poza_zakresem, 0,
         TDecydujaca::MNK, 310},
        {"nothing", -1, -1, TPowodMO::dane_poza_modelem, 0, TDecydujaca::brak,
         0},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.nazwa);
        TSprawdzenieNosnosci s;
        s.MNS.obecne = c.MNS >= 0;
        s.MNS.MEd = c.MNS;
        s.MNK.obecne = c.MNK >= 0;
        s.MNK.MEd = c.MNK;
        TMetodaOgolna mo;
        mo.powod = c.powod;
        mo.MEd = c.MEd_MO;
        const TPorownanieMetod r = porownaj_metody(s, mo);
        EXPECT_EQ(r.decyduje, c.decyduje);
        EXPECT_EQ(r.MEd, c.MEd);
        EXPECT_EQ(r.brak_rownowagi, c.powod == TPowodMO::brak_rownowagi);
    }
}

}  // namespace
}  // namespace kolvan
