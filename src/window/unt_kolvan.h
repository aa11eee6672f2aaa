#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <string>
#include <vector>

#include "analysis/format.h"
#include "analysis/unt_struktury.h"
#include "analysis/wczytaj_dane.h"
#include "datafile/czytaj_dane.h"
#include "datafile/stan_wejscia.h"
#include "drawing/rysunek.h"
#include "language/unt_language.h"
#include "przebieg/przebieg.h"
#include "window/dialogi.h"
#include "window/folder_plikow.h"
#include "window/nosnosc_okno.h"
#include "window/odsloniecie.h"
#include "window/pelzanie_okno.h"
#include "window/tlumaczenia_qt.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QTabWidget;

namespace kolvan {

class TEdycjaZEtykieta;
class TGoraDol;
class TObraz;
class TObrazPrzekroju;
class TSkroty;

// The main window: input of the column, the section picture, the results.
class Tfrm_Kolvan : public QWidget {
    Q_OBJECT
public:
    static constexpr int szerokosc_okna = 991;
    static constexpr int wysokosc_okna = 475;

    explicit Tfrm_Kolvan(TStruktury& struktury = struktury_programu(),
                         QWidget* rodzic = nullptr);
    ~Tfrm_Kolvan() override;

    TJezyk jezyk() const { return jezyk_; }
    bool k1k2_podane() const { return k1k2_podane_; }
    bool bez_obc_poprz() const { return bez_obc_poprz_; }

    // The texts of every input field and of the bar table, the two option
    // flags and the language: what the analysis reads.
    TTekstyDanych teksty_danych() const;

    // The whole input as a data file saves it: shape, bracing, texts.
    TStanWejscia stan_wejscia() const;

    // Applies a data file that has been read and checked, as loading does:
    // the options through their controls, the texts, the count, the bars,
    // then the file's tab and a refresh.
    void zastosuj_plik(const TPlikDanych& plik);

    // Puts an input state into the widgets: the options through their
    // controls, the texts, the count, the bar rows, then the state's tab and
    // a refresh of the picture.
    void pokaz_stan(const TStanWejscia& stan);

    // The run of the last Calculate, kept for "Raport" and the N–M
    // diagram; none before the first Calculate.
    const std::optional<TPrzebieg>& ostatni_przebieg() const
    {
        return przebieg_;
    }

    // Loads the data file as "Wczytaj dane" does once its dialog has given
    // the path (the command line's file and a dropped file come here too):
    // read and checked whole, then applied; a refused file raises its
    // error and changes nothing.
    void wczytaj(const TSciezka& plik);

    // The creep dialog's outcome while "wsp. pełzania" still holds the
    // value it wrote; forgotten at any other change of that field.
    const std::optional<TPelzanieOkna>& pelzanie_z_okna() const
    {
        return pelzanie_okna_;
    }

protected:
    void keyPressEvent(QKeyEvent* zdarzenie) override;
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;
    void showEvent(QShowEvent* zdarzenie) override;

private:
    // Building the window (in the order of the tab chain).
    void zbuduj_okno();
    void zbuduj_panel_betonu(QWidget* arkusz);
    void zbuduj_panel_stali(QWidget* arkusz);
    void zbuduj_panel_usztywnienia(QWidget* arkusz);
    void zbuduj_dane();
    void zbuduj_wyniki();
    void zbuduj_obrazki();
    void polacz();
    TEdycjaZEtykieta* edycja(const char* nazwa, const QString& podpis,
                             const QString& tekst, QWidget* rodzic, int x,
                             int y, bool czysci = true);

    void FormCreate();
    // The keyboard shortcuts and the drops of files (pulpit.cpp).
    void przygotuj_pulpit();

    // Option handlers; they also run when the program changes the state.
    void Zmiana_Danych_Click();
    void wyczysc_wyniki();
    void rdb_Usztywn_Click();
    void rdb_Nieusztywn_Click();
    void chb_K1_K2_Click();
    void chb_M0e_Click();
    void btn_Pokaz_Click();

    // Languages.
    void zastosuj_jezyk();
    void img_Polski_Click();
    void img_English_Click();
    void img_LogoDombrel_Click();

