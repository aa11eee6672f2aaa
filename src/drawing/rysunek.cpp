#include "drawing/rysunek.h"

#include <cmath>
#include <limits>

#include "analysis/bledy.h"

namespace kolvan {

namespace {

// The nearest integer, an exact half going to the even neighbour: the
// default rounding mode, which the program never changes.
Liczba zaokraglij(Liczba v)
{
    return std::nearbyint(v.v());
}

// A whole value as a pixel coordinate; one that a 32-bit integer cannot
// hold is an overflow rather than a wrapped coordinate.
std::int32_t piksel(Liczba calkowita)
{
    const double v = calkowita.v();
    if (!(v >= std::numeric_limits<std::int32_t>::min() &&
          v <= std::numeric_limits<std::int32_t>::max())) {
        throw BladArytmetyczny(BladArytmetyczny::Rodzaj::nadmiar);
    }
    return static_cast<std::int32_t>(v);
}

}  // namespace

// The product and the difference are rounded before the integer origin is
// applied; at an exact half this order decides the pixel.
std::int32_t piksel_x(const TRysunek& rysunek, Liczba x)
{
    return piksel(zaokraglij(x * rysunek.skala) + rysunek.x0);
}

std::int32_t piksel_y(const TRysunek& rysunek, std::int32_t H, Liczba y)
{
    return piksel(zaokraglij(H - y * rysunek.skala) - rysunek.y0);
}

void rysuj_uklad(TRysunek& rysunek, TPlotno& plotno)
{
    const Liczba dx = Liczba(rysunek.x_max) - rysunek.x_min;
    const Liczba dy = Liczba(rysunek.y_max) - rysunek.y_min;

    // Each scale makes its direction fill the image less a 5-pixel margin
    // at both sides; the smaller one fits both. A negative extent gives a
    // negative scale, which is always the smaller: the picture turns
    // through 180 degrees.
    const Liczba skala_x = (Liczba(plotno.szerokosc()) - 10) / dx;
    rysunek.skala_x = skala_x.v();
    const Liczba skala_y = (Liczba(plotno.wysokosc()) - 10) / dy;
    rysunek.skala_y = skala_y.v();
    const Liczba skala = skala_x < skala_y ? skala_x : skala_y;
    rysunek.skala = skala.v();

    // The extent centred in the image.
    rysunek.x0 = piksel(zaokraglij(-Liczba(rysunek.x_min) * skala +
                                   (plotno.szerokosc() - skala * dx) / 2));
    rysunek.y0 = piksel(zaokraglij(-Liczba(rysunek.y_min) * skala +
                                   (plotno.wysokosc() - skala * dy) / 2));

    plotno.ustaw_pioro(kolor_szary);
    plotno.wyczysc_pedzel();

    // Only the positive half of each axis: to 5 pixels short of the right
    // edge, and up to row 5.
    const std::int32_t wiersz_osi =
        piksel(Liczba(plotno.wysokosc()) - rysunek.y0);
    plotno.przesun_do(rysunek.x0, wiersz_osi);
    plotno.linia_do(plotno.szerokosc() - 5, wiersz_osi);
    plotno.tekst(plotno.szerokosc() - 10, wiersz_osi, "x");

    plotno.przesun_do(rysunek.x0, wiersz_osi);
    plotno.linia_do(rysunek.x0, 5);
    plotno.tekst(piksel(Liczba(rysunek.x0) + 5), 5, "y");
}

}  // namespace kolvan
