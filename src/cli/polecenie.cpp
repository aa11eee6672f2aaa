#include "cli/polecenie.h"

#include <QFile>
#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

#include "cli/argumenty.h"
#include "cli/json.h"
#include "cli/opis.h"
#include "cli/pelzanie_cli.h"
#include "przebieg/przebieg.h"
#include "przebieg/wytezenie.h"
#include "raport/raport.h"

namespace kolvan {

namespace {

// Writes and flushes; false when the stream has failed (a full disk, a
// closed descriptor), then said on `bledy` with the system's reason.
bool wypisz(std::ostream& wyjscie, const std::string& tekst,
            std::ostream& bledy)
{
    return wypisz(program_cli, wyjscie, tekst, bledy);
}

// What each run computes. The report shows the whole run, every diagram
// and the general method included; without it only what the output prints.
TOpcjePrzebiegu opcje_przebiegu(const TPolecenie& polecenie)
{
    TOpcjePrzebiegu opcje;
    if (polecenie.raport.isEmpty()) {
        opcje.krzywa_nm = polecenie.json && polecenie.krzywa;
        opcje.metoda_ogolna = !polecenie.bez_metody_ogolnej;
        opcje.wykresy_metody_ogolnej = false;
    }
    return opcje;
}

// One file's share of the output: its text, and whether it leaves the
// exit status at 0 (its moments, and its creep coefficient when asked for).
struct TWynikPliku {
    std::string tekst;  // its storage kept from file to file
    bool z_momentami = true;
};

// File `i` of the command, run.
TPrzebieg przebieg_nr(const TPolecenie& polecenie, const TOpcjePrzebiegu& opcje,
                      std::size_t i)
{
    return przebieg_pliku(polecenie.sciezki[static_cast<qsizetype>(i)],
                          polecenie.jezyk, opcje);
}

// The output of file `i` from its run, into `wynik`.
void opisz_plik(const TPolecenie& polecenie, std::size_t i,
                const TPrzebieg& pelny, TWynikPliku& wynik)
{
    // With --raport the run has the general method for the report; the
    // output leaves it out all the same.
    std::optional<TPrzebieg> bez_metody_ogolnej;
    if (polecenie.bez_metody_ogolnej && pelny.metoda_ogolna) {
        bez_metody_ogolnej = pelny;
        bez_metody_ogolnej->metoda_ogolna.reset();
        bez_metody_ogolnej->komunikat_metody_ogolnej.clear();
    }
    const TPrzebieg& przebieg =
        bez_metody_ogolnej ? *bez_metody_ogolnej : pelny;
    wynik.z_momentami = ma_momenty(przebieg);
    // A column that cannot carry its load (utilisation +∞) has no verdict
    // of its moments either.
    if (const auto u = wytezenie_przebiegu(przebieg); u && u->nieskonczone()) {
        wynik.z_momentami = false;
    }
    // A combination without a verdict (refused, a method's error, a load
    // the section cannot carry) counts as a file without one.
    if (przebieg.kombinacje) {
        for (const TWierszKombinacji& r : przebieg.kombinacje->wiersze) {
            wynik.z_momentami = wynik.z_momentami && ma_momenty(r.przebieg) &&
                                !(r.wytezenie && r.wytezenie->nieskonczone());
        }
    }
    std::optional<TPelzaniePliku> pelzanie;
    if (polecenie.pelzanie) {
        pelzanie = pelzanie_przebiegu(przebieg, *polecenie.pelzanie);
        if (pelzanie && !pelzanie->wynik) {
            wynik.z_momentami = false;
        }
    }
    std::string& wiersz = wynik.tekst;
    wiersz.clear();
    if (polecenie.json) {
        if (pelzanie) {
            const QJsonObject obiekt = obiekt_pelzania(*pelzanie);
            dopisz_wiersz_json(przebieg, wiersz, polecenie.krzywa, &obiekt);
        } else {
            dopisz_wiersz_json(przebieg, wiersz, polecenie.krzywa);
        }
    } else {
        if (i > 0) {
            wiersz += '\n';
        }
        wiersz += opis_dla_ludzi(przebieg);
        if (pelzanie) {
            wiersz += opis_pelzania(*pelzanie, polecenie.jezyk);
        }
    }
}

// The files one after another on the calling thread, each written as soon
// as it is computed; the report (of the one file) after its output.
int jeden_po_drugim(const TPolecenie& polecenie, const TOpcjePrzebiegu& opcje,
                    std::ostream& wyjscie, std::ostream& bledy)
{
    int kod = kod_z_momentami;
    TWynikPliku wynik;
    const auto liczba_plikow =
        static_cast<std::size_t>(polecenie.sciezki.size());
    for (std::size_t i = 0; i < liczba_plikow; ++i) {
        const TPrzebieg pelny = przebieg_nr(polecenie, opcje, i);
        opisz_plik(polecenie, i, pelny, wynik);
        if (!wynik.z_momentami) {
            kod = kod_bez_momentow;
        }
        // Output that cannot be written ends the command: a script must
        // not take the records written so far for all of them.
        if (!wypisz(wyjscie, wynik.tekst, bledy)) {
            return kod_bez_momentow;
        }
        if (!polecenie.raport.isEmpty()) {
            try {
                zapisz_raport(pelny, polecenie.sciezka_raportu,
                              {polecenie.raport_wszystkie});
            } catch (const std::exception& blad) {
                bledy << "kolvan-cli: " << blad.what() << "\n" << std::flush;
                kod = kod_bez_momentow;
            }
        }
    }
    return kod;
}

// The files on several threads, the calling one among them, written in
// their order. Each thread takes the next file, runs it and leaves its
// whole output in the file's slot; whichever thread fills the slot that is
// next to be written writes it, and every filled slot after it, while the
// others go on computing (one writes at a time), exactly as jeden_po_drugim
// would. No thread waits for the writer or wakes it for each file. The
// slots are a ring of a few per thread, so however many files there are,
// only that many outputs wait in memory: a thread takes a file only once
// the slot it needs has been written.
//
// What the threads share is read only: the command, the options, and the
// core's constant tables (function-local statics, initialised once).
class TRownolegle {
public:
    TRownolegle(const TPolecenie& polecenie, const TOpcjePrzebiegu& opcje,
                std::ostream& wyjscie, std::ostream& bledy, unsigned watki)
        : polecenie_(polecenie),
          opcje_(opcje),
          wyjscie_(wyjscie),
          bledy_(bledy),
          liczba_plikow_(static_cast<std::size_t>(polecenie.sciezki.size())),
          sloty_(static_cast<std::size_t>(watki) * sloty_na_watek)
    {
        // A thread the system refuses leaves the work to those it gave,
        // the calling one at least.
        try {
            for (unsigned w = 1; w < watki; ++w) {
                watki_.emplace_back([this] { pracuj(); });
            }
        } catch (const std::system_error&) {
        }
    }
    // Stops the other threads (each finishes the file it has) and waits.
    ~TRownolegle()
    {
        {
            const std::lock_guard blokada(mutex_);
            koniec_ = true;
        }
        wolne_.notify_all();
        for (std::thread& w : watki_) {
            w.join();
        }
    }
    TRownolegle(const TRownolegle&) = delete;
    TRownolegle& operator=(const TRownolegle&) = delete;

