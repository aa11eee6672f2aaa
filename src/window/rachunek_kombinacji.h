#pragma once

#include <QFuture>
#include <QObject>
#include <QPointer>
#include <atomic>
#include <memory>
#include <optional>
#include <vector>

#include "datafile/stan_wejscia.h"
#include "language/unt_language.h"
#include "window/wynik_kombinacji.h"

class QProgressDialog;
class QTimer;
class QWidget;

namespace kolvan {

// Every load combination of an input run off the window's thread, then
// the governing row again with every diagram (for "Raport" and the N–M
// dialog) in the same job: a progress dialog with Cancel appears when the
// run takes longer than a moment, its count following the rows done. One
// run at a time: a new run or przerwij() drops the one in progress, whose
// results never arrive.
class TRachunekKombinacji : public QObject {
    Q_OBJECT
public:
    // The progress dialog's parent and the time it waits before it shows.
    static constexpr int opoznienie_postepu_ms = 300;
    static constexpr int odswiezanie_postepu_ms = 50;

    explicit TRachunekKombinacji(QWidget* okno);
    // Drops the run in progress and waits for its thread to stop.
    ~TRachunekKombinacji() override;

    // Starts a run of stan.teksty.kombinacje (at least one row).
    void uruchom(const TStanWejscia& stan, TJezyk jezyk);
    // Drops the run in progress (its results never arrive).
    void przerwij();
    bool w_toku() const { return watek_.isRunning() || biezacy_ != nullptr; }

signals:
    // The results of a run that finished: one a row as the table shows
    // it, and the whole run (the governing row's with its diagrams).
    void gotowe(std::vector<TWynikKombinacji> wyniki,
                std::shared_ptr<const TPrzebiegKombinacji> przebieg);
    // The user cancelled the run in progress (its results never arrive).
    void przerwany();

private:
    // What a run's thread and the window share.
    struct TWspolne {
        std::atomic<std::size_t> zrobione{0};
        std::atomic<bool> przerwany{false};
    };
    struct TWynikRachunku {
        std::vector<TWynikKombinacji> wiersze;
        std::shared_ptr<const TPrzebiegKombinacji> przebieg;
    };
    using TWynik = std::optional<TWynikRachunku>;

    void odswiez_postep();
    void anuluj();
    void zakonczony(const std::shared_ptr<TWspolne>& wspolne,
                    QFuture<TWynik> przyszlosc);

    QWidget* okno_;
    QPointer<QProgressDialog> postep_;
    QTimer* zegar_;
    std::shared_ptr<TWspolne> biezacy_;
    std::size_t wierszy_ = 0;
    TJezyk jezyk_ = jezyk_polski;
    QFuture<TWynik> watek_;  // the last run's (one dropped may still end)
    std::vector<QFuture<TWynik>> porzucone_;
};

}  // namespace kolvan
