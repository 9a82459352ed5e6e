/*
 * Checks exact decimal arithmetic: operators, rounding, division, parsing, and the crossings to
 * double and QVariant. A number carries its count of decimal places, which shows in its text but
 * not in comparison. Most checks therefore compare toString(), which also fixes the places, and
 * use == where only the value matters. Errors are not thrown: a failed parse, a division by zero
 * or an overflow gives an invalid number, whose text is empty.
 */
#include "platform/core/decimal.h"
#include "qtprint.h"

#include <QtCore/QSet>
#include <QtCore/QVariant>

#include <gtest/gtest.h>

using namespace core;

namespace {
// Builds numbers from text, because a double literal such as 0.1 would already be inexact before
// the test began.
Decimal dec(const char *text)
{
    return Decimal::fromString(QString::fromLatin1(text));
}
} // namespace

TEST(Decimal, SumsAndProductsAreExact)
{
    Decimal sum;
    for (int i = 0; i < 10; ++i)
        sum += dec("0.1");
    EXPECT_EQ(sum, Decimal(1));
    // The sum keeps the one place of its terms, though it equals Decimal(1).
    EXPECT_EQ(sum.toString(), "1.0");
    // A product has the places of both factors together, 2 + 1 = 3 here; a sum or difference takes
    // the larger count, as in the next line.
    EXPECT_EQ((dec("1234.56") * dec("0.2")).toString(), "246.912");
    EXPECT_EQ((dec("10.00") - dec("10.005")).toString(), "-0.005");
    EXPECT_EQ((Decimal(3) * dec("-2.5")).toString(), "-7.5");
    // Beyond the range of 64 bits, with a carry running through all the digits.
    EXPECT_EQ(dec("99999999999999999999.99") + dec("0.01"), dec("100000000000000000000"));
}

struct RoundCase { const char *value; int places; const char *expected; };

class DecimalRounding : public ::testing::TestWithParam<RoundCase> {};

