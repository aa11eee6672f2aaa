// A monkey at the window: thousands of random actions with a fixed seed —
// clicks on every control, tab changes, the bar count, random texts into
// fields and bar rows, Calculate, save and load. Nothing may crash or hang,
// every message must be one the program itself gives, and every saved file
// must load back to the same texts.

#include <QCheckBox>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <random>

#include "okno.h"
#include "wspolne/komunikaty_programu.h"

namespace kolvan::test {
namespace {

// Fields the monkey types random texts into.
const char* const pola_wejscia[] = {
    "lbe_fck_", "lbe_wsp_", "lbe_bd1_",   "lbe_h_",        "lbe_bs_",
    "lbe_t1_",  "lbe_bd2_", "lbe_t2_",    "lbe_r_",        "lbe_fyd_",
    "lbe_Es_",  "lbe_M01_", "lbe_M02_",   "lbe_Teta1_K1_", "lbe_Teta2_K2_",
    "lbe_L_",   "lbe_NEd_", "lbe_Md_Mc_", "lbe_pelz_",     "lbe_M0e_"};

// Controls the monkey clicks; the two fields and the bar cell at the end are only clicked here,
// which moves the focus without typing.
const char* const do_klikniecia[] = {
    "chb_K1_K2_",         "chb_M0e_",          "rdb_Usztywn_",
    "rdb_Nieusztywn_",    "img_Polski_",       "img_English_",
    "img_LogoDombrel_",   "btn_Pokaz_",        "btn_Obliczenia_",
    "upd_licz_pret_gora", "upd_licz_pret_dol", "lbe_fck_",
    "lbe_M0e_",           "lbe_licz_pret_",    "edt_pret_1_1"};

// Texts a user may type or paste: numbers good and bad, huge, tiny,
// negative, empty, a point for the comma, junk.
QString losowy_tekst(std::mt19937& los)
{
    // Picked in 13 of 20 draws, so most steps carry input the program can calculate with.
    static const char* const dobre[] = {
        "0",       "0,4", "-0,25", "0,25", "30", "3000", "0,45", "12",  "-300",
        "0,00001", "1,5", "200",   "435",  "14", "0,6",  "3,14", "-10", "50"};
    // Picked in 4 of 20 draws; the Polish, CJK and euro entries only survive as real characters
    // because the lambda reads them with fromUtf8.
    static const char* const zle[] = {"1e308",
                                      "1e999",
                                      "-1e999",
                                      "1e-320",
                                      "",
                                      " ",
                                      "abc",
                                      "0.5",
                                      ",",
                                      "-",
                                      "1,2,3",
                                      "5e",
                                      "99999999999999999999",
                                      "中",
                                      "żółć",
                                      "€",
                                      "1 000",
                                      "+7",
                                      "0x10",
                                      "NaN",
                                      "inf",
                                      "0"};
    // Picks any entry of an array with equal chance: std::size gives the length, so the index runs
    // from 0 to length − 1.
    const auto z = [&](const auto& lista) {
        return QString::fromUtf8(
            lista[std::uniform_int_distribution<std::size_t>(
                0, std::size(lista) - 1)(los)]);
    };
    // 0–12 gives a good text, 13–16 a bad one, 17–19 a string of random characters.
    const int rodzaj = std::uniform_int_distribution<int>(0, 19)(los);
    if (rodzaj < 13) {
        return z(dobre);
    }
    if (rodzaj < 17) {
        return z(zle);
    }
    // Random characters, some of them outside Windows-1250.
    QString t;
    // One to twelve characters, each a code point from the space up to 0x24F, so plain ASCII and
    // Latin accented letters mix.
    const int dlugosc = std::uniform_int_distribution<int>(1, 12)(los);
    for (int i = 0; i < dlugosc; ++i) {
        t += QChar(std::uniform_int_distribution<int>(32, 0x24F)(los));
    }
    return t;
}

TEST_F(Okno, MonkeyNeverCrashesAndOnlyShowsTheProgramsOwnMessages)
{
    QTemporaryDir katalog;
    ASSERT_TRUE(katalog.isValid());
    // A fixed seed makes every run take the same 3000 steps, so a failure's step number points to
    // the same action each time.
    std::mt19937 los(20261217);
    // Gives 0 to n − 1; n must be at least 1.
    const auto wybierz = [&](int n) {
        return std::uniform_int_distribution<int>(0, n - 1)(los);
    };
    auto* zakladki = w<QTabWidget>("pgc_Zakladki_");
    QStringList zapisane;
    int zapisow = 0, wczytan = 0, obliczen = 0;

    for (int krok = 0; krok < 3000; ++krok) {
        // Messages are counted before each step, so the check below looks only at what this step
        // showed and a save can tell whether it raised a message.
        const std::size_t pokazane_przed = komunikaty.pokazane.size();
        // Ten equal cases: 0–1 type into a field, 2 into a bar cell, 3 click, 4 change tab, 5
        // change the bar count, 6–7 Calculate, 8 save and reload, 9 load or press Return.
        switch (wybierz(10)) {
            case 0:
            case 1:
                wpisz(pola_wejscia[wybierz(std::size(pola_wejscia))],
                      losowy_tekst(los));
                break;
            case 2: {
                // Rows run from 1 to the bar count + 2, so up to two rows past the count are
                // tried; with a count of 3 wybierz(5) gives rows 1–5. A count text that is not a
                // number reads as 0, and max keeps the range at row 1 alone.
                const int wiersz =
                    1 +
                    wybierz(std::max(1, tekst("lbe_licz_pret_").toInt() + 2));
                // The row is capped at 50 and the column is 1 to 3.
                const QString nazwa = QStringLiteral("edt_pret_%1_%2")
                                          .arg(std::min(wiersz, 50))
                                          .arg(1 + wybierz(3));
                wpisz(nazwa.toLatin1(), losowy_tekst(los));
                break;
            }
            case 3:
                kliknij(do_klikniecia[wybierz(std::size(do_klikniecia))]);
                break;
            case 4:
                // Any of the four shape tabs, the current one included.
                zakladki->setCurrentIndex(wybierz(4));
                break;
            case 5:
                // Zero to seven clicks, each upward in two of three cases, since wybierz(3) is
                // non-zero for 1 and 2.
                for (int i = wybierz(8); i > 0; --i) {
                    kliknij(wybierz(3) ? "upd_licz_pret_gora"
                                       : "upd_licz_pret_dol");
                }
                break;
            case 6:
            case 7:
                oblicz();
                ++obliczen;
                break;
            case 8: {
                // Save, then load what was saved: the same texts come back.
                const QString plik =
                    katalog.filePath(QStringLiteral("m%1.txt").arg(wybierz(5)));
                const QStringList przed = stan_jako_tekst();
                // Queues the path the save dialog answers with; only five names are used, so later
                // saves overwrite earlier files.
                pliki.odpowiedzi.push_back({plik, wybierz(3)});
                kliknij("btn_Zapisz_");
                // A save counts only when it showed no message; only then is it loaded back and
                // compared.
                if (komunikaty.pokazane.size() == pokazane_przed) {
                    ++zapisow;
                    zapisane << plik;
                    pliki.odpowiedzi.push_back({plik, 0});
                    kliknij("btn_Wczytaj_");
                    EXPECT_EQ(stan_jako_tekst(), przed) << "step " << krok;
                }
                break;
            }
            default:
                // A path may stand in the list several times; loading it gives its latest save.
                if (!zapisane.isEmpty()) {
                    pliki.odpowiedzi.push_back(
                        {zapisane[wybierz(zapisane.size())], 0});
                    kliknij("btn_Wczytaj_");
                    ++wczytan;
                } else {
                    // Before the first successful save this case presses Return in a field
                    // instead.
                    QTest::keyClick(w("lbe_fck_"), Qt::Key_Return);
                }
                break;
        }
        // Every 50 steps the window paints and queued events run, so painting and deferred
        // handlers also meet the random state.
        if (krok % 50 == 0) {
            okno->repaint();
            QCoreApplication::processEvents();
        }
        // Every new message must be the About text in either language or one that
        // komunikat_programu accepts.
        for (std::size_t i = pokazane_przed; i < komunikaty.pokazane.size();
             ++i) {
            const QString& k = komunikaty.pokazane[i].tekst;
            const bool o_programie =
                k == QString::fromUtf8(
                         kolvan::tekst(para_o_programie, jezyk_polski)) ||
                k == QString::fromUtf8(
                         kolvan::tekst(para_o_programie, jezyk_angielski));
            EXPECT_TRUE(o_programie || komunikat_programu(k.toStdString()))
                << "step " << krok << ": " << k.toStdString();
        }
        // Stops at the first failure, so one fault does not repeat over the remaining steps.
        if (HasFailure()) {
            break;
        }
    }
    // The monkey did reach every kind of action.
    EXPECT_GT(zapisow, 20);
    EXPECT_GT(wczytan, 20);
    EXPECT_GT(obliczen, 200);
}

}  // namespace
}  // namespace kolvan::test
