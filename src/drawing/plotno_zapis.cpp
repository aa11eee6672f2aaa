/*
 * Records each drawing call of TPlotnoZapisujace as a TPrymityw stamped with the pen and brush in
 * effect at that moment, and turns one record into a line of text through opis. Every drawing
 * method passes through zapisz. przesun_do and linia_do also update the stored pen point, so a
 * line starts where the previous move or line ended. Setting the pen or brush only changes state
 * and adds no record.
 */
#include "drawing/plotno_zapis.h"

#include <sstream>
#include <utility>

namespace kolvan {

namespace {

const char* nazwa(TPrymityw::Rodzaj rodzaj)
{
    switch (rodzaj) {
        case TPrymityw::Rodzaj::wypelnienie:
            return "fill";
        case TPrymityw::Rodzaj::przesuniecie:
            return "move";
        case TPrymityw::Rodzaj::linia:
            return "line";
        case TPrymityw::Rodzaj::tekst:
            return "text";
        case TPrymityw::Rodzaj::elipsa:
            break;
    }
    // A return after the switch covers every path; elipsa is the only enumerator that reaches it.
    return "ellipse";
}

void kolor(std::ostream& wyjscie, TKolor k)
{
    // int{} makes the uint8_t channels print as numbers rather than as characters, e.g.
    // 128,128,128.
    wyjscie << int{k.r} << ',' << int{k.g} << ',' << int{k.b};
}

}  // namespace

std::string opis(const TPrymityw& p)
{
    std::ostringstream wyjscie;
    wyjscie << nazwa(p.rodzaj) << " (" << p.x1 << ',' << p.y1 << ')';
    switch (p.rodzaj) {
        case TPrymityw::Rodzaj::wypelnienie:
        case TPrymityw::Rodzaj::linia:
        case TPrymityw::Rodzaj::elipsa:
            // Only box and line kinds print a second point; a move prints its single point only.
            wyjscie << "-(" << p.x2 << ',' << p.y2 << ')';
            break;
        case TPrymityw::Rodzaj::tekst:
            wyjscie << " \"" << p.napis << '"';
            break;
        case TPrymityw::Rodzaj::przesuniecie:
            break;
    }
    wyjscie << " pen ";
    kolor(wyjscie, p.pioro);
    wyjscie << " brush ";
    // An empty pedzel stands for a clear brush and prints as the word clear.
    if (p.pedzel) {
        kolor(wyjscie, *p.pedzel);
    } else {
        wyjscie << "clear";
    }
    return wyjscie.str();
}

void TPlotnoZapisujace::zapisz(TPrymityw::Rodzaj rodzaj, std::int32_t x1,
                               std::int32_t y1, std::int32_t x2,
                               std::int32_t y2, std::string napis)
{
    // Pen and brush are copied at call time, so later setter calls do not change this record.
    prymitywy_.push_back(
        {rodzaj, x1, y1, x2, y2, std::move(napis), pioro_, pedzel_});
}

void TPlotnoZapisujace::wypelnij_prostokat(std::int32_t x1, std::int32_t y1,
                                           std::int32_t x2, std::int32_t y2)
{
    zapisz(TPrymityw::Rodzaj::wypelnienie, x1, y1, x2, y2);
}

void TPlotnoZapisujace::przesun_do(std::int32_t x, std::int32_t y)
{
    zapisz(TPrymityw::Rodzaj::przesuniecie, x, y, x, y);
    pozycja_x_ = x;
    pozycja_y_ = y;
}

void TPlotnoZapisujace::linia_do(std::int32_t x, std::int32_t y)
{
    // After przesun_do(10,20), linia_do(30,20) records line (10,20)-(30,20), and a further
    // linia_do then starts at (30,20).
    zapisz(TPrymityw::Rodzaj::linia, pozycja_x_, pozycja_y_, x, y);
    pozycja_x_ = x;
    pozycja_y_ = y;
}

void TPlotnoZapisujace::tekst(std::int32_t x, std::int32_t y,
                              const std::string& napis)
{
    zapisz(TPrymityw::Rodzaj::tekst, x, y, x, y, napis);
}

void TPlotnoZapisujace::elipsa(std::int32_t x1, std::int32_t y1,
                               std::int32_t x2, std::int32_t y2)
{
    zapisz(TPrymityw::Rodzaj::elipsa, x1, y1, x2, y2);
}

}  // namespace kolvan
