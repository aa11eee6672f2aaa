#include "window/raport_okno.h"

#include <QHBoxLayout>
#include <QPrinter>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

#include "raport/raport.h"
#include "window/obsluga_bledu.h"
#include "window/skroty.h"

namespace kolvan {

QString tekst_raportu(const char* polski, const char* angielski, TJezyk jezyk)
{
    return QString::fromUtf8(jezyk == jezyk_angielski ? angielski : polski);
}

TOknoRaportu::TOknoRaportu(std::unique_ptr<QTextDocument> dokument,
                           TJezyk jezyk, TDialogPliku& dialog_pdf,
                           QWidget* rodzic)
    : QDialog(rodzic),
      dokument_(std::move(dokument)),
      dialog_pdf_(dialog_pdf),
      jezyk_(jezyk)
{
    setObjectName(QStringLiteral("dlg_Raport_"));
    setWindowTitle(
        tekst_raportu("Raport obliczeń", "Calculation report", jezyk));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(760, 640);

    auto* widok = new QTextBrowser(this);
    widok->setObjectName(QStringLiteral("txt_Raport_"));
    widok->setDocument(dokument_.get());
    widok->setOpenLinks(false);

    auto* pdf =
        new QPushButton(tekst_raportu("Zapisz PDF…", "Save PDF…", jezyk), this);
    pdf->setObjectName(QStringLiteral("btn_RaportPdf_"));
    auto* drukuj =
        new QPushButton(tekst_raportu("Drukuj…", "Print…", jezyk), this);
    drukuj->setObjectName(QStringLiteral("btn_RaportDrukuj_"));
    auto* zamknij =
        new QPushButton(tekst_raportu("Zamknij", "Close", jezyk), this);
    zamknij->setObjectName(QStringLiteral("btn_RaportZamknij_"));

    auto* przyciski = new QHBoxLayout;
    przyciski->addWidget(pdf);
    przyciski->addWidget(drukuj);
    przyciski->addStretch();
    przyciski->addWidget(zamknij);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(widok);
    uklad->addLayout(przyciski);

    connect(pdf, &QPushButton::clicked, this,
            [this] { bezpiecznie(this, [this] { zapisz_pdf_click(); }); });
    connect(drukuj, &QPushButton::clicked, this,
            [this] { bezpiecznie(this, [this] { drukuj_click(); }); });
    connect(zamknij, &QPushButton::clicked, this, &QDialog::accept);

    // Esc closes the dialog as any dialog's; the hints say so.
    auto* skroty = new TSkroty(this);
    skroty->dodaj(pdf, {QKeySequence(Qt::CTRL | Qt::Key_S)},
                  para_podpowiedz_pdf, jezyk);
    skroty->dodaj(drukuj, {QKeySequence(Qt::CTRL | Qt::Key_P)},
                  para_podpowiedz_drukuj, jezyk);
    skroty->dodaj(zamknij, {}, para_podpowiedz_zamknij, jezyk);
}

TOknoRaportu::~TOknoRaportu() = default;

void TOknoRaportu::zapisz_pdf_click()
{
    if (wybierz_plik(this, dialog_pdf_)) {
        zapisz_pdf(*dokument_, dialog_pdf_.nazwa, jezyk_);
    }
}

void TOknoRaportu::drukuj_click()
{
    QPrinter drukarka(QPrinter::HighResolution);
    drukarka.setPageSize(QPageSize(QPageSize::A4));
    if (wybierz_drukarke(this, drukarka)) {
        drukuj(*dokument_, drukarka);
    }
}

}  // namespace kolvan
