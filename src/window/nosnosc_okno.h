#pragma once

#include <QDialog>

#include "language/unt_language.h"
#include "przebieg/przebieg.h"
#include "window/dialogi.h"

class QChart;
class QChartView;
class QLabel;
class QTabBar;

namespace kolvan {

class TEtykietyPunktow;
class TLegenda;

// The N–M interaction diagram of the last Calculate, drawn with Qt Charts:
// the closed curve (M across, N upward, both senses), NRd,max and NRd,min,
// MRd at NEd in both senses and the design point of each outcome as a
// labelled marker whose tooltip gives its values; below it MRd and η of
// each outcome with its verdict, or the reason why there is none. The
// general method adds its load path (N, M0 + N·v at mid-length for γ from
// 0 to γu, in its governing sense) and design point to that diagram, and a
// second chart beside it: the moment–curvature curve at NEd with the
// mid-length point at the design load; its MEd and γu below. Each chart
// has its legend under it, every name whole (TLegenda), its axes in round
// steps (podzialka) and its point labels apart (TEtykietyPunktow); a chart
// with nothing to draw says why. The abbreviations are those of
// wykresy/skroty.h, curvature in 1/m as in the report. With bending about
// both axes a second tab shows the Mx–My contour of the section at NEd
// (My across, Mx upward; a direction with no resistance is a gap) with
// the design point of every scenario that has its moments, in its
// governing sense, named by method and imperfection plane, and the
// verdict under the charts; without it there is no second tab. Not
// modal: the window calls `pokaz` after each Calculate while it is open.
// "Zapisz PNG…" / "Zapisz SVG…" save the chart of the tab on show with its
// legend through the file-dialog seam.
class TOknoNosnosci : public QDialog {
    Q_OBJECT
public:
    TOknoNosnosci(TDialogPliku& dialog_png, TDialogPliku& dialog_svg,
                  QWidget* rodzic);

    // Shows the run in the language given; `opis` says which run it is (a
    // load combination's, or the fields' loads when the combinations were
    // not computed), over the charts and in the title; empty: none.
    void pokaz(const TPrzebieg& przebieg, TJezyk jezyk,
               const QString& opis = {});
    QString opis() const;

    // Writes the diagram and its legend as they are shown: PNG, or SVG.
    void zapisz_png(const QString& sciezka);
    void zapisz_svg(const QString& sciezka);

    const QChart& wykres() const;
    const QChart& wykres_mk() const;
    // The Mx–My contour: whether its tab is there (bending about both
    // axes), its chart, legend and what it says with nothing to draw.
    bool pokazuje_kontur() const;
    const QChart& wykres_konturu() const;
    const TLegenda& legenda_konturu() const;
    QString brak_konturu() const;
    QString podsumowanie() const;
    // The legends' entries, the N–M diagram's point labels, and what each
    // chart says when it has nothing to draw ("" when it draws).
    const TLegenda& legenda() const;
    const TLegenda& legenda_mk() const;
    const TEtykietyPunktow& etykiety() const;
    QString brak() const;
    QString brak_mk() const;

private:
    void pokaz_krzywa_nm(const TPrzebieg& p, TJezyk jezyk);
    void pokaz_krzywa_mk(const TPrzebieg& p, TJezyk jezyk);
    void pokaz_kontur(const TPrzebieg& p, TJezyk jezyk);
    void pokaz_podsumowanie(const TPrzebieg& p, TJezyk jezyk);
    // The chart with its legend on the tab on show.
    QWidget* panel_na_wierzchu() const;
    void zapisz_png_click();
    void zapisz_svg_click();

    QWidget* panel_ = nullptr;  // the N–M diagram with its legend
    QChartView* widok_ = nullptr;
    QChartView* widok_mk_ = nullptr;
    QLabel* brak_ = nullptr;
    QLabel* brak_mk_ = nullptr;
    TLegenda* legenda_ = nullptr;
    TLegenda* legenda_mk_ = nullptr;
    TEtykietyPunktow* etykiety_ = nullptr;
    QLabel* podsumowanie_ = nullptr;
    QLabel* opis_ = nullptr;  // which run is shown, with combinations
    // The tabs N–M / Mx–My, shown only with the contour; each shows its
    // page and hides the other.
    QTabBar* zakladki_ = nullptr;
    QWidget* strona_nm_ = nullptr;  // the N–M and moment–curvature charts
    QWidget* panel_konturu_ = nullptr;  // the Mx–My contour with its legend
    QChartView* widok_konturu_ = nullptr;
    QLabel* brak_konturu_ = nullptr;
    TLegenda* legenda_konturu_ = nullptr;
    TDialogPliku& dialog_png_;
    TDialogPliku& dialog_svg_;
    TJezyk jezyk_ = jezyk_polski;
};

}  // namespace kolvan
