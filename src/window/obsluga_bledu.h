#pragma once

#include <QApplication>
#include <QString>
#include <exception>

namespace kolvan {

// The application-wide error handler: every error that is not handled
// where it arises ends here, is shown in Polish whatever the language, and
// the program goes on.
class TExcept {
public:
    void Obsluga_Bledu(QObject* sender, const std::exception& blad);
};

// The handler installed for the program's life; a default one until then.
TExcept& obsluga_bledow();
void zainstaluj_obsluge_bledow(TExcept* obsluga);

// Runs an entry point from the event loop (a slot or an event handler) so
// that nothing it throws crosses back into Qt: the error goes to the
// application-wide handler.
template <typename F>
void bezpiecznie(QObject* sender, F&& dzialanie) noexcept
{
    try {
        dzialanie();
    } catch (const std::exception& blad) {
        obsluga_bledow().Obsluga_Bledu(sender, blad);
    } catch (...) {
        obsluga_bledow().Obsluga_Bledu(sender,
                                       std::runtime_error("Unknown error"));
    }
}

// The application: also routes to the handler anything that would still
// escape an event handler.
class TAplikacja : public QApplication {
public:
    TAplikacja(int& argc, char** argv);
    bool notify(QObject* odbiorca, QEvent* zdarzenie) override;
};

}  // namespace kolvan
