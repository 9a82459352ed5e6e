/*
 * Checks text cut or padded to a fixed width, and the joining of the parts of a printed line.
 * Widths count characters, not bytes or QChars, so Serbian letters and emoji take one place each.
 */
#include "platform/core/clippedtext.h"
#include "platform/core/fixedtext.h"
#include "qtprint.h"

#include <gtest/gtest.h>

using namespace core;

TEST(FixedText, StringFieldsArePaddedAndCutInCharacters)
{
    EXPECT_EQ(fixedString(QString::fromUtf8("Đurić"), 8), QString::fromUtf8("Đurić   "));
    // The blank at the end is the sixth character of the name, not padding.
    EXPECT_EQ(fixedString(QString::fromUtf8("Šapić Čeđa"), 6), QString::fromUtf8("Šapić "));
    EXPECT_EQ(fixedString(QString(), 3), "   ");
    EXPECT_EQ(fixedString("abc", 0), "");
    // The last argument puts the padding in front.
    EXPECT_EQ(padded("42", 5, true), "   42");
}

TEST(FixedText, CStringHoldsOneLess)
{
    // The size includes the place of a C string's terminating zero, so 5 leaves room for 4
    // characters and 1 for none.
    EXPECT_EQ(cString("ABCDE", 5), "ABCD");
    EXPECT_EQ(cString("ABC", 5), "ABC");     // not padded
    EXPECT_EQ(cString("ABC", 1), "");
    EXPECT_EQ(cString(QString::fromUtf8("ЂЈЉЊЋ"), 3), QString::fromUtf8("ЂЈ"));
}

TEST(FixedText, NeverSplitsACharacter)
{
    const QString text = QString::fromUtf8("a😀b");   // the middle one takes two units
    EXPECT_EQ(characterCount(text), 3);
    EXPECT_EQ(truncated(text, 2), QString::fromUtf8("a😀"));
    EXPECT_EQ(truncated(text, 1), "a");
    EXPECT_EQ(fixedString(text, 4), QString::fromUtf8("a😀b "));
}

// The parts a printed line joins: an empty part drops out with the separator
// before it, so no line shows a lone separator.
TEST(ClippedText, JoinedPresentLeavesOutEmptyPartsWithTheirSeparator)
{
    // Each separator belongs to the part after it: with the middle part empty, "; " stays before
    // "Kula" and ", " goes.
    const QStringList seps{QStringLiteral(", "), QStringLiteral("; ")};
    const struct { QStringList parts; const char *joined; } cases[] = {
        {{"RS0001", "Glavna 1", "Kula"}, "RS0001, Glavna 1; Kula"},
        {{"RS0001", "", ""}, "RS0001"},
        {{"", "", "Kula"}, "Kula"},
        {{"RS0001", "", "Kula"}, "RS0001; Kula"},
        {{"", "", ""}, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(joinedPresent(c.parts, seps), QString::fromUtf8(c.joined)) << c.parts.join(u'|').toStdString();
}
