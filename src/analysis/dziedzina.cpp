/*
 * Writes a domain with one bracket per end, chosen by its inclusiveness; the ends come from
 * liczba_do_wpisania.
 */
#include "analysis/dziedzina.h"

#include "analysis/format.h"

namespace kolvan {

std::string tekst_dziedziny(const TDziedzina& d)
{
    return (d.od_wlacznie ? "[" : "(") + liczba_do_wpisania(d.od) + "; " +
           liczba_do_wpisania(d.do_) + (d.do_wlacznie ? "]" : ")");
}

}  // namespace kolvan
