/*
 * Checks the Windows-1250 conversions do_windows1250 and z_windows1250 against Qt's own codec for
 * every ASCII byte and on a phrase of Polish letters in both directions, and checks that input
 * they cannot convert gives std::nullopt.
 */
#include "datafile/kodowanie.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>
#include <string>

namespace kolvan {
namespace {

// Every byte below 0x80, NUL included.
std::string wszystkie_ascii()
{
    // Pushing each value one by one keeps the NUL byte, so the string holds all 128 bytes.
    std::string bajty;
    for (int b = 0; b < 0x80; ++b) {
        bajty.push_back(static_cast<char>(b));
    }
    return bajty;
}

TEST(Kodowanie, AsciiIsTheSameInBothDirectionsAsTheCodePageConverts)
{
    const std::string ascii = wszystkie_ascii();
    // Stateless converters treat each call on its own, and isValid is false when Qt lacks this
    // codec.
    QStringDecoder dekoder("windows-1250", QStringConverter::Flag::Stateless);
    QStringEncoder koder("windows-1250", QStringConverter::Flag::Stateless);
    ASSERT_TRUE(dekoder.isValid());
    ASSERT_TRUE(koder.isValid());
    // The explicit length stops the leading NUL from cutting the array short.
    const QByteArray bajty(ascii.data(), static_cast<qsizetype>(ascii.size()));
    const QString tekst = dekoder.decode(bajty);

    EXPECT_EQ(tekst.toStdString(), ascii);
    EXPECT_EQ(z_windows1250(ascii), ascii);
    EXPECT_EQ(QByteArray(koder.encode(tekst)), bajty);
    EXPECT_EQ(do_windows1250(ascii), bajty);
}

TEST(Kodowanie, PolishLettersTakeTheirCodePageBytes)
{
    const std::string tekst = "Zażółć gęślą jaźń";
    const QByteArray bajty("Za\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9 ja\x9F\xF1");
    EXPECT_EQ(do_windows1250(tekst), bajty);
    EXPECT_EQ(z_windows1250(std::string_view(
                  bajty.constData(), static_cast<std::size_t>(bajty.size()))),
              tekst);
}

TEST(Kodowanie, CharacterOutsideTheCodePageIsRefused)
{
    EXPECT_EQ(do_windows1250("0,5 Ж"), std::nullopt);
    EXPECT_EQ(do_windows1250("\xFF"), std::nullopt);  // not UTF-8
}

}  // namespace
}  // namespace kolvan
