#pragma once

#include <QByteArray>
#include <optional>
#include <string>
#include <string_view>

#include "language/unt_language.h"

namespace kolvan {

// The data file holds its texts in Windows-1250, the Central European
// code page. The texts of the program are UTF-8.

// The text in Windows-1250; nothing when it holds a character that the
// code page has no byte for (the text is never altered to fit). Both raise
// BladPliku, in the language, when Qt has no converter for the code page
// (a text beyond ASCII only needs it).
std::optional<QByteArray> do_windows1250(const std::string& tekst,
                                         TJezyk jezyk = jezyk_polski);

// Windows-1250 bytes as UTF-8. Every byte stands for a character.
std::string z_windows1250(std::string_view bajty, TJezyk jezyk = jezyk_polski);

}  // namespace kolvan
