#include "datafile/pliki.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <optional>

#include "datafile/uklad_pliku.h"
#include "datafile/widoczny_tekst.h"

namespace kolvan {

namespace {

// Closes the descriptor when it goes out of scope (error paths).
class Deskryptor {
public:
    explicit Deskryptor(int fd) : fd_(fd) {}
    ~Deskryptor()
    {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Deskryptor(const Deskryptor&) = delete;
    Deskryptor& operator=(const Deskryptor&) = delete;

    int fd() const { return fd_; }
    // Closes it now; the system's answer, 0 or -1 with errno.
    int zamknij()
    {
        const int wynik = ::close(fd_);
        fd_ = -1;
        return wynik;
    }

private:
    int fd_;
};

// Removes the new file unless it has taken its name.
class PlikTymczasowy {
public:
    explicit PlikTymczasowy(QByteArray sciezka) : sciezka_(std::move(sciezka))
    {
    }
    ~PlikTymczasowy()
    {
        if (!sciezka_.isEmpty()) {
            const int kod = errno;
            ::unlink(sciezka_.constData());
            errno = kod;
        }
    }
    PlikTymczasowy(const PlikTymczasowy&) = delete;
    PlikTymczasowy& operator=(const PlikTymczasowy&) = delete;

    void zachowaj() { sciezka_.clear(); }

private:
    QByteArray sciezka_;
};

// The folder part of a path, ending with '/', or empty for the current
// folder.
QByteArray folder(const QByteArray& sciezka)
{
    const qsizetype ukosnik = sciezka.lastIndexOf('/');
    return ukosnik < 0 ? QByteArray() : sciezka.left(ukosnik + 1);
}

// Where a path that names no existing file leads: through every symbolic
// link on it to the name that does not exist yet, so that writing creates
// the file a dangling link names instead of replacing the link. The path
// itself when it is no link. Nothing, with errno, when a link cannot be
// read or the chain is longer than the system follows (ELOOP).
std::optional<QByteArray> koniec_linkow(QByteArray sciezka)
{
    constexpr int najwiecej_linkow = 40;  // as the system follows them
    for (int i = 0; i < najwiecej_linkow; ++i) {
        struct stat opis {};
        if (::lstat(sciezka.constData(), &opis) != 0 ||
            !S_ISLNK(opis.st_mode)) {
            return sciezka;
        }
        char cel[PATH_MAX];
        const ssize_t n = ::readlink(sciezka.constData(), cel, sizeof cel);
        if (n < 0) {
            return std::nullopt;
        }
        if (static_cast<std::size_t>(n) == sizeof cel) {
            errno = ENAMETOOLONG;
            return std::nullopt;
        }
        const QByteArray nastepna(cel, n);
        // A relative target is read from the link's own folder.
        sciezka =
            nastepna.startsWith('/') ? nastepna : folder(sciezka) + nastepna;
    }
    errno = ELOOP;
    return std::nullopt;
}

mode_t maska_uprawnien()
{
    const mode_t maska = ::umask(0);
    ::umask(maska);
    return maska;
}

}  // namespace

TSciezka::TSciezka(const QString& sciezka)
    : bajty(QFile::encodeName(sciezka)),
      nazwa(widoczny_tekst(bajty.toStdString()))
{
}

TSciezka TSciezka::z_bajtow(const QByteArray& bajty)
{
    TSciezka s;
    s.bajty = bajty;
    s.nazwa = widoczny_tekst(bajty.toStdString());
    return s;
}

QByteArray czytaj_bajty(const TSciezka& sciezka, TJezyk jezyk)
{
    const auto blad = [&](auto powod) {
        return blad_pliku(TCzynnosc::odczyt, sciezka.nazwa, powod, jezyk);
    };
    // An empty name or one with a NUL byte names no file.
    if (sciezka.bajty.isEmpty() || sciezka.bajty.contains('\0')) {
        throw blad(ENOENT);
    }
    // O_NONBLOCK: opening a FIFO does not wait for a writer.
    Deskryptor plik(::open(sciezka.bajty.constData(),
                           O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (plik.fd() < 0) {
        throw blad(errno);
    }
    struct stat opis {};
    if (::fstat(plik.fd(), &opis) != 0) {
        throw blad(errno);
    }
    if (S_ISDIR(opis.st_mode)) {
        throw blad(TPowod::katalog);
    }
    if (!S_ISREG(opis.st_mode)) {
        throw blad(TPowod::nie_zwykly_plik);
    }
    if (opis.st_size > najwiekszy_plik_danych) {
        throw blad(TPowod::za_duzy);
    }
    // Room for the size the system gave and one byte more, so that the end
    // of the file is seen by the next read. A file that has grown meanwhile
    // (or one whose size the system does not know, as in /proc) gets more
    // room as it is read, up to one byte more than allowed, which shows it
    // too large.
    constexpr auto najwiecej =
        static_cast<qsizetype>(najwiekszy_plik_danych + 1);
    QByteArray bajty(static_cast<qsizetype>(opis.st_size) + 1,
                     Qt::Uninitialized);
    qsizetype przeczytane = 0;
    while (true) {
        if (przeczytane == bajty.size()) {
            if (bajty.size() == najwiecej) {
                break;
            }
            bajty.resize(std::min(2 * bajty.size(), najwiecej));
        }
        const ssize_t n =
            ::read(plik.fd(), bajty.data() + przeczytane,
                   static_cast<std::size_t>(bajty.size() - przeczytane));
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw blad(errno);
        }
        if (n == 0) {
            break;
        }
        przeczytane += n;
    }
    if (przeczytane > najwiekszy_plik_danych) {
        throw blad(TPowod::za_duzy);
    }
    bajty.truncate(przeczytane);
    return bajty;
}

void zapisz_bezpiecznie(const TSciezka& sciezka, const QByteArray& dane,
                        TCzynnosc czynnosc, TJezyk jezyk)
{
    const auto blad = [&](auto powod) {
        return blad_pliku(czynnosc, sciezka.nazwa, powod, jezyk);
    };
    if (sciezka.bajty.isEmpty() || sciezka.bajty.contains('\0')) {
        throw blad(ENOENT);
    }

    // A symbolic link is kept: the file it names is replaced, or created
    // when it does not exist yet.
    QByteArray cel = sciezka.bajty;
    struct stat opis {};
    const bool istnieje = ::stat(cel.constData(), &opis) == 0;
    if (!istnieje && errno != ENOENT) {
        throw blad(errno);  // a link loop, a name too long, no access
    }
    if (!istnieje) {
        const std::optional<QByteArray> nowa = koniec_linkow(cel);
        if (!nowa) {
            throw blad(errno);
        }
        cel = *nowa;
    }
    if (istnieje) {
        if (S_ISDIR(opis.st_mode)) {
            throw blad(TPowod::katalog);
        }
        if (!S_ISREG(opis.st_mode)) {
            throw blad(TPowod::nie_zwykly_plik);
        }
        if (::access(cel.constData(), W_OK) != 0) {
            throw blad(errno);
        }
        char pelna[PATH_MAX];
        if (::realpath(cel.constData(), pelna) == nullptr) {
            throw blad(errno);
        }
        cel = pelna;
    }

    QByteArray nowy = folder(cel) + ".kolvan-XXXXXX";
    Deskryptor plik(::mkostemp(nowy.data(), O_CLOEXEC));
    if (plik.fd() < 0) {
        throw blad(errno);
    }
    PlikTymczasowy tymczasowy(nowy);

    const mode_t uprawnienia =
        istnieje ? (opis.st_mode & 07777) : (0666 & ~maska_uprawnien());
    if (::fchmod(plik.fd(), uprawnienia) != 0) {
        throw blad(errno);
    }
    // Every byte, each short write continued and each failure reported.
    qsizetype zapisane = 0;
    while (zapisane < dane.size()) {
        const ssize_t n =
            ::write(plik.fd(), dane.constData() + zapisane,
                    static_cast<std::size_t>(dane.size() - zapisane));
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw blad(errno);
        }
        zapisane += n;
    }
    // A file system that allocates late reports a full disk only here.
    if (::fsync(plik.fd()) != 0 || plik.zamknij() != 0) {
        throw blad(errno);
    }
    if (::rename(nowy.constData(), cel.constData()) != 0) {
        throw blad(errno);
    }
    tymczasowy.zachowaj();
}

bool ten_sam_plik(const QByteArray& a, const QByteArray& b)
{
    struct stat x {};
    struct stat y {};
    return ::stat(a.constData(), &x) == 0 && ::stat(b.constData(), &y) == 0 &&
           x.st_dev == y.st_dev && x.st_ino == y.st_ino;
}

}  // namespace kolvan
