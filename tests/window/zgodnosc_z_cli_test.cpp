// The window and kolvan-cli load and calculate with the same code: the
// same data file gives the same panel texts and the same messages.

#include <QDir>

#include "okno.h"
#include "przebieg/etykiety_wynikow.h"
#include "przebieg/przebieg.h"

namespace kolvan::test {
namespace {

// The CLI's result for the same file and language is the reference. When it produced moments, the
// window must show no message and each labelled field it names must hold the CLI's text. Otherwise
// the window's last message must equal the CLI's message.
TEST_F(Okno, PanelAndMessagesAreThoseOfTheCommandLineTool)
{
    const QDir katalog(QStringLiteral(KOLVAN_CLI_DANE));
    const QStringList pliki_danych = katalog.entryList({"*.txt"}, QDir::Files);
    ASSERT_FALSE(pliki_danych.isEmpty());
    for (const TJezyk jezyk : {jezyk_polski, jezyk_angielski}) {
        for (const QString& nazwa : pliki_danych) {
            SCOPED_TRACE((nazwa + (jezyk ? " en" : " pl")).toStdString());
            // SetUp runs again for each file and language pair, so each load starts from the
            // fixture's fresh state rather than the one the previous file left.
            SetUp();
            if (jezyk == jezyk_angielski) {
                kliknij("img_English_");
            }
            const QString sciezka = katalog.filePath(nazwa);
            const TPrzebieg cli = przebieg_pliku(sciezka, jezyk);

            // Queued before the click, so that loading through btn_Wczytaj_ receives this path.
            pliki.odpowiedzi.push_back({sciezka, 0});
            kliknij("btn_Wczytaj_");
            // Calculation runs only when loading showed no message, so a load refusal stays the
            // last message that gets compared.
            if (komunikaty.pokazane.empty()) {
                oblicz();
            }
            if (ma_momenty(cli)) {
                EXPECT_TRUE(komunikaty.pokazane.empty())
                    << ostatni_komunikat().toStdString();
                ASSERT_FALSE(cli.napisy.empty());
                for (const TNapis& n : cli.napisy) {
                    EXPECT_EQ(tekst(etykieta_wyniku(n.pole)),
                              QString::fromStdString(n.tekst))
                        << etykieta_wyniku(n.pole);
                }
            } else {
                EXPECT_EQ(ostatni_komunikat(),
                          QString::fromStdString(cli.komunikat));
            }
        }
    }
}

}  // namespace
}  // namespace kolvan::test
