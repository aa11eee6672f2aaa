#include "raport/raport.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QUrl>
#include <exception>

#include "analysis/bledy.h"
#include "datafile/bledy_pliku.h"
#include "drawing/odswiez.h"
#include "drawing/qt/plotno_qt.h"
#include "drawing/rysunek.h"
#include "pola/pola_wejscia.h"
#include "raport/dwukierunkowe_raportu.h"
#include "raport/metoda_ogolna_raportu.h"
#include "raport/nosnosc.h"
#include "raport/tresc.h"
#include "raport/wejscie.h"

namespace kolvan {

namespace {

// The name of the section picture among the document's resources.
const QString nazwa_obrazu = QStringLiteral("przekroj.png");
// ... and of the N–M diagram.
const QString nazwa_krzywej = QStringLiteral("nosnosc.png");
// ... and of the moment–curvature curve of the general method.
const QString nazwa_krzywej_mk = QStringLiteral("krzywa_mk.png");
// ... and of the pictures of bending about both axes.
const TObrazyDwukierunkowe nazwy_y{QStringLiteral("nosnosc_y.png"),
                                   QStringLiteral("krzywa_mk_y.png"),
                                   QStringLiteral("kontur.png")};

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

}  // namespace

QImage obraz_przekroju(const TPrzebieg& p)
{
    wymagaj_aplikacji();
    QImage obraz(szerokosc_obrazu_przekroju, wysokosc_obrazu_przekroju,
                 QImage::Format_RGB32);
    obraz.fill(Qt::white);
    if (!p.wejscie_znane) {
        return obraz;
    }
    // The window at start-up, switched to the run's shape, then the section
    // refresh of Calculate.
    TDane dane;
    TRysunek rysunek;
    inicjuj_rysunek(TStanWejscia{}.teksty, pola_wymiarow, dane, rysunek);
    dane.przekroj.ksztalt = p.wejscie.ksztalt;
    double e_c = 0;
    TPlotnoQt plotno(obraz);
    try {
        odswiez_rysunek(p.wejscie.teksty, pola_wymiarow, dane.przekroj, e_c,
                        rysunek, plotno);
    } catch (const std::exception&) {
        // What was drawn stays, as in the window; the report gives the
        // run's message.
    }
    return obraz;
}

std::unique_ptr<QTextDocument> dokument_raportu(const TPrzebieg& p,
                                                const TOpcjeRaportu& opcje)
{
    wymagaj_aplikacji();
    auto dokument = std::make_unique<QTextDocument>();
    dokument->setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    dokument->setMetaInformation(QTextDocument::DocumentTitle,
                                 tytul_raportu(p));
    const auto dodaj = [&](const QString& nazwa, const QImage& obraz) {
        dokument->addResource(QTextDocument::ImageResource, QUrl(nazwa), obraz);
        return nazwa;
    };
    // A combination's pictures under names of their own ("k3_nosnosc.png");
    // the section is the same in every row, drawn once.
    QString przekroj_kombinacji;
    const auto obrazy = [&](const TPrzebieg& r, int kombinacja) {
        const QString k = kombinacja < 0
                              ? QString()
                              : QStringLiteral("k%1_").arg(kombinacja + 1);
        TObrazyPrzebiegu n;
        if (kombinacja < 0) {
            n.przekroj = dodaj(nazwa_obrazu, obraz_przekroju(r));
        } else {
            if (przekroj_kombinacji.isEmpty()) {
                przekroj_kombinacji = dodaj(QStringLiteral("k_") + nazwa_obrazu,
                                            obraz_przekroju(r));
            }
            n.przekroj = przekroj_kombinacji;
        }
        if (!r.krzywa.empty()) {
            n.krzywa = dodaj(k + nazwa_krzywej, obraz_krzywej(r));
        }
        if (!r.krzywa_mk.empty()) {
            n.krzywa_mk = dodaj(k + nazwa_krzywej_mk, obraz_krzywej_mk(r));
        }
        if (r.dwukierunkowe) {
            const TPrzebieg& y = r.dwukierunkowe->y;
            if (!y.krzywa.empty()) {
                n.y.krzywa = dodaj(k + nazwy_y.krzywa, obraz_krzywej(y));
            }
            if (!y.krzywa_mk.empty()) {
                n.y.krzywa_mk =
                    dodaj(k + nazwy_y.krzywa_mk, obraz_krzywej_mk(y));
            }
            if (!r.dwukierunkowe->kontur.empty()) {
                n.y.kontur = dodaj(k + nazwy_y.kontur, obraz_konturu(r));
            }
        }
        return n;
    };
    dokument->setHtml(html_dokumentu(p, obrazy, opcje));
    return dokument;
}

QString html_raportu(const TPrzebieg& p, const TOpcjeRaportu& opcje)
{
    // The section is the same in every combination's row, encoded once.
    QString przekroj_kombinacji;
    const auto obrazy = [&](const TPrzebieg& r, int kombinacja) {
        TObrazyPrzebiegu o;
        if (kombinacja < 0) {
            o.przekroj = png_base64(obraz_przekroju(r));
        } else {
            if (przekroj_kombinacji.isEmpty()) {
                przekroj_kombinacji = png_base64(obraz_przekroju(r));
            }
            o.przekroj = przekroj_kombinacji;
        }
        if (!r.krzywa.empty()) {
            o.krzywa = png_base64(obraz_krzywej(r));
        }
        if (!r.krzywa_mk.empty()) {
            o.krzywa_mk = png_base64(obraz_krzywej_mk(r));
        }
        if (r.dwukierunkowe) {
            const TPrzebieg& y = r.dwukierunkowe->y;
            if (!y.krzywa.empty()) {
                o.y.krzywa = png_base64(obraz_krzywej(y));
            }
            if (!y.krzywa_mk.empty()) {
                o.y.krzywa_mk = png_base64(obraz_krzywej_mk(y));
            }
            if (!r.dwukierunkowe->kontur.empty()) {
                o.y.kontur = png_base64(obraz_konturu(r));
            }
        }
        return o;
    };
    return html_dokumentu(p, obrazy, opcje);
}

QByteArray bajty_pdf(QTextDocument& dokument)
{
    wymagaj_aplikacji();
    QByteArray bajty;
    QBuffer bufor(&bajty);
    bufor.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&bufor);
        pdf.setPageLayout(QPageLayout(
            QPageSize(QPageSize::A4), QPageLayout::Portrait,
            QMarginsF(margines_mm, margines_mm, margines_mm, margines_mm),
            QPageLayout::Millimeter));
        pdf.setTitle(dokument.metaInformation(QTextDocument::DocumentTitle));
        pdf.setCreator(QStringLiteral("kolvan"));