TEST_P(DecimalRounding, HalfAwayFromZero)
{
    const RoundCase c = GetParam();
    EXPECT_EQ(dec(c.value).rounded(c.places).toString(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, DecimalRounding, ::testing::Values(
    RoundCase{"2.5", 0, "3"}, RoundCase{"-2.5", 0, "-3"}, RoundCase{"2.45", 1, "2.5"},
    RoundCase{"-2.45", 1, "-2.5"}, RoundCase{"2.449", 1, "2.4"}, RoundCase{"0.005", 2, "0.01"},
    RoundCase{"-0.004", 2, "0.00"}, RoundCase{"7", 2, "7.00"}, RoundCase{"999.995", 2, "1000.00"}),
    [](const auto &info) { return "Case" + std::to_string(info.index); });

TEST(Decimal, DividesToAScale)
{
    EXPECT_EQ(Decimal(10).divided(Decimal(3), 2).toString(), "3.33");
    EXPECT_EQ(Decimal(20).divided(Decimal(3), 2).toString(), "6.67");
    // -6.67 goes to -7, away from zero, as in rounded().
    EXPECT_EQ(Decimal(-20).divided(Decimal(3), 0).toString(), "-7");
    EXPECT_EQ(dec("1.5").divided(dec("0.25"), 1).toString(), "6.0");
    EXPECT_EQ(dec("12345.678").divided(dec("100"), 2).toString(), "123.46");
    EXPECT_EQ(dec("1").divided(dec("8"), 2).toString(), "0.13");   // 0.125 rounds up
    EXPECT_FALSE(Decimal(1).divided(Decimal(0), 2).isValid());
}

TEST(Decimal, ComparesByValue)
{
    EXPECT_EQ(dec("12.5"), dec("12.500"));
    EXPECT_LT(dec("-1"), dec("0.001"));
    EXPECT_LT(dec("-2.5"), dec("-2.49"));
    EXPECT_GT(dec("100"), dec("99.999"));
    // Numbers that compare equal must hash equal, or the set below would keep 1.0, 1 and 1.00 as
    // three entries.
    EXPECT_EQ(qHash(dec("12.5")), qHash(dec("12.50")));
    QSet<Decimal> set{dec("1.0"), dec("1"), dec("1.00")};
    EXPECT_EQ(set.size(), 1);
}

struct ParseCase { const char *text; const char *expected; };   // "" = invalid

class DecimalParsing : public ::testing::TestWithParam<ParseCase> {};

TEST_P(DecimalParsing, ReadsBothDecimalMarks)
{
    const ParseCase c = GetParam();
    EXPECT_EQ(Decimal::fromString(QString::fromLatin1(c.text)).toString(), c.expected) << c.text;
}

// A single point or comma is the decimal mark. When both occur, the later one is, and the other
// groups thousands: 1.234,56 and 1,234.56 are the same number. A mark that repeats alone can only
// be grouping. Blanks are accepted around the number and after the sign, but not between digits.
INSTANTIATE_TEST_SUITE_P(Cases, DecimalParsing, ::testing::Values(
    ParseCase{"12.50", "12.50"}, ParseCase{"12,50", "12.50"}, ParseCase{" -3,5 ", "-3.5"},
    ParseCase{"+7", "7"}, ParseCase{"1.234,56", "1234.56"}, ParseCase{"1,234.56", "1234.56"},
    ParseCase{"1.234.567", "1234567"}, ParseCase{"1,234,567", "1234567"}, ParseCase{".5", "0.5"},
    ParseCase{"- 4", "-4"}, ParseCase{"1e3", "1000"}, ParseCase{"2.5E-2", "0.025"},
    ParseCase{"", ""}, ParseCase{"-", ""}, ParseCase{"12a", ""}, ParseCase{"1 2", ""},
    ParseCase{"1.2.3,4,5", ""}),
    [](const auto &info) { return "Case" + std::to_string(info.index); });

TEST(Decimal, DoublesOnlyAtTheEdges)
{
    // The double lies just below 2.675, so rounding its exact binary value would give 2.67; the
    // result follows the decimal number as it is written.
    EXPECT_EQ(Decimal::fromDouble(2.675, 2).toString(), "2.68");   // binary 2.67499999...
    EXPECT_EQ(Decimal::fromDouble(-0.125, 2).toString(), "-0.13");
    EXPECT_EQ(Decimal::fromDouble(1e20, 0).toString(), "100000000000000000000");
    EXPECT_DOUBLE_EQ(dec("1234.56").toDouble(), 1234.56);
    // toInteger and truncated drop the rest towards zero, while toString with a number of places
    // rounds: 1234.567 gives 1234,57 but truncated 1234.56.
    EXPECT_EQ(dec("-1234.99").toInteger(), -1234);
    EXPECT_EQ(dec("1234.567").toString(2, u','), "1234,57");
    EXPECT_EQ(dec("1234.567").truncated(2).toString(), "1234.56");
    EXPECT_EQ(dec("12.500").normalized().toString(), "12.5");
}

TEST(Decimal, InvalidSpreadsAndOverflowIsCaught)
{
    const Decimal bad = Decimal::invalid();
    EXPECT_FALSE((bad + Decimal(1)).isValid());
    EXPECT_FALSE((Decimal(1) * bad).isValid());
    EXPECT_EQ(bad.toString(), "");
    const Decimal big = dec("99999999999999999999999999999999999");   // 35 digits
    EXPECT_TRUE(big.isValid());
    // The square needs 70 digits; it has to come out invalid, not as a wrapped or shortened
    // number.
    EXPECT_FALSE((big * big).isValid());
    EXPECT_FALSE(dec("1" "000000000000000000000000000000000000000000").isValid());   // 43 digits
}

TEST(Decimal, TravelsInAVariant)
{
    const QVariant v = QVariant::fromValue(dec("-3.14"));
    EXPECT_EQ(v.value<Decimal>().toString(), "-3.14");
    // QVariant converts a type of our own only through registered converters; these lines go
    // through those to text, double and integer, and the last one from text.
    EXPECT_EQ(v.toString(), "-3.14");
    EXPECT_DOUBLE_EQ(v.toDouble(), -3.14);
    EXPECT_EQ(v.toLongLong(), -3);
    EXPECT_EQ(QVariant(QStringLiteral("2,5")).value<Decimal>(), dec("2.5"));
}
