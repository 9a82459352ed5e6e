/*
 * Checks that a picture, a short text such as "@n-12.2" describing how a field looks, turns values
 * into text of a fixed width and reads typed text back into values. Two kinds of case tables feed
 * it: format cases pass through valueOf into Picture::format, read cases pass through
 * Picture::deformat into shown, so both end in comparing strings. A refused text is an invalid
 * QVariant, while 0 stands for an empty date or time, and the two must stay apart. Reading runs
 * under a clock fixed in October 2025, because short or omitted years are completed from today.
 * Separate tests cover parsing, the cache, mixed value types, round trips and the locale.
 */
#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/core/picture.h"
#include "qtprint.h"

#include <QtCore/QLocale>

#include <gtest/gtest.h>

using namespace core;

namespace {

// Test names from the picture text: "@n-12.2b" -> "n_12_2b".
std::string caseName(const char *picture, size_t index)
{
    // GoogleTest accepts letters, digits and underscores in a case name and needs names to be
    // unique within a suite. The text is cut at 16 characters, and "@n10.2" and "@n10`2" both
    // become "n10_2", so the index at the end is what keeps them distinct.
    std::string name;
    for (const char *p = picture; *p && name.size() < 16; ++p) {
        // Bytes of Cyrillic UTF-8 text are negative where char is signed, and std::isalnum is
        // undefined for those, hence the cast.
        if (std::isalnum(static_cast<unsigned char>(*p)))
            name += *p;
        else if (*p != '@')
            name += '_';
    }
    return name + "_" + std::to_string(index);
}

// The value a case names, in the form its picture takes: "2025-10-15" a date,
// "15:30:12" a time, anything else a number (or a text for @S and @P).
QVariant valueOf(const Picture &picture, const char *text)
{
    const QString s = QString::fromUtf8(text);
    switch (picture.kind()) {
    case Picture::Kind::Date:
        // "0" is no ISO date, so it is passed on directly as the number for "no date" instead of
        // going through QDate.
        return s == u"0" ? QVariant(0) : QVariant(dayNumber(QDate::fromString(s, Qt::ISODate)));
    case Picture::Kind::Time:
        // 0 is "no time" and differs from midnight: "00:00:00" takes the clockValue path and must
        // show as a time, not as blanks.
        return s == u"0" ? QVariant(0) : QVariant(clockValue(QTime::fromString(s, Qt::ISODate)));
    case Picture::Kind::Number:
        // Built from the text and not from a double, so a case such as 2.345 reaches the rounding
        // exactly as written.
        return QVariant::fromValue(Decimal::fromString(s));
    default:
        return s;
    }
}

// Today is fixed for the century window of two-digit years.
class PictureTest : public ::testing::Test
{
protected:
    // Must stay declared before guard, which is built from it. Members are destroyed in reverse
    // order, so the override also ends while the clock still exists.
    FixedClock clock{QDateTime(QDate(2025, 10, 15), QTime(9, 0))};
    ClockOverride guard{clock};
};

} // namespace

struct FormatCase { const char *picture; const char *value; const char *expected; };

// Has no fixed clock, unlike PictureDeformat: the values here carry full years, so nothing depends
// on today.
class PictureFormat : public ::testing::TestWithParam<FormatCase> {};

TEST_P(PictureFormat, ShowsTheValue)
{
    const FormatCase c = GetParam();
    const Picture picture = Picture::parse(QString::fromUtf8(c.picture));
    ASSERT_TRUE(picture.isValid()) << c.picture;
    const QString shown = picture.format(valueOf(picture, c.value));
    EXPECT_EQ(shown, QString::fromUtf8(c.expected)) << c.picture << " " << c.value;
    // The width holds for blanks and overflow too, and is counted in QString characters, not UTF-8
    // bytes: "Лист број   5" is 13 wide.
    EXPECT_EQ(shown.size(), picture.width()) << c.picture;
}

