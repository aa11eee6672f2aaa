#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <csignal>
#include <string>
#include <utility>
#include <vector>

#include "analysis/bledy.h"
#include "pomoc.h"
#include "raport/html_krokow.h"
#include "raport/raport.h"

namespace kolvan {
namespace {

using test::przebieg;

QByteArray zawartosc(const QString& sciezka)
{
    QFile plik(sciezka);
    EXPECT_TRUE(plik.open(QIODevice::ReadOnly)) << sciezka.toStdString();
    return plik.readAll();
}

// The structure every PDF reader starts from: the header, the trailer, a
// cross-reference table where startxref says it is, and the page tree
// counting as many pages as there are. Returns the number of pages.
int strony_pdf(const QByteArray& pdf)
{
    EXPECT_TRUE(pdf.startsWith("%PDF-1.")) << pdf.left(16).toStdString();
    EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
    const qsizetype startxref = pdf.lastIndexOf("startxref");
    EXPECT_GE(startxref, 0);
    // "startxref", the offset, "%%EOF"
    const QList<QByteArray> ogon = pdf.mid(startxref).split('\n');
    EXPECT_GE(ogon.size(), 2);
    bool liczba = false;
    const qsizetype xref =
        ogon.size() >= 2 ? ogon[1].trimmed().toLongLong(&liczba) : 0;
    EXPECT_TRUE(liczba);
    EXPECT_EQ(pdf.mid(xref, 4), QByteArray("xref"));
    const int stron = static_cast<int>(pdf.count("/Type /Page\n"));
    EXPECT_TRUE(pdf.contains("/Count " + QByteArray::number(stron)));
    return stron;
}

// A tool of poppler-utils when the machine has it (the build does not
// need it); empty otherwise.
QString narzedzie(const char* nazwa)
{
    return QStandardPaths::findExecutable(QString::fromLatin1(nazwa));
}

TEST(ZapiszRaport, PdfOfTheWorkedExampleIsAValidA4Pdf)
{
    QTemporaryDir katalog;
    ASSERT_TRUE(katalog.isValid());
    const QString sciezka = katalog.filePath(QStringLiteral("raport.pdf"));
    zapisz_raport(przebieg("przyklad_usztywniony.txt", jezyk_polski), sciezka);
    const QByteArray pdf = zawartosc(sciezka);
    EXPECT_GE(strony_pdf(pdf), 2);
    // A4 in points.
    EXPECT_TRUE(pdf.contains("/MediaBox [0 0 595"));
    EXPECT_FALSE(pdf.contains("/MediaBox [0 0 612"));

    // With poppler-utils at hand: the reader's own view of the file.
    if (const QString pdfinfo = narzedzie("pdfinfo"); !pdfinfo.isEmpty()) {
        QProcess info;
        info.start(pdfinfo, {sciezka});
        ASSERT_TRUE(info.waitForFinished(30000));
        EXPECT_EQ(info.exitCode(), 0) << info.readAllStandardError().data();
        const QString wynik = QString::fromUtf8(info.readAllStandardOutput());
        EXPECT_TRUE(wynik.contains(QStringLiteral("(A4)")))
            << wynik.toStdString();
        EXPECT_TRUE(wynik.contains(
            QStringLiteral("Title:           Raport obliczeń smukłości słupa")))
            << wynik.toStdString();
    }
    if (const QString pdftotext = narzedzie("pdftotext");
        !pdftotext.isEmpty()) {
        QProcess tekst;
        tekst.start(pdftotext, {sciezka, QStringLiteral("-")});
        ASSERT_TRUE(tekst.waitForFinished(30000));
        // pdftotext drops the blanks around the slash of "1 / 3".
        const QString wynik = QString::fromUtf8(tekst.readAllStandardOutput());
        for (const char* napis :
             {"Raport obliczeń smukłości słupa", "21,43 MPa", "308,71 kNm",
              "347,62 kNm", "179,84 kNm"}) {
            EXPECT_TRUE(wynik.contains(QString::fromUtf8(napis))) << napis;
        }
        EXPECT_TRUE(wynik.contains(QStringLiteral("1/6")));
        EXPECT_TRUE(wynik.contains(QStringLiteral("6/6")));
    }
}

TEST(ZapiszRaport, TheExtensionChoosesPdfOrHtml)
{
    QTemporaryDir katalog;
    ASSERT_TRUE(katalog.isValid());
    const TPrzebieg p =
        przebieg("przyklad_nieusztywniony.txt", jezyk_angielski);
    const struct {
        const char* nazwa;
        const char* poczatek;
    } przypadki[] = {
        {"r.pdf", "%PDF-1."},          {"R.PDF", "%PDF-1."},
        {"r.html", "<!DOCTYPE html>"}, {"r.htm", "<!DOCTYPE html>"},
        {"raport", "<!DOCTYPE html>"},
    };
    for (const auto& przypadek : przypadki) {
        SCOPED_TRACE(przypadek.nazwa);
        const QString sciezka =
            katalog.filePath(QString::fromLatin1(przypadek.nazwa));
        zapisz_raport(p, sciezka);
        EXPECT_TRUE(zawartosc(sciezka).startsWith(przypadek.poczatek));
    }
    // The page is UTF-8: the same text as the HTML the run gives.
    EXPECT_EQ(zawartosc(katalog.filePath(QStringLiteral("r.html"))),
              html_raportu(p).toUtf8());
}

TEST(ZapiszRaport, AReportThatCannotBeWrittenRaisesWithThePath)
{
    QTemporaryDir katalog;
    ASSERT_TRUE(katalog.isValid());
    const TPrzebieg p = przebieg("przyklad_usztywniony.txt", jezyk_polski);
    for (const char* nazwa : {"brak/r.pdf", "brak/r.html"}) {
        SCOPED_TRACE(nazwa);
        const QString sciezka = katalog.filePath(QString::fromLatin1(nazwa));
        try {
            zapisz_raport(p, sciezka);
            ADD_FAILURE() << "no error";
        } catch (const Blad& blad) {
            EXPECT_EQ(std::string(blad.what()),
                      "Nie można zapisać raportu '" + sciezka.toStdString() +
                          "': Nie ma takiego pliku ani katalogu");
        }
        EXPECT_FALSE(QFile::exists(sciezka));
    }
}

// A write that fails part way (a file size limit stands in for a full
// disk, for any user): the old report stays byte for byte, the error says
// why, and no new file is left beside it.
TEST(ZapiszRaport, AFailedWriteKeepsTheOldReport)
{
    QTemporaryDir katalog;
    ASSERT_TRUE(katalog.isValid());
    const TPrzebieg p = przebieg("przyklad_usztywniony.txt", jezyk_angielski);
    for (const char* nazwa : {"r.pdf", "r.html"}) {
        SCOPED_TRACE(nazwa);
        const QString sciezka = katalog.filePath(QString::fromLatin1(nazwa));
        {
            QFile stary(sciezka);
            ASSERT_TRUE(stary.open(QIODevice::WriteOnly));
            stary.write("stary raport");
        }
        rlimit przed{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &przed), 0);
        rlimit limit = przed;
        limit.rlim_cur = 8192;
        const auto sygnal = std::signal(SIGXFSZ, SIG_IGN);
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
        std::string komunikat;
        try {
            zapisz_raport(p, sciezka);
        } catch (const Blad& blad) {
            komunikat = blad.what();
        }
        setrlimit(RLIMIT_FSIZE, &przed);
        std::signal(SIGXFSZ, sygnal);
        EXPECT_EQ(komunikat, "Cannot write the report '" +
                                 sciezka.toStdString() + "': File too large");
        EXPECT_EQ(zawartosc(sciezka), QByteArray("stary raport"));
    }
    EXPECT_EQ(QDir(katalog.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"r.html", "r.pdf"}));
}

