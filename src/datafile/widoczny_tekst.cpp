/*
 * Turns arbitrary bytes into UTF-8 text in one walk (przepisz). sekwencja checks each UTF-8
 * sequence, a byte that starts no valid sequence becomes \xNN, and each valid character goes to a
 * writer of the calling function. widoczny_tekst escapes control characters for display;
 * tekst_bez_strat only doubles backslashes, so that the bytes can be had back.
 */
#include "datafile/widoczny_tekst.h"

#include <cstddef>
#include <cstdint>

namespace kolvan {

namespace {

constexpr char cyfry[] = "0123456789abcdef";

void dopisz_bajt(std::string& wynik, unsigned char b)
{
    wynik += "\\x";
    wynik += cyfry[b >> 4];
    wynik += cyfry[b & 0xF];
}

// The length of the valid UTF-8 sequence at `i` (1 to 4), or 0 when the
// byte there does not start one; `znak` gets its code point.
std::size_t sekwencja(std::string_view t, std::size_t i, std::uint32_t& znak)
{
    const auto b = static_cast<unsigned char>(t[i]);
    std::size_t dlugosc = 0;
    std::uint32_t najmniejszy = 0;
    if (b < 0x80) {
        znak = b;
        return 1;
    }
    // 0xC0 and 0xC1 are excluded because they start only overlong two-byte forms; bytes from 0xF5
    // up would exceed U+10FFFF.
    if (b >= 0xC2 && b <= 0xDF) {
        dlugosc = 2;
        znak = b & 0x1Fu;
        najmniejszy = 0x80;
    } else if (b >= 0xE0 && b <= 0xEF) {
        dlugosc = 3;
        znak = b & 0x0Fu;
        najmniejszy = 0x800;
    } else if (b >= 0xF0 && b <= 0xF4) {
        dlugosc = 4;
        znak = b & 0x07u;
        najmniejszy = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is invalid.
    if (i + dlugosc > t.size()) {
        return 0;
    }
    for (std::size_t k = 1; k < dlugosc; ++k) {
        const auto c = static_cast<unsigned char>(t[i + k]);
        if ((c & 0xC0) != 0x80) {
            return 0;
        }
        znak = (znak << 6) | (c & 0x3Fu);
    }
    // Overlong forms, values beyond U+10FFFF and UTF-16 surrogates are refused; for example, E0 80
    // 80 decodes to 0, which is below 0x800.
    if (znak < najmniejszy || znak > 0x10FFFF ||
        (znak >= 0xD800 && znak <= 0xDFFF)) {
        return 0;
    }
    return dlugosc;
}

// Walks the bytes: a byte that starts no valid UTF-8 sequence is written
// as \xNN, each character as `pisz(wynik, znak, jego_bajty)` writes it.
template <typename F>
std::string przepisz(std::string_view bajty, F&& pisz)
{
    std::string wynik;
    wynik.reserve(bajty.size());
    std::size_t i = 0;
    while (i < bajty.size()) {
        std::uint32_t znak = 0;
        const std::size_t n = sekwencja(bajty, i, znak);
        // Only one byte is consumed on failure, and the next byte is tried as a new start: the
        // bytes B3 'a' give "\xb3a".
        if (n == 0) {
            dopisz_bajt(wynik, static_cast<unsigned char>(bajty[i]));
            ++i;
            continue;
        }
        pisz(wynik, znak, bajty.substr(i, n));
        i += n;
    }
    return wynik;
}

}  // namespace

std::string widoczny_tekst(std::string_view bajty)
{
    return przepisz(bajty, [](std::string& wynik, std::uint32_t znak,
                              std::string_view znaki) {
        if (znak == '\t') {
            wynik += "\\t";
        } else if (znak == '\n') {
            wynik += "\\n";
        } else if (znak == '\r') {
            wynik += "\\r";
        } else if (znak < 0x20 || znak == 0x7F) {
            // The code point is below 0x80 here, so it fits one byte; ESC, 0x1B, gives "\x1b".
            dopisz_bajt(wynik, static_cast<unsigned char>(znak));
        } else if (znak >= 0x80 && znak <= 0x9F) {
            wynik += "\\u00";
            wynik += cyfry[znak >> 4];
            wynik += cyfry[znak & 0xF];
        } else {
            wynik.append(znaki);
        }
    });
}

std::string tekst_bez_strat(std::string_view bajty)
{
    return przepisz(bajty, [](std::string& wynik, std::uint32_t znak,
                              std::string_view znaki) {
        // Doubling keeps a backslash that is really in the path apart from the escape written for
        // an invalid byte.
        if (znak == '\\') {
            wynik += "\\\\";
        } else {
            wynik.append(znaki);
        }
    });
}

}  // namespace kolvan