// The size in a number picture covers the whole field: "@n-14" shows -1234567 as ten characters,
// sign and commas included, after four blanks, and the " din" of "@n12.2~ din~" uses four of its
// twelve places. A positive number in "@n(12.2)" or "@n12.2-" leaves the closing place blank, so
// digits line up with those of negative numbers. The place of '-' decides its meaning: before the
// size or at the end it is the sign, but before "`2" it separates groups. Overflow fills the field
// with '#' and shows no digits that could mislead.
INSTANTIATE_TEST_SUITE_P(Numbers, PictureFormat, ::testing::Values(
    FormatCase{"@n_5", "42", "   42"},
    FormatCase{"@n04", "7", "0007"},
    FormatCase{"@n04B", "0", "    "},
    FormatCase{"@N04b", "12", "0012"},
    FormatCase{"@n-14", "-1234567", "    -1,234,567"},
    FormatCase{"@n10.2", "1234.5", "  1,234.50"},
    FormatCase{"@n-12.2b", "0", "            "},
    FormatCase{"@n10`2", "1234.5", "  1.234,50"},
    FormatCase{"@n_6.2", "3.456", "  3.46"},
    FormatCase{"@n6", "-1234", " 1,234"},                 // no sign element: no sign
    FormatCase{"@n4", "12345", "####"},                   // does not fit
    FormatCase{"@n-5", "-1234", "#####"},                 // the sign does not fit either
    FormatCase{"@n5.2", "2.345", " 2.35"},                // half away from zero
    FormatCase{"@n-7.2", "-2.345", "  -2.35"},
    FormatCase{"@n-7.2", "-0.004", "   0.00"},            // rounds to zero: no sign
    FormatCase{"@n12.2-", "-1234.5", "   1,234.50-"},
    FormatCase{"@n12.2-", "1234.5", "   1,234.50 "},
    FormatCase{"@n(12.2)", "-1234.5", "  (1,234.50)"},
    FormatCase{"@n(12.2)", "1234.5", "   1,234.50 "},
    FormatCase{"@n$10.2", "1234.5", " $1,234.50"},
    FormatCase{"@n$-10.2", "-5", "    $-5.00"},
    FormatCase{"@n12.2~ din~", "1234.5", "1,234.50 din"},
    FormatCase{"@n*8.2", "12.5", "***12.50"},
    FormatCase{"@n-07", "-42", "-000042"},
    FormatCase{"@n10_", "1234567", " 1 234 567"},
    FormatCase{"@n10.", "1234567", " 1.234.567"},
    FormatCase{"@n12-`2", "1234567.891", "1-234-567,89"},
    FormatCase{"@n2", "0", " 0"},
    FormatCase{"@n2b", "0", "  "},
    FormatCase{"@N012", "123456789", "000123456789"},
    FormatCase{"@n3.1B", "0.04", "   "},                  // blank when it shows as zero
    FormatCase{"@n10.2", "0.5", "      0.50"},
    FormatCase{"@n13", "1234567890", "1,234,567,890"},
    FormatCase{"@n6.2b", "12345.678", "######"},
    FormatCase{"@e10.2", "1234.5", "  1,234.50"}),
    [](const auto &info) { return caseName(info.param.picture, info.index); });

// The width comes from the longest text the picture can show: "@d4" has 18 places, enough for
// "September 30, 2025", so October gets two blanks after it. A zero date is blank with or without
// the trailing 'b'. The character after the number replaces the separator, and a grave accent
// there gives a comma.
INSTANTIATE_TEST_SUITE_P(Dates, PictureFormat, ::testing::Values(
    FormatCase{"@d1", "2025-10-15", "10/15/25"},
    FormatCase{"@d2", "2025-10-15", "10/15/2025"},
    FormatCase{"@d3", "2025-10-15", "OCT 15, 2025"},
    FormatCase{"@d4", "2025-10-15", "October 15, 2025  "},
    FormatCase{"@d5", "2025-10-15", "15/10/25"},
    FormatCase{"@D5", "2025-01-05", "05/01/25"},
    FormatCase{"@d6.", "2025-10-15", "15.10.2025"},
    FormatCase{"@d6_", "2025-10-15", "15 10 2025"},
    FormatCase{"@d6`", "2025-10-15", "15,10,2025"},
    FormatCase{"@d7", "2024-03-01", "01 MAR 24"},
    FormatCase{"@d8", "2025-10-15", "15 OCT 2025"},
    FormatCase{"@d9", "2025-10-15", "25/10/15"},
    FormatCase{"@d10-", "2025-10-15", "2025-10-15"},
    FormatCase{"@d11", "2025-10-15", "251015"},
    FormatCase{"@d12", "1801-01-01", "18010101"},
    FormatCase{"@d13", "2025-10-15", "10/25"},
    FormatCase{"@d14", "2025-10-15", "10/2025"},
    FormatCase{"@d15", "2025-10-15", "25/10"},
    FormatCase{"@d16-", "2025-10-15", "2025-10"},
    FormatCase{"@d5", "0", "        "},                  // no date
    FormatCase{"@d5b", "0", "        "},
    FormatCase{"@D6.B", "0", "          "}),
    [](const auto &info) { return caseName(info.param.picture, info.index); });

