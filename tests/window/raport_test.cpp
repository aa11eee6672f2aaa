#include "raport/raport.h"

#include <QCheckBox>
#include <QFile>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextDocument>

#include "datafile/plik_danych.h"
#include "okno.h"
#include "przebieg/przebieg.h"
#include "raport/przebieg_wykresow.h"
#include "window/nosnosc_okno.h"
#include "window/raport_okno.h"

namespace kolvan::test {
namespace {

class Raport : public Okno {
public:
    bool aktywny() const { return w("btn_Raport_")->isEnabled(); }
    TOknoRaportu* otworz()
    {
        kliknij("btn_Raport_");
        return okno->findChild<TOknoRaportu*>("dlg_Raport_");
    }
    static QByteArray poczatek(const QString& plik)
    {
        QFile f(plik);
        return f.open(QIODevice::ReadOnly) ? f.read(5) : QByteArray();
    }
    // Closes the dialog, which deletes itself: the next one opened is
    // the only one.
    static void zamknij(TOknoRaportu* raport)
    {
        raport->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void czekaj_na_kombinacje()
    {
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return !okno->liczy_kombinacje(); }, 60000));
    }
};

// Seven load combinations about both axes.
const QString plik_kombinacji =
    QStringLiteral(KOLVAN_CLI_DANE "/kombinacje_dwukierunkowe.txt");

// The text of kolvan-cli --raport's document of a data file, but for the
// line naming the file (the window reports its input, not a file).
QString tekst_cli(const QString& plik, TJezyk jezyk, bool wszystkie)
{
    const TPrzebieg p = przebieg_pliku(plik, jezyk);
    QStringList linie =
        dokument_raportu(p, {wszystkie})->toPlainText().split(u'\n');
    linie.removeIf([&](const QString& l) {
        return l.endsWith(QStringLiteral(": ") + plik);
    });
    return linie.join(u'\n');
}

TEST_F(Raport, ButtonFollowsCalculateAndInputChanges)
{
    EXPECT_EQ(w("btn_Raport_")->geometry(), QRect(395, 95, 80, 25));
    EXPECT_EQ(w("btn_Raport_")->parentWidget(), w("gbx_Dane_"));
    EXPECT_FALSE(aktywny());
    struct {
        const char* opis;
        std::function<void(Raport&)> zmiana;
        bool aktywny;
    } const przypadki[] = {
        {"a field's text", [](Raport& r) { r.wpisz("lbe_fck_", "45"); }, false},
        {"a bar field", [](Raport& r) { r.wpisz("edt_pret_1_3", "3,14"); },
         false},
        {"the bar count", [](Raport& r) { r.kliknij("upd_licz_pret_gora"); },
         false},
        {"bracing", [](Raport& r) { r.kliknij("rdb_Nieusztywn_"); }, false},
        {"k1, k2 box", [](Raport& r) { r.kliknij("chb_K1_K2_"); }, false},
        {"transverse load box", [](Raport& r) { r.kliknij("chb_M0e_"); },
         false},
        {"a tab",
         [](Raport& r) {
             r.w<QTabWidget>("pgc_Zakladki_")->setCurrentIndex(2);
         },
         false},
        {"the language", [](Raport& r) { r.kliknij("img_English_"); }, true},
        {"a click into a field", [](Raport& r) { r.kliknij("lbe_fck_"); },
         false},
        {"a click into a bar field",
         [](Raport& r) { r.kliknij("edt_pret_1_1"); }, false},
        {"a click into M0e, which clears nothing",
         [](Raport& r) {
             r.kliknij("chb_M0e_");
             r.wpisz("lbe_M0e_", "5");
             r.oblicz();
             r.kliknij("lbe_M0e_");
         },
         true},
        {"Pokaż przekrój", [](Raport& r) { r.kliknij("btn_Pokaz_"); }, true},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        oblicz();
        EXPECT_TRUE(aktywny());
        p.zmiana(*this);
        EXPECT_EQ(aktywny(), p.aktywny);
    }
    // A Calculate that ends in an error can be reported too.
    wpisz("lbe_NEd_", "0");
    oblicz();
    EXPECT_TRUE(aktywny());
}

TEST_F(Raport, CaptionFollowsTheLanguage)
{
    EXPECT_EQ(tekst_kontrolki_przycisku("btn_Raport_"), "Raport");
    kliknij("img_English_");
    EXPECT_EQ(tekst_kontrolki_przycisku("btn_Raport_"), "Report");
    kliknij("img_Polski_");
    EXPECT_EQ(tekst_kontrolki_przycisku("btn_Raport_"), "Raport");
}

