/*
 * Builds every message a data file or report failure shows the user, each in Polish or English and
 * wrapped in a BladPliku. A system error code becomes a phrase through the wyrazenia table,
 * falling back to the system's English description. tresc then puts it after an opening naming the
 * action and the file. Refusals of a file's content mostly share one shape, "<what> in line N:
 * '<text>' (<note>)", built by blad_w_wierszu, and quote texts through cytat. The functions keep
 * no state; the only one that parses and throws instead of returning an error is
 * liczba_pretow_pliku.
 */
#include "datafile/bledy_pliku.h"

#include <cerrno>
#include <cstring>
#include <optional>
#include <string_view>
#include <utility>

#include "analysis/skladnia.h"
#include "analysis/wczytaj_dane.h"
#include "datafile/uklad_pliku.h"
#include "pola/odrzucenia.h"
#include "pola/pola_wejscia.h"

namespace kolvan {

namespace {

// One wording of an errno code; powod_bledu searches these entries in order and takes the first
// whose kod matches.
struct TWyrazenie {
    int kod;
    const char* polski;
    const char* angielski;
};

// The system's error texts that a file operation meets, in both
// languages; the Polish wording is that of the system's own translation.
constexpr TWyrazenie wyrazenia[] = {
    {ENOENT, "Nie ma takiego pliku ani katalogu", "No such file or directory"},
    {ENOTDIR, "Nie jest katalogiem", "Not a directory"},
    {EACCES, "Brak dostępu", "Permission denied"},
    {EPERM, "Operacja niedozwolona", "Operation not permitted"},
    {EISDIR, "Jest katalogiem", "Is a directory"},
    {ENOSPC, "Brak miejsca na urządzeniu", "No space left on device"},
    {EDQUOT, "Przekroczony limit dyskowy", "Disk quota exceeded"},
    {EFBIG, "Plik jest za duży", "File too large"},
    {EROFS, "System plików tylko do odczytu", "Read-only file system"},
    {ELOOP, "Zbyt wiele poziomów dowiązań symbolicznych",
     "Too many levels of symbolic links"},
    {ENAMETOOLONG, "Nazwa pliku jest za długa", "File name too long"},
    {EIO, "Błąd wejścia/wyjścia", "Input/output error"},
    {EMFILE, "Za dużo otwartych plików", "Too many open files"},
    {ENFILE, "Za dużo otwartych plików w systemie",
     "Too many open files in system"},
    {EBUSY, "Urządzenie lub zasoby zajęte", "Device or resource busy"},
    {ETXTBSY, "Plik tekstowy zajęty", "Text file busy"},
    {EXDEV, "Dowiązanie między urządzeniami", "Invalid cross-device link"},
    {ENOMEM, "Brak pamięci", "Cannot allocate memory"},
    {ENXIO, "Nie ma takiego urządzenia ani adresu",
     "No such device or address"},
    {ENODEV, "Nie ma takiego urządzenia", "No such device"},
    {EBADF, "Błędny deskryptor pliku", "Bad file descriptor"},
    {EPIPE, "Przerwany potok", "Broken pipe"},
    {EINVAL, "Nieprawidłowy argument", "Invalid argument"},
    {EAGAIN, "Zasoby chwilowo niedostępne", "Resource temporarily unavailable"},
};

// Only jezyk_angielski selects the English text; every other language value gets the Polish one.
const char* w_jezyku(TJezyk jezyk, const char* polski, const char* angielski)
{
    return jezyk == jezyk_angielski ? angielski : polski;
}

// Joins the action's opening, the quoted name and the reason. For example, odczyt with "dane.txt",
// ENOENT and English gives "Cannot read the file 'dane.txt': No such file or directory".
std::string tresc(TCzynnosc czynnosc, const std::string& nazwa,
                  const std::string& powod, TJezyk jezyk)
{
    // Stays empty only for a value outside the three enumerators, which yields a message starting
    // at the quoted name.
    const char* poczatek = "";
    switch (czynnosc) {
        case TCzynnosc::odczyt:
            poczatek = w_jezyku(jezyk, "Nie można odczytać pliku '",
                                "Cannot read the file '");
            break;
        case TCzynnosc::zapis:
            poczatek = w_jezyku(jezyk, "Nie można zapisać pliku '",
                                "Cannot write the file '");
            break;
        case TCzynnosc::zapis_raportu:
            poczatek = w_jezyku(jezyk, "Nie można zapisać raportu '",
                                "Cannot write the report '");
            break;
    }
    // Each opening ends with the opening quote, so only the closing quote and the separator are
    // added here.
    return poczatek + cytat(nazwa) + "': " + powod;
}

}  // namespace

// A linear search of the table; a code it lacks is described by strerrordesc_np, and a null
// description becomes "unknown". For example, an unlisted code 9999 in Polish may give "Błąd
// systemu nr 9999: unknown".
std::string powod_bledu(int kod_systemu, TJezyk jezyk)
{
    for (const TWyrazenie& w : wyrazenia) {
        if (w.kod == kod_systemu) {
            return w_jezyku(jezyk, w.polski, w.angielski);
        }
    }
    // The system's own English text, whatever the process's locale.
    const char* opis = strerrordesc_np(kod_systemu);
    return std::string(w_jezyku(jezyk, "Błąd systemu nr ", "System error ")) +
           std::to_string(kod_systemu) + ": " +
           (opis != nullptr ? opis : "unknown");
}

// Reasons that carry no errno code; any value not listed in the switch, wejscie_nieznane included,
// reaches the message about the unloadable data file.
std::string powod_bledu(TPowod powod, TJezyk jezyk)
{
    switch (powod) {
        case TPowod::katalog:
            // A directory is worded exactly as the system's EISDIR, so it reads the same as when
            // the system reports it.
            return powod_bledu(EISDIR, jezyk);
        case TPowod::nie_zwykly_plik:
            return w_jezyku(
                jezyk,
                "To nie jest zwykły plik (lecz potok, urządzenie lub gniazdo)",
                "Not a regular file (a FIFO, a device or a socket)");
        // The size is written into both texts, not taken from a constant, so a change of the limit
        // must change them too.
        case TPowod::za_duzy:
            return w_jezyku(jezyk,
                            "Plik jest większy niż 1 MiB, a plik danych ma "
                            "najwyżej kilkadziesiąt kilobajtów",
                            "The file is larger than 1 MiB, and a data file "
                            "has a few dozen kilobytes at most");
        // Refuses a report path equal to its own input file, so that writing the report cannot
        // destroy the data it is made from.
        case TPowod::ten_sam_plik:
            return w_jezyku(jezyk,
                            "To jest plik danych, z którego powstaje raport; "
                            "raport nie może go zastąpić",
                            "It is the data file the report is made from; the "
                            "report must not replace it");
        case TPowod::wejscie_nieznane:
            break;
    }
    return w_jezyku(jezyk,
                    "Pliku danych nie udało się wczytać, więc nie ma z czego "
                    "zrobić raportu",
                    "The data file could not be loaded, so there is nothing "
                    "to report");
}

// The two blad_pliku overloads differ only in where the reason comes from: an errno code or a
// TPowod.
BladPliku blad_pliku(TCzynnosc czynnosc, const std::string& nazwa,
                     int kod_systemu, TJezyk jezyk)
{
    return BladPliku(
        tresc(czynnosc, nazwa, powod_bledu(kod_systemu, jezyk), jezyk));
}

BladPliku blad_pliku(TCzynnosc czynnosc, const std::string& nazwa, TPowod powod,
                     TJezyk jezyk)
{
    return BladPliku(tresc(czynnosc, nazwa, powod_bledu(powod, jezyk), jezyk));
}

// The refused text is quoted through cytat; the list of allowed values is fixed text, not built
// from the shapes.
BladPliku blad_ksztaltu(int wiersz, const std::string& tekst, TJezyk jezyk)
{
    return BladPliku(w_jezyku(jezyk,
                              "Nieprawidłowy rodzaj przekroju w wierszu ",
                              "Invalid section shape in line ") +
                     std::to_string(wiersz) + ": '" + cytat(tekst) +
                     w_jezyku(jezyk, "' (dozwolone wartości: 0, 1, 2, 3)",
                              "' (allowed values: 0, 1, 2, 3)"));
}

// Returns the number only when it parses as a whole number and lies in reguly_wejscia.licz_pret;
// there is no error return, every other case throws.
std::int32_t liczba_pretow_pliku(const std::string& tekst, int wiersz,
                                 TJezyk jezyk)
{
    const TDziedzina& dziedzina = reguly_wejscia.licz_pret;
    const std::optional<std::int32_t> liczba = odczytaj_calkowita(tekst);
    if (liczba && dziedzina.zawiera(*liczba)) {
        return *liczba;
    }
    TOdrzucenie o;
    // A text that does not parse, such as "abc", gives nie_liczba; one that parses but is out of
    // range, such as "0", gives poza_dziedzina.
    o.powod = liczba ? TPowodOdrzucenia::poza_dziedzina
                     : TPowodOdrzucenia::nie_liczba;
    // The member pointer names the bar-count field, so a catcher can tell which field was refused.
    o.pole = &TTekstyDanych::licz_pret;
    o.tekst = tekst;
    o.dziedzina = dziedzina;
    // The message is built from the refusal before the refusal is moved into the exception;
    // swapping the two lines would read a moved-from object.
    std::string komunikat = komunikat_odrzucenia_w_wierszu(o, wiersz, jezyk);
    throw BladPolaPliku(komunikat, std::move(o));
}

namespace {

// "The text '…' in line N" and what is wrong with it.
BladPliku blad_tekstu_w_wierszu(const std::string& tekst, int wiersz,
                                TJezyk jezyk, const std::string& co)
{
    // `co` is appended directly after the line number, so each caller's phrase begins with a
    // space.
    return BladPliku(w_jezyku(jezyk, "Tekst '", "The text '") + cytat(tekst) +
                     w_jezyku(jezyk, "' w wierszu ", "' in line ") +
                     std::to_string(wiersz) + co);
}

}  // namespace

// The offending text is quoted in full, so the user can find the character that has no
// Windows-1250 byte.
BladPliku blad_kodowania(const std::string& tekst, int wiersz, TJezyk jezyk)
{
    return blad_tekstu_w_wierszu(
        tekst, wiersz, jezyk,
        w_jezyku(jezyk,
                 " zawiera znak, którego nie można zapisać w kodowaniu "
                 "Windows-1250",
                 " holds a character that cannot be written in the "
                 "Windows-1250 encoding"));
}

// Worded like blad_kodowania; only the phrase about the fault differs.
BladPliku blad_konca_wiersza(const std::string& tekst, int wiersz, TJezyk jezyk)
{
    return blad_tekstu_w_wierszu(
        tekst, wiersz, jezyk,
        w_jezyku(jezyk,
                 " zawiera znak nowego wiersza, którego nie można zapisać "
                 "w pliku danych",
                 " holds a line break, which cannot be written in a data "
                 "file"));
}

// Quotes no text, only the line and the najdluzszy_tekst limit.
BladPliku blad_dlugosci(int wiersz, TJezyk jezyk)
{
    return BladPliku(w_jezyku(jezyk, "Tekst w wierszu ", "The text in line ") +
                     std::to_string(wiersz) +
                     w_jezyku(jezyk, " jest dłuższy niż ", " is longer than ") +
                     std::to_string(najdluzszy_tekst) +
                     w_jezyku(jezyk, " znaków", " characters"));
}

// Names only the line, since the stray CR sits at its end.
BladPliku blad_znaku_cr(int wiersz, TJezyk jezyk)
{
    return BladPliku(
        w_jezyku(jezyk, "Wiersz ", "Line ") + std::to_string(wiersz) +
        w_jezyku(jezyk,
                 " kończy się znakiem CR przed końcem wiersza CR LF (koniec "
                 "wiersza CR CR LF)",
                 " ends with a CR before its CR LF line end (a CR CR LF "
                 "line end)"));
}

// Takes no line number, as the mark can only open the file.
BladPliku blad_bom(TJezyk jezyk)
{
    return BladPliku(w_jezyku(
        jezyk,
        "Plik zaczyna się znacznikiem BOM kodowania UTF-8, a plik danych "
        "jest zapisany w kodowaniu Windows-1250",
        "The file starts with the byte order mark of UTF-8, while a data "
        "file is written in the Windows-1250 encoding"));
}

// `wiersz` is the line that is absent, not the last line read.
BladPliku blad_konca_pliku(int wiersz, TJezyk jezyk)
{
    return BladPliku(w_jezyku(jezyk, "Plik kończy się przed wierszem ",
                              "The file ends before line ") +
                     std::to_string(wiersz) +
                     w_jezyku(jezyk, ", w którym oczekiwano tekstu",
                              ", where a text was expected"));
}

namespace {

// "<What> in line N: '<text>' (<what to do>)", as the shape's refusal.
BladPliku blad_w_wierszu(const char* co_pl, const char* co_en,
                         const std::string& tekst, int wiersz, TJezyk jezyk,
                         const std::string& uwaga)
{
    // `uwaga` is already in the chosen language; only the opening phrase is picked here from the
    // two given.
    return BladPliku(std::string(w_jezyku(jezyk, co_pl, co_en)) +
                     w_jezyku(jezyk, " w wierszu ", " in line ") +
                     std::to_string(wiersz) + ": '" + cytat(tekst) + "' (" +
                     uwaga + ")");
}

// "[kierunek y]", as the file writes it.
std::string blok_y()
{
    // Returned as a std::string so that sums beginning with w_jezyku's const char* can use
    // operator+.
    return std::string(naglowek_kierunku_y);
}

std::string blok_kombinacji()
{
    return std::string(naglowek_kombinacji);
}

}  // namespace

// The note lists both accepted headers, taken from the same constants the reader uses.
BladPliku blad_nieznanego_bloku(const std::string& tekst, int wiersz,
                                TJezyk jezyk)
{
    return blad_w_wierszu(
        "Nieznany blok", "Unknown block", tekst, wiersz, jezyk,
        w_jezyku(jezyk, "bloki pliku danych to ",
                 "the blocks of a data file are ") +
            blok_y() + w_jezyku(jezyk, " i ", " and ") + blok_kombinacji());
}

// The English note adds " alone", while the Polish word "tylko" already carries that sense, so the
// Polish addition is empty.
BladPliku blad_znakow_naglowka(const std::string& tekst,
                               std::string_view naglowek, int wiersz,
                               TJezyk jezyk)
{
    return blad_w_wierszu(
        "Nagłówek bloku z innymi znakami", "Block header with other characters",
        tekst, wiersz, jezyk,
        w_jezyku(jezyk, "wiersz nagłówka zawiera tylko ",
                 "a header's line holds ") +
            std::string(naglowek) + w_jezyku(jezyk, "", " alone"));
}

// `tekst` stops at the CR, so the quote shows what ran together on the one line.
BladPliku blad_samego_cr(const std::string& tekst, int wiersz, TJezyk jezyk)
{
    return blad_w_wierszu(
        "Znak CR bez LF", "CR without LF", tekst, wiersz, jezyk,
        w_jezyku(jezyk, "wiersze pliku danych kończą się znakami CR LF lub LF",
                 "the lines of a data file end with CR LF or LF"));
}

BladPliku blad_wiersza_poza_blokiem(const std::string& tekst, int wiersz,
                                    TJezyk jezyk)
{
    // As in blad_znakow_naglowka, the closing " before it" exists only in English; the Polish
    // sentence is complete without it.
    return blad_w_wierszu(
        "Wiersz bloku poza blokiem", "Block line outside a block", tekst,
        wiersz, jezyk,
        w_jezyku(jezyk, "przed nim nie ma nagłówka ", "no header ") + blok_y() +
            w_jezyku(jezyk, " ani ", " or ") + blok_kombinacji() +
            w_jezyku(jezyk, "", " before it"));
}

// Quotes the repeated header line; the first block's line is not named.
BladPliku blad_drugiego_bloku(const std::string& tekst, int wiersz,
                              TJezyk jezyk)
{
    return blad_w_wierszu("Powtórzony blok", "Repeated block", tekst, wiersz,
                          jezyk,
                          w_jezyku(jezyk, "plik danych zawiera go tylko raz",
                                   "a data file holds it only once"));
}

// The note names only the block about y, the one block whose lines read name=value.
BladPliku blad_braku_rownosci(const std::string& tekst, int wiersz,
                              TJezyk jezyk)
{
    return blad_w_wierszu(
        "Brak znaku '='", "No '='", tekst, wiersz, jezyk,
        w_jezyku(jezyk, "wiersz bloku ", "a line of the block ") + blok_y() +
            w_jezyku(jezyk, " ma postać nazwa=wartość", " reads name=value"));
}

// The allowed names are listed in the order of wpisy_kierunku_y. ", " is placed only between
// names, so three entries give "M01, M02, M03" with no trailing separator.
BladPliku blad_nieznanej_nazwy(const std::string& nazwa, int wiersz,
                               TJezyk jezyk)
{
    std::string nazwy;
    for (const TWpisKierunkuY& wpis : wpisy_kierunku_y) {
        nazwy += (nazwy.empty() ? "" : ", ") + std::string(wpis.nazwa);
    }
    return blad_w_wierszu(
        "Nieznana nazwa", "Unknown name", nazwa, wiersz, jezyk,
        w_jezyku(jezyk, "dozwolone nazwy: ", "allowed names: ") + nazwy);
}

// `pierwszy` is the line where the name first appeared.
BladPliku blad_powtorzonej_nazwy(const std::string& nazwa, int wiersz,
                                 int pierwszy, TJezyk jezyk)
{
    return blad_w_wierszu(
        "Powtórzona nazwa", "Repeated name", nazwa, wiersz, jezyk,
        w_jezyku(jezyk, "już w wierszu ", "already in line ") +
            std::to_string(pierwszy));
}

// The quoted text is the header itself, and `wiersz` is the header's line, since the missing lines
// have no line of their own.
BladPliku blad_niepelnego_bloku(int wiersz, const std::string& brakujace,
                                TJezyk jezyk)
{
    return blad_w_wierszu(
        "Niepełny blok", "Incomplete block", blok_y(), wiersz, jezyk,
        w_jezyku(jezyk, "brak wierszy: ", "missing lines: ") + brakujace);
}

// `tekst` is the whole name=value line, so the user sees which flag held the bad value.
BladPliku blad_flagi_w_wierszu(const std::string& tekst, int wiersz,
                               TJezyk jezyk)
{
    return blad_w_wierszu("Nieprawidłowa wartość", "Invalid value", tekst,
                          wiersz, jezyk,
                          w_jezyku(jezyk, "dozwolone wartości: TRUE, FALSE",
                                   "allowed values: TRUE, FALSE"));
}

// Quotes the header [kombinacje] at its own line, as blad_niepelnego_bloku does for the block
// about y.
BladPliku blad_pustego_bloku(int wiersz, TJezyk jezyk)
{
    return blad_w_wierszu("Pusty blok", "Empty block", blok_kombinacji(),
                          wiersz, jezyk,
                          w_jezyku(jezyk, "nie zawiera żadnej kombinacji",
                                   "it holds no combination"));
}

// The allowed columns come from nazwy_kolumn.
BladPliku blad_nieznanej_kolumny(const std::string& nazwa, int wiersz,
                                 TJezyk jezyk)
{
    return blad_w_wierszu(
        "Nieznana kolumna", "Unknown column", nazwa, wiersz, jezyk,
        w_jezyku(jezyk, "dozwolone kolumny: ", "allowed columns: ") +
            nazwy_kolumn());
}

// Names only the repeated column, not the position of its first occurrence.
BladPliku blad_powtorzonej_kolumny(const std::string& nazwa, int wiersz,
                                   TJezyk jezyk)
{
    return blad_w_wierszu(
        "Powtórzona kolumna", "Repeated column", nazwa, wiersz, jezyk,
        w_jezyku(jezyk, "wiersz nazw kolumn podaje każdą kolumnę raz",
                 "the line of column names gives each column once"));
}

// `brakujace` is inserted as the caller joined it; this function adds no separator.
BladPliku blad_niepelnych_kolumn(const std::string& tekst, int wiersz,
                                 const std::string& brakujace, TJezyk jezyk)
{
    return blad_w_wierszu(
        "Niepełny wiersz nazw kolumn", "Incomplete column names", tekst, wiersz,
        jezyk,
        w_jezyku(jezyk, "brak kolumn: ", "missing columns: ") + brakujace);
}

// `kolumny` names only the columns about y that the missing block would be needed for.
BladPliku blad_kolumn_kierunku_y(const std::string& tekst, int wiersz,
                                 const std::string& kolumny, TJezyk jezyk)
{
    return blad_w_wierszu(
        "Kolumny kierunku y", "Columns about y", tekst, wiersz, jezyk,
        w_jezyku(jezyk, "plik nie ma bloku ", "the file has no block ") +
            blok_y() +
            w_jezyku(jezyk, ", którego wymagają kolumny ",
                     ", which the columns ") +
            kolumny + w_jezyku(jezyk, "", " need"));
}

// Both counts are reported as given; the function does not compare them.
BladPliku blad_liczby_pol(const std::string& tekst, int wiersz,
                          std::size_t kolumn, std::size_t pol, TJezyk jezyk)
{
    return blad_w_wierszu(
        "Zła liczba pól", "Wrong number of fields", tekst, wiersz, jezyk,
        w_jezyku(jezyk, "kolumn: ", "columns: ") + std::to_string(kolumn) +
            w_jezyku(jezyk, ", pól: ", ", fields: ") + std::to_string(pol));
}

// Used while reading, with the offending line; the overload below serves saving, where there is no
// line, only a count.
BladPliku blad_liczby_kombinacji(const std::string& tekst, int wiersz,
                                 TJezyk jezyk)
{
    return blad_w_wierszu("Zbyt wiele kombinacji", "Too many combinations",
                          tekst, wiersz, jezyk,
                          w_jezyku(jezyk, "najwięcej ", "at most ") +
                              std::to_string(maks_kombinacji));
}

// For example, 1001 combinations in English give "Too many combinations: 1001 (at most 1000)" when
// maks_kombinacji is 1000.
BladPliku blad_liczby_kombinacji(std::size_t ile, TJezyk jezyk)
{
    return BladPliku(
        w_jezyku(jezyk, "Zbyt wiele kombinacji: ", "Too many combinations: ") +
        std::to_string(ile) + w_jezyku(jezyk, " (najwięcej ", " (at most ") +
        std::to_string(maks_kombinacji) + ")");
}

// `wiersz` here is the combination's number from 1 in the table, not a line of the file.
BladPliku blad_tekstu_kombinacji(const std::string& tekst, std::size_t wiersz,
                                 TKolumna kolumna, TWadaTekstu wada,
                                 TJezyk jezyk)
{
    // For example, "a|b" in combination 3 of the column nazwa, in English, gives the location " of
    // combination 3 in the column nazwa".
    const std::string gdzie =
        w_jezyku(jezyk, " kombinacji ", " of combination ") +
        std::to_string(wiersz) +
        w_jezyku(jezyk, " w kolumnie ", " in the column ") +
        std::string(kolumna_kombinacji(kolumna).nazwa);
    const std::string tekst_gdzie =
        w_jezyku(jezyk, "Tekst '", "The text '") + cytat(tekst) + "'" + gdzie;
    // Each of the first three faults quotes the text before its location; the length fault and any
    // unlisted value fall through to the message after the switch.
    switch (wada) {
        case TWadaTekstu::kreska:
            return BladPliku(
                tekst_gdzie +
                w_jezyku(jezyk,
                         " zawiera znak '|', którego nie można zapisać w "
                         "pliku danych (rozdziela on kolumny)",
                         " holds the character '|', which cannot be written "
                         "in a data file (it separates the columns)"));
        case TWadaTekstu::koniec_wiersza:
            return BladPliku(
                tekst_gdzie +
                w_jezyku(jezyk,
                         " zawiera znak nowego wiersza, którego nie można "
                         "zapisać w pliku danych",
                         " holds a line break, which cannot be written in a "
                         "data file"));
        case TWadaTekstu::kodowanie:
            return BladPliku(
                tekst_gdzie +
                w_jezyku(jezyk,
                         " zawiera znak, którego nie można zapisać w "
                         "kodowaniu Windows-1250",
                         " holds a character that cannot be written in the "
                         "Windows-1250 encoding"));
        case TWadaTekstu::dlugosc:
            break;
    }
    // The length message leaves the text unquoted and puts the location right after "The text".
    return BladPliku(w_jezyku(jezyk, "Tekst", "The text") + gdzie +
                     w_jezyku(jezyk, " jest dłuższy niż ", " is longer than ") +
                     std::to_string(najdluzszy_tekst) +
                     w_jezyku(jezyk, " znaków", " characters"));
}

// Takes no file or line, since the failure concerns the missing converter rather than any text.
BladPliku blad_braku_kodowania(TJezyk jezyk)
{
    return BladPliku(w_jezyku(jezyk, "Kodowanie Windows-1250 jest niedostępne",
                              "The Windows-1250 encoding is not available"));
}

}  // namespace kolvan
