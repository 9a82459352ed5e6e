// The working year as the windows read it: only a year of four digits, with
// spaces around it, is one; the refusal says what the row holds and where the
// year is written: the row and caption of the running program's settings.

#include "common/frame/workingyear.h"
#include "common/frame/profile.h"

#include "tools/testmain/qstringprinter.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(WorkingYear, OnlyFourDigitsAreAYear)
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
        EXPECT_EQ(common::yearOf(QString::fromUtf8(c.setting)), c.year) << c.setting;
}

// The profile of a program whose year is in `row` under `name` and `caption`.
class WorkingYearRow : public ::testing::Test
{
protected:
    void TearDown() override { common::setProfile(common::Profile{}); }

    static void yearIn(int row, const char *caption, const char *name)
    {
        common::Profile p;
        p.settingRows = {{1, "MATICNI BROJ", "MATICNIBROJ", 10, false}, {row, caption, name, 4, false}};
        common::setProfile(p);
    }
};

TEST_F(WorkingYearRow, TheRefusalNamesWhatIsHeldAndWhereTheYearGoes)
{
    yearIn(25, "Godina", "GODINA");
    const QString where = u"\nUpišite godinu sa četiri cifre (npr. 2025) u red 25 „Godina“ u File / „Postavke programa“ "
                          u"i pokrenite program ponovo."_s;
    EXPECT_EQ(common::workingYearRefusal(QString()), u"Radna godina nije upisana."_s + where);
    EXPECT_EQ(common::workingYearRefusal(u"  "_s), u"Radna godina nije upisana."_s + where);
    EXPECT_EQ(common::workingYearRefusal(u" 2O25"_s), u"Radna godina „2O25“ nije godina."_s + where);
}

TEST_F(WorkingYearRow, TheRowAndItsNameComeFromTheProgramsSettings)
{
    yearIn(31, "Radna godina", "Godina");
    EXPECT_EQ(common::workingYearSetting(), u"Godina"_s);
    EXPECT_EQ(common::workingYearRefusal(u"god."_s),
              u"Radna godina „god.“ nije godina.\nUpišite godinu sa četiri cifre (npr. 2025) u red 31 „Radna godina“ "
              u"u File / „Postavke programa“ i pokrenite program ponovo."_s);

    // A program without the row still reads GODINA and says where the settings are.
    common::setProfile(common::Profile{});
    EXPECT_EQ(common::workingYearSetting(), u"GODINA"_s);
    EXPECT_EQ(common::workingYearRefusal(QString()),
              u"Radna godina nije upisana.\nUpišite godinu sa četiri cifre (npr. 2025) "
              u"u File / „Postavke programa“ i pokrenite program ponovo."_s);
}

} // namespace