// Pictures without seconds drop them from the text. In the twelve-hour forms the hour after
// midnight shows as 12 AM, so 00:05 becomes "12:05AM", and noon is 12 PM.
INSTANTIATE_TEST_SUITE_P(Times, PictureFormat, ::testing::Values(
    FormatCase{"@t1", "15:30:12", "15:30"},
    FormatCase{"@t2", "15:30:12", "1530"},
    FormatCase{"@t3", "15:30:12", "03:30PM"},
    FormatCase{"@t3", "00:05:00", "12:05AM"},
    FormatCase{"@t4", "15:30:12", "15:30:12"},
    FormatCase{"@T4", "00:00:00", "00:00:00"},            // clock value 1 is midnight
    FormatCase{"@t5", "15:30:12", "153012"},
    FormatCase{"@t6", "12:00:01", "12:00:01PM"},
    FormatCase{"@t4.", "08:05:09", "08.05.09"},
    FormatCase{"@t1b", "0", "     "},
    FormatCase{"@t1", "0", "     "}),
    [](const auto &info) { return caseName(info.param.picture, info.index); });

// In a pattern '<' shows a blank for a leading zero and '#' shows the digit even when it is zero,
// so "<<<#" gives "   0" for 0. The fixed text counts in the width: "Strana " and three digit
// places make ten, hence the ten '#' when 1234 does not fit.
INSTANTIATE_TEST_SUITE_P(TextsAndPatterns, PictureFormat, ::testing::Values(
    FormatCase{"@s5", "Đurić Mika", "Đurić"},
    FormatCase{"@s8", "ab", "ab      "},
    FormatCase{"@s0", "ab", ""},
    FormatCase{"@pStrana <<#p", "7", "Strana   7"},
    FormatCase{"@pStrana <<#p", "123", "Strana 123"},
    FormatCase{"@pStrana <<#p", "1234", "##########"},
    FormatCase{"@pPage <<#p", "10", "Page  10"},
    FormatCase{"@pЛист број <<#p", "5", "Лист број   5"},
    FormatCase{"@P<<<#P", "0", "   0"},
    FormatCase{"@p###-####p", "0641234", "064-1234"},
    FormatCase{"@k##/##k", "1203", "12/03"}),
    [](const auto &info) { return caseName(info.param.picture, info.index); });

TEST(Picture, ParsesOnlyPictures)
{
    // Covers a missing or unknown type letter, a missing or zero size, numbers outside the known
    // date and time pictures, an unclosed bracket or pattern, and characters left over at the end.
    for (const char *bad : {"", "@", "@x5", "@n", "@nabc", "@n(5", "@n0", "@d19", "@d0", "@t9", "@s",
                            "@sN", "@n5.2.", "@pabc", "@d5x"})
        EXPECT_FALSE(Picture::parse(QString::fromLatin1(bad)).isValid()) << bad;

    const Picture n = Picture::parse(u"N_5B");          // no '@', capitals
    ASSERT_TRUE(n.isValid());
    EXPECT_EQ(n.kind(), Picture::Kind::Number);
    EXPECT_EQ(n.width(), 5);
    EXPECT_TRUE(n.blankWhenZero());

    // Parsing ends at the second '@', although other leftovers, as in "@d5x", make a picture
    // invalid.
    const Picture column = Picture::parse(u"@s100@80L(2");   // a list column's geometry after it
    EXPECT_EQ(column.kind(), Picture::Kind::Text);
    EXPECT_EQ(column.width(), 100);

    EXPECT_EQ(Picture::parse(u"@n-12.2").places(), 2);
    // Compares addresses: asking twice for the same text must give the same object, not an equal
    // copy.
    EXPECT_EQ(&Picture::cached("@n-14"), &Picture::cached("@n-14"));

    // A picture handed out stays where it is while many others join the cache.
    const Picture *date = &Picture::cached("@d6.");
    // Adds 5000 different texts, "@s1" to "@s5000", so the cache has to grow. If growing moved or
    // dropped entries, the pointer taken above would dangle and the lookup below would give
    // another address.
    for (int i = 0; i < 5000; ++i)
        (void)Picture::cached(QStringLiteral("@s%1").arg(i + 1));
    EXPECT_EQ(&Picture::cached("@d6."), date);
}

