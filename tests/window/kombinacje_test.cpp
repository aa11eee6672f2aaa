// The load combinations in the window: the dialog of the rows, the
// current row's loads in the fields both ways, the rows' run off the
// window's thread with its progress and Cancel, the results per row and
// the governing one, the copy as tab-separated text.

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <functional>

#include "okno.h"
#include "window/kierunek_y_okno.h"
#include "window/kombinacje_okno.h"
#include "window/model_kombinacji.h"

namespace kolvan::test {
namespace {

using K = TKolumnaTabeliKombinacji;

// Everything the input holds, the rows' texts among them.
QStringList jako_tekst(const TTekstyDanych& t)
{
    QStringList v;
    for (const TPoleWejscia& p : pola_wejscia) {
        v << QString::fromStdString(t.*p.tekst);
    }
    for (const TTekstyPreta& p : t.prety) {
        v << QString::fromStdString(p.x + "|" + p.y + "|" + p.pole);
    }
    v << QString::number(t.k1k2_podane) << QString::number(t.bez_obc_poprz)
      << QString::number(t.dwukierunkowe)
      << QString::fromStdString(t.kierunek_y.M01 + "|" + t.kierunek_y.M02);
    for (const TKombinacja& k : t.kombinacje) {
        v << QString::fromStdString(k.nazwa + "|" + k.NEd + "|" + k.M01 + "|" +
                                    k.M02 + "|" + k.M01y + "|" + k.M02y);
    }
    return v;
}

TKombinacja kombinacja(const char* nazwa, const char* NEd, const char* M01,
                       const char* M02)
{
    TKombinacja k;
    k.nazwa = nazwa;
    k.NEd = NEd;
    k.M01 = M01;
    k.M02 = M02;
    return k;
}

class Kombinacje : public Okno {
public:
    TOknoKombinacji* otworz()
    {
        kliknij("btn_kombinacje_");
        return okno->findChild<TOknoKombinacji*>("dlg_Kombinacje_");
    }
    template <typename T = QWidget>
    static T* w_oknie(QWidget* d, const char* nazwa)
    {
        T* widget = d->findChild<T*>(QString::fromLatin1(nazwa));
        EXPECT_NE(widget, nullptr) << nazwa;
        return widget;
    }
    static void kliknij_w_oknie(QWidget* d, const char* nazwa)
    {
        QTest::mouseClick(w_oknie(d, nazwa), Qt::LeftButton);
    }
    static QTableView* tabela(QWidget* d)
    {
        return w_oknie<QTableView>(d, "tbl_Kombinacje_");
    }
    // A cell as the view shows it, by its row in the view.
    static QString komorka(QWidget* d, int wiersz, K kolumna)
    {
        return tabela(d)
            ->model()
            ->index(wiersz, static_cast<int>(kolumna))
            .data()
            .toString();
    }
    // Types a cell's text as its editor commits it.
    static void edytuj(QWidget* d, int wiersz, K kolumna, const QString& tekst)
    {
        QAbstractItemModel* m = tabela(d)->model();
        ASSERT_TRUE(m->flags(m->index(wiersz, static_cast<int>(kolumna))) &
                    Qt::ItemIsEditable);
        m->setData(m->index(wiersz, static_cast<int>(kolumna)), tekst);
    }
    static void wybierz(QWidget* d, int wiersz)
    {
        QTableView* t = tabela(d);
        t->selectionModel()->setCurrentIndex(
            t->model()->index(wiersz, 1),
            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    std::vector<std::string> nazwy() const
    {
        std::vector<std::string> v;
        for (const TKombinacja& k : okno->kombinacje().wiersze()) {
            v.push_back(k.nazwa);
        }
        return v;
    }
    // The column of the worked case: 0,4 x 0,6, fck 30, 2 x 12 cm² at
    // (0; ±0,25), L 3, braced, k1 = k2 = 1 typed; the rows given.
    void slup_z_wierszami(std::vector<TKombinacja> wiersze)
    {
        wpisz("lbe_fck_", "30");
        kliknij("chb_K1_K2_");
        wpisz("lbe_Teta1_K1_", "1");
        wpisz("lbe_Teta2_K2_", "1");
        wpisz("lbe_L_", "3");
        ustaw_liczbe_pretow(2);
        wpisz("edt_pret_1_2", "0,25");
        wpisz("edt_pret_1_3", "12");
        wpisz("edt_pret_2_2", "-0,25");
        wpisz("edt_pret_2_3", "12");
        TStanWejscia stan = okno->stan_wejscia();
        stan.teksty.kombinacje = std::move(wiersze);
        okno->pokaz_stan(stan);
    }
    static std::vector<TKombinacja> cztery_wiersze()
    {
        return {kombinacja("K1", "4500", "0", "200"),
                kombinacja("K2", "2000", "0", "330"),
                kombinacja("K3", "300", "-100", "260"),
                kombinacja("K4", "1000", "0", "5")};
    }
    void oblicz_wszystko()
    {
        oblicz();
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return !okno->liczy_kombinacje(); }, 60000));
    }
};

// With no rows nothing of the input changes: the button sits in the gap
// right of NEd, clear of every other control, and opening and closing the
// empty dialog leaves the input as it was.
TEST_F(Kombinacje, NoRowsLeaveTheInputAsItWas)
{
    const QStringList przed = jako_tekst(okno->teksty_danych());
    EXPECT_TRUE(okno->teksty_danych().kombinacje.empty());
    QWidget* przycisk = w("btn_kombinacje_");
    EXPECT_TRUE(przycisk->toolTip().startsWith("Kombinacje obciążeń"));
    for (QWidget* inny :
         w("gbx_Dane_")
             ->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (inny != przycisk && inny->isVisible()) {
            EXPECT_FALSE(inny->geometry().intersects(przycisk->geometry()))
                << inny->objectName().toStdString();
        }
    }
    TOknoKombinacji* d = otworz();
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(d->isModal());
    EXPECT_EQ(d->windowTitle(), "Kombinacje obciążeń");
    EXPECT_EQ(tabela(d)->model()->rowCount(), 0);
    EXPECT_FALSE(w_oknie(d, "btn_KombinacjaUsun_")->isEnabled());
    EXPECT_FALSE(w_oknie(d, "btn_KombinacjeObliczenia_")->isEnabled());
    kliknij_w_oknie(d, "btn_KombinacjeZamknij_");
    oblicz();
    EXPECT_FALSE(okno->liczy_kombinacje());
    EXPECT_EQ(jako_tekst(okno->teksty_danych()), przed);
    kliknij("img_English_");
    EXPECT_TRUE(przycisk->toolTip().startsWith("Load combinations"));
    EXPECT_EQ(d->windowTitle(), "Load combinations");
}

// The current row's NEd, M01, M02 (and M01y, M02y) are the fields': typed
// in a cell they show in the fields, typed in a field they show in the
// row, and selecting a row puts its loads into the fields.
TEST_F(Kombinacje, CurrentRowMirrorsTheFieldsBothWays)
{
    TOknoKombinacji* d = otworz();
    ASSERT_NE(d, nullptr);
    kliknij_w_oknie(d, "btn_KombinacjaDodaj_");
    EXPECT_EQ(komorka(d, 0, K::nazwa), "K1");
    EXPECT_EQ(komorka(d, 0, K::NEd), "300");
    EXPECT_EQ(komorka(d, 0, K::M02), "30");

    edytuj(d, 0, K::NEd, "450");
    EXPECT_EQ(tekst("lbe_NEd_"), "450");
    wpisz("lbe_M01_", "-12");
    EXPECT_EQ(komorka(d, 0, K::M01), "-12");

    kliknij_w_oknie(d, "btn_KombinacjaDodaj_");
    EXPECT_EQ(okno->kombinacje().biezacy(), 1);
    edytuj(d, 1, K::M02, "77");
    EXPECT_EQ(tekst("lbe_M02_"), "77");
    // A row that is not current changes no field.
    edytuj(d, 0, K::NEd, "460");
    EXPECT_EQ(tekst("lbe_NEd_"), "450");
    wybierz(d, 0);
    EXPECT_EQ(tekst("lbe_NEd_"), "460");
    EXPECT_EQ(tekst("lbe_M01_"), "-12");
    EXPECT_EQ(tekst("lbe_M02_"), "30");
    wybierz(d, 1);
    EXPECT_EQ(tekst("lbe_M02_"), "77");

    // About y: the dialog's M01y, M02y are the current row's too.
    kliknij("cb_dwukierunkowe_");
    EXPECT_FALSE(tabela(d)->isColumnHidden(static_cast<int>(K::M02y)));
    kliknij("bt_kierunek_y_");
    auto* y = okno->findChild<TOknoKierunkuY*>("dlg_KierunekY_");
    ASSERT_NE(y, nullptr);
    w_oknie<QLineEdit>(y, "lbe_M02y_")->setText("8");
    kliknij_w_oknie(y, "btn_KierunekYOK_");
    EXPECT_EQ(komorka(d, 1, K::M02y), "8");
    EXPECT_EQ(komorka(d, 0, K::M02y), "0");
    edytuj(d, 1, K::M01y, "-3");
    EXPECT_EQ(okno->teksty_danych().kierunek_y.M01, "-3");
    wybierz(d, 0);
    EXPECT_EQ(okno->teksty_danych().kierunek_y.M02, "0");

    // The input is the rows with the fields showing the current one.
    const TTekstyDanych t = okno->teksty_danych();
    ASSERT_EQ(t.kombinacje.size(), 2u);
    EXPECT_EQ(t.kombinacje, okno->kombinacje().wiersze());
    EXPECT_EQ(t.NEd, t.kombinacje[0].NEd);
}

// Adding, duplicating, removing and moving rows, the current one following
// its row.
TEST_F(Kombinacje, AddDuplicateRemoveMove)
{
    TOknoKombinacji* d = otworz();
    ASSERT_NE(d, nullptr);
    using N = std::vector<std::string>;
    const struct {
        const char* przycisk;
        std::function<void()> przed;
        N nazwy;
        int biezacy;
    } kroki[] = {
        {"btn_KombinacjaDodaj_", {}, {"K1"}, 0},
        {"btn_KombinacjaDodaj_", {}, {"K1", "K2"}, 1},
        {"btn_KombinacjaDodaj_", {}, {"K1", "K2", "K3"}, 2},
        {"btn_KombinacjaDuplikuj_",
         [&] { wybierz(d, 0); },
         {"K1", "K1 (kopia)", "K2", "K3"},
         1},
        {"btn_KombinacjaWDol_", {}, {"K1", "K2", "K1 (kopia)", "K3"}, 2},
        {"btn_KombinacjaWGore_",
         [&] { wybierz(d, 3); },
         {"K1", "K2", "K3", "K1 (kopia)"},
         2},
        {"btn_KombinacjaUsun_", {}, {"K1", "K2", "K1 (kopia)"}, 2},
        {"btn_KombinacjaUsun_",
         [&] { wybierz(d, 0); },
         {"K2", "K1 (kopia)"},
         0},
    };
    for (const auto& k : kroki) {
        SCOPED_TRACE(k.przycisk);
        if (k.przed) {
            k.przed();
        }
        kliknij_w_oknie(d, k.przycisk);
        EXPECT_EQ(nazwy(), k.nazwy);
        EXPECT_EQ(okno->kombinacje().biezacy(), k.biezacy);
    }
    EXPECT_FALSE(w_oknie(d, "btn_KombinacjaWGore_")->isEnabled());

    // Every row removed: no rows, the fields keep their loads.
    wybierz(d, 0);
    edytuj(d, 0, K::NEd, "910");
    tabela(d)->selectAll();
    kliknij_w_oknie(d, "btn_KombinacjaUsun_");
    EXPECT_TRUE(okno->teksty_danych().kombinacje.empty());
    EXPECT_EQ(okno->kombinacje().biezacy(), -1);
    EXPECT_EQ(tekst("lbe_NEd_"), "910");
}

// A loaded input fills the rows, the fields showing the row whose loads
// they hold; the input saved holds the rows.
TEST_F(Kombinacje, LoadedStateFillsTheRows)
{
    TStanWejscia stan;
    stan.teksty.kombinacje = {kombinacja("A", "100", "0", "1"),
                              kombinacja("B", "300", "10", "30"),
                              kombinacja("C", "500", "0", "2")};
    stan.teksty.kombinacje[2].M0e = "4";
    okno->pokaz_stan(stan);
    EXPECT_EQ(okno->kombinacje().biezacy(), 1);
    EXPECT_EQ(okno->stan_wejscia().teksty.kombinacje, stan.teksty.kombinacje);
    TOknoKombinacji* d = otworz();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(tabela(d)->selectionModel()->currentIndex().row(), 1);
    // M0e shows with a transverse load only.
    EXPECT_TRUE(tabela(d)->isColumnHidden(static_cast<int>(K::M0e)));
    kliknij("chb_M0e_");
    EXPECT_FALSE(tabela(d)->isColumnHidden(static_cast<int>(K::M0e)));
    EXPECT_EQ(komorka(d, 2, K::M0e), "4");

    // Fields matching no row: the first row is current.
    stan.teksty.NEd = "999";
    okno->pokaz_stan(stan);
    EXPECT_EQ(okno->kombinacje().biezacy(), 0);
    EXPECT_EQ(tekst("lbe_NEd_"), "100");

    // A data file's rows replace the window's: one without any leaves none.
    QTemporaryDir katalog;
    const QString plik = katalog.filePath("bez_kombinacji.txt");
    Okno::SetUp();
    okno->zapisz(plik);
    okno->pokaz_stan(stan);
    okno->wczytaj(plik);
    EXPECT_TRUE(okno->stan_wejscia().teksty.kombinacje.empty());
    EXPECT_EQ(okno->kombinacje().rowCount(), 0);
}

// Every row runs, the governing one (not that of the largest NEd nor of the
// largest moment) marked and selected by its button; sorting keeps each
// row's results with it; a change of the input clears them, a change of
// the current row does not.
TEST_F(Kombinacje, CalculateRunsEveryRowAndMarksTheGoverningOne)
{
    slup_z_wierszami(cztery_wiersze());
    TOknoKombinacji* d = otworz();
    ASSERT_NE(d, nullptr);
    oblicz_wszystko();
    EXPECT_TRUE(komunikaty.pokazane.empty());
    const TModelKombinacji& m = okno->kombinacje();
    ASSERT_TRUE(m.ma_wyniki());
    EXPECT_EQ(m.miarodajna(), 2);
    double najwieksze = 0;
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(komorka(d, i, K::eta).isEmpty());
        EXPECT_FALSE(komorka(d, i, K::lambda_x).isEmpty());
        EXPECT_TRUE(komorka(d, i, K::komunikat).isEmpty());
        EXPECT_EQ(komorka(d, i, K::miarodajna), i == 2 ? "★" : "");
        const QModelIndex eta =
            tabela(d)->model()->index(i, static_cast<int>(K::eta));
        EXPECT_EQ(eta.data(Qt::FontRole).value<QFont>().bold(), i == 2);
        najwieksze = std::max(
            najwieksze, komorka(d, i, K::eta).replace(',', '.').toDouble());
    }
    EXPECT_EQ(komorka(d, 2, K::eta).replace(',', '.').toDouble(), najwieksze);