    // The bar table.
    void utworz_wiersze_pretow();
    void pokaz_wiersze_pretow(int n);
    void lbe_licz_pret_Change();
    void upd_licz_pret_Click();

    // Shape tabs.
    void pgc_Zakladki_Change();
    void ustaw_zakladke(int indeks);

    // The section picture.
    void inicjuj_rysunek();
    void odswiez_przekroj();
    void rysuj_zapisany_ksztalt();
    void FormPaint();
    std::string podpis_rysowania() const;

    // The data file.
    void btn_Zapisz_Click();
    void btn_Wczytaj_Click();

    // The report of the last run: enabled once Calculate has run since the
    // last change of the input.
    void btn_Raport_Click();
    // The kept run with its texts in the window's language; none before
    // the first Calculate.
    const TPrzebieg* przebieg_w_jezyku();
    void zmiana_wejscia();

    // The creep coefficient from EN 1992-1-1 Annex B (pelzanie.cpp).
    void btn_Pelzanie_Click();
    void przyjmij_pelzanie(const TPelzanieOkna& wynik);
    void zmiana_pelzania();
    // The N–M diagram of the last run (nosnosc.cpp): opened by its button,
    // enabled as the report's is; while open it follows each Calculate.
    void btn_Nosnosc_Click();
    void nosnosc_po_obliczeniach();
    void napisy_nosnosci();  // the button's text and tooltip

    // Calculate and the results panel.
    void btn_Obliczenia_Click();
    // Writes a run's outcome into the results panel, or shows its message.
    void pokaz_przebieg(const TPrzebieg& przebieg);
    void pokaz_pierwszy_rzad(const TWyniki& wyniki);
    void pokaz_MNS(const TWyniki& wyniki, bool usztywniony);
    void pokaz_MNK(const TWyniki& wyniki, bool usztywniony);
    // The label that shows a result field.
    QLabel* etykieta_pola(TPoleWyniku pole) const;
    void pokaz_napisy(const std::vector<TNapis>& napisy);
    void pokaz_metode(QLabel* naglowek, QLabel* med1, QLabel* med2,
                      QLabel* mede, const std::vector<TNapis>& napisy,
                      bool usztywniony);

    TStruktury& s_;
    TJezyk jezyk_ = jezyk_polski;
    TTlumaczeniaQt tlumaczenia_qt_;  // Qt's own texts in the window's language
    bool k1k2_podane_ = false;
    bool bez_obc_poprz_ = true;
    bool zmiana_zakladki_programowa_ = false;

    // Top level.
    QTabWidget* pgc_Zakladki_ = nullptr;
    std::array<QWidget*, 4> arkusze_{};  // tsh_Prostokat_ ... tsh_Kolo_
    QGroupBox* gbx_Dane_ = nullptr;
    QFrame* pnl_Przekroj_ = nullptr;
    TObrazPrzekroju* img_Przekroj_ = nullptr;
    QFrame* pnl_Polski_ = nullptr;
    TObraz* img_Polski_ = nullptr;
    QFrame* pnl_English_ = nullptr;
    TObraz* img_English_ = nullptr;
    QFrame* pnl_LogoDombrel_ = nullptr;
    TObraz* img_LogoDombrel_ = nullptr;
    QGroupBox* gbx_Wyniki_ = nullptr;

    // Shared by the four sheets.
    QFrame* pnl_Beton_ = nullptr;
    QFrame* pnl_Stal_ = nullptr;
    QFrame* pnl_Usztywn_ = nullptr;
    QPushButton* btn_Wczytaj_ = nullptr;
    QPushButton* btn_Zapisz_ = nullptr;

    // Concrete and section.
    QLabel* lbl_Beton_ = nullptr;
    TEdycjaZEtykieta* lbe_fck_ = nullptr;
    TEdycjaZEtykieta* lbe_wsp_ = nullptr;
    TEdycjaZEtykieta* lbe_bd1_ = nullptr;
    TEdycjaZEtykieta* lbe_h_ = nullptr;
    TEdycjaZEtykieta* lbe_bs_ = nullptr;
    TEdycjaZEtykieta* lbe_t1_ = nullptr;
    TEdycjaZEtykieta* lbe_bd2_ = nullptr;
    TEdycjaZEtykieta* lbe_t2_ = nullptr;
    TEdycjaZEtykieta* lbe_r_ = nullptr;

