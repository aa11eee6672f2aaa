/*
 * Small builders for the window's controls: each one creates a widget under its parent, sets its
 * objectName from a plain C string and places it at fixed pixel coordinates. czytaj_pola and
 * pokaz_pola move texts between the input fields and a TTekstyDanych through pointers to its
 * string members. nowe_ok_anuluj returns a button row whose layout has no parent yet, so the
 * caller must add it to a layout and connect the buttons.
 */
#include "window/budowa_kontrolek.h"

#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "language/teksty_dodatkowe.h"
#include "pola/pola_wejscia.h"
#include "window/czcionki.h"
#include "window/kontrolki.h"

namespace kolvan {

QLabel* nowa_etykieta(const char* nazwa, const QString& tekst, QWidget* rodzic,
                      int x, int y)
{
    auto* l = new QLabel(tekst, rodzic);
    l->setObjectName(QString::fromLatin1(nazwa));
    // With plain text, characters such as '<' in a caption show as written and are never read as
    // rich text.
    l->setTextFormat(Qt::PlainText);
    l->move(x, y);
    l->adjustSize();
    return l;
}

void ustaw_ramke(QFrame* ramka, const char* nazwa, int x, int y, int w, int h)
{
    ramka->setObjectName(QString::fromLatin1(nazwa));
    ramka->setFrameStyle(QFrame::Panel | QFrame::Raised);
    ramka->setLineWidth(1);
    ramka->setGeometry(x, y, w, h);
}

QFrame* nowa_ramka(const char* nazwa, QWidget* rodzic, int x, int y, int w,
                   int h)
{
    auto* p = new QFrame(rodzic);
    ustaw_ramke(p, nazwa, x, y, w, h);
    return p;
}

void czytaj_pola(const std::vector<TPoleEdycji>& pola, TTekstyDanych& teksty)
{
    for (const TPoleEdycji& p : pola) {
        // Each field writes only to the member its pointer names, converted to UTF-8, so members
        // that have no field keep their values.
        teksty.*p.tekst = p.edycja->text().toStdString();
    }
}

void pokaz_pola(const std::vector<TPoleEdycji>& pola,
                const TTekstyDanych& teksty)
{
    for (const TPoleEdycji& p : pola) {
        p.edycja->setText(QString::fromStdString(teksty.*p.tekst));
    }
}

QPushButton* nowy_przycisk(const char* nazwa, const QString& tekst,
                           QWidget* rodzic, int x, int y, int w, int h)
{
    auto* b = new TPrzycisk(tekst, rodzic);
    b->setObjectName(QString::fromLatin1(nazwa));
    b->setGeometry(x, y, w, h);
    b->setAutoDefault(false);
    return b;
}

TEdycjaZEtykieta* nowa_edycja(std::string TTekstyDanych::*tekst,
                              QWidget* rodzic, int x, int y)
{
    // The caption is always the Polish one, as with po_polsku; the objectName and the starting
    // text come from the same entry of the table.
    const TPoleWejscia& pole = pole_wejscia(tekst);
    auto* e =
        new TEdycjaZEtykieta(QString::fromLatin1(pole.kontrolka),
                             QString::fromUtf8(pole.podpis.tekst(jezyk_polski)),
                             QString::fromUtf8(pole.poczatkowy), rodzic);
    e->przesun(x, y);
    return e;
}

QString po_polsku(TPara para)
{
    return QString::fromUtf8(tekst(para, jezyk_polski));
}

QLabel* nowy_tytul(const char* nazwa, TPara para, QWidget* rodzic, int x, int y)
{
    QLabel* l = nowa_etykieta(nazwa, po_polsku(para), rodzic, x, y);
    l->setFont(czcionka_okna(11, true));
    // The label is sized again because the bold font changes the width that nowa_etykieta measured
    // with the default font.
    l->adjustSize();
    return l;
}

TPrzyciskiOkAnuluj nowe_ok_anuluj(QDialog* dialog, const char* nazwa_ok,
                                  const char* nazwa_anuluj,
                                  const TParaDodatkowa& podpowiedz,
                                  TJezyk jezyk)
{
    TPrzyciskiOkAnuluj p{};
    p.ok = new QPushButton(QStringLiteral("OK"), dialog);
    p.ok->setObjectName(QString::fromLatin1(nazwa_ok));
    p.ok->setDefault(true);
    p.anuluj = new QPushButton(
        QString::fromUtf8(jezyk == jezyk_angielski ? "Cancel" : "Anuluj"),
        dialog);
    p.anuluj->setObjectName(QString::fromLatin1(nazwa_anuluj));
    // Esc does as this button does, as in any dialog.
    p.anuluj->setToolTip(QString::fromUtf8(tekst(podpowiedz, jezyk)));
    // The row is created without a parent; it belongs to whatever layout the caller adds it to.
    p.rzad = new QHBoxLayout;
    p.rzad->addStretch();
    p.rzad->addWidget(p.ok);
    p.rzad->addWidget(p.anuluj);
    return p;
}

}  // namespace kolvan