    kliknij_w_oknie(d, "btn_KombinacjaMiarodajna_");
    EXPECT_EQ(m.biezacy(), 2);
    EXPECT_EQ(tekst("lbe_NEd_"), "300");
    EXPECT_EQ(tekst("lbe_M01_"), "-100");
    EXPECT_TRUE(m.ma_wyniki());

    // Sorted by η, largest first: the governing row on top, its name and
    // marker with it, the rows' numbers those of their order.
    tabela(d)->sortByColumn(static_cast<int>(K::eta), Qt::DescendingOrder);
    EXPECT_EQ(komorka(d, 0, K::nazwa), "K3");
    EXPECT_EQ(komorka(d, 0, K::miarodajna), "★");
    EXPECT_TRUE(tabela(d)
                    ->model()
                    ->headerData(0, Qt::Vertical)
                    .toString()
                    .endsWith("3"));
    wybierz(d, 1);
    EXPECT_EQ(tekst("lbe_NEd_"),
              QString::fromStdString(
                  m.wiersze()[static_cast<std::size_t>(m.biezacy())].NEd));

    wpisz("lbe_L_", "3,5");
    EXPECT_FALSE(m.ma_wyniki());
    EXPECT_TRUE(komorka(d, 0, K::eta).isEmpty());
    EXPECT_FALSE(w_oknie(d, "btn_KombinacjaMiarodajna_")->isEnabled());
}