    // Steel and bars.
    QLabel* lbl_Stal_ = nullptr;
    QLabel* lbl_pole_ = nullptr;
    TEdycjaZEtykieta* lbe_fyd_ = nullptr;
    TEdycjaZEtykieta* lbe_Es_ = nullptr;
    TEdycjaZEtykieta* lbe_licz_pret_ = nullptr;
    TGoraDol* upd_licz_pret_ = nullptr;
    QPushButton* btn_Pokaz_ = nullptr;
    QScrollArea* scb_Prety_ = nullptr;
    QWidget* wnetrze_pretow_ = nullptr;  // the scroll box's client area
    std::array<QLabel*, maks_pretow> etykiety_pretow{};
    std::array<std::array<QLineEdit*, 3>, maks_pretow> pola_pretow{};

    // Bracing.
    QRadioButton* rdb_Usztywn_ = nullptr;
    QRadioButton* rdb_Nieusztywn_ = nullptr;

    // Loads and options.
    QCheckBox* chb_K1_K2_ = nullptr;
    TEdycjaZEtykieta* lbe_M01_ = nullptr;
    TEdycjaZEtykieta* lbe_M02_ = nullptr;
    TEdycjaZEtykieta* lbe_Teta1_K1_ = nullptr;
    TEdycjaZEtykieta* lbe_Teta2_K2_ = nullptr;
    TEdycjaZEtykieta* lbe_L_ = nullptr;
    TEdycjaZEtykieta* lbe_NEd_ = nullptr;
    TEdycjaZEtykieta* lbe_Md_Mc_ = nullptr;
    TEdycjaZEtykieta* lbe_pelz_ = nullptr;
    QPushButton* btn_Pelzanie_ = nullptr;
    QPushButton* btn_Raport_ = nullptr;
    QPushButton* btn_Nosnosc_ = nullptr;
    QPointer<TOknoNosnosci> okno_nosnosci_;
    QPushButton* btn_Obliczenia_ = nullptr;
    QCheckBox* chb_M0e_ = nullptr;
    TEdycjaZEtykieta* lbe_M0e_ = nullptr;

    // Results.
    QLabel* lbl_lambda1_ = nullptr;
    QLabel* lbl_nierownosc_ = nullptr;
    QLabel* lbl_lambda2_ = nullptr;
    QLabel* lbl_lim_symbol_ = nullptr;
    QLabel* lbl_tekst_MNS_ = nullptr;
    QLabel* lbl_MNS_Med1_ = nullptr;
    QLabel* lbl_MNS_Med2_ = nullptr;
    QLabel* lbl_MNS_Mede_ = nullptr;
    QLabel* lbl_tekst_MNK_ = nullptr;
    QLabel* lbl_MNK_Med1_ = nullptr;
    QLabel* lbl_MNK_Med2_ = nullptr;
    QLabel* lbl_MNK_Mede_ = nullptr;

    TDialogPliku sfd_Zapisz_ =
        dialog_danych(QStringLiteral("Zapisywanie danych"), true);
    TDialogPliku ofd_Wczytaj_ =
        dialog_danych(QStringLiteral("Wczytywanie danych"), false);
    TDialogPliku sfd_Raport_ = dialog_pdf();
    TDialogPliku sfd_NosnoscPng_ = dialog_png();
    TDialogPliku sfd_NosnoscSvg_ = dialog_svg();
    TOstatniFolder folder_;  // where the file dialogs open
    TSkroty* skroty_ = nullptr;

    std::optional<TPelzanieOkna> pelzanie_okna_;
    std::optional<TPrzebieg> przebieg_;           // the last Calculate's run
    std::optional<TDanePelzania> dane_pelzania_;  // the dialog's last input

    bool wysrodkowane_ = false;
    bool w_odswiezaniu_ = false;
    bool odsloniete_ = false;   // the native window is exposed
    TOdsloniecie odsloniecie_;  // tooltips and pop-ups closed over it
    TRysunek rysunek_;
    // The input and message of the last drawing failure reported, so that
    // a repaint reports a failure once, not again at every repaint.
    std::string ostatni_blad_rysowania_;
};

}  // namespace kolvan
