#include "window/komunikaty.h"

#include <QApplication>
#include <QMessageBox>

namespace kolvan {

namespace {

// The real box. The texts keep the CR LF line breaks they are built with;
// the box shows each as one line break.
class TOknoKomunikatu : public TKomunikaty {
public:
    void pokaz(QWidget* rodzic, const QString& tytul,
               const QString& tekst) override
    {
        QString wyswietlany = tekst;
        wyswietlany.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        QMessageBox okno(QMessageBox::NoIcon, tytul, wyswietlany,
                         QMessageBox::Ok, rodzic);
        okno.setTextFormat(Qt::PlainText);
        okno.exec();
    }
};

TOknoKomunikatu okno_komunikatu;
TKomunikaty* komunikaty = &okno_komunikatu;
QString tytul;

}  // namespace

void ustaw_komunikaty(TKomunikaty* k)
{
    komunikaty = k ? k : &okno_komunikatu;
}

void pokaz_komunikat(const QString& tekst)
{
    komunikaty->pokaz(QApplication::activeWindow(), tytul, tekst);
}

QString tytul_aplikacji()
{
    return tytul;
}

void ustaw_tytul_aplikacji(const QString& t)
{
    tytul = t;
}

}  // namespace kolvan