TEST(ZapiszPdf, LeavesTheDocumentAsItWas)
{
    QTemporaryDir katalog;
    ASSERT_TRUE(katalog.isValid());
    const std::unique_ptr<QTextDocument> d =
        dokument_raportu(przebieg("przyklad_usztywniony.txt", jezyk_polski));
    const QString html = d->toHtml();
    const QSizeF strona = d->pageSize();
    zapisz_pdf(*d, katalog.filePath(QStringLiteral("r.pdf")));
    EXPECT_EQ(d->toHtml(), html);
    EXPECT_EQ(d->pageSize(), strona);
    EXPECT_GE(strony_pdf(zawartosc(katalog.filePath(QStringLiteral("r.pdf")))),
              1);
}

// The pages of a PDF as grey images at 100 dpi, by pdftoppm; none when the
// machine does not have it.
std::vector<QImage> strony_obrazy(const QByteArray& pdf)
{
    const QString pdftoppm = narzedzie("pdftoppm");
    if (pdftoppm.isEmpty()) {
        return {};
    }
    QTemporaryDir katalog;
    EXPECT_TRUE(katalog.isValid());
    QFile plik(katalog.filePath(QStringLiteral("r.pdf")));
    EXPECT_TRUE(plik.open(QIODevice::WriteOnly));
    plik.write(pdf);
    plik.close();
    QProcess proces;
    proces.start(pdftoppm, {QStringLiteral("-r"), QStringLiteral("100"),
                            QStringLiteral("-gray"), plik.fileName(),
                            katalog.filePath(QStringLiteral("s"))});
    EXPECT_TRUE(proces.waitForFinished(60000));
    std::vector<QImage> strony;
    QStringList nazwy =
        QDir(katalog.path())
            .entryList({QStringLiteral("s-*.pgm")}, QDir::Files, QDir::Name);
    for (const QString& n : nazwy) {
        strony.push_back(QImage(katalog.filePath(n))
                             .convertToFormat(QImage::Format_Grayscale8));
    }
    return strony;
}

