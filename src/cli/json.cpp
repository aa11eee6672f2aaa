#include "cli/json.h"

#include <QJsonDocument>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <string_view>
#include <vector>

#include "datafile/widoczny_tekst.h"
#include "pola/odrzucenia.h"
#include "pola/pola_wejscia.h"
#include "przebieg/etykiety_wynikow.h"
#include "przebieg/pola_rekordow.h"
#include "przebieg/wytezenie.h"

namespace kolvan {

namespace {

// Whether the bytes are well-formed UTF-8 (no overlong form, no surrogate,
// nothing above U+10FFFF).
bool poprawne_utf8(std::string_view s)
{
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const auto* const koniec = p + s.size();
    while (p < koniec) {
        const unsigned char c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        int dalsze = 0;
        unsigned char min = 0x80, max = 0xBF;  // range of the second byte
        if (c >= 0xC2 && c <= 0xDF) {
            dalsze = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            dalsze = 2;
            min = c == 0xE0 ? 0xA0 : 0x80;
            max = c == 0xED ? 0x9F : 0xBF;
        } else if (c >= 0xF0 && c <= 0xF4) {
            dalsze = 3;
            min = c == 0xF0 ? 0x90 : 0x80;
            max = c == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        if (koniec - p <= dalsze || p[1] < min || p[1] > max) {
            return false;
        }
        for (int k = 2; k <= dalsze; ++k) {
            if (p[k] < 0x80 || p[k] > 0xBF) {
                return false;
            }
        }
        p += dalsze + 1;
    }
    return true;
}

// A JSON string: '"' and '\' escaped, control characters as \b \t \n \f
// \r or \u00XX, everything else (DEL and all of Unicode included) as it
// is. Ill-formed UTF-8 has each bad sequence replaced by U+FFFD, as Qt
// decodes it.
void dopisz_napis(std::string& w, std::string_view s)
{
    if (!poprawne_utf8(s)) {
        const QByteArray naprawione =
            QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()))
                .toUtf8();
        dopisz_napis(
            w, std::string_view(naprawione.constData(),
                                static_cast<std::size_t>(naprawione.size())));
        return;
    }
    static constexpr char szesnastkowe[] = "0123456789abcdef";
    w += '"';
    std::size_t od = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c >= 0x20 && c != '"' && c != '\\') {
            continue;
        }
        w.append(s, od, i - od);
        od = i + 1;
        switch (c) {
            case '"':
                w += "\\\"";
                break;
            case '\\':
                w += "\\\\";
                break;
            case '\b':
                w += "\\b";
                break;
            case '\t':
                w += "\\t";
                break;
            case '\n':
                w += "\\n";
                break;
            case '\f':
                w += "\\f";
                break;
            case '\r':
                w += "\\r";
                break;
            default:
                w += "\\u00";
                w += szesnastkowe[c >> 4];
                w += szesnastkowe[c & 0xF];
                break;
        }
    }
    w.append(s, od, std::string_view::npos);
    w += '"';
}

// A key: the program's own ASCII names, nothing to escape.
void dopisz_klucz(std::string& w, std::string_view klucz)
{
    w += '"';
    w += klucz;
    w += "\":";
}

