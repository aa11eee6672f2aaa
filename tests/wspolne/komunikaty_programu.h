/*
 * Decides whether a text is one of the program's messages, in Polish or English. A message is
 * recognised either by exact comparison or by a fixed opening and ending around a part taken from
 * the user's input, sometimes with a decimal line number. komunikat_programu is the entry point:
 * it strips the application handler's prefix or the "error: …, change data" frame and hands the
 * inner text to blad_programu, or it accepts an input refusal by its opening word and closing
 * period. blad_programu tries fixed texts first, then file errors, then content refusals, which
 * dispatch to the bar-section, combination and line-number checks. Every helper is a pure function
 * over std::string_view with no shared state.
 */
#pragma once

// Whether a text is one of kolvan's own messages: what a failure may show
// the user, whatever the input. Used by the fuzzers and the monkey test.

#include <string>
#include <string_view>
#include <utility>

namespace kolvan::test {

namespace detail {

// substr clamps to t's length, so a t shorter than p yields a shorter view that compares unequal,
// and no exception is thrown because position 0 is always in range.
inline bool zaczyna(std::string_view t, std::string_view p)
{
    return t.substr(0, p.size()) == p;
}

inline bool konczy(std::string_view t, std::string_view k)
{
    // The length test comes first because substr with a position past the end would throw
    // std::out_of_range.
    return t.size() >= k.size() && t.substr(t.size() - k.size()) == k;
}

// prefix, then anything (the user's text), then suffix.
inline bool wokol(std::string_view t, std::string_view p, std::string_view k)
{
    // The length bound keeps prefix and suffix from overlapping: "ab" with prefix "ab" and suffix
    // "b" passes both ends but is refused by length 2 < 3.
    return t.size() >= p.size() + k.size() && zaczyna(t, p) && konczy(t, k);
}

inline bool liczba_dziesietna(std::string_view t)
{
    // An empty text counts as no number, so "in line : '" is refused.
    if (t.empty()) {
        return false;
    }
    // Only ASCII digits are accepted; a sign, a space or a separator refuses the text.
    for (const char c : t) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

// "<poczatek><text><w_wierszu><n><reszta>": a text of the user's and the
// decimal number of its line.
inline bool tekst_w_wierszu(std::string_view t, std::string_view poczatek,
                            std::string_view w_wierszu, std::string_view reszta)
{
    if (!zaczyna(t, poczatek) || !konczy(t, reszta)) {
        return false;
    }
    // The middle part is everything before the ending; the line number is searched only there.
    const std::string_view srodek = t.substr(0, t.size() - reszta.size());
    // rfind takes the last marker, so a user text that contains the marker itself still parses, as
    // long as only digits follow the last one. Requiring w >= poczatek.size() allows an empty user
    // text, but not a marker that overlaps the opening.
    const auto w = srodek.rfind(w_wierszu);
    return w != std::string_view::npos && w >= poczatek.size() &&
           liczba_dziesietna(srodek.substr(w + w_wierszu.size()));
}

// "<prefix><n><suffix>" with a decimal line number n.
inline bool z_numerem(std::string_view t, std::string_view p,
                      std::string_view k)
{
    // wokol is checked first, so the length subtraction cannot wrap. For example, "Wiersz 12
    // kończy się…" leaves "12" between the opening and the ending.
    return wokol(t, p, k) && liczba_dziesietna(t.substr(
                                 p.size(), t.size() - p.size() - k.size()));
}

// A file that cannot be read or written: "<what> '<name>': <reason>", in
// either language; the reason is the system's wording or the program's.
inline bool blad_systemu_plikow(std::string_view t)
{
    // The openings are distinct, so at most one of them matches. The first that matches decides
    // the result, and no later opening is tried.
    for (const std::string_view p :
         {"Nie można odczytać pliku '", "Cannot read the file '",
          "Nie można zapisać pliku '", "Cannot write the file '",
          "Nie można zapisać raportu '", "Cannot write the report '"}) {
        if (!zaczyna(t, p)) {
            continue;
        }
        // rfind takes the last "': ", so a file name that contains that sequence still works. A
        // position below p.size() would mean the separator starts at the opening's own quote, with
        // no closing quote after the name.
        const auto koniec = t.rfind("': ");
        if (koniec == std::string_view::npos || koniec < p.size()) {
            return false;
        }
        const std::string_view powod = t.substr(koniec + 3);
        // A reason that is empty or begins with "I/O error" does not count as the program's
        // message.
        if (powod.empty() || zaczyna(powod, "I/O error")) {
            return false;
        }
        // Any control character in the reason, such as a tab or a line break, refuses the text.
        for (const char c : powod) {
            if (static_cast<unsigned char>(c) < ' ') {
                return false;
            }
        }
        return true;
    }
    return false;
}

// "<what> w wierszu N: '" / "<what> in line N: '", then anything.
inline bool co_w_wierszu(std::string_view t, std::string_view co,
                         std::string_view w_wierszu)
{
    if (!zaczyna(t, co) || !zaczyna(t.substr(co.size()), w_wierszu)) {
        return false;
    }
    const std::string_view reszta = t.substr(co.size() + w_wierszu.size());
    const auto dwukropek = reszta.find(": '");
    return dwukropek != std::string_view::npos &&
           liczba_dziesietna(reszta.substr(0, dwukropek));
}

// A refusal of a line after the bars (a header, a block line outside a
// block, the blocks), in Polish or in English.
inline bool blad_po_pretach(std::string_view t)
{
    // Each row pairs the Polish and English openings with their endings. An empty ending accepts
    // anything, because konczy with an empty suffix is always true. Rows two and three share an
    // opening and differ only in the ending.
    const struct {
        std::string_view pl, en, koniec_pl, koniec_en;
    } bledy[] = {
        {"Nieznany blok", "Unknown block",
         "' (bloki pliku danych to [kierunek y] i [kombinacje])",
         "' (the blocks of a data file are [kierunek y] and [kombinacje])"},
        {"Nagłówek bloku z innymi znakami",
         "Block header with other characters",
         "' (wiersz nagłówka zawiera tylko [kierunek y])",
         "' (a header's line holds [kierunek y] alone)"},
        {"Nagłówek bloku z innymi znakami",
         "Block header with other characters",
         "' (wiersz nagłówka zawiera tylko [kombinacje])",
         "' (a header's line holds [kombinacje] alone)"},
        {"Znak CR bez LF", "CR without LF",
         "' (wiersze pliku danych kończą się znakami CR LF lub LF)",
         "' (the lines of a data file end with CR LF or LF)"},
        {"Wiersz bloku poza blokiem", "Block line outside a block",
         "' (przed nim nie ma nagłówka [kierunek y] ani [kombinacje])",
         "' (no header [kierunek y] or [kombinacje] before it)"},
        {"Kolumny kierunku y", "Columns about y", ")", " need)"},
        {"Powtórzony blok", "Repeated block",
         "' (plik danych zawiera go tylko raz)",
         "' (a data file holds it only once)"},
        {"Brak znaku '='", "No '='",
         "' (wiersz bloku [kierunek y] ma postać nazwa=wartość)",
         "' (a line of the block [kierunek y] reads name=value)"},
        {"Nieznana nazwa", "Unknown name",
         "' (dozwolone nazwy: M01, M02, Teta1_K1, Teta2_K2, k1k2_podane, "
         "usztywniony, bez_obc_poprz, M0e, Md_Mc)",
         "' (allowed names: M01, M02, Teta1_K1, Teta2_K2, k1k2_podane, "
         "usztywniony, bez_obc_poprz, M0e, Md_Mc)"},
        {"Powtórzona nazwa", "Repeated name", "", ""},
        {"Niepełny blok", "Incomplete block", "", ""},
        {"Nieprawidłowa wartość", "Invalid value",
         "' (dozwolone wartości: TRUE, FALSE)",
         "' (allowed values: TRUE, FALSE)"},
        {"Pusty blok", "Empty block", "' (nie zawiera żadnej kombinacji)",
         "' (it holds no combination)"},
        {"Nieznana kolumna", "Unknown column",
         "' (dozwolone kolumny: nazwa, NEd, M01, M02, M01y, M02y, M0e, "
         "M0e_y, Md_Mc, Md_Mc_y)",
         "' (allowed columns: nazwa, NEd, M01, M02, M01y, M02y, M0e, M0e_y, "
         "Md_Mc, Md_Mc_y)"},
        {"Powtórzona kolumna", "Repeated column",
         "' (wiersz nazw kolumn podaje każdą kolumnę raz)",
         "' (the line of column names gives each column once)"},
        {"Niepełny wiersz nazw kolumn", "Incomplete column names", "", ""},
        {"Zła liczba pól", "Wrong number of fields", "", ""},
        {"Zbyt wiele kombinacji", "Too many combinations", "' (najwięcej 1000)",
         "' (at most 1000)"},
    };
    // A row matches only when the opening and the ending come from the same language.
    for (const auto& b : bledy) {
        if ((co_w_wierszu(t, b.pl, " w wierszu ") && konczy(t, b.koniec_pl)) ||
            (co_w_wierszu(t, b.en, " in line ") && konczy(t, b.koniec_en))) {
            return true;
        }
    }
    return false;
}

// A combination's text that saving refuses, naming the combination and
// the column, in Polish or in English.
inline bool blad_tekstu_kombinacji(std::string_view t)
{
    const struct {
        std::string_view poczatek, srodek, kombinacja, kolumna;
        std::string_view konce[3];
    } jezyki[] = {
        {"Tekst '",
         "' kombinacji ",
         " kombinacji ",
         " w kolumnie ",
         {" zawiera znak '|', którego nie można zapisać w pliku danych "
          "(rozdziela on kolumny)",
          " zawiera znak nowego wiersza, którego nie można zapisać w pliku "
          "danych",
          " zawiera znak, którego nie można zapisać w kodowaniu "
          "Windows-1250"}},
        {"The text '",
         "' of combination ",
         " of combination ",
         " in the column ",
         {" holds the character '|', which cannot be written in a data file "
          "(it separates the columns)",
          " holds a line break, which cannot be written in a data file",
          " holds a character that cannot be written in the Windows-1250 "
          "encoding"}},
    };
    // The text must start with the language's opening, end with one of its three endings, and
    // contain both the combination marker and the column marker. The order of the two markers is
    // not checked.
    for (const auto& j : jezyki) {
        for (const std::string_view koniec : j.konce) {
            if (zaczyna(t, j.poczatek) && konczy(t, koniec) &&
                t.find(j.srodek) != std::string_view::npos &&
                t.find(j.kolumna) != std::string_view::npos) {
                return true;
            }
        }
    }
    // The remaining forms are the over-long combination text and the combination count. The count
    // must be a decimal number between its fixed texts.
    return (zaczyna(t, "Tekst kombinacji ") &&
            konczy(t, " jest dłuższy niż 1000 znaków")) ||
           (zaczyna(t, "The text of combination ") &&
            konczy(t, " is longer than 1000 characters")) ||
           z_numerem(t, "Zbyt wiele kombinacji: ", " (najwięcej 1000)") ||
           z_numerem(t, "Too many combinations: ", " (at most 1000)");
}

// A refusal of a data file's content in Polish or in English.
inline bool blad_tresci_pliku(std::string_view t)
{
    // Fixed encoding messages are compared whole, with no trimming.
    if (t == "Plik zaczyna się znacznikiem BOM kodowania UTF-8, a plik danych "
             "jest zapisany w kodowaniu Windows-1250" ||
        t == "The file starts with the byte order mark of UTF-8, while a "
             "data file is written in the Windows-1250 encoding" ||
        t == "Kodowanie Windows-1250 jest niedostępne" ||
        t == "The Windows-1250 encoding is not available") {
        return true;
    }
    // Line-number patterns come first, then field and section-shape refusals recognised by their
    // opening and ending. Next come the checks for the block section after the bars and for
    // combinations. Last come the texts that name their line.
    return z_numerem(t, "Tekst w wierszu ", " jest dłuższy niż 1000 znaków") ||
           z_numerem(t, "The text in line ",
                     " is longer than 1000 characters") ||
           z_numerem(t, "Wiersz ",
                     " kończy się znakiem CR przed końcem wiersza CR LF "
                     "(koniec wiersza CR CR LF)") ||
           z_numerem(t, "Line ",
                     " ends with a CR before its CR LF line end (a CR CR LF "
                     "line end)") ||
           z_numerem(t, "Plik kończy się przed wierszem ",
                     ", w którym oczekiwano tekstu") ||
           z_numerem(t, "The file ends before line ",
                     ", where a text was expected") ||
           // The bar count, refused as its field is, naming its line.
           (zaczyna(t, "Pole „liczba prętów” w wierszu ") && konczy(t, ".")) ||
           (zaczyna(t, "Field \"number of bars\" in line ") &&
            konczy(t, ".")) ||
           (zaczyna(t, "Nieprawidłowy rodzaj przekroju w wierszu ") &&
            konczy(t, "' (dozwolone wartości: 0, 1, 2, 3)")) ||
           (zaczyna(t, "Invalid section shape in line ") &&
            konczy(t, "' (allowed values: 0, 1, 2, 3)")) ||
           blad_po_pretach(t) || blad_tekstu_kombinacji(t) ||
           tekst_w_wierszu(t, "Tekst '", "' w wierszu ",
                           " zawiera znak, którego nie można zapisać w "
                           "kodowaniu Windows-1250") ||
           tekst_w_wierszu(t, "The text '", "' in line ",
                           " holds a character that cannot be written in the "
                           "Windows-1250 encoding") ||
           tekst_w_wierszu(t, "Tekst '", "' w wierszu ",
                           " zawiera znak nowego wiersza, którego nie "
                           "można zapisać w pliku danych") ||
           tekst_w_wierszu(t, "The text '", "' in line ",
                           " holds a line break, which cannot be written in "
                           "a data file");
}

}  // namespace detail

// An error message of the program (what() of an error it raises).
inline bool blad_programu(std::string_view t)
{
    using namespace detail;
    // These error texts are compared exactly, so any added space or other punctuation refuses
    // them.
    if (t == "Floating point division by zero" ||
        t == "Invalid floating point operation" ||
        t == "Floating point overflow" || t == "Invalid numeric input" ||
        t == "ro < 0,002" || t == "NB < NEd" || t == "As = 0" ||
        t == "NEd > Ac·fcd + As·fyd") {
        return true;
    }
    // The number-conversion forms accept any text between their quotes; the integer form uses
    // doubled quotes.
    return blad_systemu_plikow(t) || blad_tresci_pliku(t) ||
           wokol(t, "'", "' is not a valid floating point value") ||
           wokol(t, "''", "'' is not a valid integer value");
}

// A message box the program may show: the application-wide handler's
// text, a method's error in either language's pattern, a rejection.
inline bool komunikat_programu(std::string_view t)
{
    using namespace detail;
    // The prefix ends in CR LF. Whatever follows it must itself be a program error, and its result
    // is returned directly without trying the patterns below.
    constexpr std::string_view prefiks =
        "Podczas działania programu wystąpił błąd: \r\n";
    if (zaczyna(t, prefiks)) {
        return blad_programu(t.substr(prefiks.size()));
    }
    // A method's error inside the pattern of either language.
    for (const auto& [przed, po] :
         {std::pair<std::string_view, std::string_view>{"błąd: ",
                                                        ", popraw dane"},
          {"error: ", ", change data"}}) {
        if (wokol(t, przed, po)) {
            return blad_programu(
                t.substr(przed.size(), t.size() - przed.size() - po.size()));
        }
    }
    // A refused input names its field or bar and says what to type; refused
    // rows of combinations (pasted, or from a CSV file) name their row or
    // line.
    for (const std::string_view p :
         {"Pole „", "Field \"", "Pręt ", "Bar ", "Wiersz ", "Row ", "Line ",
          "Plik CSV nie ma wiersza nazw kolumn (",
          "The CSV file has no line naming the columns ("}) {
        if (zaczyna(t, p) && konczy(t, ".")) {
            return true;
        }
    }
    // The final fixed texts are compared exactly.
    return t == "Popraw wartości momentów" ||
           t == "wartość M0e musi być dodatnia" ||
           t == "M0e value must be positive";
}

}  // namespace kolvan::test
