#pragma once

// Runs a program as a child process and measures it.

#include <cstdint>
#include <string>
#include <vector>

namespace kolvan::bench {

// The moment now on the system-wide monotonic clock [ns]; the same clock
// in every process.
std::int64_t teraz_ns();

struct TPomiarProcesu {
    std::int64_t start_ns = 0;   // just before the process was spawned
    std::int64_t koniec_ns = 0;  // once it had been waited for
    int status = 0;              // as waitpid reports it
    // The process's own CPU time, user and system [ns]: what it cost,
    // whatever else the machine was doing.
    std::int64_t cpu_ns = 0;
    std::string wyjscie;  // its standard output, when captured
};

// Spawns argumenty[0] with the arguments, the environment of this process
// and standard error inherited, and waits for it. Standard output goes to
// the file `plik_wyjscia`, or is captured when it is empty.
// Throws std::runtime_error when the program cannot be spawned.
TPomiarProcesu uruchom(const std::vector<std::string>& argumenty,
                       const std::string& plik_wyjscia);

// Whether the process exited by itself with a status of at most
// `najwyzszy_kod`.
bool zakonczony(const TPomiarProcesu& pomiar, int najwyzszy_kod);

}  // namespace kolvan::bench