// A real in its shortest digits that read back exactly, fixed or exponent
// form whichever is shorter, fixed on a tie: "0.00012", "1e-05", "1e+16",
// "1.5e+300", "307297437544932400000" (the digits padded with zeros, not
// the real's exact expansion).
void dopisz_najkrotsza(std::string& w, double x)
{
    char bufor[32];
    const auto r = std::to_chars(bufor, bufor + sizeof bufor, x,
                                 std::chars_format::scientific);
    const std::string_view tekst(bufor,
                                 static_cast<std::size_t>(r.ptr - bufor));
    const std::size_t e = tekst.find('e');
    std::string_view mantysa = tekst.substr(0, e);
    if (mantysa.front() == '-') {
        w += '-';
        mantysa.remove_prefix(1);
    }
    std::string cyfry;  // the significant digits, without the point
    for (const char c : mantysa) {
        if (c != '.') {
            cyfry += c;
        }
    }
    int wykladnik = 0;
    std::from_chars(tekst.data() + e + 1 + (tekst[e + 1] == '+' ? 1 : 0),
                    tekst.data() + tekst.size(), wykladnik);
    const int n = static_cast<int>(cyfry.size());
    const int kropka = wykladnik + 1;  // digits before the decimal point
    const int dlugosc_stala = kropka <= 0  ? 2 - kropka + n
                              : kropka < n ? n + 1
                                           : kropka;
    const int cyfry_wykladnika =
        std::abs(wykladnik) >= 100 ? 3 : 2;  // at least two
    const int dlugosc_wykladnicza = n + (n > 1 ? 1 : 0) + 2 + cyfry_wykladnika;
    if (dlugosc_stala <= dlugosc_wykladnicza) {
        if (kropka <= 0) {
            w += "0.";
            w.append(static_cast<std::size_t>(-kropka), '0');
            w += cyfry;
        } else if (kropka < n) {
            w.append(cyfry, 0, static_cast<std::size_t>(kropka));
            w += '.';
            w.append(cyfry, static_cast<std::size_t>(kropka));
        } else {
            w += cyfry;
            w.append(static_cast<std::size_t>(kropka - n), '0');
        }
        return;
    }
    w += tekst.substr(mantysa.data() - bufor == 1 ? 1 : 0);
}

// A number. A whole number up to 2^53 is written as an integer (minus zero
// as 0); any other in its shortest form. A non-finite real (the core never
// produces one) is null.
void dopisz_liczbe(std::string& w, double x)
{
    constexpr double granica = 9007199254740992.0;  // 2^53
    if (!std::isfinite(x)) {
        w += "null";
        return;
    }
    char bufor[32];
    if (std::fabs(x) <= granica && x == std::trunc(x)) {
        const auto r = std::to_chars(bufor, bufor + sizeof bufor,
                                     static_cast<long long>(x));
        w.append(bufor, r.ptr);
    } else if (std::fabs(x) < granica) {
        // Below 2^53 std::to_chars' own choice is the same: the shortest
        // digits, fixed or exponent whichever is shorter, fixed on a tie.
        const auto r = std::to_chars(bufor, bufor + sizeof bufor, x);
        w.append(bufor, r.ptr);
    } else {
        // Above, its fixed form would spell the real's exact digits.
        dopisz_najkrotsza(w, x);
    }
}

// The fields of a record the run reached, in byte order of their names.
template <typename T, std::size_t N>
std::array<const TPoleRekordu<T>*, N> w_kolejnosci(
    const TPoleRekordu<T> (&pola)[N])
{
    std::array<const TPoleRekordu<T>*, N> kolejnosc{};
    for (std::size_t i = 0; i < N; ++i) {
        kolejnosc[i] = &pola[i];
    }
    std::sort(kolejnosc.begin(), kolejnosc.end(), [](auto* a, auto* b) {
        return std::string_view(a->nazwa) < std::string_view(b->nazwa);
    });
    return kolejnosc;
}

// A key of a record that is no real, with its value already in JSON.
struct TDodatkowyKlucz {
    std::string_view klucz;
    std::string wartosc;
};

template <typename T, std::size_t N>
void dopisz_obliczone(std::string& w, std::string_view klucz, const T& rekord,
                      const TPoleRekordu<T> (&pola)[N],
                      const std::vector<TDodatkowyKlucz>& dodatkowe = {})
{
    static const auto kolejnosc = w_kolejnosci(pola);
    w += ',';
    dopisz_klucz(w, klucz);
    w += '{';
    auto nastepny = dodatkowe.begin();  // in byte order too
    const auto dodaj = [&](std::string_view k, auto&& wartosc) {
        if (w.back() != '{') {
            w += ',';
        }
        dopisz_klucz(w, k);
        wartosc();
    };
    for (const TPoleRekordu<T>* p : kolejnosc) {
        const double wartosc = rekord.*(p->pole);
        if (std::isnan(wartosc)) {
            continue;
        }
        for (; nastepny != dodatkowe.end() &&
               nastepny->klucz < std::string_view(p->nazwa);
             ++nastepny) {
            dodaj(nastepny->klucz, [&] { w += nastepny->wartosc; });
        }
        dodaj(p->nazwa, [&] { dopisz_liczbe(w, wartosc); });
    }
    for (; nastepny != dodatkowe.end(); ++nastepny) {
        dodaj(nastepny->klucz, [&] { w += nastepny->wartosc; });
    }
    w += '}';
}

