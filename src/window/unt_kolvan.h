#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "analysis/unt_struktury.h"
#include "analysis/wczytaj_dane.h"
#include "datafile/czytaj_dane.h"
#include "datafile/stan_wejscia.h"
#include "language/unt_language.h"
#include "przebieg/przebieg.h"
#include "window/dialogi.h"
#include "window/folder_plikow.h"
#include "window/nosnosc_okno.h"
#include "window/odsloniecie.h"
#include "window/pelzanie_okno.h"
#include "window/tlumaczenia_qt.h"
#include "window/wynik_kombinacji.h"

class QLineEdit;
class QPushButton;
class QTabWidget;

namespace kolvan {

class TModelKombinacji;
class TObraz;
class TOknoKierunkuY;
class TOknoKombinacji;
class TPanelBetonu;
class TPanelDanych;
class TPanelPrzekroju;
class TPanelStali;
class TPanelUsztywnienia;
class TPanelWynikow;
class TRachunekKombinacji;
class TSkroty;

// The main window: the panels of the input (concrete and dimensions on the
// shape tabs with steel and bars and the bracing; loads and options), the
// section picture and the results, composed and wired together; the file,
// report, creep and N–M dialogs; the languages.
class Tfrm_Kolvan : public QWidget {
    Q_OBJECT
public:
    static constexpr int szerokosc_okna = 991;
    static constexpr int wysokosc_okna = 475;

    explicit Tfrm_Kolvan(QWidget* rodzic = nullptr);
    ~Tfrm_Kolvan() override;

    TJezyk jezyk() const { return jezyk_; }
    bool k1k2_podane() const;
    bool bez_obc_poprz() const;
    // The geometry the section picture was last drawn from.
    const TPrzekroj& przekroj_rysunku() const;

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

    // Saves the input as "Zapisz dane" does once its dialog has given the
    // path.
    void zapisz(const TSciezka& plik);

    // The load combinations: their rows (the current one's loads shown in
    // the fields) and the results of the last Calculate of all of them.
    const TModelKombinacji& kombinacje() const { return *kombinacje_; }
    // Whether a Calculate of the combinations is still running.
    bool liczy_kombinacje() const;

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
    void zbuduj_obrazki();
    void polacz();

    void FormCreate();
    // The keyboard shortcuts and the drops of files (pulpit.cpp).
    void przygotuj_pulpit();

    // Handlers; they also run when the program changes the state.
    void Zmiana_Danych_Click();
    void wyczysc_wyniki();
    void zmiana_usztywnienia(bool usztywniony);
    void btn_Pokaz_Click();

    // Languages.
    void zastosuj_jezyk();
    void ustaw_podpowiedzi_pol();
    void img_Polski_Click();
    void img_English_Click();
    void img_LogoDombrel_Click();

    // The bar count.
    void lbe_licz_pret_Change();
    void upd_licz_pret_Click();

    // Shape tabs.
    void pgc_Zakladki_Change();
    void ustaw_zakladke(int indeks);
    int ksztalt() const;  // the active tab's shape

    // The section picture.
    void inicjuj_rysunek();
    void odswiez_przekroj();
    void rysuj_zapisany_ksztalt();
    void FormPaint();

    // The data file.
    TStanWejscia stan_bez_kombinacji() const;
    void btn_Zapisz_Click();
    void btn_Wczytaj_Click();

    // The report of the last run: enabled once Calculate has run since the
    // last change of the input, and its load combinations (if any) have
    // been computed or cancelled.
    void btn_Raport_Click();
    // The kept run with its texts in the window's language; none before
    // the first Calculate.
    const TPrzebieg* przebieg_w_jezyku();
    // What "Raport" and the N–M dialog show: that run with the creep
    // dialog's steps and its combinations' run (computed, or marked as
    // cancelled), as kolvan-cli --raport has it of the same input.
    std::shared_ptr<const TPrzebieg> przebieg_raportu();
    void zmiana_wejscia();
    // "Raport" and "Nośność N–M" enabled as the state says.
    void odswiez_przyciski_wynikow();

    // The creep coefficient from EN 1992-1-1 Annex B (pelzanie.cpp).
    void btn_Pelzanie_Click();
    void przyjmij_pelzanie(const TPelzanieOkna& wynik);
    void zmiana_pelzania();
    // The N–M diagram of the last run (nosnosc.cpp): opened by its button,
    // enabled as the report's is; while open it follows each Calculate.
    void btn_Nosnosc_Click();
    void nosnosc_po_obliczeniach();
    // The open N–M dialog shows the run of przebieg_raportu.
    void odswiez_nosnosc();
    // Bending about both axes (kierunek_y.cpp): the dialog of the inputs
    // about y, window-modal; its OK hands them to the loads panel.
    void bt_kierunek_y_Click();
    TOknoKierunkuY* otworz_kierunek_y();

