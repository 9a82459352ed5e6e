// The working year as the windows read it: only a year of four digits, with
// spaces around it, is one; the refusal says what the row holds and where the
// year is written.

#include "konji/frame/workingyear.h"

#include "tools/testmain/qstringprinter.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(RudivWorkingYear, OnlyFourDigitsAreAYear)
{
    const struct
    {
        const char *setting;
        std::optional<int> year;
    } cases[] = {{"2025", 2025},   {" 2025 ", 2025},   {"\t2024", 2024}, {"", std::nullopt},
                 {"    ", std::nullopt}, {"2O25", std::nullopt}, {"god.", std::nullopt}, {"20 25", std::nullopt},
                 {"25", std::nullopt}, {"0025", std::nullopt}, {"-202", std::nullopt}, {"+202", std::nullopt},
                 {"２０２５", std::nullopt}};
    for (const auto &c : cases)
        EXPECT_EQ(rudiv::yearOf(QString::fromUtf8(c.setting)), c.year) << c.setting;
}

TEST(RudivWorkingYear, TheRefusalNamesWhatIsHeldAndWhereTheYearGoes)
{
    const QString where = u"\nUpišite godinu sa četiri cifre (npr. 2025) u red 25 „Godina“ u File / „Postavke programa“ "
                          u"i pokrenite program ponovo."_s;
    EXPECT_EQ(rudiv::workingYearRefusal(QString()), u"Radna godina nije upisana."_s + where);
    EXPECT_EQ(rudiv::workingYearRefusal(u"  "_s), u"Radna godina nije upisana."_s + where);
    EXPECT_EQ(rudiv::workingYearRefusal(u" 2O25"_s), u"Radna godina „2O25“ nije godina."_s + where);
}

} // namespace
