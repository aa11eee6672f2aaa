// The Annex B steps of the creep coefficient in the report's input part,
// beside the coefficient they gave.

#include "pelzanie/kroki_pelzania.h"
#include "raport/html_krokow.h"
#include "raport/teksty_raportu.h"
#include "raport/wejscie.h"
#include "raport/znaczniki.h"

namespace kolvan {

namespace rt = raport_tekst;

// Writes the creep subsection: a heading, one line of inputs (RH, t₀, cement class), then one
// table row for each step from kroki_pelzania, in its order.
QString html_pelzania(const TPelzanie& w, std::uint8_t ksztalt, TJezyk j)
{
    const TDanePelzania& d = w.dane;
    const std::string dane =
        "RH = " + liczba_wpisana_pelzania(d.RH, 1) +
        " %, t_0 = " + liczba_wpisana_pelzania(d.t0, 2) +
        (j == jezyk_angielski ? " days, cement " : " dni, cement ") +
        std::string(nazwa_klasy(d.klasa));
    QString html = QStringLiteral("<h3>") + znaczniki(rt::pelzanie(j)) +
                   QStringLiteral("</h3><p>") + znaczniki(dane) +
                   QStringLiteral("</p>");
    html += poczatek_tabeli_krokow(j, 10, 20);
    for (const TKrokPelzania& k : kroki_pelzania(w, ksztalt, j)) {
        // A note follows the expression in italic brackets, with a space only when there is an
        // expression, so a note-only row begins with the bracket.
        QString wyrazenie = znaczniki(k.wyrazenie);
        if (!k.uwaga.empty()) {
            wyrazenie +=
                (k.wyrazenie.empty() ? QString() : QStringLiteral(" ")) +
                QStringLiteral("<i>(") + znaczniki(k.uwaga) +
                QStringLiteral(")</i>");
        }
        html += wiersz_kroku_html(k.symbol, k.klauzula, wyrazenie, k.wartosc);
    }
    // The steps table is closed here; the caller adds nothing inside it.
    return html + QStringLiteral("</table>");
}

}  // namespace kolvan