TEST(Picture, FormatsEveryKindOfValue)
{
    const Picture money = Picture::parse(u"@n-12.2");
    EXPECT_EQ(money.format(1234.5), "    1,234.50");
    // The double nearest to 2.675 lies slightly below it, so rounding its binary value would give
    // 2.67.
    EXPECT_EQ(money.format(2.675), "        2.68");   // the decimal way, not the binary one
    EXPECT_EQ(money.format(QVariant(-3)), "       -3.00");
    EXPECT_EQ(money.format(QVariant(qlonglong(7))), "        7.00");
    EXPECT_EQ(money.format(QVariant(12.5)), "       12.50");
    EXPECT_EQ(money.format(QVariant(QStringLiteral("1.5"))), "        1.50");
    // A null value counts as zero in a number picture, while text that is no number leaves the
    // field blank, as the next check shows.
    EXPECT_EQ(money.format(QVariant()), "        0.00");
    EXPECT_EQ(money.format(QStringLiteral("x")), "            ");

    const Picture date = Picture::parse(u"@d6.");
    EXPECT_EQ(date.format(QVariant(QDate(2025, 10, 15))), "15.10.2025");
    EXPECT_EQ(date.format(QVariant(QDateTime(QDate(2025, 10, 15), QTime(8, 0)))), "15.10.2025");
    // A plain integer is taken as a day number, 82106 being 15 October 2025. A negative one shows
    // as blanks, like zero.
    EXPECT_EQ(date.format(82106), "15.10.2025");
    EXPECT_EQ(date.format(-5), "          ");

    const Picture time = Picture::parse(u"@t4");
    EXPECT_EQ(time.format(QVariant(QTime(15, 30, 12))), "15:30:12");
    // Hours past 24 are shown as they are and do not wrap to 02:00, although typing "25:00" is
    // refused.
    EXPECT_EQ(time.format(QVariant(clockValue(26, 0))), "26:00:00");   // a duration
    EXPECT_EQ(Picture::parse(u"@s6").format(QVariant::fromValue(Decimal::fromString(u"1.50"))), "1.50  ");
}

// The expected text is in the form shown gives, not the picture's own: a plain decimal, an ISO
// date or an ISO time, with "0" for an empty date or time.
struct ReadCase { const char *picture; const char *text; const char *expected; };   // "" = refused

// Takes the fixed clock from PictureTest and the parameters from WithParamInterface. TestWithParam
// would bring in a second testing::Test base.
class PictureDeformat : public PictureTest, public ::testing::WithParamInterface<ReadCase> {};

// Shows what deformat returned in the form the case names it.
static QString shown(const Picture &picture, const QVariant &v)
{
    // A null QString equals an empty one in Qt, so a refusal matches the "" in the tables.
    if (!v.isValid())
        return QString();
    switch (picture.kind()) {
    // Keeps the scale, so "3,5" read with two places must come back as "3.50" and not "3.5".
    case Picture::Kind::Number: return v.value<Decimal>().toString();
    case Picture::Kind::Date:
        // Zero is tested before dateOf so that a field left empty shows as "0" and cannot pass for
        // a refusal.
        return v.toInt() == 0 ? QStringLiteral("0") : dateOf(v.toInt()).toString(Qt::ISODate);
    case Picture::Kind::Time:
        return v.toInt() == 0 ? QStringLiteral("0") : timeOf(v.toInt()).toString(Qt::ISODate);
    default: return v.toString();
    }
}

TEST_P(PictureDeformat, ReadsBack)
{
    const ReadCase c = GetParam();
    const Picture picture = Picture::parse(QString::fromUtf8(c.picture));
    ASSERT_TRUE(picture.isValid()) << c.picture;
    EXPECT_EQ(shown(picture, picture.deformat(QString::fromUtf8(c.text))), QString::fromUtf8(c.expected))
        << c.picture << " '" << c.text << "'";
}

