// The Annex B steps of the creep coefficient in the report's input part,
// beside the coefficient they gave.

#include "pelzanie/kroki_pelzania.h"
#include "raport/teksty_raportu.h"
#include "raport/wejscie.h"
#include "raport/znaczniki.h"

namespace kolvan {

namespace rt = raport_tekst;

QString html_pelzania(const TPelzanie& w, std::uint8_t ksztalt, TJezyk j)
{
    const TDanePelzania& d = w.dane;
    const std::string dane =
        "RH = " + liczba_pelzania(d.RH, 1) +
        " %, t_0 = " + liczba_pelzania(d.t0, 2) +
        (j == jezyk_angielski ? " days, cement " : " dni, cement ") +
        std::string(nazwa_klasy(d.klasa));
    QString html = QStringLiteral("<h3>") + znaczniki(rt::pelzanie(j)) +
                   QStringLiteral("</h3><p>") + znaczniki(dane) +
                   QStringLiteral("</p>");
    html += QStringLiteral(
                "<table class=\"kroki\" width=\"100%\" border=\"1\" "
                "cellspacing=\"0\" cellpadding=\"3\" style=\"border-color: "
                "#8c8c8c; border-style: solid;\"><thead><tr><th "
                "width=\"10%\">") +
            html_tekstu(rt::symbol(j)) +
            QStringLiteral(
                "</th><th width=\"20%\">EN 1992-1-1</th><th width=\"51%\">") +
            html_tekstu(rt::wyrazenie(j)) +
            QStringLiteral("</th><th width=\"19%\">") +
            html_tekstu(rt::wartosc(j)) + QStringLiteral("</th></tr></thead>");
    for (const TKrokPelzania& k : kroki_pelzania(w, ksztalt, j)) {
        QString wyrazenie = znaczniki(k.wyrazenie);
        if (!k.uwaga.empty()) {
            wyrazenie +=
                (k.wyrazenie.empty() ? QString() : QStringLiteral(" ")) +
                QStringLiteral("<i>(") + znaczniki(k.uwaga) +
                QStringLiteral(")</i>");
        }
        html += QStringLiteral("<tr><td>") + znaczniki(k.symbol) +
                QStringLiteral("</td><td>") + znaczniki(k.klauzula) +
                QStringLiteral("</td><td>") + wyrazenie +
                QStringLiteral("</td><td>") + html_tekstu(k.wartosc) +
                QStringLiteral("</td></tr>");
    }
    return html + QStringLiteral("</table>");
}

}  // namespace kolvan
