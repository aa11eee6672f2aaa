#include "metoda_ogolna/metoda_ogolna.h"

#include <gtest/gtest.h>

#include <string>

#include "analysis/przyklady.h"

namespace kolvan {
namespace {

// The worked example (braced, slender) through wczytaj_dane and analiza.
test::Przebieg przyklad(bool usztywniony = true)
{
    test::Przebieg p =
        test::uruchom(test::przyklad_roboczy(usztywniony), usztywniony);
    EXPECT_EQ(p.wyniki.rodzaj, TRodzajWyniku::smukly);
    return p;
}

TEST(MetodaOgolna, PrzykladRoboczy)
{
    const test::Przebieg p = przyklad();
    const TMetodaOgolna mo = metoda_ogolna(p.s.dane, p.s.wlasnosci);
    ASSERT_EQ(mo.powod, TPowodMO::brak);
    // M0 = M0e_obl + NEd ei = 22 + 3000 · 10.5/400
    EXPECT_NEAR(mo.M0, 22 + 3000 * 10.5 / 400, 1e-9);
    EXPECT_GE(mo.gamma_u, 1);
    EXPECT_GT(mo.M2, 0);
    EXPECT_NEAR(mo.MEd, mo.M0 + mo.M2, 1e-9);
    EXPECT_NEAR(mo.M2, 3000 * mo.v, 1e-9);
    // doubly symmetric: both senses alike, the top named
    EXPECT_NEAR(mo.gora.gamma_u, mo.dol.gamma_u, 1e-7);
    EXPECT_EQ(mo.zwrot, 1);
    // the default tracer against a fine one: within 1e-4
    TUstawieniaSlupa fine;
    fine.krzywa.kroki = 200;
    fine.krzywa.rosnacy_krok = false;
    const TMetodaOgolna f = metoda_ogolna(p.s.dane, p.s.wlasnosci, fine);
    EXPECT_NEAR(mo.MEd, f.MEd, 1e-4 * f.MEd);
    EXPECT_NEAR(mo.M2, f.M2, 1e-4 * f.M2);
    EXPECT_NEAR(mo.gamma_u, f.gamma_u, 1e-4 * f.gamma_u);
}

// A stocky column hardly deflects: with M0 kept, M2 = NEd v falls with
// l0² (v -> κ(M0) l0² / 8) towards 0.
TEST(MetodaOgolna, KrepySlupBezMomentuDrugiegoRzedu)
{
    test::Przebieg p = przyklad();
    double M2_pop = 0;
    for (double l0 : {1.0, 0.5, 0.25, 0.125}) {
        SCOPED_TRACE(l0);
        p.s.wlasnosci.l0 = l0;
        const TMetodaOgolna mo = metoda_ogolna(p.s.dane, p.s.wlasnosci);
        ASSERT_EQ(mo.powod, TPowodMO::brak);
        EXPECT_LT(mo.M2, 0.01 * mo.M0 * l0 * l0);
        if (M2_pop > 0) {
            EXPECT_NEAR(M2_pop / mo.M2, 4, 0.05);  // 4 (1 + O(NEd l0² / EI))
        }
        M2_pop = mo.M2;
    }
}

TEST(MetodaOgolna, SlupPonadNosnosc)
{
    TTekstyDanych t = test::przyklad_roboczy(true);
    t.NEd = "4500";
    const test::Przebieg p = test::uruchom(t);
    ASSERT_EQ(p.wyniki.rodzaj, TRodzajWyniku::smukly);
    const TMetodaOgolna mo = metoda_ogolna(p.s.dane, p.s.wlasnosci);
    EXPECT_TRUE(mo.uruchomiona);
    EXPECT_EQ(mo.powod, TPowodMO::brak_rownowagi);
    EXPECT_GT(mo.gamma_u, 0.3);
    EXPECT_LT(mo.gamma_u, 1);
    EXPECT_EQ(komunikat_metody_ogolnej(mo.powod, jezyk_polski),
              "metoda ogólna: słup nie przenosi obciążenia obliczeniowego "
              "(γu < 1)");
}

// T-section, flange at the top, more steel at the top (20 cm² against
// 6 cm²): the section's stiff centre lies above the concrete centroid, so
// the axial force there bends the column towards the bottom, and a moment
// compressing the narrow web at the bottom is the weaker sense.
TEST(MetodaOgolna, TeownikRzadziDolnyZwrot)
{
    TTekstyDanych t = test::przyklad_roboczy(true);
    t.bd1 = "0,8";
    t.bs = "0,25";
    t.t1 = "0,12";
    t.NEd = "1000";
    t.L = "20";
    t.prety[0].pole = "20";
    t.prety[1].pole = "6";
    const test::Przebieg p = test::uruchom(t, true, ksztalt_teownik);
    ASSERT_EQ(p.wyniki.rodzaj, TRodzajWyniku::smukly);
    const TMetodaOgolna mo = metoda_ogolna(p.s.dane, p.s.wlasnosci);
    ASSERT_TRUE(mo.uruchomiona);
    EXPECT_LT(mo.dol.gamma_u, mo.gora.gamma_u);
    EXPECT_EQ(mo.zwrot, -1);
    EXPECT_EQ(mo.gamma_u, mo.dol.gamma_u);
    if (mo.powod == TPowodMO::brak) {
        EXPECT_EQ(mo.MEd, mo.dol.przy_1.M_srodek);
    }
}

TEST(MetodaOgolna, OdmowyZPowodem)
{
    struct Przypadek {
        std::string opis;
        void (*zmien)(TDane&, TWlasnosci&);
        TPowodMO powod;
    };
    const Przypadek przypadki[] = {
        {"fck 95", [](TDane& d, TWlasnosci&) { d.fck = 95; },
         TPowodMO::fck_poza_zakresem},
        {"fck 0", [](TDane& d, TWlasnosci&) { d.fck = 0; },
         TPowodMO::fck_poza_zakresem},
        {"k < 1", [](TDane&, TWlasnosci& w) { w.fcd = 75; },
         TPowodMO::prawo_niewazne},
        {"ujemne pole", [](TDane& d, TWlasnosci&) { d.prety[0].pole = -1e-4; },
         TPowodMO::dane_poza_modelem},
        {"fyd 0", [](TDane& d, TWlasnosci&) { d.fyd = 0; },
         TPowodMO::dane_poza_modelem},
        {"teownik t1 = h",
         [](TDane& d, TWlasnosci&) {
             d.przekroj.ksztalt = ksztalt_teownik;
             d.przekroj.t1 = d.przekroj.h;
         },
         TPowodMO::dane_poza_modelem},
    };
    for (const Przypadek& c : przypadki) {
        SCOPED_TRACE(c.opis);
        test::Przebieg p = przyklad();
        c.zmien(p.s.dane, p.s.wlasnosci);
        const TMetodaOgolna mo = metoda_ogolna(p.s.dane, p.s.wlasnosci);
        EXPECT_EQ(mo.powod, c.powod);
        EXPECT_FALSE(mo.uruchomiona);
        EXPECT_NE(komunikat_metody_ogolnej(mo.powod, jezyk_polski),
                  komunikat_metody_ogolnej(mo.powod, jezyk_angielski));
    }
}

}  // namespace
}  // namespace kolvan