    // The load combinations (kombinacje.cpp): the dialog of the rows
    // behind the button of the loads panel, modeless; the current row's
    // loads kept in step with the fields; every row run off the window's
    // thread after Calculate's own run.
    void polacz_kombinacje();
    void btn_kombinacje_Click();
    void pokaz_biezaca_kombinacje();
    void zmiana_tekstu_kombinacji(int wiersz);
    void zmiana_obciazen_okna();
    void ustaw_kolumny_kombinacji();
    void oblicz_kombinacje(const TStanWejscia& stan);
    // The rows' run delivered, or cancelled by the user.
    void kombinacje_gotowe(std::vector<TWynikKombinacji> wyniki,
                           std::shared_ptr<const TPrzebiegKombinacji> k);
    void kombinacje_przerwane();
    // After a change of language: the rows' run of the last Calculate
    // again in the new one (their messages and the report are in it).
    void kombinacje_w_jezyku();
    // The loads of the fields as a row's texts (a row added takes them).
    TKombinacja obciazenia_okna() const;
    // The row of a loaded state the fields show: the first whose loads are
    // the fields', else the first.
    static int kombinacja_pol(const TTekstyDanych& teksty);

    // Calculate and the results panel.
    // What the window's own run computes: everything but the rows, which
    // run off its thread.
    static TOpcjePrzebiegu opcje_obliczen();
    void btn_Obliczenia_Click();
    // Writes a run's outcome into the results panel, or shows its message.
    void pokaz_przebieg(const TPrzebieg& przebieg);
    // The edit a refusal names (a field, or a bar cell scrolled into view;
    // a field about y in the dialog about y, which it opens).
    QLineEdit* pole_odrzucenia(const TOdrzucenie& odrzucenie);

    TJezyk jezyk_ = jezyk_polski;
    TTlumaczeniaQt tlumaczenia_qt_;  // Qt's own texts in the window's language
    bool zmiana_zakladki_programowa_ = false;

    // The shape tabs, whose active sheet carries the input panels.
    QTabWidget* pgc_Zakladki_ = nullptr;
    std::array<QWidget*, 4> arkusze_{};  // tsh_Prostokat_ ... tsh_Kolo_

    // The panels.
    TPanelBetonu* beton_ = nullptr;
    TPanelStali* stal_ = nullptr;
    TPanelUsztywnienia* usztywnienie_ = nullptr;
    TPanelDanych* dane_ = nullptr;
    TPanelPrzekroju* przekroj_ = nullptr;
    TPanelWynikow* wyniki_ = nullptr;

    // The window's own buttons and pictures, and the panels' buttons it
    // wires.
    QPushButton* btn_Wczytaj_ = nullptr;
    QPushButton* btn_Zapisz_ = nullptr;
    QPushButton* btn_Raport_ = nullptr;
    QPushButton* btn_Nosnosc_ = nullptr;
    QPushButton* btn_Obliczenia_ = nullptr;
    TObraz* img_Polski_ = nullptr;
    TObraz* img_English_ = nullptr;
    TObraz* img_LogoDombrel_ = nullptr;
    QPointer<TOknoNosnosci> okno_nosnosci_;
    TModelKombinacji* kombinacje_ = nullptr;
    TRachunekKombinacji* rachunek_kombinacji_ = nullptr;
    QPointer<TOknoKombinacji> okno_kombinacji_;
    // The current row's loads are being written into the fields: the
    // rows are as they were, their results stand.
    bool w_lustrze_kombinacji_ = false;
    // The rows' run of the last Calculate: none (no rows, or the input
    // changed since), running, delivered (in `jezyk_kombinacji_`), or
    // cancelled by the user.
    enum class TStanKombinacji { brak, w_toku, gotowe, przerwane };
    TStanKombinacji stan_kombinacji_ = TStanKombinacji::brak;
    std::shared_ptr<const TPrzebiegKombinacji> przebieg_kombinacji_;
    TJezyk jezyk_kombinacji_ = jezyk_polski;
    // Calculate has run since the panel was last cleared (the report), and
    // since the input last changed (the N–M dialog).
    bool raport_mozliwy_ = false;
    bool nosnosc_mozliwa_ = false;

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
};

}  // namespace kolvan
