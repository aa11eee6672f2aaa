#pragma once

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

class QToolButton;

namespace kolvan {

// A line edit with its caption in a small label just above it. The label
// moves, hides, shows and is enabled together with the edit.
class TEdycjaZEtykieta : public QLineEdit {
    Q_OBJECT
public:
    // Distance between the caption's bottom and the edit's top.
    static constexpr int odstep_etykiety = 3;

    TEdycjaZEtykieta(const QString& nazwa, const QString& podpis,
                     const QString& tekst, QWidget* rodzic);

    QString podpis() const;
    void ustaw_podpis(const QString& podpis);
    QLabel* etykieta() const { return etykieta_; }

    // Moves the edit and its caption (also while both are hidden, when Qt
    // delays the edit's move event).
    void przesun(int x, int y);

    void setVisible(bool widoczna) override;

protected:
    void moveEvent(QMoveEvent* zdarzenie) override;
    void changeEvent(QEvent* zdarzenie) override;

private:
    void ustaw_etykiete();

    QLabel* etykieta_;
};

// Up-down arrows bound to an edit: the position, kept within the
// range, is written into the edit's text as a decimal integer.
class TGoraDol : public QWidget {
    Q_OBJECT
public:
    TGoraDol(const QString& nazwa, QLineEdit* powiazana, QWidget* rodzic);

    int pozycja() const { return pozycja_; }
    void ustaw_pozycje(int pozycja);
    int maksimum() const { return maksimum_; }
    void ustaw_maksimum(int maksimum);
    int minimum() const { return minimum_; }

    // One step up or down, as a click on an arrow or an arrow key.
    void krok(int o);

signals:
    // After each click on an arrow (also at the end of the range).
    void klikniecie();

private:
    QLineEdit* powiazana_;
    QToolButton* gora_;
    QToolButton* dol_;
    int pozycja_ = 1;
    int minimum_ = 1;
    int maksimum_ = 20;
};

// Watches input fields for a left click released inside them: a click
// into a field makes the shown results stale, typing does not.
class TCzujnikKlikniec : public QObject {
    Q_OBJECT
public:
    explicit TCzujnikKlikniec(QObject* rodzic) : QObject(rodzic) {}

    void obserwuj(QWidget* pole);

signals:
    void klikniecie();

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;
};

// A push button whose keyboard focus shows as a focus frame inside it,
// also on the window's default button, whose own frame the style draws
// alike with and without the focus.
class TPrzycisk : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* zdarzenie) override;
};

// A picture that shows a hint and can be clicked.
class TObraz : public QLabel {
    Q_OBJECT
public:
    TObraz(const QString& nazwa, QWidget* rodzic);

signals:
    void klikniety();

protected:
    void mouseReleaseEvent(QMouseEvent* zdarzenie) override;
};

// The bitmap of the section picture, painted as it stands.
class TObrazPrzekroju : public QWidget {
    Q_OBJECT
public:
    TObrazPrzekroju(const QString& nazwa, const QRect& polozenie,
                    QWidget* rodzic);

    QImage& bitmapa() { return bitmapa_; }
    const QImage& bitmapa() const { return bitmapa_; }

protected:
    void paintEvent(QPaintEvent* zdarzenie) override;
    void resizeEvent(QResizeEvent* zdarzenie) override;

private:
    // Gives the bitmap the size of the control, keeping what it shows.
    void dopasuj_bitmape();

    QImage bitmapa_;
};

}  // namespace kolvan