// Cancel drops the run: no row shows a result, none is marked.
TEST_F(Kombinacje, CancelShowsNothing)
{
    std::vector<TKombinacja> wiersze;
    for (std::size_t i = 0; i < maks_kombinacji; ++i) {
        wiersze.push_back(cztery_wiersze()[i % 4]);
    }
    slup_z_wierszami(wiersze);
    // Slender: each row runs the general method too.
    wpisz("lbe_L_", "12");
    oblicz();
    ASSERT_TRUE(okno->liczy_kombinacje());
    // The run under way (whether the dialog has shown itself yet depends
    // on Qt's estimate of the time left, i.e. on the machine): Cancel as
    // its button gives it.
    QProgressDialog* postep = nullptr;
    const bool w_toku = QTest::qWaitFor(
        [&] {
            postep = okno->findChild<QProgressDialog*>("dlg_PostepKombinacji_");
            return postep != nullptr && postep->value() > 0;
        },
        20000);
    ASSERT_TRUE(w_toku);
    ASSERT_TRUE(okno->liczy_kombinacje());
    EXPECT_EQ(postep->maximum(), static_cast<int>(maks_kombinacji));
    EXPECT_NE(w_oknie(postep, "btn_PrzerwijKombinacje_"), nullptr);
    Q_EMIT postep->canceled();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !okno->liczy_kombinacje(); }, 20000));
    QTest::qWait(50);  // the end of the run delivered, were it shown
    EXPECT_FALSE(okno->kombinacje().ma_wyniki());
    EXPECT_EQ(okno->kombinacje().miarodajna(), -1);
    EXPECT_EQ(okno->kombinacje().data(
                  okno->kombinacje().index(0, static_cast<int>(K::eta)),
                  Qt::DisplayRole),
              QVariant());
}

