/*
 * Shows the report of a run in a QTextBrowser, with buttons to save it as PDF, print it, and
 * switch between every combination's steps and the governing one's. napisz writes a new document
 * and swaps it in only when writing succeeded, so dokument_ and opcje_ always match what is shown.
 * PDF and print use dokument_ as shown. dialog_pdf_ is a reference to the caller's file-dialog
 * state, which must outlive this dialog; the chosen PDF name is left there.
 */
#include "window/raport_okno.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPrinter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

#include "raport/kombinacje_raportu.h"
#include "raport/raport.h"
#include "window/obsluga_bledu.h"
#include "window/skroty.h"

namespace kolvan {

// Any language other than English gets the Polish text.
QString tekst_raportu(const char* polski, const char* angielski, TJezyk jezyk)
{
    return QString::fromUtf8(jezyk == jezyk_angielski ? angielski : polski);
}

TOknoRaportu::TOknoRaportu(std::shared_ptr<const TPrzebieg> przebieg,
                           TJezyk jezyk, TDialogPliku& dialog_pdf,
                           QWidget* rodzic)
    : QDialog(rodzic),
      przebieg_(std::move(przebieg)),
      widok_(new QTextBrowser(this)),
      dialog_pdf_(dialog_pdf),
      jezyk_(jezyk)
{
    setObjectName(QStringLiteral("dlg_Raport_"));
    setWindowTitle(
        tekst_raportu("Raport obliczeń", "Calculation report", jezyk));
    // The dialog deletes itself when closed; the opener does not delete it.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(760, 640);

    widok_->setObjectName(QStringLiteral("txt_Raport_"));
    // A clicked link does not replace the report in the view.
    widok_->setOpenLinks(false);
    // The first document uses the default options; if it cannot be written, the constructor
    // throws.
    napisz(opcje_);

    // With combinations: every row's steps, or the governing one's.
    auto* wszystkie =
        new QCheckBox(tekst_raportu("Obliczenia każdej kombinacji",
                                    "Steps of every combination", jezyk),
                      this);
    wszystkie->setObjectName(QStringLiteral("chb_RaportWszystkie_"));
    wszystkie->setToolTip(tekst_raportu(
        "Obliczenia krok po kroku każdej kombinacji po kolei, nie tylko "
        "miarodajnej (jak kolvan-cli --raport-wszystkie)",
        "The worked steps of every combination in turn, not only of the "
        "governing one (as kolvan-cli --raport-wszystkie)",
        jezyk));
    // The box is shown only when the run has combinations to list.
    wszystkie->setVisible(kombinacje_raportu(*przebieg_) != nullptr);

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
    przyciski->addSpacing(12);
    przyciski->addWidget(wszystkie);
    przyciski->addStretch();
    przyciski->addWidget(zamknij);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(widok_);
    uklad->addLayout(przyciski);

    connect(wszystkie, &QCheckBox::toggled, this,
            [this, wszystkie](bool zaznaczone) {
                // Rewrites with only the checkbox option changed; a failure is reported and leaves
                // the earlier document.
                bezpiecznie(this, [&] {
                    TOpcjeRaportu opcje = opcje_;
                    opcje.wszystkie_kombinacje = zaznaczone;
                    napisz(opcje);
                });
                // A document that could not be written leaves the one
                // shown, and the box says which it is.
                const QSignalBlocker blokada(wszystkie);
                // Put back to the options actually shown, so a failed switch unchecks the box
                // again; the blocker keeps this from toggling once more.
                wszystkie->setChecked(opcje_.wszystkie_kombinacje);
            });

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
    // Close gets a hint but no key of its own.
    skroty->dodaj(zamknij, {}, para_podpowiedz_zamknij, jezyk);
}

TOknoRaportu::~TOknoRaportu() = default;

void TOknoRaportu::napisz(const TOpcjeRaportu& opcje)
{
    // Every row's steps of many rows take a while to write.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    std::unique_ptr<QTextDocument> dokument;
    try {
        dokument = dokument_raportu(*przebieg_, opcje);
    } catch (...) {
        // The wait cursor is restored on failure too before the exception goes on.
        QGuiApplication::restoreOverrideCursor();
        throw;
    }
    QGuiApplication::restoreOverrideCursor();
    // The view lets go of the old document before it is deleted.
    widok_->setDocument(dokument.get());
    dokument_ = std::move(dokument);
    opcje_ = opcje;
}

void TOknoRaportu::zapisz_pdf_click()
{
    if (wybierz_plik(this, dialog_pdf_)) {
        // The file name the user picked stays in dialog_pdf_ for the caller.
        zapisz_pdf(*dokument_, dialog_pdf_.nazwa, jezyk_);
    }
}

void TOknoRaportu::drukuj_click()
{
    // Printing always starts from an A4 page at high resolution; the printer dialog may change it.
    QPrinter drukarka(QPrinter::HighResolution);
    drukarka.setPageSize(QPageSize(QPageSize::A4));
    if (wybierz_drukarke(this, drukarka)) {
        drukuj(*dokument_, drukarka);
    }
}

}  // namespace kolvan