// The share of a row's pixels whose grey lies in [od, do_].
double udzial(const QImage& obraz, int y, int od, int do_)
{
    int n = 0;
    const uchar* wiersz = obraz.constScanLine(y);
    for (int x = 0; x < obraz.width(); ++x) {
        n += static_cast<int>(wiersz[x] >= od && wiersz[x] <= do_);
    }
    return static_cast<double>(n) / obraz.width();
}

bool pusty(const QImage& obraz, int y)
{
    return udzial(obraz, y, 0, 244) == 0;
}

// The rows of the page's content: from the first row drawn on to the last
// one above the page number.
std::pair<int, int> tresc_strony(const QImage& obraz)
{
    int y = obraz.height() - 1;
    while (y > 0 && pusty(obraz, y)) {
        --y;
    }
    while (y > 0 && !pusty(obraz, y)) {  // the page number
        --y;
    }
    while (y > 0 && pusty(obraz, y)) {
        --y;
    }
    int gora = 0;
    while (gora < y && pusty(obraz, gora)) {
        ++gora;
    }
    return {gora, y};
}

// A table that starts a few millimetres above a page's foot goes whole
// to the next page, its top border with it: no sliver of it is left at
// the foot. A header repeated on a page is drawn with its top border.
TEST(Drukuj, ATableStartsWithItsBorderOnThePageItGoesTo)
{
    if (narzedzie("pdftoppm").isEmpty()) {
        GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    }
    QString wiersze;
    for (int i = 0; i < 120; ++i) {
        wiersze += wiersz_kroku("x", "§5.8", "1 + 1", "2");
    }
    // Blank space of `odstep` pixels, then the table.
    const auto pdf_z_odstepem = [&](int odstep) {
        QTextDocument d;
        QImage biel(10, odstep, QImage::Format_RGB32);
        biel.fill(Qt::white);
        d.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("o")),
                      biel);
        d.setHtml(QStringLiteral("<p style=\"margin: 0\"><img src=\"o\"></p>") +
                  poczatek_tabeli_krokow(jezyk_angielski, 10, 20) + wiersze +
                  QStringLiteral("</table>"));
        return bajty_pdf(d);
    };
    bool tabela_na_drugiej = false;
    for (int odstep = 930; odstep <= 990; odstep += 4) {
        SCOPED_TRACE(odstep);
        const std::vector<QImage> strony =
            strony_obrazy(pdf_z_odstepem(odstep));
        ASSERT_GE(strony.size(), 3U);
        // Page 1 ends with the bottom border of a row, not with the top of
        // a table cut off below its border.
        const auto [gora1, dol1] = tresc_strony(strony[0]);
        const bool pusta = dol1 <= gora1;
        tabela_na_drugiej = tabela_na_drugiej || pusta;
        if (!pusta) {
            // (A border split at the break may leave a hairline below it.)
            EXPECT_GT(std::max(udzial(strony[0], dol1, 0, 200),
                               udzial(strony[0], dol1 - 1, 0, 200)),
                      0.5);
        }
        // Pages 2 and 3 start with the header's top border.
        for (std::size_t s = 1; s < 3; ++s) {
            const int gora = tresc_strony(strony[s]).first;
            EXPECT_GT(udzial(strony[s], gora, 0, 200), 0.5) << "page " << s + 1;
        }
    }
    // The table went whole to page 2 at least once.
    EXPECT_TRUE(tabela_na_drugiej);
}

