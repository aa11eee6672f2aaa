// Bending about one axis alone: the resistance is the section's with the
// moment about the other axis zero. A section that is its own mirror image
// under X -> -X keeps the families of planes parallel to the axis; one
// that is not gets the exact model's planes, turned until the other moment
// vanishes: MRd, the range of N and the N–M diagram.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "analysis/przekroj.h"
#include "nosnosc/dwukierunkowa.h"
#include "nosnosc/geometria.h"
#include "nosnosc/nosnosc.h"
#include "nosnosc/pomoc.h"

namespace kolvan {
namespace {

constexpr double pi = std::numbers::pi;

using test::dane;
using test::dwuteownik;
using test::kolo;
using test::prostokat;
using test::teownik;

void blisko(double v, double oczekiwane, double wzgl, double bezwzgl = 0)
{
    EXPECT_NEAR(v, oczekiwane, std::max(wzgl * std::fabs(oczekiwane), bezwzgl));
}

// MRd at NEd of the families of planes parallel to the axis (the top
// family's moment, minus the bottom family's), whatever the section.
std::array<double, 2> MRd_rodzin(const TDane& d, double e_c, double NEd)
{
    const TModelNosnosci m(d, e_c);
    const TKierunek g = TKierunek::gora, dl = TKierunek::dol;
    return {m.stan(g, m.t_przy(g, NEd, m.maksimum(g))).M,
            -m.stan(dl, m.t_przy(dl, NEd, m.maksimum(dl))).M};
}

TEST(LustroPionowe, SectionIsItsOwnImageUnderXToMinusX)
{
    struct Przypadek {
        const char* opis;
        TDane d;
        bool lustrzany;
    };
    const TPrzekroj p = prostokat(0.4, 0.6);
    const std::vector<TPret> symetryczne = {
        {-0.15, 0.25, 6e-4}, {0.15, 0.25, 6e-4}, {0, -0.25, 9e-4}};
    // Mirrored about Y = 0 only: turned a quarter they are mirrored
    // about the turned section's vertical axis.
    const std::vector<TPret> gora_dol = {
        {0.15, 0.25, 6e-4}, {0.15, -0.25, 6e-4}, {-0.1, 0, 9e-4}};
    const Przypadek przypadki[] = {
        {"rectangle, bars mirrored", dane(p, symetryczne), true},
        {"no bars", dane(p, {}), true},
        {"both bars at X > 0",
         dane(p, {{0.15, 0.25, 12e-4}, {0.15, -0.25, 12e-4}}), false},
        {"a bar of zero area off the axis",
         dane(p, {{0, 0.25, 1e-3}, {0.15, -0.25, 0}}), true},
        {"two bars against one",
         dane(p, {{0.15, 0.25, 1e-3}, {0.15, 0.25, 1e-3}, {-0.15, 0.25, 1e-3}}),
         false},
        {"image of another area",
         dane(p, {{0.15, 0.25, 1e-3}, {-0.15, 0.25, 1.1e-3}}), false},
        {"image at another height",
         dane(p, {{0.15, 0.25, 1e-3}, {-0.15, 0.2, 1e-3}}), false},
        {"circle, bars mirrored",
         dane(kolo(0.3), {{0.2, 0.1, 3e-4}, {-0.2, 0.1, 3e-4}}), true},
        {"turned rectangle, bars mirrored about Y = 0",
         obroc_o_cwierc(dane(p, gora_dol)), true},
        {"turned rectangle, bars mirrored about X = 0 only",
         obroc_o_cwierc(dane(p, symetryczne)), false},
        {"turned I, equal flanges",
         obroc_o_cwierc(
             dane(dwuteownik(0.5, 0.5, 0.2, 0.7, 0.12, 0.12), gora_dol)),
         true},
        {"turned I, unequal flanges",
         obroc_o_cwierc(
             dane(dwuteownik(0.5, 0.4, 0.2, 0.7, 0.12, 0.12), gora_dol)),
         false},
        {"turned T, whatever its bars",
         obroc_o_cwierc(dane(teownik(0.8, 0.25, 0.6, 0.12), gora_dol)), false},
        {"turned circle", obroc_o_cwierc(dane(kolo(0.3), gora_dol)), true},
    };
    for (const Przypadek& c : przypadki) {
        SCOPED_TRACE(c.opis);
        EXPECT_EQ(lustrzany_wzgledem_pionu(c.d.przekroj, c.d.prety),
                  c.lustrzany);
    }
}

// A section that is its own mirror image keeps the planes parallel to the
// axis, bit for bit: MRd, the range and the diagram.
TEST(JednaOs, MirrorImageKeepsTheFamiliesParallelToTheAxis)
{
    const std::vector<TDane> przekroje = {
        dane(prostokat(0.4, 0.6),
             {{-0.15, 0.25, 4e-4}, {0.15, 0.25, 4e-4}, {0, -0.25, 10e-4}}),
        dane(teownik(0.8, 0.25, 0.6, 0.12),
             {{-0.3, 0.25, 8e-4}, {0.3, 0.25, 8e-4}, {0, -0.25, 8e-4}}),
        obroc_o_cwierc(
            dane(prostokat(0.4, 0.6),
                 {{0.15, 0.25, 9e-4}, {0.15, -0.25, 9e-4}, {-0.15, 0, 5e-4}})),
    };
    for (std::size_t i = 0; i < przekroje.size(); ++i) {
        SCOPED_TRACE(i);
        const TDane& d = przekroje[i];
        const double e_c = oblicz_os_obojetna(d.przekroj);
        const TNosnosc n = oblicz_nosnosc(d, e_c, 1500);
        ASSERT_EQ(n.powod, TPowodNosnosci::brak);
        EXPECT_FALSE(n.skosna);
        const TModelNosnosci m(d, e_c);
        EXPECT_EQ(n.NRd_min, m.sily(TKierunek::gora, m.t_poczatku()).N);
        const std::array<double, 2> MRd = MRd_rodzin(d, e_c, 1500);
        EXPECT_EQ(n.MRd_gora, MRd[0]);
        EXPECT_EQ(n.MRd_dol, MRd[1]);
        EXPECT_EQ(krzywa_nosnosci(d, e_c), krzywa_interakcji(m));
    }
}

// Sections that are not their own mirror image: MRd in both senses is the
// point of the exact contour in the direction of the axis and opposite
// (θ0 and θ0 + 180°), to the contour's own accuracy; its plane carries no
// moment about the other axis. The families parallel to the axis, which
// leave that moment out, give more.
TEST(JednaOs, ResistanceIsTheContourInTheAxisDirection)
{
    struct Przypadek {
        std::string opis;
        TDane rysunek;  // the section as drawn
        bool o_y;       // bending about y: the section turned a quarter
        std::vector<double> NEd;
        double przewyzszenie;  // the families' MRd_top at the first NEd, less
                               // than this times the exact one
    };
    const std::vector<Przypadek> przypadki = {
        {"rectangle, both bars at X = +0,15",
         dane(prostokat(0.4, 0.6), {{0.15, 0.25, 12e-4}, {0.15, -0.25, 12e-4}}),
         false,
         {3500, 0, 1000, 4700},
         1.03},
        {"I, C70, the bottom bar off the axis",
         dane(dwuteownik(0.6, 0.35, 0.2, 0.8, 0.15, 0.1),
              {{-0.2, 0.34, 5e-4}, {0.2, 0.34, 5e-4}, {-0.2, -0.35, 5e-4}}, 70),
         false,
         {10000, 3610, 0},
         1.2},
        {"T, bars at different X",
         dane(teownik(0.8, 0.25, 0.6, 0.12),
              {{0.3, 0.25, 8e-4}, {0.08, -0.25, 8e-4}}),
         false,
         {3000, 1000, 0},
         1.3},
        {"T about y, bars mirrored about X = 0",
         dane(teownik(0.8, 0.25, 0.6, 0.12), {{-0.3, 0.25, 8e-4},
                                              {0.3, 0.25, 8e-4},
                                              {-0.08, -0.25, 8e-4},
                                              {0.08, -0.25, 8e-4}}),
         true,
         {3000, 1000, -500},
         1.03},
        {"circle, three bars on one side",
         dane(kolo(0.3),
              {{0.2, 0.1, 6e-4}, {0.22, -0.05, 4e-4}, {0.1, 0.2, 3e-4}}),
         false,
         {1500, 500},
         1.0},
    };
    for (const Przypadek& c : przypadki) {
        SCOPED_TRACE(c.opis);
        const TDane d = c.o_y ? obroc_o_cwierc(c.rysunek) : c.rysunek;
        const double e_c = oblicz_os_obojetna(d.przekroj);
        const TModelDwukierunkowy m(c.rysunek,
                                    oblicz_os_obojetna(c.rysunek.przekroj));
        const double teta = c.o_y ? pi / 2 : 0;
        for (const double NEd : c.NEd) {
            SCOPED_TRACE(NEd);
            const TNosnosc n = oblicz_nosnosc(d, e_c, NEd);
            ASSERT_TRUE(n.ma_MRd);
            EXPECT_TRUE(n.skosna);
            const TPunktKonturu g = m.punkt(NEd, teta);
            const TPunktKonturu dl = m.punkt(NEd, teta + pi);
            ASSERT_TRUE(g.istnieje && dl.istnieje);
            blisko(n.MRd_gora, g.MRd, 1e-9);
            blisko(n.MRd_dol, dl.MRd, 1e-9);
            for (const TStanPlaszczyzny* s :
                 {&n.przy_NEd_gora, &n.przy_NEd_dol}) {
                // The plane again from its direction and t.
                const TSilyDwukierunkowe f = m.sily(s->kat_n * pi / 180, s->t);
                const double M = c.o_y ? f.My : f.Mx;
                const double M_inny = c.o_y ? f.Mx : f.My;
                blisko(f.N, NEd, 1e-9, 1e-9 * g.MRd);
                blisko(M, s->M, 1e-9);
                EXPECT_NEAR(M_inny, 0, 1e-9 * g.MRd);
                EXPECT_NEAR(s->M_inny, 0, 1e-9 * g.MRd);
                blisko(s->Fc + s->Fs, s->N, 1e-12, 1e-9);
                blisko(s->Mc + s->Ms, s->M, 1e-12, 1e-9);
            }
            if (NEd == c.NEd.front()) {
                const std::array<double, 2> rodziny = MRd_rodzin(d, e_c, NEd);
                EXPECT_GT(rodziny[0], c.przewyzszenie * n.MRd_gora);
            }
        }
    }
}

// The range of N with the other moment zero is narrower than the uniform
// strains' (which carry My): beyond its ends the contour does not reach
// the line My = 0, just inside it does, in both senses.
TEST(JednaOs, RangeEndsWhereTheContourTouchesTheLine)
{
    const TDane d =
        dane(prostokat(0.4, 0.6), {{0.15, 0.25, 12e-4}, {0.15, -0.25, 12e-4}});
    const TModelDwukierunkowy m(d, 0);
    const TNosnosc z = oblicz_nosnosc(d, 0, 0);
    ASSERT_TRUE(z.ma_zakres);
    EXPECT_GT(z.NRd_min, m.NRd_min() + 900);
    EXPECT_LT(z.NRd_max, m.NRd_max() - 900);
    const double zakres = z.NRd_max - z.NRd_min;
    for (const double koniec : {z.NRd_min, z.NRd_max}) {
        SCOPED_TRACE(koniec);
        const double do_srodka = koniec == z.NRd_min ? 1 : -1;
        const double poza = koniec - do_srodka * 1e-3 * zakres;
        EXPECT_EQ(oblicz_nosnosc(d, 0, poza).powod,
                  TPowodNosnosci::NEd_poza_zakresem);
        EXPECT_FALSE(m.punkt(poza, 0).istnieje);
        EXPECT_FALSE(m.punkt(poza, pi).istnieje);
        const double w = koniec + do_srodka * 1e-3 * zakres;
        const TNosnosc n = oblicz_nosnosc(d, 0, w);
        ASSERT_TRUE(n.ma_MRd);
        blisko(n.MRd_gora, m.punkt(w, 0).MRd, 1e-9);
        blisko(n.MRd_dol, m.punkt(w, pi).MRd, 1e-9);
        // At the end itself the two planes meet.
        const TNosnosc k = oblicz_nosnosc(d, 0, koniec);
        ASSERT_TRUE(k.ma_MRd);
        EXPECT_NEAR(k.MRd_gora + k.MRd_dol, 0,
                    1e-6 * std::fabs(k.MRd_gora) + 1e-3);
    }
}

// The diagram of a section that is not its own mirror image: closed, from
// NRd,min up and back, every plane on it with the other moment zero and
// its N and M as drawn; at NEd its two points are MRd in both senses.
TEST(JednaOs, DiagramPlanesCarryNoMomentAboutTheOtherAxis)
{
    const TDane rysunek = dane(teownik(0.8, 0.25, 0.6, 0.12),
                               {{0.3, 0.25, 8e-4}, {0.08, -0.25, 8e-4}});
    for (const bool o_y : {false, true}) {
        SCOPED_TRACE(o_y ? "about y" : "about x");
        const TDane d = o_y ? obroc_o_cwierc(rysunek) : rysunek;
        const double e_c = oblicz_os_obojetna(d.przekroj);
        const TNosnosc z = oblicz_nosnosc(d, e_c, 0);
        ASSERT_TRUE(z.ma_zakres && z.skosna);
        const std::vector<std::array<double, 2>> k = krzywa_nosnosci(d, e_c);
        ASSERT_GE(k.size(), 200u);
        EXPECT_EQ(k.front(), k.back());
        EXPECT_EQ(k.front()[0], z.NRd_min);
        const auto najwyzszy = std::max_element(
            k.begin(), k.end(),
            [](const auto& a, const auto& b) { return a[0] < b[0]; });
        EXPECT_EQ((*najwyzszy)[0], z.NRd_max);
        for (std::size_t i = 1; i < k.size(); ++i) {
            EXPECT_NE(k[i], k[i - 1]) << i;
        }

        const TModelDwukierunkowy m(rysunek,
                                    oblicz_os_obojetna(rysunek.przekroj));
        const TOsMomentu os = o_y ? os_momentu_y : os_momentu_x;
        const std::vector<TPunktOsi> plaszczyzny =
            m.krzywa_osi(os, m.zakres_osi(os));
        ASSERT_EQ(plaszczyzny.size(), k.size());
        for (std::size_t i = 0; i < k.size(); i += 17) {
            SCOPED_TRACE(i);
            const TPunktOsi& p = plaszczyzny[i];
            EXPECT_EQ(p.N, k[i][0]);
            EXPECT_EQ(p.M, k[i][1]);
            const TSilyDwukierunkowe f = m.sily(p.alfa, p.t);
            blisko(f.N, p.N, 1e-9, 1e-6);
            blisko(o_y ? f.My : f.Mx, p.M, 1e-9, 1e-6);
            EXPECT_NEAR(o_y ? f.Mx : f.My, 0, 1e-6);
        }
        // The diagram's points at one of its levels are MRd there.
        const std::array<double, 2>& srodek = k[50];
        const TNosnosc n = oblicz_nosnosc(d, e_c, srodek[0]);
        ASSERT_TRUE(n.ma_MRd);
        blisko(n.MRd_gora, srodek[1], 1e-9);
    }
}

}  // namespace
}  // namespace kolvan
