#pragma once

// For the start-up programs: ends the program at the first frame its
// window paints, writing the moment and the peak resident memory so far to
// standard output.

#include <time.h>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <cstdio>
#include <cstring>

namespace kolvan::bench {

// The peak resident memory of this process so far [KiB] (VmHWM). The
// parent cannot take it from wait4: a child spawned with vfork semantics
// (posix_spawn) inherits the parent's high-water mark in ru_maxrss.
inline long szczyt_pamieci_kb()
{
    long kb = -1;
    if (std::FILE* f = std::fopen("/proc/self/status", "r")) {
        char wiersz[256];
        while (std::fgets(wiersz, sizeof wiersz, f) != nullptr) {
            if (std::strncmp(wiersz, "VmHWM:", 6) == 0) {
                std::sscanf(wiersz + 6, "%ld", &kb);
                break;
            }
        }
        std::fclose(f);
    }
    return kb;
}

// Watches the window for its first paint event. The whole frame (the
// window and its children) is painted and flushed within that one visit
// of the event loop, so the call queued from it runs once the frame is
// done: it writes one line, CLOCK_MONOTONIC in ns and the peak resident
// memory in KiB, and quits the loop.
class TPierwszaKlatka : public QObject {
public:
    explicit TPierwszaKlatka(QWidget& okno) : okno_(okno)
    {
        okno.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override
    {
        if (obiekt == &okno_ && zdarzenie->type() == QEvent::Paint && !bylo_) {
            bylo_ = true;
            QMetaObject::invokeMethod(
                this,
                [] {
                    timespec t{};
                    clock_gettime(CLOCK_MONOTONIC, &t);
                    const long long ns =
                        static_cast<long long>(t.tv_sec) * 1'000'000'000LL +
                        t.tv_nsec;
                    std::printf("%lld %ld\n", ns, szczyt_pamieci_kb());
                    std::fflush(stdout);
                    QCoreApplication::quit();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    QWidget& okno_;
    bool bylo_ = false;
};

}  // namespace kolvan::bench
