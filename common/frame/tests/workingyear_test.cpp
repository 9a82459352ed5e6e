// The working year as the windows read it: only a year of four digits, with
// spaces around it, is one; the refusal says what the row holds and where the
// year is written: the row and caption of the running program's settings.

#include "common/frame/workingyear.h"
#include "common/frame/profile.h"
#include "platform/core/clock.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"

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
    void TearDown() override
    {
        ui::AppState::instance().setSetting(u"GODINA"_s, QString());
        common::setProfile(common::Profile{});
    }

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

// How the windows read the row: the procedures that print, send or store
// under the year refuse what is no year (told), a window presetting a period
// takes the clock's year for a row left empty, a year entry opens empty; the
// quiet readings of what a procedure fills after asking tell nobody.
TEST_F(WorkingYearRow, EachReadingOfTheRow)
{
    yearIn(25, "Godina", "GODINA");
    core::FixedClock clock(QDateTime(QDate(2026, 3, 2), QTime(9, 0)));
    const core::ClockOverride fixed(clock);
    const struct
    {
        const char *setting;
        std::optional<int> year, orToday;
        int told;   // by workingYear, workingYearOrToday and workingYearPreset together
    } cases[] = {{"2025", 2025, 2025, 0}, {" 2024 ", 2024, 2024, 0}, {"", std::nullopt, 2026, 2},
                 {"2O25", std::nullopt, std::nullopt, 3}, {"25", std::nullopt, std::nullopt, 3}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.setting);
        const QString setting = QString::fromUtf8(c.setting);
        ui::AppState::instance().setSetting(u"GODINA"_s, setting);
        const ui::MessageRecorder told;
        EXPECT_EQ(common::heldWorkingYear(), c.year);
        EXPECT_EQ(common::heldWorkingYearText(), c.year ? QString::number(*c.year) : QString());
        EXPECT_EQ(common::heldWorkingYearOrToday(), c.orToday);
        EXPECT_TRUE(told.messages().isEmpty());
        EXPECT_EQ(common::workingYear(nullptr), c.year);
        EXPECT_EQ(common::workingYearOrToday(nullptr), c.orToday);
        EXPECT_EQ(common::workingYearPreset(nullptr), c.year ? QString::number(*c.year) : QString());
        ASSERT_EQ(told.messages().size(), c.told);
        for (const ui::MessageRequest &m : told.messages()) {
            EXPECT_EQ(m.caption, u"RADNA GODINA"_s);
            EXPECT_EQ(m.text, common::workingYearRefusal(setting));
        }
    }
}

} // namespace
