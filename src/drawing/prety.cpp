#include "drawing/prety.h"

#include <algorithm>
#include <cstddef>
#include <numbers>

#include "analysis/liczba.h"
#include "analysis/skladnia.h"

namespace kolvan {

void rysuj_prety(const TTekstyPretow& teksty, const TRysunek& rysunek,
                 TPlotno& plotno)
{
    plotno.ustaw_pioro(kolor_czarny);
    plotno.ustaw_pedzel(kolor_limonkowy);

    const std::int32_t licz_pret = calkowita_scisle(teksty.licz_pret);
    // The count field stays within the table, so a larger count cannot
    // come from the window; should it come from elsewhere, the rows that
    // exist are all there is to draw.
    const std::size_t n = licz_pret <= 0
                              ? 0
                              : std::min(static_cast<std::size_t>(licz_pret),
                                         teksty.prety.size());

    for (std::size_t i = 0; i < n; ++i) {
        const TTekstyPreta& wiersz = teksty.prety[i];
        const Liczba x = liczba_scisle(wiersz.x);
        const Liczba y = liczba_scisle(wiersz.y);
        const Liczba a = Liczba(liczba_scisle(wiersz.pole)) / 10000;  // m²
        if (a <= 0) {
            continue;
        }
        // The radius of a circle of area a.
        const Liczba rho = sqrt(a / std::numbers::pi);
        const std::int32_t H = plotno.wysokosc();
        plotno.elipsa(piksel_x(rysunek, x - rho), piksel_y(rysunek, H, y - rho),
                      piksel_x(rysunek, x + rho),
                      piksel_y(rysunek, H, y + rho));
    }
}

}  // namespace kolvan
