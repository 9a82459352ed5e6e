/*
 * Checks the working year on both sides of its October boundary, and that clipped takes blanks,
 * tabs and line ends off the end of a text only.
 */
#include "platform/core/clippedtext.h"
#include "platform/core/daynumber.h"
#include "platform/core/workingyear.h"

#include <gtest/gtest.h>

namespace {

// 1 October opens the next working year; 30 September closes the one it names.
TEST(WorkingYear, RunsFromOctoberToSeptember)
{
    const struct
    {
        int year, month, day;
        int workingYear;
    } cases[] = {{2024, 10, 1, 2025}, {2024, 9, 30, 2024}, {2025, 1, 1, 2025}, {2024, 12, 31, 2025}, {2000, 2, 29, 2000}};
    for (const auto &c : cases)
        EXPECT_EQ(core::workingYear(core::dayNumber(c.year, c.month, c.day)), c.workingYear)
            << c.year << "-" << c.month << "-" << c.day;
    EXPECT_EQ(core::workingYearStart(2025), core::dayNumber(2024, 10, 1));
    EXPECT_EQ(core::workingYearEnd(2025), core::dayNumber(2025, 9, 30));
    // The day after one year's end is the next year's start, so no day falls between the two or in
    // both.
    EXPECT_EQ(core::workingYearEnd(2024) + 1, core::workingYearStart(2025));
}

TEST(ClippedText, DropsTrailingWhiteSpaceOnly)
{
    EXPECT_EQ(core::clipped(QStringLiteral("  Čačak \t\r\n ")), QStringLiteral("  Čačak"));
    EXPECT_EQ(core::clipped(QString()), QString());
    // Null and empty QStrings compare equal, so a result of either kind passes here.
    EXPECT_EQ(core::clipped(QStringLiteral("   ")), QString());
    EXPECT_EQ(core::clipped(QVariant(QStringLiteral("RS12  "))), QStringLiteral("RS12"));
    EXPECT_EQ(core::clipped(QVariant()), QString());
}

} // namespace