// Either '.' or ',' may mark decimals. When both occur the last one does: "1.000,5" and "1,000.5"
// are both 1000.50 for "@n10.2". In a whole-number picture a separator must form groups of three,
// so "1.000" is 1000 but "12,34" is refused. A group cannot follow a lone zero, which refuses
// "0.500" there, yet "0,500" is 0.50 where two places exist, since the dropped digit is zero.
// Digits that would be lost, as in "2.345", refuse the text.
INSTANTIATE_TEST_SUITE_P(Numbers, PictureDeformat, ::testing::Values(
    ReadCase{"@n-14", "    -1,234,567", "-1234567"},
    ReadCase{"@n-14", "1234567", "1234567"},
    ReadCase{"@n10.2", "  1,234.50", "1234.50"},
    ReadCase{"@n10.2", "1234,5", "1234.50"},
    ReadCase{"@n10.2", "1.234,5", "1234.50"},
    ReadCase{"@n10.2", "1,234", ""},            // twelve hundred or one and a quarter
    ReadCase{"@n10.2", "3,5", "3.50"},
    ReadCase{"@n10.2", "2.345", ""},
    ReadCase{"@n10.2", "2,345", ""},
    ReadCase{"@n10`2", "  1.234,50", "1234.50"},
    ReadCase{"@n10`2", "3.5", "3.50"},
    ReadCase{"@n12.2-", "   1,234.50-", "-1234.50"},
    ReadCase{"@n(12.2)", "  (1,234.50)", "-1234.50"},
    ReadCase{"@n$10.2", " $1,234.50", "1234.50"},
    ReadCase{"@n12.2~ din~", "1,234.50 din", "1234.50"},
    ReadCase{"@n*8.2", "***12.50", "12.50"},
    ReadCase{"@n12-`2", "1-234-567,89", "1234567.89"},
    ReadCase{"@n04", "0007", "7"},
    ReadCase{"@n04B", "    ", "0"},
    ReadCase{"@n10_", " 1 234 567", "1234567"},
    ReadCase{"@n_5", "abc", ""},
    ReadCase{"@n_5", "-", ""},
    ReadCase{"@n_5", "1.2.3,4,5", ""},
    // A whole-number picture refuses a fraction rather than round it.
    ReadCase{"@n3", "2.5", ""},
    ReadCase{"@n3", "2,5", ""},
    ReadCase{"@n-5", "-0.4", ""},
    ReadCase{"@n3", "2.0", "2"},
    ReadCase{"@n3", "2,00", "2"},
    ReadCase{"@n5", "1,234", "1234"},          // as the field shows it
    ReadCase{"@n5", "12,34", ""},
    ReadCase{"@n_5", "1.234", "1234"},
    // A Serbian thousands separator groups; blanks inside a number refuse it.
    ReadCase{"@n5", "1.000", "1000"},
    ReadCase{"@n-9", "1.000.000", "1000000"},
    ReadCase{"@n-9", "-1.000", "-1000"},
    ReadCase{"@n5", "  25  ", "25"},
    ReadCase{"@n5", "2 5", ""},
    ReadCase{"@n10.2", "1 000,5", ""},
    ReadCase{"@n5", "1.000,5", ""},
    ReadCase{"@n5", "1.000,0", "1000"},
    ReadCase{"@n10.2", "1.000,5", "1000.50"},
    ReadCase{"@n10.2", "1,000.5", "1000.50"},
    ReadCase{"@n10.2", "1.000.000,25", "1000000.25"},
    ReadCase{"@n10`2", "1.000,5", "1000.50"},
    ReadCase{"@n10`2", "1.000", "1000.00"},
    ReadCase{"@n-9", "12.34.567", ""},
    ReadCase{"@n-9", "1.00.000", ""},
    ReadCase{"@n-9", ".000", ""},
    ReadCase{"@n10.2", "1.000,5,5", ""},
    ReadCase{"@n10_", "1 23", ""},
    ReadCase{"@n012.", "00001.234", "1234"},
    ReadCase{"@n-9", "0.500", ""},              // neither a fraction nor five hundred
    ReadCase{"@n-9", "0.000", ""},
    ReadCase{"@n-9", "0.000.500", ""},
    ReadCase{"@n10.2", "0,500", "0.50"},
    ReadCase{"@n-5", "5-3", ""},
    ReadCase{"@n-5", "5a", ""}),
    [](const auto &info) { return caseName(info.param.picture, info.index); });