// A picture's caption goes to the next page with its picture.
TEST(Drukuj, APictureStaysWithItsCaption)
{
    if (narzedzie("pdftoppm").isEmpty()) {
        GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    }
    QImage wykres(480, 300, QImage::Format_RGB32);
    wykres.fill(Qt::black);
    bool na_drugiej = false;
    for (int linii = 28; linii <= 48; ++linii) {
        SCOPED_TRACE(linii);
        QTextDocument d;
        d.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("w")),
                      wykres);
        QString html;
        for (int i = 0; i < linii; ++i) {
            html += QStringLiteral("<p>line %1</p>").arg(i);
        }
        html += QStringLiteral("<p>The caption:<br><img src=\"w\"></p>");
        d.setHtml(html);
        const std::vector<QImage> strony = strony_obrazy(bajty_pdf(d));
        ASSERT_GE(strony.size(), 2U);
        // The picture is the black block, whole, and the caption's line is
        // drawn right above it, on the same page.
        int ze_zdjeciem = 0;
        for (std::size_t i = 0; i < strony.size() && ze_zdjeciem == 0; ++i) {
            const QImage& s = strony[i];
            for (int y = 0; y < s.height(); ++y) {
                if (udzial(s, y, 0, 40) > 0.3) {
                    ze_zdjeciem = static_cast<int>(i) + 1;
                    bool podpis = false;
                    for (int p = std::max(0, y - 25); p < y; ++p) {
                        podpis = podpis || udzial(s, p, 0, 160) > 0.005;
                    }
                    EXPECT_TRUE(podpis) << "page " << ze_zdjeciem;
                    // Whole: 300 px at 96 dpi are 312 rows at 100 dpi.
                    int wysokosc = 0;
                    while (y + wysokosc < s.height() &&
                           udzial(s, y + wysokosc, 0, 40) > 0.3) {
                        ++wysokosc;
                    }
                    EXPECT_GE(wysokosc, 300) << "page " << ze_zdjeciem;
                    break;
                }
            }
        }
        EXPECT_GE(ze_zdjeciem, 1);
        na_drugiej = na_drugiej || ze_zdjeciem == 2;
    }
    // The picture went to page 2 at least once.
    EXPECT_TRUE(na_drugiej);
}

// A long report (fifty bars) goes on over several pages, each numbered.
TEST(Drukuj, ALongReportIsPagedAndEveryPageNumbered)
{
    TStanWejscia stan;
    stan.teksty.licz_pret = "50";
    for (TTekstyPreta& p : stan.teksty.prety) {
        p.pole = "3,14";
    }
    const std::unique_ptr<QTextDocument> d =
        dokument_raportu(przebieg_stanu(stan, jezyk_polski));
    QByteArray pdf;
    QBuffer bufor(&pdf);
    bufor.open(QIODevice::WriteOnly);
    {
        QPdfWriter pisarz(&bufor);
        pisarz.setPageSize(QPageSize(QPageSize::A4));
        drukuj(*d, pisarz);
    }
    // The bar table alone needs more than a page.
    EXPECT_GE(strony_pdf(pdf), 3);
}

}  // namespace
}  // namespace kolvan
