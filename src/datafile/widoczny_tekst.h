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

// The bytes (a path) as a UTF-8 text from which they are had back exactly:
// a byte that is not part of valid UTF-8 becomes "\xb3" (a backslash, "x"
// and two lower-case hex digits), a backslash becomes "\\" (two), every
// other character stays as it is, control characters included. A path of
// valid UTF-8 without a backslash is itself.
std::string tekst_bez_strat(std::string_view bajty);

}  // namespace kolvan
