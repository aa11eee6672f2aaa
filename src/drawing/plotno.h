#pragma once

#include <cstdint>
#include <string>

namespace kolvan {

// A colour as red, green, blue.
struct TKolor {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    friend bool operator==(const TKolor&, const TKolor&) = default;
};

inline constexpr TKolor kolor_bialy{255, 255, 255};  // background
inline constexpr TKolor kolor_szary{128, 128, 128};  // axes
inline constexpr TKolor kolor_czarny{0, 0, 0};       // outlines
inline constexpr TKolor kolor_limonkowy{0, 255, 0};  // bar fill

// The size of the section picture in the window: the 380 x 330 panel less
// its one-pixel border.
inline constexpr std::int32_t szerokosc_rysunku = 378;
inline constexpr std::int32_t wysokosc_rysunku = 328;

// The surface the section is drawn on, in integer pixel coordinates
// (column from the left edge, row from the top edge). The drawing reads the
// size anew at each use, since the image may be resized between drawings.
//
// A new canvas has a solid black pen and a solid white brush.
class TPlotno {
public:
    virtual ~TPlotno() = default;

    virtual std::int32_t szerokosc() const = 0;
    virtual std::int32_t wysokosc() const = 0;

    // Fills the box with corners (x1, y1) and (x2, y2) with the brush
    // colour; a clear brush fills nothing.
    virtual void wypelnij_prostokat(std::int32_t x1, std::int32_t y1,
                                    std::int32_t x2, std::int32_t y2) = 0;
    // A solid pen of this colour, one pixel wide.
    virtual void ustaw_pioro(TKolor kolor) = 0;
    // A solid brush of this colour.
    virtual void ustaw_pedzel(TKolor kolor) = 0;
    // A clear brush: ellipses are not filled, texts have no background.
    virtual void wyczysc_pedzel() = 0;
    // Moves the pen's point without drawing.
    virtual void przesun_do(std::int32_t x, std::int32_t y) = 0;
    // A line from the pen's point to (x, y), which becomes the pen's point.
    virtual void linia_do(std::int32_t x, std::int32_t y) = 0;
    // A text with its top-left corner at (x, y).
    virtual void tekst(std::int32_t x, std::int32_t y,
                       const std::string& napis) = 0;
    // An ellipse inside the box with the opposite corners (x1, y1) and
    // (x2, y2), outlined with the pen and filled with the brush.
    virtual void elipsa(std::int32_t x1, std::int32_t y1, std::int32_t x2,
                        std::int32_t y2) = 0;
};

}  // namespace kolvan