// A refused row keeps its message (short in the cell, whole in the hint)
// while the others have their results; no message box for it.
TEST_F(Kombinacje, RefusedRowShowsItsMessage)
{
    std::vector<TKombinacja> wiersze = cztery_wiersze();
    wiersze[1].M02 = "abc";
    wiersze[3].M01 = "50";  // |M01| > |M02|
    slup_z_wierszami(wiersze);
    TOknoKombinacji* d = otworz();
    ASSERT_NE(d, nullptr);
    oblicz_wszystko();
    EXPECT_TRUE(komunikaty.pokazane.empty());
    for (int i : {1, 3}) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(komorka(d, i, K::komunikat).isEmpty());
        EXPECT_TRUE(komorka(d, i, K::eta).isEmpty());
        EXPECT_FALSE(tabela(d)
                         ->model()
                         ->index(i, static_cast<int>(K::komunikat))
                         .data(Qt::ToolTipRole)
                         .toString()
                         .isEmpty());
    }
    EXPECT_EQ(komorka(d, 3, K::komunikat), komunikat_momenty);
    for (int i : {0, 2}) {
        EXPECT_FALSE(komorka(d, i, K::eta).isEmpty());
    }
    EXPECT_EQ(okno->kombinacje().miarodajna(), 2);
}

// A row the section cannot carry governs with η = +∞ before every finite
// row and says why; no message box.
TEST_F(Kombinacje, ARowTheSectionCannotCarryGovernsAndSaysWhy)
{
    std::vector<TKombinacja> wiersze = cztery_wiersze();
    wiersze.push_back(kombinacja("K5", "6500", "0", "5"));
    slup_z_wierszami(wiersze);
    TOknoKombinacji* d = otworz();
    ASSERT_NE(d, nullptr);
    oblicz_wszystko();
    EXPECT_TRUE(komunikaty.pokazane.empty());
    EXPECT_EQ(okno->kombinacje().miarodajna(), 4);
    EXPECT_EQ(komorka(d, 4, K::eta), "+∞");
    EXPECT_EQ(komorka(d, 4, K::miarodajna), "★");
    EXPECT_EQ(komorka(d, 4, K::komunikat),
              "NEd = 6500 kN > NRd,max = 6051,43 kN");
}

