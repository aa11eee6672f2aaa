/*
 * Checks znaczniki, which turns the report's markup into HTML: an underscore opens a subscript and
 * a caret a superscript, each ending at a space, '/', '³' or a comma followed by a space, and <, >
 * and & are escaped.
 */
#include "raport/znaczniki.h"

#include <gtest/gtest.h>

namespace kolvan {
namespace {

TEST(Znaczniki, UnderscoreAndCaretSetSubscriptsAndSuperscripts)
{
    const struct {
        const char* tekst;
        const char* html;
    } przypadki[] = {
        {"f_cd", "f<sub>cd</sub>"},
        {"M_0Ed1 = 88,75", "M<sub>0Ed1</sub> = 88,75"},
        {"22·(f_cm/10)^0,3", "22·(f<sub>cm</sub>/10)<sup>0,3</sup>"},
        // A comma after the exponent is the text's, not the exponent's.
        {"(1/2)^1,348, M_Rd", "(1/2)<sup>1,348</sup>, M<sub>Rd</sub>"},
        {"K_φ", "K<sub>φ</sub>"},
        {"t_1³/12", "t<sub>1</sub>³/12"},
        {"a < b & c", "a &lt; b &amp; c"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.tekst);
        EXPECT_EQ(znaczniki(p.tekst).toStdString(), p.html);
    }
}

// html_tekstu keeps "a_b" literal, escapes <, > and &, and replaces a CRLF pair with one <br>.
TEST(HtmlTekstu, EscapesAndBreaksLinesButReadsNoMarks)
{
    EXPECT_EQ(html_tekstu("a_b <c>").toStdString(), "a_b &lt;c&gt;");
    EXPECT_EQ(html_tekstu("błąd: \r\nFile not found").toStdString(),
              "błąd: <br>File not found");
}

}  // namespace
}  // namespace kolvan