// The picture sets the order of the parts, not the separator, so "@d5" also takes dots. Without
// separators the digit count decides: 1510 is day and month, 151025 adds a short year, 15102025 a
// full one. With today in 2025, short years fall in 1946 to 2045. A picture without a day gives
// the first of the month.
INSTANTIATE_TEST_SUITE_P(Dates, PictureDeformat, ::testing::Values(
    ReadCase{"@d5", "15/10/25", "2025-10-15"},
    ReadCase{"@d5", "15.10.45", "2045-10-15"},            // the window ends in 2045
    ReadCase{"@d5", "15.10.46", "1946-10-15"},
    ReadCase{"@d5", "1.2.00", "2000-02-01"},
    ReadCase{"@d6.", "15.10.2025", "2025-10-15"},
    ReadCase{"@d6.", "151025", "2025-10-15"},
    ReadCase{"@d6.", "15102025", "2025-10-15"},
    ReadCase{"@d6.", "1510", "2025-10-15"},               // year left out: this year
    ReadCase{"@d6.", "15.10", "2025-10-15"},
    ReadCase{"@d6.", "29.02.2024", "2024-02-29"},
    ReadCase{"@d6.", "  ", "0"},
    ReadCase{"@d6.", "29.02.2025", ""},
    ReadCase{"@d6.", "15.13.2025", ""},
    ReadCase{"@d6.", "a.b.c", ""},
    ReadCase{"@d6.", "1.1.1800", ""},                      // before the first day number
    ReadCase{"@d10-", "2025-10-15", "2025-10-15"},
    ReadCase{"@d10-", "20251015", "2025-10-15"},
    ReadCase{"@d1", "10/15/25", "2025-10-15"},
    ReadCase{"@d3", "OCT 15, 2025", "2025-10-15"},
    ReadCase{"@d4", "October 15, 2025  ", "2025-10-15"},
    ReadCase{"@d7", "15 OCT 25", "2025-10-15"},
    ReadCase{"@d7", "15 avg 25", "2025-08-15"},           // Serbian month abbreviation
    ReadCase{"@d12", "20251015", "2025-10-15"},
    ReadCase{"@d14", "10/2025", "2025-10-01"}),
    [](const auto &info) { return caseName(info.param.picture, info.index); });

// Without a colon the last two digits are minutes once there are three or more: 930 is 09:30,
// while 9 alone is the hour. With AM or PM the hour must fit twelve-hour time, so "13:00PM" is
// refused.
INSTANTIATE_TEST_SUITE_P(Times, PictureDeformat, ::testing::Values(
    ReadCase{"@t4", "15:30:12", "15:30:12"},
    ReadCase{"@t1", "15:30", "15:30:00"},
    ReadCase{"@t1", "1530", "15:30:00"},
    ReadCase{"@t1", "930", "09:30:00"},
    ReadCase{"@t1", "9", "09:00:00"},
    ReadCase{"@t5", "153012", "15:30:12"},
    ReadCase{"@t3", "03:30PM", "15:30:00"},
    ReadCase{"@t3", "12:05AM", "00:05:00"},
    ReadCase{"@t4.", "08.05.09", "08:05:09"},
    ReadCase{"@t1", "", "0"},
    ReadCase{"@t1", "25:00", ""},
    ReadCase{"@t1", "12:61", ""},
    ReadCase{"@t3", "13:00PM", ""}),
    [](const auto &info) { return caseName(info.param.picture, info.index); });

// A pattern gives back its digits as a number, so "064-1234" loses its leading zero. The fixed
// text may be left out when typing. A text picture cuts to its width but keeps blanks at the end.
INSTANTIATE_TEST_SUITE_P(TextsAndPatterns, PictureDeformat, ::testing::Values(
    ReadCase{"@s5", "abcdefg", "abcde"},
    ReadCase{"@s5", "ab  ", "ab  "},
    ReadCase{"@pStrana <<#p", "Strana   7", "7"},
    ReadCase{"@pStrana <<#p", "12", "12"},
    ReadCase{"@p###-####p", "064-1234", "641234"},
    ReadCase{"@p###-####p", "06x-1234", ""}),
    [](const auto &info) { return caseName(info.param.picture, info.index); });

