#include <QFile>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextDocument>

#include "datafile/plik_danych.h"
#include "okno.h"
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
};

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

}  // namespace
}  // namespace kolvan::test
