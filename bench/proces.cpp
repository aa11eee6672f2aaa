/*
 * Runs a child with posix_spawn and times it on the monotonic clock, from just before the spawn
 * until wait4 has reaped it. The child's standard output goes either to a pipe that the parent
 * reads to the end or to a file that the spawn opens. wait4 also gives the exit status and the
 * child's user and system CPU time. TDeskryptor closes the pipe ends on every exit path, including
 * the throws from blad.
 */
#include "bench/proces.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

extern char** environ;

namespace kolvan::bench {

namespace {

// The code is passed in because posix_spawn returns its error instead of setting errno.
[[noreturn]] void blad(const std::string& co, int kod)
{
    throw std::runtime_error(co + ": " + std::strerror(kod));
}

// Closes a descriptor when it goes out of scope.
struct TDeskryptor {
    int fd = -1;
    ~TDeskryptor()
    {
        if (fd >= 0) {
            close(fd);
        }
    }
};

}  // namespace

std::int64_t teraz_ns()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return std::int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec;
}

TPomiarProcesu uruchom(const std::vector<std::string>& argumenty,
                       const std::string& plik_wyjscia)
{
    std::vector<char*> argv;
    argv.reserve(argumenty.size() + 1);
    for (const std::string& a : argumenty) {
        argv.push_back(const_cast<char*>(a.c_str()));
    }
    // posix_spawn needs argv ended by a null pointer; the pointers stay valid while argumenty
    // lives.
    argv.push_back(nullptr);

    TDeskryptor do_czytania;
    TDeskryptor do_pisania;
    posix_spawn_file_actions_t akcje;
    posix_spawn_file_actions_init(&akcje);
    if (plik_wyjscia.empty()) {
        int rura[2];
        // O_CLOEXEC keeps the raw pipe ends out of the child after exec; only the duplicate on
        // standard output survives.
        if (pipe2(rura, O_CLOEXEC) != 0) {
            posix_spawn_file_actions_destroy(&akcje);
            blad("pipe2", errno);
        }
        do_czytania.fd = rura[0];
        do_pisania.fd = rura[1];
        posix_spawn_file_actions_adddup2(&akcje, rura[1], STDOUT_FILENO);
    } else {
        posix_spawn_file_actions_addopen(&akcje, STDOUT_FILENO,
                                         plik_wyjscia.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
    }

    TPomiarProcesu pomiar;
    pid_t pid = 0;
    pomiar.start_ns = teraz_ns();
    const int kod =
        posix_spawn(&pid, argv[0], &akcje, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&akcje);
    if (kod != 0) {
        blad(argumenty[0], kod);
    }

    if (do_czytania.fd >= 0) {
        // The parent's write end must close first, or read never sees end of file and the loop
        // waits forever.
        close(do_pisania.fd);
        do_pisania.fd = -1;
        char bufor[4096];
        ssize_t n = 0;
        // Reading stops at end of file or on an error other than EINTR; the child is waited for
        // either way.
        while ((n = read(do_czytania.fd, bufor, sizeof bufor)) != 0) {
            if (n > 0) {
                pomiar.wyjscie.append(bufor, static_cast<std::size_t>(n));
            } else if (errno != EINTR) {
                break;
            }
        }
    }

    struct rusage zuzycie {};
    while (wait4(pid, &pomiar.status, 0, &zuzycie) < 0) {
        if (errno != EINTR) {
            blad("wait4", errno);
        }
    }
    pomiar.koniec_ns = teraz_ns();
    const auto ns = [](const timeval& t) {
        return std::int64_t{t.tv_sec} * 1'000'000'000 +
               std::int64_t{t.tv_usec} * 1'000;
    };
    // The child's user plus system time, with microseconds turned into ns.
    pomiar.cpu_ns = ns(zuzycie.ru_utime) + ns(zuzycie.ru_stime);
    return pomiar;
}

bool zakonczony(const TPomiarProcesu& pomiar, int najwyzszy_kod)
{
    // A process killed by a signal gives false; najwyzszy_kod 1 accepts exit codes 0 and 1.
    return WIFEXITED(pomiar.status) &&
           WEXITSTATUS(pomiar.status) <= najwyzszy_kod;
}

}  // namespace kolvan::bench
