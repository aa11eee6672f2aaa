#pragma once

#include <cstddef>
#include <iterator>

#include "analysis/unt_struktury.h"

namespace kolvan {

// One real field of a record with the name the records give it; the JSON
// output uses these names as its keys.
template <typename T>
struct TPoleRekordu {
    const char* nazwa;
    double T::*pole;
};

inline constexpr TPoleRekordu<TWlasnosci> pola_wlasnosci[] = {
    {"fcd", &TWlasnosci::fcd},
    {"fcm", &TWlasnosci::fcm},
    {"Ecm", &TWlasnosci::Ecm},
    {"eps_yd", &TWlasnosci::eps_yd},
    {"e_c", &TWlasnosci::e_c},
    {"Ac", &TWlasnosci::Ac},
    {"As", &TWlasnosci::As},
    {"Ic", &TWlasnosci::Ic},
    {"Is", &TWlasnosci::Is},
    {"k1", &TWlasnosci::k1},
    {"k2", &TWlasnosci::k2},
    {"l0", &TWlasnosci::l0},
    {"ei", &TWlasnosci::ei},
    {"fi_ef", &TWlasnosci::fi_ef},
    {"A", &TWlasnosci::A},
    {"omega", &TWlasnosci::omega},
    {"B", &TWlasnosci::B},
    {"rm", &TWlasnosci::rm},
    {"C", &TWlasnosci::C},
    {"n", &TWlasnosci::n},
    {"lambda_lim", &TWlasnosci::lambda_lim},
    {"i", &TWlasnosci::i},
    {"lambda", &TWlasnosci::lambda},
    {"M0e_obl", &TWlasnosci::M0e_obl},
};

inline constexpr TPoleRekordu<TPosrednieMNS> pola_MNS[] = {
    {"ro", &TPosrednieMNS::ro},           {"k1_MNS", &TPosrednieMNS::k1_MNS},
    {"k2_MNS", &TPosrednieMNS::k2_MNS},   {"Ks", &TPosrednieMNS::Ks},
    {"Kc", &TPosrednieMNS::Kc},           {"Ecd", &TPosrednieMNS::Ecd},
    {"EI", &TPosrednieMNS::EI},           {"NB", &TPosrednieMNS::NB},
    {"mnoznik", &TPosrednieMNS::mnoznik},
};

inline constexpr TPoleRekordu<TPosrednieMNK> pola_MNK[] = {
    {"i_s", &TPosrednieMNK::i_s},
    {"d", &TPosrednieMNK::d},
    {"omega", &TPosrednieMNK::omega},
    {"nu", &TPosrednieMNK::nu},
    {"n_bal", &TPosrednieMNK::n_bal},
    {"Kr", &TPosrednieMNK::Kr},
    {"beta", &TPosrednieMNK::beta},
    {"Kfi", &TPosrednieMNK::Kfi},
    {"krzywizna0", &TPosrednieMNK::krzywizna0},
    {"krzywizna", &TPosrednieMNK::krzywizna},
    {"e2", &TPosrednieMNK::e2},
    {"M2", &TPosrednieMNK::M2},
};

// The records hold reals only (TWlasnosci ends with the rule of C): a
// field added to one of them and missing from its table stops the build
// here.
static_assert(offsetof(TWlasnosci, regula_C) ==
                  std::size(pola_wlasnosci) * sizeof(double),
              "every real of TWlasnosci is listed in pola_wlasnosci");
static_assert(sizeof(TPosrednieMNS) == std::size(pola_MNS) * sizeof(double),
              "every field of TPosrednieMNS is listed in pola_MNS");
static_assert(sizeof(TPosrednieMNK) == std::size(pola_MNK) * sizeof(double),
              "every field of TPosrednieMNK is listed in pola_MNK");

}  // namespace kolvan