// Ctrl+C copies the selected rows' visible cells, tab-separated, under a
// header line; Wklej appends rows of such text.
TEST_F(Kombinacje, CopyAndPasteTabSeparatedRows)
{
    slup_z_wierszami(cztery_wiersze());
    TOknoKombinacji* d = otworz();
    ASSERT_NE(d, nullptr);
    oblicz_wszystko();
    QTableView* t = tabela(d);
    wybierz(d, 0);
    t->selectionModel()->select(
        t->model()->index(2, 0),
        QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QTest::keyClick(t, Qt::Key_C, Qt::ControlModifier);
    const QStringList linie =
        QApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(linie.size(), 3);
    EXPECT_TRUE(
        linie[0].startsWith("★\tNazwa\tNEd [kN]\tM01 [kNm]\tM02 [kNm]\t"
                            "M0Eqp / M0Ed\tλ / λlim\t"));
    EXPECT_FALSE(linie[0].contains("M01y"));
    EXPECT_TRUE(linie[1].startsWith("\tK1\t4500\t0\t200\t\t"));
    EXPECT_TRUE(linie[2].startsWith("★\tK3\t300\t-100\t260\t\t"));
    EXPECT_EQ(linie[2].split('\t').size(), linie[0].split('\t').size());
    EXPECT_EQ(linie[2].split('\t')[linie[0].split('\t').indexOf("η")],
              komorka(d, 2, K::eta));

    QApplication::clipboard()->setText(
        "Nazwa\tNEd\tM01\tM02\nP1\t12.5\t1\t2\n");
    kliknij_w_oknie(d, "btn_KombinacjeWklej_");
    ASSERT_EQ(okno->kombinacje().wiersze().size(), 5u);
    EXPECT_EQ(okno->kombinacje().wiersze()[4],
              kombinacja("P1", "12,5", "1", "2"));
    EXPECT_EQ(okno->kombinacje().biezacy(), 4);
    EXPECT_EQ(tekst("lbe_NEd_"), "12,5");
}

}  // namespace
}  // namespace kolvan::test

