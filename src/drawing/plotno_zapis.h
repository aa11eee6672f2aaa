#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "drawing/plotno.h"

namespace kolvan {

// One call that drew (or moved the pen), with the pen and brush in effect.
struct TPrymityw {
    enum class Rodzaj { wypelnienie, przesuniecie, linia, tekst, elipsa };

    Rodzaj rodzaj = Rodzaj::wypelnienie;
    // wypelnienie, elipsa: the two corners of the box; linia: from the
    // pen's point (x1, y1) to (x2, y2); przesuniecie, tekst: the point
    // (x1, y1), with x2 = x1 and y2 = y1.
    std::int32_t x1 = 0;
    std::int32_t y1 = 0;
    std::int32_t x2 = 0;
    std::int32_t y2 = 0;
    std::string napis;  // tekst only
    TKolor pioro;
    std::optional<TKolor> pedzel;  // nothing: clear brush

    friend bool operator==(const TPrymityw&, const TPrymityw&) = default;
};

// One line of text, e.g. "line (189,164)-(373,164) pen 128,128,128 brush
// clear".
std::string opis(const TPrymityw& p);

// A canvas that draws nothing and keeps the list of what was drawn. It
// meets the same errors as a real image, since the errors arise in the
// drawing code and not in the canvas.
class TPlotnoZapisujace : public TPlotno {
public:
    explicit TPlotnoZapisujace(std::int32_t szerokosc = szerokosc_rysunku,
                               std::int32_t wysokosc = wysokosc_rysunku)
        : szerokosc_(szerokosc), wysokosc_(wysokosc)
    {
    }

    void ustaw_rozmiar(std::int32_t szerokosc, std::int32_t wysokosc)
    {
        szerokosc_ = szerokosc;
        wysokosc_ = wysokosc;
    }

    const std::vector<TPrymityw>& prymitywy() const { return prymitywy_; }
    void wyczysc() { prymitywy_.clear(); }

    TKolor pioro() const { return pioro_; }
    std::optional<TKolor> pedzel() const { return pedzel_; }

    std::int32_t szerokosc() const override { return szerokosc_; }
    std::int32_t wysokosc() const override { return wysokosc_; }
    void wypelnij_prostokat(std::int32_t x1, std::int32_t y1, std::int32_t x2,
                            std::int32_t y2) override;
    void ustaw_pioro(TKolor kolor) override { pioro_ = kolor; }
    void ustaw_pedzel(TKolor kolor) override { pedzel_ = kolor; }
    void wyczysc_pedzel() override { pedzel_.reset(); }
    void przesun_do(std::int32_t x, std::int32_t y) override;
    void linia_do(std::int32_t x, std::int32_t y) override;
    void tekst(std::int32_t x, std::int32_t y,
               const std::string& napis) override;
    void elipsa(std::int32_t x1, std::int32_t y1, std::int32_t x2,
                std::int32_t y2) override;

private:
    void zapisz(TPrymityw::Rodzaj rodzaj, std::int32_t x1, std::int32_t y1,
                std::int32_t x2, std::int32_t y2, std::string napis = {});

    std::int32_t szerokosc_;
    std::int32_t wysokosc_;
    TKolor pioro_ = kolor_czarny;
    std::optional<TKolor> pedzel_ = kolor_bialy;
    std::int32_t pozycja_x_ = 0;
    std::int32_t pozycja_y_ = 0;
    std::vector<TPrymityw> prymitywy_;
};

}  // namespace kolvan
