// The JSON line is written directly; its numbers and strings must be the
// bytes Qt's QJsonDocument writes for the same values (the form the tool
// has always written), which reads them back exactly.

#include "cli/json.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace kolvan {
namespace {

// The text between `"klucz":` and the next ',' or '}' of a line whose
// value there holds neither.
std::string wartosc(const std::string& wiersz, const std::string& klucz)
{
    // The marker is the quoted key and its colon, so for the key "A" it is "A": with the quotes,
    // and od lands on the value's first character.
    const std::string znacznik = "\"" + klucz + "\":";
    const std::size_t od = wiersz.find(znacznik) + znacznik.size();
    // The value ends at the first comma or closing brace after it: in {"A":0.4,"B":1} the value of
    // "A" is 0.4.
    return wiersz.substr(od, wiersz.find_first_of(",}", od) - od);
}

// The reference bytes: the object written compactly by QJsonDocument, cut to the same key's value
// by wartosc, so both sides are sliced alike.
std::string jak_qt(const QJsonObject& o, const std::string& klucz)
{
    const QByteArray b = QJsonDocument(o).toJson(QJsonDocument::Compact);
    return wartosc(b.toStdString(), klucz);
}

TEST(WierszJson, NumbersAreWrittenAsQtWritesThem)
{
    // The fixed values cover the signed zero, powers of ten from 1e4 to 1e22, integers around 2^53
    // (9007199254740992 is 2^53, the next is 2^53 + 2, then 2^54), halves, subnormals, the largest
    // and smallest normal doubles, and values whose shortest exact form needs many digits.
    std::vector<double> liczby = {0.0,
                                  -0.0,
                                  1,
                                  -3,
                                  0.4,
                                  1.0 / 3,
                                  58,
                                  1e4,
                                  1e5,
                                  1e6,
                                  12345678,
                                  1e15,
                                  1e16,
                                  1e17,
                                  9007199254740992.0,
                                  9007199254740994.0,
                                  18014398509481984.0,
                                  1e20,
                                  1e21,
                                  1e22,
                                  1.5e300,
                                  0.0001,
                                  0.00012,
                                  0.00001,
                                  1e-7,
                                  123456789012.5,
                                  2e15 + 0.5,
                                  4.2e-320,
                                  std::numeric_limits<double>::max(),
                                  std::numeric_limits<double>::min(),
                                  std::numeric_limits<double>::denorm_min(),
                                  1.0499999999999998,
                                  536.8013149192512,
                                  0.007200000000000001};
    // Random reals over the whole range, and random ones of every decade
    // the program's values take.
    std::mt19937_64 los(16);
    for (int i = 0; i < 20000; ++i) {
        // Reading 64 random bits as a double reaches every sign and exponent; the bit patterns of
        // NaN and the infinities are dropped by the isfinite check.
        std::uint64_t bity = los();
        double x;
        std::memcpy(&x, &bity, sizeof x);
        if (std::isfinite(x)) {
            liczby.push_back(x);
        }
        // dekada is 2^k with k from -70 to 69, since los() % 140 gives 0 to 139.
        const double dekada =
            std::ldexp(1.0, static_cast<int>(los() % 140) - 70);
        liczby.push_back(std::uniform_real_distribution<>(-1, 1)(los) * dekada);
        // The rounded copy adds an integer of the same size, so whole numbers of every magnitude
        // are checked too; rounding small ones gives 0, -0 or ±1.
        liczby.push_back(std::round(liczby.back()));
    }
    for (const double x : liczby) {
        TPrzebieg p;
        p.rodzaj = TRodzajPrzebiegu::wyjatek;
        p.wlasnosci.A = x;
        std::string wiersz;
        dopisz_wiersz_json(p, wiersz);
        QJsonObject o;
        o.insert(QLatin1String("A"), x);
        // ASSERT stops at the first value that differs and prints it, rather than reporting
        // thousands of failures.
        ASSERT_EQ(wartosc(wiersz, "A"), jak_qt(o, "A")) << x;
    }
}

TEST(WierszJson, StringsAreEscapedAsQtEscapesThem)
{
    std::string wszystkie;
    // Every ASCII character from 1 to 0x7F, the control characters included.
    for (int c = 1; c < 0x80; ++c) {
        wszystkie += static_cast<char>(c);
    }
    const std::string napisy[] = {
        wszystkie,
        "błąd: ro < 0,002, popraw dane",
        "Podczas działania programu wystąpił błąd: \r\n'\"ok\"' \\ tab\t",
        std::string("nul\0in", 6),
        "\xE2\x80\xA8 line separator, \xF0\x9F\x98\x80 outside the BMP",
        "ill-formed: \xff\xfe, cut \xc5",
        "overlong \xC0\xAF, surrogate \xED\xA0\x80, too high \xF4\x90\x80\x80",
        "truncated at the end \xE2\x82",
    };
    for (const std::string& s : napisy) {
        SCOPED_TRACE(s);
        TPrzebieg p;
        p.rodzaj = TRodzajPrzebiegu::wyjatek;
        p.komunikat = s;
        // The same bytes go into komunikat and plik; the expected text of komunikat is whatever
        // Qt's UTF-8 conversion makes of them, ill-formed ones included.
        p.plik = QString::fromStdString(s);
        std::string wiersz;
        dopisz_wiersz_json(p, wiersz);
        QJsonObject o;
        o.insert(QLatin1String("komunikat"), QString::fromStdString(s));
        // The path keeps its bytes: a backslash in it doubled.
        o.insert(QLatin1String("plik"),
                 QString(p.plik).replace(QStringLiteral("\\"),
                                         QStringLiteral("\\\\")));
        const QByteArray qt = QJsonDocument(o).toJson(QJsonDocument::Compact);
        // {"komunikat":...,"mnk":{...},"mns":{...},"plik":...,"rodzaj":...
        const std::string q = qt.toStdString();
        // The written line has mnk and mns between komunikat and plik, while Qt's object has only
        // these two keys in sorted order, so the prefixes up to those points must be equal.
        const std::size_t k = wiersz.find(",\"mnk\":");
        EXPECT_EQ(wiersz.substr(0, k), q.substr(0, q.find(",\"plik\":")));
        // The plik member is compared from its comma to the next member in the line, and in Qt's
        // text to just before the final closing brace (size - 1).
        const std::size_t pl = wiersz.find(",\"plik\":");
        EXPECT_EQ(wiersz.substr(pl, wiersz.find(",\"rodzaj\":") - pl),
                  q.substr(q.find(",\"plik\":"),
                           q.size() - 1 - q.find(",\"plik\":")));
    }
}

}  // namespace
}  // namespace kolvan
