/*
 * Runs every load combination on a QtConcurrent thread, which shares a TWspolne (rows done, cancel
 * flag) with the window's thread. A timer copies the count into a progress dialog every 50 ms. A
 * QFutureWatcher hands the finished future to zakonczony on the window's thread, which emits
 * gotowe only if that run's TWspolne is still biezacy_. przerwij raises the flag, forgets biezacy_
 * and keeps a still-running future in porzucone_, so the destructor can wait for every thread.
 */
#include "window/rachunek_kombinacji.h"

#include <QFutureWatcher>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <QtConcurrent/QtConcurrentRun>
#include <utility>

#include "przebieg/przebieg.h"
#include "window/obsluga_bledu.h"

namespace kolvan {

namespace {

// Any language other than English gets the Polish text.
QString t(const char* polski, const char* angielski, TJezyk jezyk)
{
    return QString::fromUtf8(jezyk == jezyk_angielski ? angielski : polski);
}

}  // namespace

TRachunekKombinacji::TRachunekKombinacji(QWidget* okno)
    : QObject(okno), okno_(okno), zegar_(new QTimer(this))
{
    setObjectName(QStringLiteral("obl_Kombinacje_"));
    zegar_->setInterval(odswiezanie_postepu_ms);
    // An exception in the progress update goes to the error handler instead of leaving the event
    // loop.
    connect(zegar_, &QTimer::timeout, this,
            [this] { bezpiecznie(this, [this] { odswiez_postep(); }); });
}

TRachunekKombinacji::~TRachunekKombinacji()
{
    // The cancel flag is raised first, so the callback of the running job answers false before the
    // waits.
    przerwij();
    watek_.waitForFinished();
    for (QFuture<TWynik>& f : porzucone_) {
        f.waitForFinished();
    }
}

void TRachunekKombinacji::uruchom(const TStanWejscia& stan, TJezyk jezyk)
{
    // The previous run's TWspolne stops being biezacy_ here, so its finish is later ignored.
    przerwij();
    // A fresh state for each run; the thread holds its own shared_ptr, so the state outlives
    // biezacy_.reset().
    auto wspolne = std::make_shared<TWspolne>();
    biezacy_ = wspolne;
    wierszy_ = stan.teksty.kombinacje.size();
    jezyk_ = jezyk;

    // Every row's numbers, and the governing row's diagrams as the
    // report and the N–M dialog draw them: what kolvan-cli --raport
    // computes, nothing left for the window's thread.
    watek_ = QtConcurrent::run([stan, jezyk, wspolne]() -> TWynik {
        TOpcjePrzebiegu opcje;
        opcje.kombinacje = false;
        auto k = std::make_shared<TPrzebiegKombinacji>(przebieg_kombinacji(
            stan, jezyk, opcje, [&](std::size_t zrobione, std::size_t) {
                wspolne->zrobione = zrobione;
                return !wspolne->przerwany;
            }));
        // The flag is checked again because a cancel may come after the last progress call.
        if (k->przerwany || wspolne->przerwany) {
            return std::nullopt;
        }
        TWynikRachunku wynik;
        wynik.wiersze.reserve(k->wiersze.size());
        for (std::size_t i = 0; i < k->wiersze.size(); ++i) {
            wynik.wiersze.push_back(wynik_kombinacji(
                k->wiersze[i], static_cast<int>(i) == k->miarodajna));
        }
        wynik.przebieg = std::move(k);
        return wynik;
    });
    auto* obserwator = new QFutureWatcher<TWynik>(this);
    connect(obserwator, &QFutureWatcherBase::finished, this,
            [this, obserwator, wspolne] {
                // Deletion is deferred, so obserwator is still valid in the call below.
                obserwator->deleteLater();
                bezpiecznie(this,
                            [&] { zakonczony(wspolne, obserwator->future()); });
            });
    obserwator->setFuture(watek_);

    // Shown only when the run takes longer than a moment; Cancel drops it.
    auto* postep = new QProgressDialog(okno_);
    postep->setObjectName(QStringLiteral("dlg_PostepKombinacji_"));
    postep->setWindowTitle(
        t("Kombinacje obciążeń", "Load combinations", jezyk));
    auto* przycisk = new QPushButton(t("Przerwij", "Cancel", jezyk), postep);
    przycisk->setObjectName(QStringLiteral("btn_PrzerwijKombinacje_"));
    postep->setCancelButton(przycisk);
    postep->setWindowModality(Qt::WindowModal);
    // Reaching the maximum neither hides nor resets the dialog, because the diagrams are still
    // being drawn after the last row.
    postep->setAutoClose(false);
    postep->setAutoReset(false);
    // setValue below makes the dialog appear only once 300 ms have passed.
    postep->setMinimumDuration(opoznienie_postepu_ms);
    postep->setRange(0, static_cast<int>(wierszy_));
    postep_ = postep;
    odswiez_postep();
    connect(postep, &QProgressDialog::canceled, this,
            [this] { bezpiecznie(this, [this] { anuluj(); }); });
    zegar_->start();
}

void TRachunekKombinacji::odswiez_postep()
{
    // postep_ is a QPointer and becomes null if the dialog is gone; biezacy_ is null once the run
    // ended or was dropped.
    if (postep_ == nullptr || biezacy_ == nullptr) {
        return;
    }
    const std::size_t zrobione = biezacy_->zrobione;
    // Every row done: the governing one's diagrams are being drawn.
    postep_->setLabelText(zrobione < wierszy_
                              ? t("Obliczanie kombinacji: %1 z %2",
                                  "Calculating combinations: %1 of %2", jezyk_)
                                    .arg(zrobione)
                                    .arg(wierszy_)
                              : t("Wykresy kombinacji miarodajnej…",
                                  "Diagrams of the governing combination…",
                                  jezyk_));
    postep_->setValue(static_cast<int>(zrobione));
}

void TRachunekKombinacji::anuluj()
{
    // przerwany is emitted only when a run was actually dropped.
    const bool w_toku = biezacy_ != nullptr;
    przerwij();
    if (w_toku) {
        emit przerwany();
    }
}

void TRachunekKombinacji::przerwij()
{
    zegar_->stop();
    if (biezacy_ != nullptr) {
        biezacy_->przerwany = true;
        biezacy_.reset();
        // A future that is still running is kept so the destructor can wait for it.
        if (watek_.isRunning()) {
            porzucone_.push_back(watek_);
        }
    }
    if (postep_ != nullptr) {
        postep_->hide();
        // Deleted later because this may run from the dialog's own canceled signal.
        postep_->deleteLater();
        postep_ = nullptr;
    }
    // Those that ended are no longer waited for.
    std::erase_if(porzucone_,
                  [](const QFuture<TWynik>& f) { return f.isFinished(); });
}

void TRachunekKombinacji::zakonczony(const std::shared_ptr<TWspolne>& wspolne,
                                     QFuture<TWynik> przyszlosc)
{
    // A run dropped since, or cancelled: nothing of it is shown.
    if (wspolne != biezacy_) {
        return;
    }
    TWynik wynik = przyszlosc.result();
    // Forgotten before przerwij, so przerwij neither raises the flag nor keeps this finished
    // future; it only stops the timer and removes the dialog.
    biezacy_.reset();
    przerwij();
    // An empty result means the job saw the cancel flag.
    if (wynik) {
        emit gotowe(std::move(wynik->wiersze), std::move(wynik->przebieg));
    }
}

}  // namespace kolvan
