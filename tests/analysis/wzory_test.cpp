// Each formula step alone against a value worked by hand (to 30 digits,
// independently of the program's order of operations), within a relative
// 1e-9. Unless a row says otherwise the inputs are those of the worked
// example tests/cli/dane/przyklad_usztywniony.txt: a 0,4 x 0,6 m
// rectangle, fck = 30 MPa, gamma_c = 1,4, fyd = 435 MPa, Es = 200 GPa,
// As = 24 cm² with Is = 0,00015 m⁴, M01 = 10, M02 = 30 kNm, NEd = 3000 kN,
// k1 = k2 = 0,45 typed, L = 14 m, phi_ef = 1,05, braced.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "analysis/wzory_materialow.h"
#include "analysis/wzory_mnk.h"
#include "analysis/wzory_mns.h"
#include "analysis/wzory_smuklosci.h"

namespace kolvan {
namespace {

using namespace wzory;

// One table row: the label that SCOPED_TRACE shows on failure, the formula call held back in a
// std::function so that sprawdz runs it under that label, and the value worked by hand.
struct TPrzypadek {
    const char* opis;
    std::function<Liczba()> krok;
    double oczekiwane;
};

template <std::size_t N>
void sprawdz(const TPrzypadek (&przypadki)[N])
{
    for (const TPrzypadek& c : przypadki) {
        SCOPED_TRACE(c.opis);
        // The step returns a Liczba, and v() reads its plain double before the comparison.
        const double x = c.krok().v();
        EXPECT_NEAR(x, c.oczekiwane, std::fabs(c.oczekiwane) * 1e-9);
    }
}

// Hand-worked values of the example's intermediate steps, fed to the later
// steps so that each step is checked on its own.
constexpr double fcd_ = 21.4285714285714285714;
// The hand value for fcm = 38 is 22 × 3.8^0.3 ≈ 32.837. It is also the input to the Ecd row, where
// it becomes 27.364 after dividing by 1.2.
constexpr double Ecm_ = 32.8365680313307934347;
// 0.0024 × 435 = 1.044, and 0.24 × 21.4286 = 5.14286, so 1.044 / 5.14286 = 0.203 exactly.
constexpr double omega_ = 0.203;
// 3000 / (0.24 × 21.4286 × 1000) = 3000 / 5142.86 = 0.58333, which is 7/12.
constexpr double n_ = 0.583333333333333333333;
// 10.5 / 0.173205 = 60.622.
constexpr double lambda_ = 60.6217782649107052735;
// π² × 53.5413 / 10.5² = 528.43 / 110.25 = 4.793, and the expected 4793 is that result times 1000.
// So with EI in MN·m² this step has to give kN.
constexpr double NB_ = 4793.03063951703440308;

TEST(WzoryMaterialow, WorkedExample)
{
    const TPrzypadek przypadki[] = {
        {"fcd = 30 / 1,4 (3.15)", [] { return fcd(30, 1.4); }, fcd_},
        {"fcm = 30 + 8 (Table 3.1)", [] { return fcm(30); }, 38},
        {"Ecm = 22 (38/10)^0,3 (Table 3.1)", [] { return Ecm(38); }, Ecm_},
        {"eps_yd = 435 / 200 per mille", [] { return eps_yd(435, 200); },
         2.175},
    };
    sprawdz(przypadki);
}

TEST(WzorySmuklosci, WorkedExample)
{
    // Two of these rows trace further than their labels. In M0e(-30, 30), 0.6 × 30 + 0.4 × (-30) =
    // 6, which is below the floor 0.4 × 30 = 12, so 12 is expected. The k rows show the 0.1 floor:
    // 0.00001/10 × 30 × 0.0072 / 5 × 10^6 = 0.0432, which is raised to 0.1.
    const TPrzypadek przypadki[] = {
        // theta = 0,01, M = 10 kNm, Ecm = 30 GPa, Ic = 0,0072 m⁴, L = 5 m:
        // 0,01/10 x 30 x 0,0072 / 5 x 10^6 = 43,2.
        {"k from the rotation (5.8.3.2 (3))",
         [] { return k(0.01, 10, 30, 0.0072, 5); }, 43.2},
        {"k from a negative moment: its absolute value",
         [] { return k(0.01, -10, 30, 0.0072, 5); }, 43.2},
        {"k below 0,1 becomes 0,1",
         [] { return k(0.00001, 10, 30, 0.0072, 5); }, 0.1},
        {"l0 braced, k = 0,45 (5.15): 0,5 x 14 x 1,5",
         [] { return l0_usztywniony(14, 0.45, 0.45); }, 10.5},
        {"l0 unbraced, k = 0,6 (5.16): sqrt(4) governs 1,375²",
         [] { return l0_nieusztywniony(5.25, 0.6, 0.6); }, 10.5},
        {"l0 unbraced, k = 0,1 (5.16): sqrt(1,5) governs 1,0909²",
         [] { return l0_nieusztywniony(5, 0.1, 0.1); }, 5 * std::sqrt(1.5)},
        {"ei = 10,5 / 400 (5.2)", [] { return ei(10.5); }, 0.02625},
        {"phi_ef = 2,1 x 0,5 (5.19)", [] { return fi_ef(2.1, 0.5); }, 1.05},
        {"A = 1 / (1 + 0,2 x 1,05)", [] { return A(1.05); },
         0.826446280991735537190},
        {"omega = 24 cm² x 435 / (0,24 x fcd)",
         [] { return omega(0.0024, 435, 0.24, fcd_); }, omega_},
        {"B = sqrt(1 + 2 x 0,203)", [] { return B(omega_); },
         1.18574870862253103278},
        {"rm = 10 / 30", [] { return rm(10, 30); }, 1.0 / 3},
        {"rm = -10 / 30, signed", [] { return rm(-10, 30); }, -1.0 / 3},
        {"C = 1,7 - 1/3", [] { return C(1.0 / 3); }, 1.36666666666666666667},
        {"C = 1,7 + 1/3 for opposite end moments", [] { return C(-1.0 / 3); },
         2.03333333333333333333},
        {"n = 3000 / (0,24 x fcd x 1000)", [] { return n(3000, 0.24, fcd_); },
         n_},
        {"lambda_lim (5.13N)",
         [] {
             // The A, B and C values are passed as literals, not as the results of A(), B() and
             // C(), so an error in those steps does not spread here. Traced: 20 × 0.82645 ×
             // 1.18575 × 1.36667 = 26.785, and 26.785 / sqrt(0.58333) = 26.785 / 0.76376 = 35.070.
             return lambda_lim(0.826446280991735537190, 1.18574870862253103278,
                               1.36666666666666666667, n_);
         },
         35.0704622921392025795},
        {"i = sqrt(0,0072 / 0,24)", [] { return i(0.0072, 0.24); },
         0.173205080756887729353},
        {"lambda = 10,5 / i (5.14)",
         [] { return lambda(10.5, 0.173205080756887729353); }, lambda_},
        {"M0e = 0,6 x 30 + 0,4 x 10 (5.32)", [] { return M0e(10, 30); }, 22},
        {"M0e: the 0,4 M02 floor", [] { return M0e(-30, 30); }, 12},
        {"M0e of negative moments, absolute", [] { return M0e(-20, -30); }, 26},
        {"M0Ed2 = |30| + 3000 x 0,02625",
         [] { return M0Ed(30, 3000, 0.02625); }, 108.75},
        {"M0Ed1 = |-10| + 3000 x 0,02625",
         [] { return M0Ed(-10, 3000, 0.02625); }, 88.75},
    };
    sprawdz(przypadki);
}

// smukly is strict. When the first argument equals the second it is false. One representable
// double above, reached with nextafter, is already true.
TEST(WzorySmuklosci, EqualSlendernessIsNotSlender)
{
    EXPECT_FALSE(smukly(35.07, 35.07));
    EXPECT_TRUE(smukly(std::nextafter(35.07, 36.0), 35.07));
}

TEST(WzoryMNS, WorkedExample)
{
    // The constants are local, so the rows that use them capture them with [=]. The
    // namespace-scope constexpr values need no capture.
    const double k1 = 1.22474487139158904910;
    const double Kc_ = 0.119487304526008687717;
    const double Ecd_ = 27.3638066927756611955;
    // The concrete term is 27.3638 × 0.119487 × 0.0072 = 0.023541. The steel term is 1 × 200 ×
    // 0.00015 = 0.03. Their sum, 0.053541, times 1000 gives the expected 53.541 MN·m².
    const double EI_ = 53.5413180236917445939;
    // The Kc row passes the literal 0.2 instead of the k2 result, so each step is checked on its
    // own. The factor traces as 4793.03 / 3000 − 1 = 0.59768, then 1.2337 / 0.59768 = 2.0642, plus
    // 1 gives 3.0642.
    const TPrzypadek przypadki[] = {
        {"ro = 24 cm² / 0,24 m²", [] { return ro(0.0024, 0.24); }, 0.01},
        {"k1 = sqrt(30/20) (5.23)", [] { return k1_MNS(30); }, k1},
        {"k2 = n lambda / 170 = 0,208 capped at 0,20 (5.24)",
         [] { return k2_MNS(n_, lambda_); }, 0.20},
        {"k2 = 0,35 x 60 / 170 below the cap", [] { return k2_MNS(0.35, 60); },
         0.123529411764705882353},
        {"Kc = k1 x 0,2 / 2,05 (5.22)", [=] { return Kc(k1, 0.2, 1.05); }, Kc_},
        {"Ecd = Ecm / 1,2 (5.20)", [] { return Ecd(Ecm_); }, Ecd_},
        {"EI (5.21) in MN·m²",
         [=] { return EI(Ecd_, Kc_, 0.0072, 200, 1, 0.00015); }, EI_},
        {"NB = pi² EI / 10,5²", [=] { return NB(EI_, 10.5); }, NB_},
        {"factor 1 + (pi²/8) / (NB/3000 - 1) (5.28), (5.29)",
         [] { return mnoznik(NB_, 3000); }, 3.06415973538825171487},
        {"MEde = 100,75 x the factor: the printed 308,71",
         [] { return MEd_MNS(100.75, 3.06415973538825171487); },
         308.714093340366360273},
    };
    sprawdz(przypadki);
    // The reinforcement ratio check is inclusive at 0.002: exactly 0.002 passes, and 0.0019999
    // just below it fails.
    EXPECT_TRUE(ro_wystarczajace(0.002));
    EXPECT_FALSE(ro_wystarczajace(0.0019999));
}

TEST(WzoryMNK, WorkedExample)
{
    // Kr_ = (1.203 − 0.58333) / (1.203 − 0.4) = 0.61967 / 0.803 = 0.77169. beta_ = 0.35 + 0.15 −
    // 60.622/150 = 0.095855. Kfi_ = 1 + 0.095855 × 1.05 = 1.10065.
    const double Kr_ = 0.771689497716894977169;
    const double beta_ = 0.0958548115672619648436;
    const double Kfi_ = 1.10064755214562506309;
    // 2.175 per mille is 0.002175, and 0.002175 / (0.45 × 0.55) = 0.002175 / 0.2475 = 0.0087879.
    // So krzywizna0 turns per mille into a plain ratio.
    const double r0 = 0.00878787878787878787879;
    // 0.77169 × 1.10065 × 0.0087879 = 0.0074641. Then e2 = 0.0074641 × 110.25 / 10 = 0.082291, and
    // M2 = 3000 × e2 = 246.874.
    const double r = 0.00746405652838758604426;
    const double e2_ = 0.0822912232254731361379;
    const double M2_ = 246.873669676419408414;
    // The bounds are checked both ways. Kr(1.203, 0.2, 0.4) would be 1.003 / 0.803 = 1.249, which
    // is capped at 1. Kfi(-0.2, 1.05) would be 1 − 0.21 = 0.79, which is raised to 1.
    const TPrzypadek przypadki[] = {
        {"i_s = sqrt(0,00015 / 0,0024)", [] { return i_s(0.00015, 0.0024); },
         0.25},
        {"d = 0,6/2 + 0,25 (5.35)", [] { return d(0.6, 0.25); }, 0.55},
        {"n_u = 1 + 0,203", [] { return nu(omega_); }, 1.203},
        {"Kr = (1,203 - n) / (1,203 - 0,4) (5.36)",
         [] { return Kr(1.203, n_, n_bal_przyjete); }, Kr_},
        {"Kr capped at 1 for a small n",
         [] { return Kr(1.203, 0.2, n_bal_przyjete); }, 1},
        {"beta = 0,35 + 30/200 - lambda/150 (5.37)",
         [] { return beta(30, lambda_); }, beta_},
        {"Kfi = 1 + beta x 1,05 (5.37)", [=] { return Kfi(beta_, 1.05); },
         Kfi_},
        {"Kfi never below 1", [] { return Kfi(-0.2, 1.05); }, 1},
        {"1/r0 = 2,175 per mille / (0,45 x 0,55)",
         [] { return krzywizna0(2.175, 0.55); }, r0},
        {"1/r = Kr Kfi 1/r0 (5.34)", [=] { return krzywizna(Kr_, Kfi_, r0); },
         r},
        {"e2 = 1/r x 10,5² / 10", [=] { return e2(r, 10.5); }, e2_},
        {"M2 = 3000 x e2 (5.33)", [=] { return M2(3000, e2_); }, M2_},
        {"MEde = 100,75 + M2 (5.31): the printed 347,62",
         [=] { return MEd_MNK(100.75, M2_); }, 347.623669676419408414},
    };
    sprawdz(przypadki);
}

}  // namespace
}  // namespace kolvan
