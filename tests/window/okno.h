#pragma once

// A fixture with a fresh main window, shown offscreen, whose message boxes
// are recorded instead of shown.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <vector>

#include "datafile/uklad_pliku.h"
#include "window/dialogi.h"
#include "window/komunikaty.h"
#include "window/kontrolki.h"
#include "window/unt_kolvan.h"

// Readable texts in the failures of EXPECT_EQ.
inline void PrintTo(const QString& tekst, std::ostream* os)
{
    *os << '"' << tekst.toStdString() << '"';
}

namespace kolvan::test {

struct Komunikat {
    QString tytul;
    QString tekst;
};

// Records every message box; `po_zamknieciu` runs as the box closes.
class ZapisKomunikatow : public TKomunikaty {
public:
    void pokaz(QWidget*, const QString& tytul, const QString& tekst) override
    {
        pokazane.push_back({tytul, tekst});
        if (po_zamknieciu) {
            po_zamknieciu();
        }
    }
    std::vector<Komunikat> pokazane;
    std::function<void()> po_zamknieciu;
};

// Answers the file dialogs: each use takes the next answer (a path and a
// filter index, or nothing for cancel) and records the dialog as shown.
class WyborPlikow : public TDialogi {
public:
    struct Odpowiedz {
        QString sciezka;  // empty: cancel
        int filtr = 0;
    };
    bool wybierz(QWidget*, TDialogPliku& dialog) override
    {
        pokazane.push_back(dialog);
        if (odpowiedzi.empty() || odpowiedzi.front().sciezka.isEmpty()) {
            if (!odpowiedzi.empty()) {
                odpowiedzi.erase(odpowiedzi.begin());
            }
            return false;
        }
        dialog.nazwa = odpowiedzi.front().sciezka;
        dialog.filtr = odpowiedzi.front().filtr;
        odpowiedzi.erase(odpowiedzi.begin());
        return true;
    }
    // Printing: the print dialog answers with `plik_wydruku` as a PDF
    // printer's output, or cancels when it is empty.
    bool wybierz_drukarke(QWidget*, QPrinter& drukarka) override
    {
        ++wydrukow;
        if (plik_wydruku.isEmpty()) {
            return false;
        }
        drukarka.setOutputFormat(QPrinter::PdfFormat);
        drukarka.setOutputFileName(plik_wydruku);
        return true;
    }
    std::vector<Odpowiedz> odpowiedzi;
    std::vector<TDialogPliku> pokazane;
    QString plik_wydruku;
    int wydrukow = 0;
};

class Okno : public ::testing::Test {
public:
    // Also called again inside a test for a fresh window.
    void SetUp() override
    {
        komunikaty.pokazane.clear();
        komunikaty.po_zamknieciu = nullptr;
        pliki.odpowiedzi.clear();
        pliki.pokazane.clear();
        pliki.plik_wydruku.clear();
        pliki.wydrukow = 0;
        okno.reset();
        ustaw_komunikaty(&komunikaty);
        ustaw_dialogi(&pliki);
        ustaw_tytul_aplikacji(QStringLiteral("Wpływ smukłości"));
        okno = std::make_unique<Tfrm_Kolvan>();
        okno->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(okno.get()));
    }
    void TearDown() override
    {
        okno.reset();
        ustaw_komunikaty(nullptr);
        ustaw_dialogi(nullptr);
    }

    template <typename T = QWidget>
    T* w(const char* nazwa) const
    {
        T* widget = okno->findChild<T*>(QString::fromLatin1(nazwa));
        EXPECT_NE(widget, nullptr) << nazwa;
        return widget;
    }
    TEdycjaZEtykieta* pole(const char* nazwa) const
    {
        return w<TEdycjaZEtykieta>(nazwa);
    }
    QString tekst(const char* nazwa) const
    {
        if (auto* e = okno->findChild<QLineEdit*>(QString::fromLatin1(nazwa))) {
            return e->text();
        }
        return w<QLabel>(nazwa)->text();
    }
    QString tekst_kontrolki_przycisku(const char* nazwa) const
    {
        return w<QAbstractButton>(nazwa)->text();
    }
    void wpisz(const char* nazwa, const QString& tekst)
    {
        w<QLineEdit>(nazwa)->setText(tekst);
    }
    void kliknij(const char* nazwa)
    {
        QTest::mouseClick(w(nazwa), Qt::LeftButton);
    }
    void oblicz() { kliknij("btn_Obliczenia_"); }
    // Sets the bar count through its up-down, as the user does.
    void ustaw_liczbe_pretow(int n)
    {
        auto* upd = w<TGoraDol>("upd_licz_pret_");
        while (upd->pozycja() < n) {
            upd->krok(1);
        }
        while (upd->pozycja() > n) {
            upd->krok(-1);
        }
    }
    // The whole input as a data file saves it, with the tab and the two
    // theta/k captions, as one list of texts to compare.
    QStringList stan_jako_tekst() const
    {
        const TStanWejscia s = okno->stan_wejscia();
        const TTekstyDanych& t = s.teksty;
        QStringList v{
            QString::number(s.ksztalt), QString::number(s.usztywniony),
            QString::number(t.k1k2_podane), QString::number(t.bez_obc_poprz),
            pole("lbe_Teta1_K1_")->podpis()};
        for (const TPoleWejscia& p : pola_linii) {
            v << QString::fromStdString(t.*p.tekst);
        }
        v << QString::fromStdString(t.licz_pret);
        const int n =
            std::clamp(QString::fromStdString(t.licz_pret).toInt(), 0, 50);
        for (int i = 0; i < n; ++i) {
            const TTekstyPreta& p = t.prety[static_cast<std::size_t>(i)];
            v << QString::fromStdString(p.x + "|" + p.y + "|" + p.pole);
        }
        return v;
    }

    // The window system exposes the window, as when it is uncovered or a
    // box over it closes.
    void odslon()
    {
        QExposeEvent odsloniecie(QRegion(okno->rect()));
        QCoreApplication::sendEvent(okno->windowHandle(), &odsloniecie);
    }

    // The last message shown, or "" when none was.
    QString ostatni_komunikat() const
    {
        return komunikaty.pokazane.empty() ? QString()
                                           : komunikaty.pokazane.back().tekst;
    }

    // The geometry the section picture was last drawn from.
    const TPrzekroj& przekroj() const { return okno->przekroj_rysunku(); }

    ZapisKomunikatow komunikaty;
    WyborPlikow pliki;
    std::unique_ptr<Tfrm_Kolvan> okno;
};

}  // namespace kolvan::test