TEST_F(Raport, DialogShowsTheLastRunInTheWindowsLanguage)
{
    kliknij("img_English_");
    oblicz();
    TOknoRaportu* raport = otworz();
    ASSERT_NE(raport, nullptr);
    const QString tekst = raport->dokument().toPlainText();
    EXPECT_TRUE(tekst.contains("13,75")) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains("33,75"));
    EXPECT_EQ(w<QPushButton>("btn_RaportPdf_")->text(), "Save PDF…");
    EXPECT_EQ(w<QPushButton>("btn_RaportDrukuj_")->text(), "Print…");
    raport->close();
}

// The preview fits its window's width (no scroll bar for a pixel or two),
// and the section picture is drawn at the size it is shown, its right edge
// there.
TEST_F(Raport, PreviewFitsItsWidthAndShowsTheWholeSection)
{
    okno->zastosuj_plik(czytaj_plik(
        QStringLiteral(KOLVAN_CLI_DANE "/przyklad_usztywniony.txt")));
    oblicz();
    TOknoRaportu* raport = otworz();
    ASSERT_NE(raport, nullptr);
    auto* widok = raport->findChild<QTextBrowser*>();
    ASSERT_NE(widok, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(raport));
    QCoreApplication::processEvents();
    // Nothing in the report is wider than the view, not by a pixel.
    EXPECT_LE(widok->document()->idealWidth(), widok->viewport()->width());
    EXPECT_EQ(widok->horizontalScrollBar()->maximum(), 0);
    const QImage obraz =
        widok->document()
            ->resource(QTextDocument::ImageResource, QUrl("przekroj.png"))
            .value<QImage>();
    EXPECT_EQ(obraz.size(), QSize(302, 262));
    raport->close();
}

TEST_F(Raport, LanguageChangedAfterCalculateGivesTheReportInTheNewLanguage)
{
    kliknij("chb_M0e_");
    oblicz();
    EXPECT_EQ(ostatni_komunikat(), "wartość M0e musi być dodatnia");
    kliknij("img_English_");
    ASSERT_TRUE(aktywny());
    TOknoRaportu* raport = otworz();
    ASSERT_NE(raport, nullptr);
    const QString tekst = raport->dokument().toPlainText();
    EXPECT_TRUE(tekst.contains("M0e value must be positive"))
        << tekst.toStdString();
    EXPECT_FALSE(tekst.contains("wartość M0e musi być dodatnia"));
    raport->close();
}

TEST_F(Raport, SavesAndPrintsAPdf)
{
    QTemporaryDir katalog;
    oblicz();
    otworz();
    pliki.odpowiedzi.push_back({katalog.filePath("raport.pdf"), 0});
    kliknij("btn_RaportPdf_");
    EXPECT_TRUE(komunikaty.pokazane.empty())
        << ostatni_komunikat().toStdString();
    ASSERT_FALSE(pliki.pokazane.empty());
    EXPECT_EQ(pliki.pokazane.back().tytul, "Zapisywanie raportu");
    EXPECT_EQ(pliki.pokazane.back().rozszerzenie, "pdf");
    EXPECT_EQ(poczatek(katalog.filePath("raport.pdf")), "%PDF-");

    pliki.plik_wydruku = katalog.filePath("wydruk.pdf");
    kliknij("btn_RaportDrukuj_");
    EXPECT_EQ(pliki.wydrukow, 1);
    EXPECT_EQ(poczatek(katalog.filePath("wydruk.pdf")), "%PDF-");
}

