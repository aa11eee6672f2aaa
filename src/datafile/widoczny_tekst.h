#pragma once

#include <string>
#include <string_view>

namespace kolvan {

// The bytes as a text that a terminal or a message box shows as it is:
// valid UTF-8 stays, except that control characters become escapes (a tab
// "\t", a line feed "\n", a carriage return "\r", any other C0 control or
// DEL "\x1b", a C1 control "\u009b"), and a byte that is not part of valid
// UTF-8 becomes "\xb3". A backslash stays a backslash.
std::string widoczny_tekst(std::string_view bajty);

}  // namespace kolvan
