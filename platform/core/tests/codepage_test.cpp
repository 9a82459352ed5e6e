/*
 * Checks conversion between Unicode text and the one-byte Windows code pages from two sides: known
 * letters against literal bytes, then whole alphabets and all 256 byte values there and back. The
 * literal bytes are needed because a round trip alone would also pass if encoding and decoding
 * shared the same wrong table.
 */
#include "platform/core/codepage.h"
#include "qtprint.h"

#include <gtest/gtest.h>

using namespace core;

namespace {

const QString kLatin = QString::fromUtf8("čćžšđ ČĆŽŠĐ abc ABC 0-9 € „navodnici“ – — …");
const QString kCyrillic = QString::fromUtf8(
    "абвгдђежзијклљмнњопрстћуфхцчџш АБВГДЂЕЖЗИЈКЛЉМНЊОПРСТЋУФХЦЧЏШ");

} // namespace

TEST(CodePage, EverySerbianLetterHasItsByte)
{
    // The bytes Windows uses for the Serbian letters.
    EXPECT_EQ(encodeText(QString::fromUtf8("čćžšđČĆŽŠĐ"), CodePage::Cp1250),
              QByteArray("\xE8\xE6\x9E\x9A\xF0\xC8\xC6\x8E\x8A\xD0"));
    EXPECT_EQ(encodeText(QString::fromUtf8("ђјљњћџЂЈЉЊЋЏ"), CodePage::Cp1251),
              QByteArray("\x90\xBC\x9A\x9C\x9E\x9F\x80\xA3\x8A\x8C\x8E\x8F"));
    // The ends of the Cyrillic block: А to Я are 0xC0 to 0xDF, а to я 0xE0 to 0xFF.
    EXPECT_EQ(encodeText(QString::fromUtf8("Аа Шш Яя"), CodePage::Cp1251),
              QByteArray("\xC0\xE0 \xD8\xF8 \xDF\xFF"));

    for (CodePage cp : {CodePage::Cp1250, CodePage::Cp1251, CodePage::Utf8}) {
        // Code page 1250 has no Cyrillic letters and 1251 no č or ć, so each gets the alphabet it
        // can hold.
        const QString &text = cp == CodePage::Cp1251 ? kCyrillic : kLatin;
        EXPECT_TRUE(canEncode(text, cp));
        EXPECT_EQ(decodeText(encodeText(text, cp), cp), text);
    }
}

TEST(CodePage, EveryByteRoundTrips)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    for (CodePage cp : {CodePage::Cp1250, CodePage::Cp1251}) {
        const QString text = decodeText(all, cp);
        ASSERT_EQ(text.size(), 256);
        EXPECT_EQ(encodeText(text, cp), all);
    }
    EXPECT_EQ(decodeText("\x81", CodePage::Cp1250), QString(QChar(0x81)));  // unassigned byte
}

TEST(CodePage, UnmappableBecomesQuestionMark)
{
    EXPECT_EQ(encodeText(QString::fromUtf8("čа"), CodePage::Cp1250), QByteArray("\xE8?"));
    EXPECT_EQ(encodeText(QString::fromUtf8("аč"), CodePage::Cp1251), QByteArray("\xE0?"));
    EXPECT_EQ(encodeText(QString::fromUtf8("x😀y"), CodePage::Cp1250), QByteArray("x?y"));  // one '?' per character
    EXPECT_FALSE(canEncode(QString::fromUtf8("Ђ"), CodePage::Cp1250));
}

TEST(CodePage, Names)
{
    CodePage cp = CodePage::Utf8;
    EXPECT_TRUE(codePageFromName("Windows-1250", &cp));
    EXPECT_EQ(cp, CodePage::Cp1250);
    EXPECT_TRUE(codePageFromName("CP1251", &cp));
    EXPECT_EQ(cp, CodePage::Cp1251);
    EXPECT_FALSE(codePageFromName("iso-8859-2", &cp));
    // An unknown name leaves the output alone: cp still holds the value from the call before.
    EXPECT_EQ(cp, CodePage::Cp1251);
    EXPECT_EQ(codePageName(CodePage::Cp1250), "windows-1250");
}
