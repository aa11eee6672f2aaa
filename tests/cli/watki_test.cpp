// The command's files on worker threads: whatever the number of threads,
// the output, the messages and the exit status are those of the files run
// one after another.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <sstream>
#include <streambuf>
#include <string>

#include "cli/polecenie.h"
#include "pomoc.h"

namespace kolvan {
namespace {

using test::wykonaj;
using test::Wynik;

// Worker threads compared with one after another: more than the machine's
// cores, and an odd number, so that files finish out of their order.
constexpr unsigned watki_porownania = 3;

void oczekuj_tego_samego(const Wynik& w, const Wynik& jeden_po_drugim)
{
    EXPECT_EQ(w.kod, jeden_po_drugim.kod);
    EXPECT_EQ(w.wyjscie, jeden_po_drugim.wyjscie);
    EXPECT_EQ(w.bledy, jeden_po_drugim.bledy);
}

// Every fixture, the missing file and a file whose bar text is beyond ASCII
// (Windows-1250 "ł", so the code page's converter runs in every worker),
// the whole list `razy` times.
QStringList wiele_plikow(const QString& nie_ascii, int razy)
{
    QStringList raz = test::wszystkie_pliki();
    raz.append(nie_ascii);
    QStringList pliki;
    for (int i = 0; i < razy; ++i) {
        pliki += raz;
    }
    return pliki;
}

TEST(WatkiCli, ManyFilesGiveTheOutputOfOneRunAfterAnother)
{
    QTemporaryDir katalog;
    ASSERT_TRUE(katalog.isValid());
    const QString nie_ascii = katalog.filePath("nie_ascii.txt");
    {
        const std::string tresc(
            "0\r\n1\r\nTRUE\r\nFALSE\r\n50\r\n1,4\r\n0,4\r\n0,6\r\n0,2\r\n"
            "0,1\r\n0,4\r\n0,1\r\n0,3\r\n10\r\n30\r\n0,1\r\n0,1\r\n5\r\n300\r\n"
            "0,7\r\n1,5\r\n0\r\n435\r\n200\r\n1\r\n\xB3\r\n0\r\n0\r\n");
        QFile plik(nie_ascii);
        ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
        plik.write(tresc.data(), static_cast<qint64>(tresc.size()));
    }
    const QStringList pliki = wiele_plikow(nie_ascii, 50);
    const QStringList przypadki[] = {
        {},
        {"--lang", "en"},
        {"--json"},
        {"--json", "--lang", "en", "--krzywa", "--pelzanie", "50/28/N"},
        {"--pelzanie", "65/7,5/R", "--bez-metody-ogolnej"},
    };
    const test::WFolderzeDanych w_folderze;
    for (const QStringList& opcje : przypadki) {
        SCOPED_TRACE(opcje.join(' ').toStdString());
        const Wynik jeden_po_drugim = wykonaj(opcje + pliki, 1);
        ASSERT_EQ(jeden_po_drugim.kod, kod_bez_momentow);
        // The non-ASCII text reached the run as "ł", refused once per
        // repetition, naming its bar.
        const std::string nie_liczba = "1, X: ";
        std::size_t ile = 0;
        for (auto p = jeden_po_drugim.wyjscie.find(nie_liczba);
             p != std::string::npos;
             p = jeden_po_drugim.wyjscie.find(nie_liczba, p + 1)) {
            ++ile;
        }
        EXPECT_EQ(ile, 50U);
        oczekuj_tego_samego(wykonaj(opcje + pliki, watki_porownania),
                            jeden_po_drugim);
    }
}

TEST(WatkiCli, ExitStatusIsOneWhenAnyFileAmongManyHasNoMoments)
{
    const int liczba = 40;
    const struct {
        const char* opis;
        const char* plik;  // put in at `gdzie`; nullptr: none
        int gdzie;
        int kod;
    } przypadki[] = {
        {"every file with moments", nullptr, 0, kod_z_momentami},
        {"a method's error in the middle", "bez_zbrojenia_nieusztywniony.txt",
         liczba / 2, kod_bez_momentow},
        {"a rejection first", "odrzucone_momenty.txt", 0, kod_bez_momentow},
        {"a missing file last", test::brak_pliku, liczba, kod_bez_momentow},
    };
    const test::WFolderzeDanych w_folderze;
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        QStringList pliki;
        for (int i = 0; i < liczba; ++i) {
            pliki.append(i % 2 == 0 ? "okno_startowe.txt"
                                    : "przyklad_nieusztywniony.txt");
        }
        if (p.plik != nullptr) {
            pliki.insert(p.gdzie, p.plik);
        }
        for (const QStringList& opcje :
             {QStringList{}, QStringList{"--json"}}) {
            SCOPED_TRACE(opcje.join(' ').toStdString());
            const Wynik jeden_po_drugim = wykonaj(opcje + pliki, 1);
            EXPECT_EQ(jeden_po_drugim.kod, p.kod);
            oczekuj_tego_samego(wykonaj(opcje + pliki, watki_porownania),
                                jeden_po_drugim);
        }
    }
}

// A stream that takes the first `miejsce` bytes and then nothing, as a disk
// that fills up.
class KonczacySieDysk : public std::streambuf {
public:
    explicit KonczacySieDysk(std::size_t miejsce) : miejsce_(miejsce) {}
    const std::string& zapisane() const { return zapisane_; }

protected:
    int_type overflow(int_type znak) override
    {
        if (traits_type::eq_int_type(znak, traits_type::eof()) ||
            zapisane_.size() >= miejsce_) {
            return traits_type::eof();
        }
        zapisane_ += traits_type::to_char_type(znak);
        return znak;
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override
    {
        const std::size_t ile = std::min<std::size_t>(
            static_cast<std::size_t>(n), miejsce_ - zapisane_.size());
        zapisane_.append(s, ile);
        return static_cast<std::streamsize>(ile);
    }

private:
    std::size_t miejsce_;
    std::string zapisane_;
};

Wynik na_dysk(const QStringList& argumenty, std::size_t miejsce, unsigned watki)
{
    KonczacySieDysk dysk(miejsce);
    std::ostream wyjscie(&dysk);
    Wynik w = test::wykonaj_do(argumenty, wyjscie, watki);
    w.wyjscie = dysk.zapisane();
    return w;
}

TEST(WatkiCli, AFailedWriteStopsAtTheSameFileAsOneRunAfterAnother)
{
    const test::WFolderzeDanych w_folderze;
    QStringList pliki;
    for (int i = 0; i < 30; ++i) {
        pliki += test::wszystkie_pliki();
    }
    for (const QStringList& opcje : {QStringList{}, QStringList{"--json"}}) {
        const std::string cale = wykonaj(opcje + pliki, 1).wyjscie;
        // Nothing, within the first file, at a file's end, near the end.
        for (const std::size_t miejsce :
             {std::size_t{0}, std::size_t{10}, cale.find('\n') + 1,
              cale.size() / 2, cale.size() - 1}) {
            SCOPED_TRACE(opcje.join(' ').toStdString() + " " +
                         std::to_string(miejsce));
            const Wynik jeden_po_drugim = na_dysk(opcje + pliki, miejsce, 1);
            EXPECT_EQ(jeden_po_drugim.kod, kod_bez_momentow);
            EXPECT_EQ(jeden_po_drugim.wyjscie, cale.substr(0, miejsce));
            EXPECT_EQ(jeden_po_drugim.bledy,
                      "kolvan-cli: cannot write the output: Input/output "
                      "error\n");
            oczekuj_tego_samego(
                na_dysk(opcje + pliki, miejsce, watki_porownania),
                jeden_po_drugim);
        }
    }
}

}  // namespace
}  // namespace kolvan