// "regula_C": which rule of EN 1992-1-1 5.8.3.1 (1) gave C.
const char* nazwa_reguly_C(TRegulaC regula)
{
    switch (regula) {
        case TRegulaC::rm:
            return "1,7-rm";
        case TRegulaC::nieusztywniony:
            return "nieusztywniony";
        case TRegulaC::obciazenie_poprzeczne:
            return "obciazenie_poprzeczne";
        case TRegulaC::momenty_zerowe:
            break;
    }
    return "momenty_zerowe";
}

// The label texts by objectName; a label written twice keeps its last text.
void dopisz_napisy(std::string& w, const std::vector<TNapis>& napisy)
{
    std::vector<const TNapis*> kolejnosc;
    kolejnosc.reserve(napisy.size());
    for (const TNapis& n : napisy) {
        kolejnosc.push_back(&n);
    }
    std::stable_sort(kolejnosc.begin(), kolejnosc.end(),
                     [](const TNapis* a, const TNapis* b) {
                         return std::string_view(etykieta_wyniku(a->pole)) <
                                std::string_view(etykieta_wyniku(b->pole));
                     });
    w += ",\"wyniki\":{";
    for (std::size_t i = 0; i < kolejnosc.size(); ++i) {
        const std::string_view etykieta = etykieta_wyniku(kolejnosc[i]->pole);
        if (i + 1 < kolejnosc.size() &&
            kolejnosc[i]->pole == kolejnosc[i + 1]->pole) {
            continue;
        }
        if (w.back() != '{') {
            w += ',';
        }
        dopisz_klucz(w, etykieta);
        dopisz_napis(w, kolejnosc[i]->tekst);
    }
    w += '}';
}

void dopisz_moment(std::string& w, std::string_view klucz, double x)
{
    dopisz_klucz(w, klucz);
    dopisz_liczbe(w, x);
    w += ',';
}

// A small object whose keys are known only as it is filled: each value is
// written at once, the keys are put in byte order at the end.
class TObiekt {
public:
    void liczba(std::string_view klucz, double x)
    {
        dopisz_liczbe(nowe(klucz), x);
    }
    void napis(std::string_view klucz, std::string_view s)
    {
        dopisz_napis(nowe(klucz), s);
    }
    // A value already written as JSON.
    std::string& wartosc(std::string_view klucz) { return nowe(klucz); }

    void dopisz(std::string& w)
    {
        std::sort(pola_.begin(), pola_.end());
        w += '{';
        for (const auto& [klucz, tekst] : pola_) {
            if (w.back() != '{') {
                w += ',';
            }
            dopisz_klucz(w, klucz);
            w += tekst;
        }
        w += '}';
    }

private:
    std::string& nowe(std::string_view klucz)
    {
        pola_.emplace_back(klucz, std::string());
        return pola_.back().second;
    }

    std::vector<std::pair<std::string_view, std::string>> pola_;
};

// "metoda_ogolna": equilibrium at γ = 1 -> M0, M2, MEd [kNm], v [m],
// gamma_u; none -> M0, gamma_u (< 1), komunikat; not run -> komunikat.
void dopisz_metode_ogolna(std::string& w, const TMetodaOgolna& mo,
                          const std::string& komunikat)
{
    TObiekt o;
    if (mo.powod == TPowodMO::brak) {
        o.liczba("M0", mo.M0);
        o.liczba("M2", mo.M2);
        o.liczba("MEd", mo.MEd);
        o.liczba("v", mo.v);
        o.liczba("gamma_u", mo.gamma_u);
    } else {
        if (mo.powod == TPowodMO::brak_rownowagi) {
            o.liczba("M0", mo.M0);
            o.liczba("gamma_u", mo.gamma_u);
        }
        o.napis("komunikat", komunikat);
    }
    w += ",\"metoda_ogolna\":";
    o.dopisz(w);
}