namespace kolvan::test {
namespace {

// Rows pasted from an English spreadsheet: the decimal points become
// commas the user sees, and the pasted rows run as typed ones would.
TEST_F(Kombinacje, RowsPastedWithDecimalPointsRunAsTyped)
{
    slup_z_wierszami({});
    TOknoKombinacji* d = otworz();
    ASSERT_NE(d, nullptr);
    QApplication::clipboard()->setText(
        "Nazwa\tNEd [kN]\tM01 [kNm]\tM02 [kNm]\r\n"
        "K1\t4500.0\t0\t200.0\r\n"
        "K2\t2000\t0.0\t330\r\n"
        "K3\t300.00\t-100\t260.0\r\n"
        "K4\t1000\t0\t5.0\r\n");
    kliknij_w_oknie(d, "btn_KombinacjeWklej_");
    const auto& w = okno->kombinacje().wiersze();
    ASSERT_EQ(w.size(), 4u);
    EXPECT_EQ(w[0], kombinacja("K1", "4500,0", "0", "200,0"));
    EXPECT_EQ(w[2], kombinacja("K3", "300,00", "-100", "260,0"));
    oblicz_wszystko();
    EXPECT_EQ(okno->kombinacje().miarodajna(), 2);
}

}  // namespace
}  // namespace kolvan::test
