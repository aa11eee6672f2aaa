#pragma once

#include <string>

namespace kolvan {

// The values an input field accepts: an interval of reals whose each end
// is closed or open. A field's domain is written beside it, in the table
// of input fields (src/pola); the reading of the input checks every value
// the run uses against it, so the core never meets a value outside it.
struct TDziedzina {
    double od = 0;
    double do_ = 0;
    bool od_wlacznie = true;
    bool do_wlacznie = true;

    constexpr bool zawiera(double x) const
    {
        return (od_wlacznie ? x >= od : x > od) &&
               (do_wlacznie ? x <= do_ : x < do_);
    }
};

// [od; do_]
constexpr TDziedzina przedzial_domkniety(double od, double do_)
{
    return {od, do_, true, true};
}

// (od; do_]: above od, up to do_.
constexpr TDziedzina przedzial_od_powyzej(double od, double do_)
{
    return {od, do_, false, true};
}

// The interval as a message writes it, with the decimal comma and each
// end as short as it reads back: "(0; 600]", "[0,00001; 10000000]",
// "[-10; 10]".
std::string tekst_dziedziny(const TDziedzina& d);

}  // namespace kolvan