// "nosnosc": the keys that exist for this run (see json.h).
void dopisz_nosnosc(std::string& w, const TPrzebieg& p, bool krzywa)
{
    const TSprawdzenieNosnosci& s = p.nosnosc;
    const TNosnosc& n = s.nosnosc;
    TObiekt o;
    if (n.ma_zakres) {
        o.liczba("NRd_max", n.NRd_max);
        o.liczba("NRd_min", n.NRd_min);
    }
    if (n.ma_MRd) {
        o.liczba("MRd_gora", n.MRd_gora);
        o.liczba("MRd_dol", n.MRd_dol);
    }
    if (n.skosna) {
        // The planes turned so that the other moment is zero.
        o.wartosc("skosna") = "true";
        if (n.ma_MRd) {
            o.liczba("kat_n_gora", n.przy_NEd_gora.kat_n);
            o.liczba("kat_n_dol", n.przy_NEd_dol.kat_n);
        }
    }
    o.liczba("e0", s.e0);
    const struct {
        const TWytezenie& wytezenie;
        const char* MEd;
        const char* eta;
    } wyniki[] = {{s.I, "MEd_I", "eta_I"},
                  {s.MNS, "MEd_MNS", "eta_MNS"},
                  {s.MNK, "MEd_MNK", "eta_MNK"}};
    for (const auto& x : wyniki) {
        if (x.wytezenie.obecne) {
            o.liczba(x.MEd, x.wytezenie.MEd);
            if (x.wytezenie.ma_eta) {
                o.liczba(x.eta, x.wytezenie.eta);
            }
        }
    }
    if (!s.komunikat.empty()) {
        o.napis("komunikat", s.komunikat);
    }
    if (krzywa && n.ma_zakres) {
        std::string& punkty = o.wartosc("krzywa");
        punkty += '[';
        for (const auto& [N, M] : p.krzywa) {
            if (punkty.back() != '[') {
                punkty += ',';
            }
            punkty += '[';
            dopisz_liczbe(punkty, N);
            punkty += ',';
            dopisz_liczbe(punkty, M);
            punkty += ']';
        }
        punkty += ']';
    }
    w += ",\"nosnosc\":";
    o.dopisz(w);
}

void dopisz_dwukierunkowe(std::string& w, const TDwukierunkowe& d, bool krzywa);
void dopisz_wytezenie(std::string& w, const TWytezeniePrzebiegu& u,
                      TJezyk jezyk);
void dopisz_kombinacje(std::string& w, const TPrzebiegKombinacji& k,
                       bool krzywa);

// What of the whole input a run's object holds.
enum class TZakres {
    plik,        // the file's own run: everything
    kombinacja,  // a combination's: no path, no creep
    kierunek_y,  // the run about y: no path, no warnings, no creep
};

