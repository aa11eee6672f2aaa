/*
 * Draws the section picture into the bitmap of img_Przekroj_ through a Qt canvas. inicjuj fills
 * dane_ and rysunek_ from the texts before any drawing. odswiez rereads the dimensions and
 * redraws, while rysuj_zapisany redraws from the dimensions kept in dane_. In both, a TPokaz asks
 * the picture widget to repaint when the scope ends, including when an exception ends it.
 */
#include "window/panel_przekroju.h"

#include <exception>

#include "drawing/ksztalty.h"
#include "drawing/odswiez.h"
#include "drawing/prety.h"
#include "drawing/qt/plotno_qt.h"
#include "pola/pola_wejscia.h"
#include "window/kontrolki.h"

namespace kolvan {

namespace {

// Shows the bitmap however the drawing ends.
struct TPokaz {
    QWidget* obraz;
    // The destructor also runs while an exception unwinds, so a partly finished drawing is still
    // put on screen.
    ~TPokaz() { obraz->update(); }
};

}  // namespace

TPanelPrzekroju::TPanelPrzekroju(QWidget* rodzic) : QFrame(rodzic)
{
    setObjectName(QStringLiteral("pnl_Przekroj_"));
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setGeometry(410, 138, 380, 330);
    img_Przekroj_ = new TObrazPrzekroju(QStringLiteral("img_Przekroj_"),
                                        QRect(1, 1, 378, 328), this);
}

void TPanelPrzekroju::inicjuj(const TTekstyDanych& teksty)
{
    inicjuj_rysunek(teksty, pola_wymiarow, dane_, rysunek_);
}

void TPanelPrzekroju::odswiez(const TTekstyDanych& teksty, int ksztalt)
{
    // The shape is stored before drawing, so a failure's signature already names it.
    dane_.przekroj.ksztalt = static_cast<std::uint8_t>(ksztalt);
    const TPokaz pokaz{img_Przekroj_};
    try {
        TPlotnoQt plotno(img_Przekroj_->bitmapa());
        odswiez_rysunek(teksty, pola_wymiarow, dane_.przekroj, e_c_, rysunek_,
                        plotno);
        ostatni_blad_.clear();
    } catch (const std::exception& blad) {
        // The kept message starts with a signature of the input, so the same failing input always
        // gives the same text; the exception then goes on to the caller.
        ostatni_blad_ = podpis_rysowania(teksty) + blad.what();
        throw;
    }
}

void TPanelPrzekroju::rysuj_zapisany(const TTekstyDanych& teksty, int ksztalt)
{
    dane_.przekroj.ksztalt = static_cast<std::uint8_t>(ksztalt);
    const TPokaz pokaz{img_Przekroj_};
    TPlotnoQt plotno(img_Przekroj_->bitmapa());
    rysuj_przekroj(dane_.przekroj, teksty_pretow(teksty), rysunek_, plotno);
}

std::string TPanelPrzekroju::podpis_rysowania(const TTekstyDanych& t) const
{
    // The signature is the shape number, then the dimension texts and the bar count, then each
    // bar's x, y and area, each preceded by \x1f and the whole closed by \x1e. The separators keep
    // "1" followed by "23" apart from "12" followed by "3".
    std::string podpis = std::to_string(dane_.przekroj.ksztalt);
    for (const std::string* tekst :
         {&t.bd1, &t.bd2, &t.bs, &t.h, &t.t1, &t.t2, &t.r, &t.licz_pret}) {
        podpis += '\x1f';
        podpis += *tekst;
    }
    for (const TTekstyPreta& p : t.prety) {
        podpis += '\x1f' + p.x + '\x1f' + p.y + '\x1f' + p.pole;
    }
    return podpis + '\x1e';
}

}  // namespace kolvan
