/*
 * Drives the main window's save and load buttons through the Plik fixture, which queues answers
 * for the file dialog in pliki.odpowiedzi and then reads back the dialogs shown in pliki.pokazane
 * and the messages in komunikaty.pokazane. An answer must be queued before the click that opens
 * the dialog, and an empty answer stands for cancel. Files live in a temporary folder owned by the
 * fixture. stan() takes a snapshot of everything a file holds, so a test can compare the snapshots
 * before and after to show that a cancelled, refused or failed load changes nothing. Byte
 * comparisons check the CRLF line layout of data files and that nothing is written when saving
 * fails.
 */
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include "datafile/uklad_pliku.h"
#include "okno.h"

namespace kolvan::test {
namespace {

// Adds a temporary folder and helpers for writing and reading files on top of the window fixture.
class Plik : public Okno {
public:
    // Path of a file inside the fixture's temporary folder.
    QString sciezka(const char* nazwa) const { return katalog.filePath(nazwa); }
    // Queues the dialog answer before clicking, because the click asks for the answer at once;
    // filtr is the index of the chosen file filter.
    void zapisz(const QString& plik, int filtr = 0)
    {
        pliki.odpowiedzi.push_back({plik, filtr});
        kliknij("btn_Zapisz_");
    }
    void wczytaj(const QString& plik, int filtr = 0)
    {
        pliki.odpowiedzi.push_back({plik, filtr});
        kliknij("btn_Wczytaj_");
    }
    // Reads the whole file; if it cannot be opened, a failure is recorded and an empty array is
    // returned.
    static QByteArray bajty(const QString& plik)
    {
        QFile f(plik);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
    // ASSERT inside a void helper only leaves the helper, so the calling test goes on after a
    // failed open.
    static void zapisz_bajty(const QString& plik, const QByteArray& dane)
    {
        QFile f(plik);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(dane);
    }
    // Everything a file would save, with the tab and the captions.
    QStringList stan() const
    {
        // Takes the shape, bracing and both flags from the input state, then the tab, the two
        // captions that depend on the flags, every field text, the counter and each bar entry,
        // hidden rows included.
        const TStanWejscia s = okno->stan_wejscia();
        QStringList v{
            QString::number(s.ksztalt),
            QString::number(s.usztywniony),
            QString::number(s.teksty.k1k2_podane),
            QString::number(s.teksty.bez_obc_poprz),
            QString::number(w<QTabWidget>("pgc_Zakladki_")->currentIndex()),
            pole("lbe_Teta1_K1_")->podpis(),
            pole("lbe_bd1_")->podpis()};
        for (const TPoleWejscia& p : pola_linii) {
            v << tekst(p.kontrolka);
        }
        v << tekst("lbe_licz_pret_");
        // Each bar is joined as "x|y|pole", so one list entry compares all three texts.
        for (const TTekstyPreta& p : s.teksty.prety) {
            v << QString::fromStdString(p.x + "|" + p.y + "|" + p.pole);
        }
        return v;
    }

    // Removed together with the fixture, so each test starts with an empty folder.
    QTemporaryDir katalog;
};

// The start-up input saved as 28 CRLF lines: the last four are the bar count 1 and one bar of
// three zeros.
TEST_F(Plik, FreshWindowSavesTheTwentyEightLineExample)
{
    zapisz(sciezka("dane.txt"));
    EXPECT_TRUE(komunikaty.pokazane.empty());
    EXPECT_EQ(bajty(sciezka("dane.txt")),
              "0\r\n1\r\nTRUE\r\nFALSE\r\n50\r\n1,4\r\n0,4\r\n0,6\r\n0,2\r\n"
              "0,1\r\n0,4\r\n0,1\r\n0,3\r\n10\r\n30\r\n0,1\r\n0,1\r\n5\r\n"
              "300\r\n0,7\r\n1,5\r\n0\r\n435\r\n200\r\n1\r\n0\r\n0\r\n0\r\n");
}

// Cancelling both dialogs still records their titles, the default name and filter 0.
TEST_F(Plik, DialogsShowTheirTitlesAndRememberTheLastChoice)
{
    pliki.odpowiedzi.push_back({});  // cancel
    kliknij("btn_Zapisz_");
    pliki.odpowiedzi.push_back({});
    kliknij("btn_Wczytaj_");
    ASSERT_EQ(pliki.pokazane.size(), 2u);
    EXPECT_EQ(pliki.pokazane[0].tytul, "Zapisywanie danych");
    EXPECT_TRUE(pliki.pokazane[0].zapis);
    EXPECT_EQ(pliki.pokazane[0].nazwa, "dane_smukłość");
    EXPECT_EQ(pliki.pokazane[0].filtr, 0);
    EXPECT_EQ(pliki.pokazane[1].tytul, "Wczytywanie danych");
    EXPECT_FALSE(pliki.pokazane[1].zapis);

    // After a save as a.xml with filter 1, the next save dialog offers that path and filter.
    zapisz(sciezka("a.xml"), 1);
    pliki.odpowiedzi.push_back({});
    kliknij("btn_Zapisz_");
    EXPECT_EQ(pliki.pokazane.back().nazwa, sciezka("a.xml"));
    EXPECT_EQ(pliki.pokazane.back().filtr, 1);
    EXPECT_EQ(filtry_plikow().front(), "Pliki tekstowe (*.txt)");
}

// Loaded from one folder, saved into another: the open dialog opens in the
// folder of the save with no name (the loaded file's name is not there),
// never with a name its folder does not hold.
TEST_F(Plik, OpenDialogsFolderAndNameAgree)
{
    // A second temporary folder, so the load and the save happen in different folders.
    QTemporaryDir inny;
    ASSERT_TRUE(inny.isValid());
    zapisz(sciezka("wczytany.txt"));
    wczytaj(sciezka("wczytany.txt"));
    zapisz(inny.filePath("zapisany.txt"));
    pliki.odpowiedzi.push_back({});
    kliknij("btn_Wczytaj_");
    // Only the save folder is offered, with no file name.
    EXPECT_EQ(pliki.pokazane.back().nazwa, inny.path());

    // A file loaded again: its folder and name, there to open.
    wczytaj(sciezka("wczytany.txt"));
    // Loading again makes the loaded file's full path the one offered.
    pliki.odpowiedzi.push_back({});
    kliknij("btn_Wczytaj_");
    EXPECT_EQ(pliki.pokazane.back().nazwa, sciezka("wczytany.txt"));
}

TEST_F(Plik, CancelChangesNothing)
{
    // Calculating first shows that a cancelled load also keeps the computed results.
    oblicz();
    const QStringList przed = stan();
    pliki.odpowiedzi.push_back({});
    kliknij("btn_Wczytaj_");
    EXPECT_EQ(stan(), przed);
    EXPECT_EQ(tekst("lbl_MNS_Med1_"), "MEd1 =    13,75 kNm");
}

TEST_F(Plik, EverythingComesBackExactly)
{
    // Circle, unbraced, k1 and k2 typed, transverse load, texts that are
    // not numbers, a Polish letter, the hidden rectangle dimensions, and
    // 50 bars.
    w<QTabWidget>("pgc_Zakladki_")->setCurrentIndex(3);
    // Each click or text below changes a different part of what a file holds.
    kliknij("rdb_Nieusztywn_");
    kliknij("chb_K1_K2_");
    kliknij("chb_M0e_");
    wpisz("lbe_Teta1_K1_", "0,7");
    wpisz("lbe_Teta2_K2_", "1,2");
    wpisz("lbe_fck_", "abc");
    wpisz("lbe_bd1_", "0,55");
    wpisz("lbe_h_", "0,65");
    wpisz("lbe_M0e_", "12,5");
    wpisz("lbe_pelz_", "żółć");
    wpisz("lbe_wsp_", "");
    // All 50 rows are shown before their cells are filled.
    ustaw_liczbe_pretow(50);
    for (int i = 1; i <= 50; ++i) {
        // Row i gets x = i and area "i,5", e.g. row 7 gets "7" and "7,5".
        wpisz(QStringLiteral("edt_pret_%1_1").arg(i).toLatin1(),
              QString::number(i));
        wpisz(QStringLiteral("edt_pret_%1_3").arg(i).toLatin1(),
              QStringLiteral("%1,5").arg(i));
    }
    const QStringList zapisany = stan();
    zapisz(sciezka("wszystko.txt"));
    ASSERT_TRUE(komunikaty.pokazane.empty());

    // A fresh window, while the fixture and its folder stay the same.
    SetUp();  // a fresh window
    // Calculating before the load shows that a load clears the results.
    oblicz();
    wczytaj(sciezka("wszystko.txt"));
    EXPECT_TRUE(komunikaty.pokazane.empty())
        << ostatni_komunikat().toStdString();
    EXPECT_EQ(stan(), zapisany);
    EXPECT_EQ(pole("lbe_Teta1_K1_")->podpis(), "k1 [-]");
    EXPECT_FALSE(okno->bez_obc_poprz());
    EXPECT_TRUE(pole("lbe_M0e_")->isEnabled());
    EXPECT_TRUE(w("lbe_r_")->isVisible());
    EXPECT_FALSE(w("lbe_bd1_")->isVisible());
    // The loaded input is unbraced, so the MEde label is hidden.
    EXPECT_FALSE(w("lbl_MNS_Mede_")->isVisible());
    EXPECT_TRUE(w("edt_pret_50_3")->isVisible());
    EXPECT_EQ(tekst("lbl_MNS_Med1_"), "MEd1 = 0,00 kNm");  // cleared
    EXPECT_EQ(przekroj().ksztalt, ksztalt_kolo);
}

TEST_F(Plik, ThetaTextsOfTheFileWinOverTheBoxsReset)
{
    QByteArray dane =
        "0\r\n1\r\nTRUE\r\nTRUE\r\n50\r\n1,4\r\n0,4\r\n0,6\r\n0,2\r\n0,1\r\n"
        "0,4\r\n0,1\r\n0,3\r\n10\r\n30\r\n0,8\r\n0,9\r\n5\r\n300\r\n0,7\r\n"
        "1,5\r\n0\r\n435\r\n200\r\n1\r\n0\r\n0\r\n0\r\n";
    zapisz_bajty(sciezka("k.txt"), dane);
    wczytaj(sciezka("k.txt"));
    // The loaded flag turns on the k1 caption, yet the file's texts win over the "0,1" reset that
    // checking the box causes.
    EXPECT_EQ(pole("lbe_Teta1_K1_")->podpis(), "k1 [-]");
    EXPECT_EQ(tekst("lbe_Teta1_K1_"), "0,8");
    EXPECT_EQ(tekst("lbe_Teta2_K2_"), "0,9");
    // The same state again: captions stay, texts from the file.
    wpisz("lbe_Teta1_K1_", "5");
    wczytaj(sciezka("k.txt"));
    EXPECT_EQ(pole("lbe_Teta1_K1_")->podpis(), "k1 [-]");
    EXPECT_EQ(tekst("lbe_Teta1_K1_"), "0,8");
}

TEST_F(Plik, RefusedFileChangesNothing)
{
    // A valid file with shape 1, unbraced, count 2 and six bar values; each case breaks it in one
    // place.
    const QByteArray poprawny =
        "1\r\n0\r\nFALSE\r\nTRUE\r\n30\r\n1,4\r\n0,4\r\n0,6\r\n0,2\r\n0,1\r\n"
        "0,4\r\n0,1\r\n0,3\r\n10\r\n30\r\n0,8\r\n0,9\r\n5\r\n300\r\n0,7\r\n"
        "1,5\r\n0\r\n435\r\n200\r\n2\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n";
    // Prefix of every error reported through the general handler.
    const QString blad = "Podczas działania programu wystąpił błąd: \r\n";
    // Replaces the count line after the "200" line, e.g. liczba("0") turns "\r\n200\r\n2\r\n" into
    // "\r\n200\r\n0\r\n".
    const auto liczba = [&](const char* tekst) {
        return QByteArray(poprawny).replace(
            "\r\n200\r\n2\r\n", QByteArray("\r\n200\r\n") + tekst + "\r\n");
    };
    struct {
        const char* opis;
        QByteArray dane;
        QString komunikat;
    } const przypadki[] = {
        {"bad braced flag",
         QByteArray(poprawny).replace("\r\n0\r\nFALSE", "\r\nx\r\nFALSE"),
         blad + "Invalid numeric input"},
        {"tak in line 3", QByteArray(poprawny).replace("FALSE", "tak"),
         blad + "Nieprawidłowa wartość w wierszu 3: 'tak' (dozwolone "
                "wartości: TRUE, FALSE)"},
        {"a blank after a flag", QByteArray(poprawny).replace("TRUE", "TRUE "),
         blad + "Nieprawidłowa wartość w wierszu 4: 'TRUE ' (dozwolone "
                "wartości: TRUE, FALSE)"},
        {"shape 7", QByteArray(poprawny).replace(0, 1, "7"),
         blad + "Nieprawidłowy rodzaj przekroju w wierszu 1: '7' (dozwolone "
                "wartości: 0, 1, 2, 3)"},
        {"a blank after a header",
         poprawny + "[kombinacje] \r\nnazwa|NEd|M01|M02\r\nA|1|2|3\r\n",
         blad + "Nagłówek bloku z innymi znakami w wierszu 32: '[kombinacje] "
                "' (wiersz nagłówka zawiera tylko [kombinacje])"},
        // The bar count is refused as a field is at Calculate, naming the
        // line too: no count is replaced by another.
        {"bad count", liczba("dwa"),
         "Pole „liczba prętów” w wierszu 25: „dwa” nie jest liczbą "
         "całkowitą. Wpisz liczbę całkowitą z przedziału [1; 50]."},
        {"0 bars", liczba("0"),
         "Pole „liczba prętów” w wierszu 25: „0” leży poza przedziałem [1; "
         "50]. Wpisz liczbę z tego przedziału."},
        {"51 bars", liczba("51"),
         "Pole „liczba prętów” w wierszu 25: „51” leży poza przedziałem [1; "
         "50]. Wpisz liczbę z tego przedziału."},
    };
    // Results computed beforehand must survive every refused load.
    oblicz();
    const QStringList przed = stan();
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        zapisz_bajty(sciezka("zly.txt"), p.dane);
        // Clearing first lets the size check prove that each refusal shows exactly one message.
        komunikaty.pokazane.clear();
        wczytaj(sciezka("zly.txt"));
        EXPECT_EQ(ostatni_komunikat(), p.komunikat);
        EXPECT_EQ(komunikaty.pokazane.size(), 1u);
        EXPECT_EQ(stan(), przed);
        EXPECT_EQ(tekst("lbl_MNS_Med1_"), "MEd1 =    13,75 kNm");
    }
    // The same file made right loads.
    zapisz_bajty(sciezka("dobry.txt"), poprawny);
    wczytaj(sciezka("dobry.txt"));
    EXPECT_EQ(w<QTabWidget>("pgc_Zakladki_")->currentIndex(), 1);
    EXPECT_EQ(tekst("edt_pret_2_3"), "6");
    EXPECT_FALSE(w<QRadioButton>("rdb_Usztywn_")->isChecked());
}

TEST_F(Plik, ReadOnlyPlaceOrMissingFileLeavesEverythingAsItWas)
{
    zapisz(sciezka("stary.txt"));
    const QByteArray stary = bajty(sciezka("stary.txt"));
    wpisz("lbe_fck_", "35");
    // A directory cannot be written over; the old file is untouched.
    QDir(katalog.path()).mkdir("katalog.txt");
    const QString prefiks = "Podczas działania programu wystąpił błąd: \r\n";
    zapisz(sciezka("katalog.txt"));
    EXPECT_EQ(ostatni_komunikat(), prefiks + "Nie można zapisać pliku '" +
                                       sciezka("katalog.txt") +
                                       "': Jest katalogiem");
    zapisz(sciezka("brak/stary.txt"));
    EXPECT_EQ(ostatni_komunikat(), prefiks + "Nie można zapisać pliku '" +
                                       sciezka("brak/stary.txt") +
                                       "': Nie ma takiego pliku ani katalogu");
    // Neither failed save touched the earlier file.
    EXPECT_EQ(bajty(sciezka("stary.txt")), stary);

    const QStringList przed = stan();
    wczytaj(sciezka("nie_ma.txt"));
    EXPECT_EQ(ostatni_komunikat(), prefiks + "Nie można odczytać pliku '" +
                                       sciezka("nie_ma.txt") +
                                       "': Nie ma takiego pliku ani katalogu");
    EXPECT_EQ(stan(), przed);

    // The reason follows the window's language; the handler's first line
    // stays Polish.
    kliknij("img_English_");
    // Loading a directory fails, and its reason is given in English.
    wczytaj(katalog.path());
    EXPECT_EQ(ostatni_komunikat(), prefiks + "Cannot read the file '" +
                                       katalog.path() + "': Is a directory");
    EXPECT_EQ(stan(), przed);
}

// A text the window holds is one a data file can hold, and the same file
// gives the window and kolvan-cli the same texts.
TEST_F(Plik, FieldsHoldNoLongerTextThanAFile)
{
    // Every line edit is checked: at least 21 fields plus 150 bar cells, that is 50 rows of 3.
    const auto pola = okno->findChildren<QLineEdit*>();
    ASSERT_GE(pola.size(), 21 + 150);
    for (const QLineEdit* pole : pola) {
        SCOPED_TRACE(pole->objectName().toStdString());
        EXPECT_EQ(pole->maxLength(), najdluzszy_tekst);
    }
    // A text five characters longer than allowed is cut to najdluzszy_tekst by the field, so the
    // save succeeds and the load gives back the cut text.
    wpisz("lbe_fck_", QString(najdluzszy_tekst + 5, QLatin1Char('3')));
    zapisz(sciezka("dlugi.txt"));
    EXPECT_EQ(ostatni_komunikat(), QString());
    wczytaj(sciezka("dlugi.txt"));
    EXPECT_EQ(tekst("lbe_fck_"), QString(najdluzszy_tekst, QLatin1Char('3')));
}

TEST_F(Plik, AnyFilterWritesAndReadsADataFile)
{
    wpisz("lbe_fck_", "45");
    zapisz(sciezka("dane.xml"), 1);
    // With filter 1, a .xml name, or filter 2, no extension, the bytes written are the same data
    // file.
    zapisz(sciezka("wszystkie"), 2);
    EXPECT_EQ(bajty(sciezka("dane.xml")), bajty(sciezka("wszystkie")));
    SetUp();
    wczytaj(sciezka("dane.xml"), 2);
    EXPECT_EQ(tekst("lbe_fck_"), "45");
}

// A count of 0 is no count of 1: the file is refused as the field is, and
// the bar table keeps its count and rows.
TEST_F(Plik, CountOfZeroIsRefusedAndTheBarTableStaysAsItWas)
{
    wpisz("edt_pret_1_1", "0,1");
    const QByteArray dane =
        "0\r\n1\r\nTRUE\r\nFALSE\r\n50\r\n1,4\r\n0,4\r\n0,6\r\n0,2\r\n0,1\r\n"
        "0,4\r\n0,1\r\n0,3\r\n10\r\n30\r\n0,1\r\n0,1\r\n5\r\n300\r\n0,7\r\n"
        "1,5\r\n0\r\n435\r\n200\r\n0\r\n";
    zapisz_bajty(sciezka("zero.txt"), dane);
    // The table is set to 3 rows before the load, so that any change to it would show.
    ustaw_liczbe_pretow(3);
    kliknij("img_English_");
    wczytaj(sciezka("zero.txt"));
    EXPECT_EQ(ostatni_komunikat(),
              "Field \"number of bars\" in line 25: \"0\" is outside [1; 50]. "
              "Type a number in that range.");
    // The refused file leaves the count, the typed bar text and the third row as they were.
    EXPECT_EQ(tekst("lbe_licz_pret_"), "3");
    EXPECT_EQ(tekst("edt_pret_1_1"), "0,1");
    EXPECT_TRUE(w("edt_pret_3_1")->isVisible());
}

TEST_F(Plik, TextThatWindows1250CannotHoldIsRefusedBeforeWriting)
{
    zapisz(sciezka("stary.txt"));
    const QByteArray stary = bajty(sciezka("stary.txt"));
    wpisz("lbe_fck_", "中");
    zapisz(sciezka("stary.txt"));
    EXPECT_EQ(ostatni_komunikat(),
              "Podczas działania programu wystąpił błąd: \r\n"
              "Tekst '中' w wierszu 5 zawiera znak, którego nie można zapisać "
              "w kodowaniu Windows-1250");
    // The refusal comes before anything is written, so the old file keeps its bytes.
    EXPECT_EQ(bajty(sciezka("stary.txt")), stary);
}

}  // namespace
}  // namespace kolvan::test