    // Runs and writes every file with the other threads; the exit status.
    // An output that cannot be written ends it at that file, as an error a
    // thread met (thrown here once the others have stopped).
    int wykonaj()
    {
        pracuj();
        for (std::thread& w : watki_) {
            w.join();
        }
        watki_.clear();
        if (blad_) {
            std::rethrow_exception(blad_);
        }
        return kod_;
    }

private:
    // Outputs that may wait to be written, per thread: enough that one
    // thread held up (a slender file's general method, milliseconds, or
    // the system giving its core to another program for a time slice) does
    // not stop the others; with 4 the quick files ran at a quarter of the
    // rate on a busy machine. A JSON line with the N-M diagram is at most
    // about 12 kB: under a megabyte a thread.
    static constexpr std::size_t sloty_na_watek = 64;

    // One file's output: its thread's until `gotowy`, then the writer's.
    struct TSlot {
        TWynikPliku wynik;
        std::exception_ptr blad;
        bool gotowy = false;
    };

    void pracuj()
    {
        std::unique_lock blokada(mutex_);
        while (true) {
            wolne_.wait(blokada, [&] {
                return koniec_ || nastepny_ >= liczba_plikow_ ||
                       nastepny_ < wypisane_ + sloty_.size();
            });
            if (koniec_ || nastepny_ >= liczba_plikow_) {
                return;
            }
            const std::size_t i = nastepny_++;
            TSlot& slot = sloty_[i % sloty_.size()];
            blokada.unlock();
            try {
                opisz_plik(polecenie_, i, przebieg_nr(polecenie_, opcje_, i),
                           slot.wynik);
            } catch (...) {
                slot.blad = std::current_exception();
            }
            blokada.lock();
            slot.gotowy = true;
            if (!pisze_) {
                wypisz_gotowe(blokada);
            }
        }
    }