// The run's object.
void dopisz_obiekt(const TPrzebieg& p, std::string& w, bool krzywa,
                   const QJsonObject* pelzanie, TZakres zakres,
                   const TWierszKombinacji* wiersz = nullptr)
{
    const bool zagniezdzony = zakres == TZakres::kierunek_y;
    // Keys in byte order: the moments (capitals first), then
    // bez_metody_ogolnej, dwukierunkowe, kolumna, kombinacje, komunikat,
    // komunikat_MNK, metoda_ogolna, miarodajna, mnk, mns, nazwa, nosnosc,
    // ostrzezenia, pelzanie, plik, pole,
    // pret, rodzaj, wlasnosci, wyniki, wytezenie.
    w += '{';
    // Every key after the first brings its comma; the first may be any.
    const std::size_t pierwszy_klucz = w.size();
    const TWyniki& m = p.wyniki;
    const bool momenty = p.rodzaj == TRodzajPrzebiegu::niesmukly ||
                         p.rodzaj == TRodzajPrzebiegu::smukly;
    // The moments of each method that finished (a slender run that
    // stopped keeps the other method's).
    const bool mns =
        momenty || p.rodzaj == TRodzajPrzebiegu::blad ? m.MNS_gotowe : false;
    const bool mnk =
        momenty || p.rodzaj == TRodzajPrzebiegu::blad ? m.MNK_gotowe : false;
    if (p.rodzaj == TRodzajPrzebiegu::niesmukly) {
        dopisz_moment(w, "MEd1_I", m.MEd1_I);
        dopisz_moment(w, "MEd2_I", m.MEd2_I);
    }
    const struct {
        const char* klucz;
        bool jest;
        double wartosc;
    } metody[] = {{"MEd1_MNK", mnk, m.MEd1_MNK}, {"MEd1_MNS", mns, m.MEd1_MNS},
                  {"MEd2_MNK", mnk, m.MEd2_MNK}, {"MEd2_MNS", mns, m.MEd2_MNS},
                  {"MEde_MNK", mnk, m.MEde_MNK}, {"MEde_MNS", mns, m.MEde_MNS}};
    for (const auto& x : metody) {
        if (x.jest) {
            dopisz_moment(w, x.klucz, x.wartosc);
        }
    }
    if (p.kombinacje && zakres == TZakres::plik &&
        p.kombinacje->bez_metody_ogolnej) {
        dopisz_klucz(w, "bez_metody_ogolnej");
        w += "true,";
    }
    if (p.dwukierunkowe) {
        dopisz_dwukierunkowe(w, *p.dwukierunkowe, krzywa);
        w += ',';
    }
    const TOdrzucenie* odrzucenie =
        p.odrzucenie && p.odrzucenie->powod != TPowodOdrzucenia::momenty &&
                p.odrzucenie->powod != TPowodOdrzucenia::M0e
            ? &*p.odrzucenie
            : nullptr;
    if (odrzucenie != nullptr && odrzucenie->pole == nullptr) {
        dopisz_klucz(w, "kolumna");
        dopisz_napis(w, nazwa_kolumny(odrzucenie->kolumna));
        w += ',';
    }
    if (p.kombinacje && zakres == TZakres::plik) {
        dopisz_kombinacje(w, *p.kombinacje, krzywa);
        w += ',';
    }
    if (!momenty) {
        dopisz_klucz(w, "komunikat");
        dopisz_napis(w, p.komunikat);
        w += ',';
    }
    // Both nominal methods stopped: the first one's message is the
    // window's, the second one's follows.
    if (p.rodzaj == TRodzajPrzebiegu::blad && !m.MNS_gotowe && !m.MNK_gotowe) {
        dopisz_klucz(w, "komunikat_MNK");
        dopisz_napis(w, wstaw_komunikat(tekst(para_wzorzec_bledu, p.jezyk),
                                        m.komunikat_MNK));
        w += ',';
    }
    if (w.back() == ',') {
        w.pop_back();  // the comma: what follows brings its own
    }
    if (p.metoda_ogolna) {
        dopisz_metode_ogolna(w, *p.metoda_ogolna, p.komunikat_metody_ogolnej);
    }
    if (p.kombinacje && zakres == TZakres::plik) {
        w += ",\"miarodajna\":";
        if (p.kombinacje->miarodajna < 0) {
            w += "null";
        } else {
            dopisz_liczbe(w, p.kombinacje->miarodajna);
        }
    }
    dopisz_obliczone(w, "mnk", p.mnk, pola_MNK);
    dopisz_obliczone(w, "mns", p.mns, pola_MNS);
    if (wiersz != nullptr) {
        w += ",\"nazwa\":";
        dopisz_napis(w, wiersz->nazwa);
    }
    if (p.ma_nosnosc) {
        dopisz_nosnosc(w, p, krzywa);
    }
    if (!p.ostrzezenia.empty() && !zagniezdzony) {
        w += ",\"ostrzezenia\":[";
        for (const std::string& o : p.ostrzezenia) {
            if (w.back() != '[') {
                w += ',';
            }
            dopisz_napis(w, o);
        }
        w += ']';
    }
    if (pelzanie != nullptr && zakres == TZakres::plik) {
        w += ",\"pelzanie\":";
        w += QJsonDocument(*pelzanie)
                 .toJson(QJsonDocument::Compact)
                 .toStdString();
    }
    if (zakres == TZakres::plik) {
        w += ',';
        dopisz_klucz(w, "plik");
        // The path byte for byte (a file named on the command line), or
        // the name given with the bytes.
        const QByteArray plik =
            p.sciezka.bajty.isEmpty() ? p.plik.toUtf8() : p.sciezka.bajty;
        dopisz_napis(
            w, tekst_bez_strat(std::string_view(
                   plik.constData(), static_cast<std::size_t>(plik.size()))));
    }
    if (odrzucenie != nullptr) {
        w += ',';
        if (const char* kontrolka = kontrolka_odrzucenia(*odrzucenie)) {
            dopisz_klucz(w, "pole");
            dopisz_napis(w, kontrolka);
        } else {
            dopisz_klucz(w, "pret");
            dopisz_liczbe(w, odrzucenie->pret);
        }
    }
    w += ',';
    dopisz_klucz(w, "rodzaj");
    dopisz_napis(w, nazwa_rodzaju(p.rodzaj));
    std::vector<TDodatkowyKlucz> wlasnosci;
    if (!std::isnan(p.wlasnosci.C)) {
        std::string regula;
        dopisz_napis(regula, nazwa_reguly_C(p.wlasnosci.regula_C));
        wlasnosci.push_back({"regula_C", std::move(regula)});
    }
    dopisz_obliczone(w, "wlasnosci", p.wlasnosci, pola_wlasnosci, wlasnosci);
    if (momenty) {
        dopisz_napisy(w, p.napisy);
    }
    if (wiersz != nullptr && wiersz->wytezenie) {
        w += ',';
        dopisz_klucz(w, "wytezenie");
        dopisz_wytezenie(w, *wiersz->wytezenie, p.jezyk);
    }
    if (w[pierwszy_klucz] == ',') {
        w.erase(pierwszy_klucz, 1);
    }
    w += '}';
}