TEST_F(PictureTest, WhatIsShownReadsBackAsTheValue)
{
    const char *numbers[] = {"@n-14", "@n_5b", "@n04B", "@n10.2", "@n-12.2b", "@n10`2", "@n(12.2)",
                             "@n12.2-", "@n$-10.2", "@n*9.3", "@n-15.2", "@n10_"};
    const char *values[] = {"0", "1", "-1", "12.5", "-999.99", "1234.56", "-98765.4", "0.05"};
    for (const char *pictureText : numbers) {
        const Picture picture = Picture::parse(QString::fromLatin1(pictureText));
        for (const char *valueText : values) {
            // Rounded first because the picture shows no more places than it has: 1234.56 under
            // "@n-14" appears as 1,235 and can come back only as 1235.
            const Decimal value = Decimal::fromString(QString::fromLatin1(valueText)).rounded(picture.places());
            const QString text = picture.format(value);
            if (text.startsWith(u'#'))
                continue;   // does not fit
            Decimal expected = value;
            // Treats any '-' in the picture as a sign. That holds for the pictures listed here,
            // but "@n12-`2", where '-' separates groups, would get a wrong expectation if added.
            if (value.isNegative() && picture.text().contains(u"-") == false && !picture.text().contains(u'('))
                expected = value.abs();   // shown without its sign
            EXPECT_EQ(picture.deformatNumber(text), expected) << pictureText << " '" << text.toStdString() << "'";
        }
    }
    // Pictures 13 to 16 are left out because they show no day, so the 2nd, 29th and 31st used
    // below could not come back. The years lie within 1946 to 2045, which lets the two-digit forms
    // restore the century.
    for (const char *pictureText : {"@d1", "@d2", "@d3", "@d4", "@d5", "@d6.", "@d7", "@d8", "@d9", "@d10-",
                                    "@d11", "@d12", "@D17", "@D18"}) {
        const Picture picture = Picture::parse(QString::fromLatin1(pictureText));
        for (qint32 day : {dayNumber(1950, 1, 2), dayNumber(2000, 2, 29), dayNumber(2045, 12, 31)}) {
            bool ok = false;
            EXPECT_EQ(picture.deformatDate(picture.format(day), &ok), day)
                << pictureText << " '" << picture.format(day).toStdString() << "'";
            EXPECT_TRUE(ok);
        }
    }
    for (const char *pictureText : {"@t1", "@t2", "@t3", "@t4", "@t5", "@t6", "@T7", "@T8"}) {
        const Picture picture = Picture::parse(QString::fromLatin1(pictureText));
        // Whole minutes, since several of these pictures show no seconds. Midnight is included to
        // prove that it does not read back as an empty time.
        for (qint32 clock : {clockValue(0, 0), clockValue(12, 30), clockValue(23, 59)}) {
            EXPECT_EQ(picture.deformatTime(picture.format(clock)), clock)
                << pictureText << " '" << picture.format(clock).toStdString() << "'";
        }
    }
}

TEST_F(PictureTest, DesktopFormatsFollowTheLocale)
{
    // The default locale is shared by the whole process, so it is put back at the end. The checks
    // between are EXPECTs for that reason: a failing ASSERT would return early and leave later
    // tests in the Serbian locale.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::Serbian, QLocale::LatinScript, QLocale::Serbia));
    const Picture shortDate = Picture::parse(u"@D17");
    const qint32 day = dayNumber(2025, 10, 15);
    // Compared with what QLocale itself gives and not with a fixed text, because the short format
    // comes from Qt's locale data.
    EXPECT_EQ(shortDate.format(day), QLocale().toString(QDate(2025, 10, 15), QLocale::ShortFormat));
    EXPECT_EQ(shortDate.deformatDate(shortDate.format(day)), day);
    const Picture shortTime = Picture::parse(u"@T7");
    EXPECT_EQ(shortTime.format(clockValue(15, 30)), QLocale().toString(QTime(15, 30), QLocale::ShortFormat));
    QLocale::setDefault(saved);
}