// A file with load combinations: "Raport" waits for them, then gives what
// kolvan-cli --raport gives of the same file (the table of every
// combination, the governing one and its steps; with the box, every row's
// steps as --raport-wszystkie), in the window's language: after a change
// of language the rows run again in the new one. The PDF saved is of that
// document.
TEST_F(Raport, WithCombinationsTheReportIsThatOfTheCommandLine)
{
    pliki.odpowiedzi.push_back({plik_kombinacji, 0});
    kliknij("btn_Wczytaj_");
    ASSERT_TRUE(komunikaty.pokazane.empty());
    oblicz();
    // The rows are still running: no report of the fields alone.
    ASSERT_TRUE(okno->liczy_kombinacje());
    EXPECT_FALSE(aktywny());
    EXPECT_FALSE(w("btn_Nosnosc_")->isEnabled());
    czekaj_na_kombinacje();
    EXPECT_TRUE(aktywny());
    EXPECT_TRUE(w("btn_Nosnosc_")->isEnabled());

    QTemporaryDir katalog;
    for (const TJezyk jezyk : {jezyk_polski, jezyk_angielski}) {
        if (jezyk == jezyk_angielski) {
            kliknij("img_English_");
            EXPECT_FALSE(aktywny());
            czekaj_na_kombinacje();
            ASSERT_TRUE(aktywny());
        }
        for (const bool wszystkie : {false, true}) {
            SCOPED_TRACE(std::string(jezyk ? "en" : "pl") +
                         (wszystkie ? ", every row" : ", governing row"));
            TOknoRaportu* raport = otworz();
            ASSERT_NE(raport, nullptr);
            auto* pole = raport->findChild<QCheckBox*>("chb_RaportWszystkie_");
            ASSERT_NE(pole, nullptr);
            EXPECT_FALSE(pole->isHidden());
            pole->setChecked(wszystkie);
            EXPECT_EQ(raport->opcje().wszystkie_kombinacje, wszystkie);
            const QString tekst = raport->dokument().toPlainText();
            EXPECT_EQ(tekst, tekst_cli(plik_kombinacji, jezyk, wszystkie));
            // Not the row the fields show (ULS-2, which passes).
            EXPECT_TRUE(
                tekst.contains(jezyk ? "Governing combination: 1 (“ULS-1”)"
                                     : "Kombinacja miarodajna: 1 („ULS-1”)"));

            const QString pdf = katalog.filePath(
                QStringLiteral("raport_%1_%2.pdf").arg(jezyk).arg(wszystkie));
            pliki.odpowiedzi.push_back({pdf, 0});
            QTest::mouseClick(raport->findChild<QPushButton*>("btn_RaportPdf_"),
                              Qt::LeftButton);
            EXPECT_TRUE(komunikaty.pokazane.empty());
            EXPECT_EQ(poczatek(pdf), "%PDF-");
            zamknij(raport);
        }
    }
}

// Cancel of the combinations: the report of the fields' run says first that
// they were not computed, and has no table nor governing row; the N–M
// dialog says the same. Without combinations the report has no such box.
TEST_F(Raport, CancelledCombinationsAreNotReportedAsComputed)
{
    okno->zastosuj_plik(czytaj_plik(plik_kombinacji));
    // Many slender rows: still running when Cancel comes.
    TStanWejscia stan = okno->stan_wejscia();
    const std::vector<TKombinacja> siedem = stan.teksty.kombinacje;
    stan.teksty.kombinacje.clear();
    for (std::size_t i = 0; i < maks_kombinacji; ++i) {
        stan.teksty.kombinacje.push_back(siedem[i % siedem.size()]);
    }
    okno->pokaz_stan(stan);
    oblicz();
    ASSERT_TRUE(okno->liczy_kombinacje());
    EXPECT_FALSE(aktywny());
    QProgressDialog* postep = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            postep = okno->findChild<QProgressDialog*>("dlg_PostepKombinacji_");
            return postep != nullptr && postep->value() > 0;
        },
        20000));
    Q_EMIT postep->canceled();
    czekaj_na_kombinacje();
    ASSERT_TRUE(aktywny());

    const QString uwaga =
        QString::fromStdString(uwaga_bez_kombinacji(jezyk_polski));
    TOknoRaportu* raport = otworz();
    ASSERT_NE(raport, nullptr);
    const QString tekst = raport->dokument().toPlainText();
    EXPECT_TRUE(tekst.contains(uwaga)) << tekst.left(600).toStdString();
    EXPECT_FALSE(tekst.contains("Kombinacja miarodajna"));
    EXPECT_TRUE(
        raport->findChild<QCheckBox*>("chb_RaportWszystkie_")->isHidden());
    zamknij(raport);

    kliknij("btn_Nosnosc_");
    auto* nosnosc = okno->findChild<TOknoNosnosci*>("dlg_Nosnosc_");
    ASSERT_NE(nosnosc, nullptr);
    EXPECT_EQ(nosnosc->opis(), uwaga);
    nosnosc->close();

    // Without rows: neither the box nor the note.
    stan.teksty.kombinacje.clear();
    okno->pokaz_stan(stan);
    oblicz();
    raport = otworz();
    ASSERT_NE(raport, nullptr);
    EXPECT_FALSE(raport->dokument().toPlainText().contains(uwaga));
    EXPECT_TRUE(
        raport->findChild<QCheckBox*>("chb_RaportWszystkie_")->isHidden());
    zamknij(raport);
}

}  // namespace
}  // namespace kolvan::test