const char* logiczna(bool b)
{
    return b ? "true" : "false";
}

// One scenario of biaxial bending.
void dopisz_scenariusz(std::string& w, const TScenariusz& s)
{
    TObiekt o;
    o.napis("imperfekcja", std::string(1, s.imperfekcja));
    o.napis("metoda", nazwa_metody(s.metoda));
    if (!s.policzony) {
        o.napis("komunikat", s.komunikat);
        o.dopisz(w);
        return;
    }
    o.liczba("MEd_x", s.MEd_x);
    o.liczba("MEd_y", s.MEd_y);
    o.wartosc("warunek_538b") = logiczna(s.warunek_538b);
    o.wartosc("spelniony") = logiczna(s.spelniony);
    if (!s.ma_eta_planow) {
        o.napis("komunikat", s.komunikat);
        o.dopisz(w);
        return;
    }
    o.liczba("eta_x", s.eta_x);
    o.liczba("eta_y", s.eta_y);
    o.liczba("NRd", s.NRd);
    o.liczba("a", s.a);
    o.liczba("suma_539", s.suma_539);
    o.liczba("kat", s.kat);
    if (s.ma_MRd_kierunek) {
        o.liczba("MRd_kierunek", s.MRd_kierunek);
        o.liczba("eta_dokladne", s.eta_dokladne);
    } else {
        o.wartosc("MRd_kierunek") = "null";
        o.wartosc("eta_dokladne") = "null";
        o.napis("komunikat", s.komunikat_MRd);
    }
    o.dopisz(w);
}

