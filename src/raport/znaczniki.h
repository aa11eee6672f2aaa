#pragma once

#include <QString>
#include <string_view>

namespace kolvan {

// A plain text (UTF-8) as HTML: the special characters escaped, and a
// CR LF or LF line break as <br>.
QString html_tekstu(std::string_view tekst);

// A symbol or an expression of the report (UTF-8) as HTML. Two marks are
// read: '_' sets the letters and digits after it as a subscript ("f_cd",
// "M_0Ed1"), '^' sets the letters, digits and commas after it as a
// superscript ("(f_cm/10)^0,3"). Everything else is escaped. Texts the
// user typed never pass through here.
QString znaczniki(std::string_view tekst);

// A chapter heading (<h2>) with room above it, also after a table.
QString naglowek_rozdzialu(std::string_view tekst);

}  // namespace kolvan
