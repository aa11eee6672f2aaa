#pragma once

// The gross concrete section and the bars: one function per shape, its
// TKrokWzoru beside it. The section's own geometry is no clause of
// EN 1992-1-1: the clause column reads "—".

#include <numbers>

#include "analysis/krok_wzoru.h"
#include "analysis/liczba.h"
#include "analysis/unt_struktury.h"

namespace kolvan::wzory {

// The centroid of a rectangle or a circle is at mid-height; the report
// says so in words.
inline constexpr TKrokWzoru krok_e_c_symetryczny{"e_c", "—", ""};

// The bars: their total area and their second moment about the centroid.
inline constexpr TKrokWzoru krok_As{"A_s", "—", "Σ A_si"};
inline constexpr TKrokWzoru krok_Is{"I_s", "—", "Σ (y_i − e_c)²·A_si"};
// Of the section turned a quarter the same sum reads the bars' X (their y
// in the turned frame) about X = 0 (its e_c): a bar on that axis adds
// nothing.
inline constexpr TKrokWzoru krok_Is_y{"I_s,y", "—", "Σ X_i²·A_si"};

// The T and I sections are the full-height web bs x h (centroid at
// mid-height) plus the flange overhangs (bd1 - bs) x t1 centred at
// +(h - t1)/2 and (bd2 - bs) x t2 centred at -(h - t2)/2; the divisor is
// the section's area.
inline constexpr TKrokWzoru krok_e_c_teownika{
    "e_c", "—", "(b_d − b_s)·t·(h − t)/2 / (b_s·h + (b_d − b_s)·t)"};
inline Liczba e_c_teownika(const TPrzekroj& p)
{
    const Liczba bd1 = p.bd1, bs = p.bs, h = p.h, t1 = p.t1;
    return (bd1 - bs) * t1 * (h - t1) / 2 / (bs * h + (bd1 - bs) * t1);
}

inline constexpr TKrokWzoru krok_e_c_dwuteownika{
    "e_c", "—",
    "((b_d1 − b_s)·t_1·(h − t_1)/2 − (b_d2 − b_s)·t_2·(h − t_2)/2) / "
    "(b_s·h + (b_d1 − b_s)·t_1 + (b_d2 − b_s)·t_2)"};
inline Liczba e_c_dwuteownika(const TPrzekroj& p)
{
    const Liczba bd1 = p.bd1, bd2 = p.bd2, bs = p.bs, h = p.h, t1 = p.t1,
                 t2 = p.t2;
    return ((bd1 - bs) * t1 * (h - t1) / 2 - (bd2 - bs) * t2 * (h - t2) / 2) /
           (bs * h + (bd1 - bs) * t1 + (bd2 - bs) * t2);
}

struct PoleIMoment {
    Liczba Ac;
    Liczba Ic;
};

// Each second moment is the parts' own second moments plus area times the
// squared distance from the centroid (parallel-axis rule).
inline constexpr TKrokWzoru krok_Ac_prostokata{"A_c", "—", "b·h"};
inline constexpr TKrokWzoru krok_Ic_prostokata{"I_c", "—", "b·h³/12"};
inline PoleIMoment prostokat(const TPrzekroj& p)
{
    const Liczba b = p.bd1, h = p.h;
    return {b * h, b * szescian(h) / 12};
}

// Flange at +(h - t1)/2, web at -t1/2.
inline constexpr TKrokWzoru krok_Ac_teownika{"A_c", "—", "b_d·t + (h − t)·b_s"};
inline constexpr TKrokWzoru krok_Ic_teownika{
    "I_c", "—",
    "b_d·t³/12 + (e_c − (h − t)/2)²·b_d·t + b_s·(h − t)³/12 + "
    "(e_c + t/2)²·(h − t)·b_s"};
inline PoleIMoment teownik(const TPrzekroj& p, Liczba e_c)
{
    const Liczba bd1 = p.bd1, bs = p.bs, h = p.h, t1 = p.t1;
    const Liczba Ac = bd1 * t1 + (h - t1) * bs;
    const Liczba Ic =
        bd1 * szescian(t1) / 12 + kwadrat(e_c - (h - t1) / 2) * bd1 * t1 +
        bs * szescian(h - t1) / 12 + kwadrat(e_c + t1 / 2) * (h - t1) * bs;
    return {Ac, Ic};
}

// Top flange at +(h - t1)/2, web at (t2 - t1)/2, bottom flange at
// -(h - t2)/2.
inline constexpr TKrokWzoru krok_Ac_dwuteownika{
    "A_c", "—", "b_d1·t_1 + (h − t_1 − t_2)·b_s + b_d2·t_2"};
inline constexpr TKrokWzoru krok_Ic_dwuteownika{
    "I_c", "—",
    "b_d1·t_1³/12 + (e_c − (h − t_1)/2)²·b_d1·t_1 + b_s·(h − t_1 − "
    "t_2)³/12 + (e_c − (t_2 − t_1)/2)²·(h − t_1 − t_2)·b_s + "
    "b_d2·t_2³/12 + (e_c + (h − t_2)/2)²·b_d2·t_2"};
inline PoleIMoment dwuteownik(const TPrzekroj& p, Liczba e_c)
{
    const Liczba bd1 = p.bd1, bd2 = p.bd2, bs = p.bs, h = p.h, t1 = p.t1,
                 t2 = p.t2;
    const Liczba Ac = bd1 * t1 + (h - t1 - t2) * bs + bd2 * t2;
    const Liczba Ic =
        bd1 * szescian(t1) / 12 + kwadrat(e_c - (h - t1) / 2) * bd1 * t1 +
        bs * szescian(h - t1 - t2) / 12 +
        kwadrat(e_c - (t2 - t1) / 2) * (h - t1 - t2) * bs +
        bd2 * szescian(t2) / 12 + kwadrat(e_c + (h - t2) / 2) * bd2 * t2;
    return {Ac, Ic};
}

inline constexpr TKrokWzoru krok_Ac_kola{"A_c", "—", "π·r²"};
inline constexpr TKrokWzoru krok_Ic_kola{"I_c", "—", "π·r⁴/4"};
inline PoleIMoment kolo(const TPrzekroj& p)
{
    const Liczba pi = std::numbers::pi, r = p.r;
    return {pi * kwadrat(r), pi * kwadrat(kwadrat(r)) / 4};
}

// The section turned a quarter (bending about the vertical axis X = 0, on
// which every shape is symmetric): the same areas, the second moments of
// the parts about their own vertical axes.
inline constexpr TKrokWzoru krok_Ic_y_prostokata{"I_c,y", "—", "h·b³/12"};
inline PoleIMoment prostokat_obrocony(const TPrzekroj& p)
{
    // The rectangle h x b: the very arithmetic of `prostokat` with b and h
    // swapped.
    TPrzekroj obrocony = p;
    obrocony.bd1 = p.h;
    obrocony.h = p.bd1;
    return prostokat(obrocony);
}

inline constexpr TKrokWzoru krok_Ic_y_teownika{"I_c,y", "—",
                                               "t·b_d³/12 + (h − t)·b_s³/12"};
inline PoleIMoment teownik_obrocony(const TPrzekroj& p)
{
    const Liczba bd1 = p.bd1, bs = p.bs, h = p.h, t1 = p.t1;
    return {bd1 * t1 + (h - t1) * bs,
            t1 * szescian(bd1) / 12 + (h - t1) * szescian(bs) / 12};
}

inline constexpr TKrokWzoru krok_Ic_y_dwuteownika{
    "I_c,y", "—", "t_1·b_d1³/12 + t_2·b_d2³/12 + (h − t_1 − t_2)·b_s³/12"};
inline PoleIMoment dwuteownik_obrocony(const TPrzekroj& p)
{
    const Liczba bd1 = p.bd1, bd2 = p.bd2, bs = p.bs, h = p.h, t1 = p.t1,
                 t2 = p.t2;
    return {bd1 * t1 + (h - t1 - t2) * bs + bd2 * t2,
            t1 * szescian(bd1) / 12 + t2 * szescian(bd2) / 12 +
                (h - t1 - t2) * szescian(bs) / 12};
}

inline constexpr TKrokWzoru krok_Ic_y_kola{"I_c,y", "—", "π·r⁴/4"};

}  // namespace kolvan::wzory