// "dwukierunkowe": the run about y, (5.38a), the scenarios, the verdict;
// with `krzywa` the contour at NEd.
void dopisz_dwukierunkowe(std::string& w, const TDwukierunkowe& d, bool krzywa)
{
    TObiekt o;
    std::string& y = o.wartosc("y");
    dopisz_obiekt(d.y, y, krzywa, nullptr, TZakres::kierunek_y);
    o.wartosc("warunek_538a") = logiczna(d.warunek_538a);
    o.wartosc("spelniony") = logiczna(d.spelniony);
    std::string& sc = o.wartosc("scenariusze");
    sc += '[';
    for (const TScenariusz& s : d.scenariusze) {
        if (sc.back() != '[') {
            sc += ',';
        }
        dopisz_scenariusz(sc, s);
    }
    sc += ']';
    if (krzywa) {
        std::string& k = o.wartosc("kontur");
        k += '[';
        for (const TPunktKonturuPrzebiegu& p : d.kontur) {
            if (k.back() != '[') {
                k += ',';
            }
            TObiekt punkt;
            punkt.liczba("kat", p.kat);
            if (p.istnieje) {
                punkt.liczba("MRd_x", p.MRd_x);
                punkt.liczba("MRd_y", p.MRd_y);
            } else {
                punkt.wartosc("MRd_x") = "null";
                punkt.wartosc("MRd_y") = "null";
            }
            punkt.dopisz(k);
        }
        k += ']';
    }
    dopisz_klucz(w, "dwukierunkowe");
    o.dopisz(w);
}

// A combination's "wytezenie": its utilisation "eta" (null for +∞, a
// column that cannot carry its load), what decides it ("powod", the
// outcome's "metoda", "plaszczyzna" and whether a "scenariusz" of bending
// about both axes), the deciding numbers of +∞ and why in words.
void dopisz_wytezenie(std::string& w, const TWytezeniePrzebiegu& u,
                      TJezyk jezyk)
{
    TObiekt o;
    if (u.nieskonczone()) {
        o.wartosc("eta") = "null";
        o.napis("komunikat", przyczyna_wytezenia(u, jezyk));
    } else {
        o.liczba("eta", u.eta);
    }
    o.napis("powod", nazwa_powodu_wytezenia(u.powod));
    o.napis("metoda", nazwa_metody(u.metoda));
    o.napis("plaszczyzna", std::string(1, u.plaszczyzna));
    o.wartosc("scenariusz") = u.scenariusz ? "true" : "false";
    if (u.powod == TPowodWytezenia::NEd_ponad_NRd_max ||
        u.powod == TPowodWytezenia::NEd_ponizej_NRd_min) {
        o.liczba("NEd", u.NEd);
        o.liczba(u.powod == TPowodWytezenia::NEd_ponad_NRd_max ? "NRd_max"
                                                               : "NRd_min",
                 u.NRd);
    }
    if (u.powod == TPowodWytezenia::brak_MRd_kierunku) {
        o.liczba("kat", u.kat);
    }
    o.dopisz(w);
}

// "kombinacje": each row's object, the keys of a run with its "nazwa",
// the path and the creep left to the file's own object.
void dopisz_kombinacje(std::string& w, const TPrzebiegKombinacji& k,
                       bool krzywa)
{
    dopisz_klucz(w, "kombinacje");
    w += '[';
    for (const TWierszKombinacji& r : k.wiersze) {
        if (w.back() != '[') {
            w += ',';
        }
        dopisz_obiekt(r.przebieg, w, krzywa, nullptr, TZakres::kombinacja, &r);
    }
    w += ']';
}

}  // namespace

void dopisz_wiersz_json(const TPrzebieg& p, std::string& w, bool krzywa,
                        const QJsonObject* pelzanie)
{
    dopisz_obiekt(p, w, krzywa, pelzanie, TZakres::plik);
    w += '\n';
}

QJsonObject obiekt_json(const TPrzebieg& p, bool krzywa)
{
    std::string wiersz;
    dopisz_wiersz_json(p, wiersz, krzywa);
    return QJsonDocument::fromJson(
               QByteArray(wiersz.data(), static_cast<qsizetype>(wiersz.size())))
        .object();
}

QJsonObject uruchom_plik(const QString& sciezka, TJezyk jezyk)
{
    return obiekt_json(przebieg_pliku(sciezka, jezyk));
}

QByteArray wiersz_json(const QJsonObject& obiekt)
{
    return QJsonDocument(obiekt).toJson(QJsonDocument::Compact) + '\n';
}

}  // namespace kolvan
