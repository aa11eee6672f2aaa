#include "raport/raport.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QUrl>
#include <exception>

#include "analysis/bledy.h"
#include "drawing/odswiez.h"
#include "drawing/qt/plotno_qt.h"
#include "drawing/rysunek.h"
#include "raport/nosnosc.h"
#include "raport/tresc.h"

namespace kolvan {

namespace {

// The name of the section picture among the document's resources.
const QString nazwa_obrazu = QStringLiteral("przekroj.png");
// ... and of the N–M diagram.
const QString nazwa_krzywej = QStringLiteral("nosnosc.png");

QString png_base64(const QImage& obraz)
{
    QByteArray png;
    QBuffer bufor(&png);
    bufor.open(QIODevice::WriteOnly);
    obraz.save(&bufor, "PNG");
    return QStringLiteral("data:image/png;base64,") +
           QString::fromLatin1(png.toBase64());
}

// The page margins of the PDF [mm].
constexpr double margines_mm = 15;

void wymagaj_aplikacji()
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ==
        nullptr) {
        throw Blad("The report needs a QGuiApplication");
    }
}

[[noreturn]] void blad_zapisu(const QString& sciezka, const QString& powod)
{
    throw Blad("Cannot write the report '" + sciezka.toStdString() +
               "': " + powod.toStdString());
}

}  // namespace

QImage obraz_przekroju(const TPrzebieg& p)
{
    wymagaj_aplikacji();
    QImage obraz(szerokosc_rysunku, wysokosc_rysunku, QImage::Format_RGB32);
    obraz.fill(Qt::white);
    if (!p.wejscie_znane) {
        return obraz;
    }
    // The window at start-up, switched to the run's shape, then the section
    // refresh of Calculate.
    TDane dane;
    TRysunek rysunek;
    inicjuj_rysunek(TStanWejscia{}.teksty, dane, rysunek);
    dane.przekroj.ksztalt = p.wejscie.ksztalt;
    double e_c = 0;
    TPlotnoQt plotno(obraz);
    try {
        odswiez_rysunek(p.wejscie.teksty, dane.przekroj, e_c, rysunek, plotno);
    } catch (const std::exception&) {
        // What was drawn stays, as in the window; the report gives the
        // run's message.
    }
    return obraz;
}

std::unique_ptr<QTextDocument> dokument_raportu(const TPrzebieg& p)
{
    wymagaj_aplikacji();
    auto dokument = std::make_unique<QTextDocument>();
    dokument->setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    dokument->setMetaInformation(QTextDocument::DocumentTitle,
                                 tytul_raportu(p));
    dokument->addResource(QTextDocument::ImageResource, QUrl(nazwa_obrazu),
                          obraz_przekroju(p));
    dokument->addResource(QTextDocument::ImageResource, QUrl(nazwa_krzywej),
                          obraz_krzywej(p));
    dokument->setHtml(html_dokumentu(p, nazwa_obrazu, nazwa_krzywej));
    return dokument;
}

QString html_raportu(const TPrzebieg& p)
{
    return html_dokumentu(p, png_base64(obraz_przekroju(p)),
                          png_base64(obraz_krzywej(p)));
}

void zapisz_pdf(QTextDocument& dokument, const QString& sciezka)
{
    wymagaj_aplikacji();
    QSaveFile plik(sciezka);
    if (!plik.open(QIODevice::WriteOnly)) {
        blad_zapisu(sciezka, plik.errorString());
    }
    {
        QPdfWriter pdf(&plik);
        pdf.setPageLayout(QPageLayout(
            QPageSize(QPageSize::A4), QPageLayout::Portrait,
            QMarginsF(margines_mm, margines_mm, margines_mm, margines_mm),
            QPageLayout::Millimeter));
        pdf.setTitle(dokument.metaInformation(QTextDocument::DocumentTitle));
        pdf.setCreator(QStringLiteral("kolvan"));

        drukuj(dokument, pdf);
    }
    if (!plik.commit()) {
        blad_zapisu(sciezka, plik.errorString());
    }
}

void zapisz_raport(const TPrzebieg& p, const QString& sciezka)
{
    if (sciezka.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
        const std::unique_ptr<QTextDocument> dokument = dokument_raportu(p);
        zapisz_pdf(*dokument, sciezka);
        return;
    }
    const QByteArray html = html_raportu(p).toUtf8();
    QSaveFile plik(sciezka);
    if (!plik.open(QIODevice::WriteOnly)) {
        blad_zapisu(sciezka, plik.errorString());
    }
    if (plik.write(html) != html.size()) {
        blad_zapisu(sciezka, plik.errorString());
    }
    if (!plik.commit()) {
        blad_zapisu(sciezka, plik.errorString());
    }
}

}  // namespace kolvan