    // Writes the filled slots from the next one on, in order; called and
    // returning with the lock held, which it leaves while writing.
    void wypisz_gotowe(std::unique_lock<std::mutex>& blokada)
    {
        pisze_ = true;
        while (!koniec_ && wypisane_ < liczba_plikow_) {
            TSlot& slot = sloty_[wypisane_ % sloty_.size()];
            if (!slot.gotowy) {
                break;
            }
            if (slot.blad) {
                blad_ = slot.blad;
                koniec_ = true;
                break;
            }
            blokada.unlock();
            const bool zapisany = wypisz(wyjscie_, slot.wynik.tekst, bledy_);
            blokada.lock();
            if (!slot.wynik.z_momentami || !zapisany) {
                kod_ = kod_bez_momentow;
            }
            // Output that cannot be written ends the command: a script
            // must not take the records written so far for all of them.
            if (!zapisany) {
                koniec_ = true;
                break;
            }
            slot.gotowy = false;
            ++wypisane_;
            wolne_.notify_one();
        }
        pisze_ = false;
        if (koniec_) {
            wolne_.notify_all();
        }
    }

    const TPolecenie& polecenie_;
    const TOpcjePrzebiegu& opcje_;
    std::ostream& wyjscie_;
    std::ostream& bledy_;
    const std::size_t liczba_plikow_;
    std::vector<TSlot> sloty_;
    std::mutex mutex_;
    std::condition_variable wolne_;  // a slot written, or the end
    // Guarded by mutex_: the next file a thread takes, the files written,
    // whether a thread is writing, whether the threads are to stop, the
    // exit status so far and the error that stopped them.
    std::size_t nastepny_ = 0;
    std::size_t wypisane_ = 0;
    bool pisze_ = false;
    bool koniec_ = false;
    int kod_ = kod_z_momentami;
    std::exception_ptr blad_;
    std::vector<std::thread> watki_;  // last: started once the rest is set
};

// Worker threads for the files: as asked, 0 meaning one per core; never
// more than files.
unsigned liczba_watkow(unsigned watki, qsizetype liczba_plikow)
{
    if (watki == 0) {
        watki = std::max(1U, std::thread::hardware_concurrency());
    }
    return static_cast<unsigned>(
        std::min<qsizetype>(watki, std::max<qsizetype>(liczba_plikow, 1)));
}

}  // namespace

int wykonaj_polecenie(const QList<QByteArray>& argumenty, std::ostream& wyjscie,
                      std::ostream& bledy, unsigned watki)
{
    const TPolecenie polecenie = czytaj_argumenty(argumenty);
    switch (polecenie.rodzaj) {
        case TPolecenie::Rodzaj::pomoc:
            return odpowiedz(program_cli, TOdpowiedz::pomoc, {}, wyjscie,
                             bledy);
        case TPolecenie::Rodzaj::wersja:
            return odpowiedz(program_cli, TOdpowiedz::wersja, {}, wyjscie,
                             bledy);
        case TPolecenie::Rodzaj::blad:
            return odpowiedz(program_cli, TOdpowiedz::blad_uzycia,
                             polecenie.blad, wyjscie, bledy);
        case TPolecenie::Rodzaj::obliczenia:
            break;
    }

    const TOpcjePrzebiegu opcje = opcje_przebiegu(polecenie);
    // A report is of exactly one file: nothing to share out.
    const unsigned n = polecenie.raport.isEmpty()
                           ? liczba_watkow(watki, polecenie.sciezki.size())
                           : 1;
    if (n > 1) {
        TRownolegle rownolegle(polecenie, opcje, wyjscie, bledy, n);
        return rownolegle.wykonaj();
    }
    return jeden_po_drugim(polecenie, opcje, wyjscie, bledy);
}

int wykonaj_polecenie(const QStringList& argumenty, std::ostream& wyjscie,
                      std::ostream& bledy, unsigned watki)
{
    QList<QByteArray> bajty;
    for (const QString& a : argumenty) {
        bajty.append(QFile::encodeName(a));
    }
    return wykonaj_polecenie(bajty, wyjscie, bledy, watki);
}

}  // namespace kolvan