        drukuj(dokument, pdf);
    }
    return bajty;
}

void zapisz_pdf(QTextDocument& dokument, const TSciezka& sciezka, TJezyk jezyk)
{
    // The whole PDF is made in memory first: the file is written only
    // when there is all of it to write.
    zapisz_bezpiecznie(sciezka, bajty_pdf(dokument), TCzynnosc::zapis_raportu,
                       jezyk);
}

void zapisz_raport(const TPrzebieg& p, const TSciezka& sciezka,
                   const TOpcjeRaportu& opcje)
{
    const auto odmowa = [&](TPowod powod) {
        return blad_pliku(TCzynnosc::zapis_raportu, sciezka.nazwa, powod,
                          p.jezyk);
    };
    // A file that was not loaded has nothing to report, and OUT might be
    // the input given in the wrong order: nothing is written.
    if (!p.wejscie_znane) {
        throw odmowa(TPowod::wejscie_nieznane);
    }
    if (!p.sciezka.bajty.isEmpty() &&
        ten_sam_plik(p.sciezka.bajty, sciezka.bajty)) {
        throw odmowa(TPowod::ten_sam_plik);
    }
    if (QFile::decodeName(sciezka.bajty)
            .endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
        const std::unique_ptr<QTextDocument> dokument =
            dokument_raportu(p, opcje);
        zapisz_pdf(*dokument, sciezka, p.jezyk);
        return;
    }
    zapisz_bezpiecznie(sciezka, html_raportu(p, opcje).toUtf8(),
                       TCzynnosc::zapis_raportu, p.jezyk);
}

}  // namespace kolvan
