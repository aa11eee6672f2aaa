#pragma once

#include <stdexcept>
#include <string>

namespace kolvan {

// Every error the program raises itself; what() is the message the user
// reads (UTF-8).
class Blad : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A text that is not a number where a conversion requires one.
class BladKonwersji : public Blad {
public:
    using Blad::Blad;
};

// An arithmetic fault: division by zero, an invalid operation or overflow.
class BladArytmetyczny : public Blad {
public:
    enum class Rodzaj { dzielenie_przez_zero, niedozwolona_operacja, nadmiar };

    explicit BladArytmetyczny(Rodzaj rodzaj);
    Rodzaj rodzaj() const { return rodzaj_; }

private:
    Rodzaj rodzaj_;
};

// An analysis method refusing its input ("ro < 0,002", "NB < NEd").
class BladAnalizy : public Blad {
public:
    using Blad::Blad;
};

// A refused input met where only an error can stop the work (the section
// picture cannot be drawn from the fields): its message names the field
// and says what to type, and the application-wide handler shows it as it
// is, as Calculate shows a refusal.
class BladOdrzucenia : public Blad {
public:
    using Blad::Blad;
};

// What the application-wide handler shows before the error's own message,
// in Polish whatever the language.
inline constexpr const char* prefiks_bledu_aplikacji =
    "Podczas działania programu wystąpił błąd: \r\n";

inline constexpr const char* komunikat_dzielenie_przez_zero =
    "Floating point division by zero";
inline constexpr const char* komunikat_niedozwolona_operacja =
    "Invalid floating point operation";
inline constexpr const char* komunikat_nadmiar = "Floating point overflow";

// A user's text as it stands inside a message: a NUL character (possible
// only in a loaded file) becomes U+FFFD, so that the message is not cut
// short where it is shown.
std::string cytat(const std::string& tekst);

// "'abc' is not a valid floating point value"
BladKonwersji blad_liczby_rzeczywistej(const std::string& tekst);
// "''abc'' is not a valid integer value"
BladKonwersji blad_liczby_calkowitej(const std::string& tekst);

}  // namespace kolvan
