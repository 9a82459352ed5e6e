// The owner lists of EVIDENCIJA VLASNIKA GRLA (by name, by code, of a place)
// laid out with every column as long as its field allows: no text runs into
// another or off the sheet, and the whole rendering is the expected one.

#include "goveda/dictionary/tests/govedaenginetest.h"
#include "goveda/owners/ownerprints.h"
#include "goveda_dict/tables/HIDOVI.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/VLASNICI.h"

#include "families/cattle/tests/owners/longowners.h"

#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/report/reportcontroller.h"
#include "platform/ui/appstate.h"
#include "checkedpages.h"
#include "reportgolden.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using goveda::OwnerPrint;

// Fixes the clock and the program name before the long rows are added, because the rendering is
// compared as a whole with a stored text and must come out the same on any day.
class OwnerListLayout : public govedatest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // A return inside the base set-up leaves only that function. Without this check the rows
        // would be added with no session when the engine is skipped or failed to open.
        if (IsSkipped() || HasFatalFailure())
            return;
        clock = std::make_unique<core::FixedClock>(QDateTime(QDate(2024, 6, 1), QTime(10, 0)));
        clockGuard = std::make_unique<core::ClockOverride>(*clock);
        state = std::make_unique<ui::AppState>();
        state->setProgramName(u"Goveda"_s);
        // The inner parentheses keep the commas between the template arguments from splitting the
        // macro's argument.
        ASSERT_NO_FATAL_FAILURE(
            (cattletest::addLongOwners<goveda::MESTA, goveda::VLASNICI, goveda::HIDOVI>(*session, *state)));
    }

    void TearDown() override
    {
        // Undone in reverse: the clock override goes before the base closes down, and the clock it
        // refers to lives on until the fixture is destroyed.
        state.reset();
        clockGuard.reset();
        EngineTest::TearDown();
    }

    std::unique_ptr<core::FixedClock> clock;
    std::unique_ptr<core::ClockOverride> clockGuard;
    std::unique_ptr<ui::AppState> state;
};

TEST_P(OwnerListLayout, ColumnsKeepApartAndTheirTextsWhole)
{
    // Only the owners of a place need a code; the other two lists get an empty one.
    const struct { OwnerPrint::Kind kind; const char *code, *expected; } lists[] = {
        {OwnerPrint::Kind::OwnersByName, "", "owners_by_name.txt"},
        {OwnerPrint::Kind::OwnersByCode, "", "owners_by_code.txt"},
        {OwnerPrint::Kind::OwnersOfPlace, "00001", "owners_of_place.txt"},
    };
    for (const auto &list : lists) {
        // A fresh print and page checker for each list, so faults and text of one cannot show up
        // in the next.
        OwnerPrint print(*session, list.kind, QString(), QString::fromLatin1(list.code));
        report::testing::CheckedPages pages;
        print.controller().setFixedOutput(&pages);
        ASSERT_EQ(print.controller().run(print.request()), report::ReportOutcome::Completed) << list.expected;
        // The faults are checked before the stored text, so a column running into its neighbour is
        // named as such and not merely seen as a difference.
        EXPECT_TRUE(pages.faults.isEmpty()) << list.expected << ":\n" << pages.faults.join(u'\n').toStdString();
        report::testing::expectMatchesGolden(pages.text(),
                                             QStringLiteral(HERDBOOK_TEST_DATA "/") + QString::fromLatin1(list.expected));
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, OwnerListLayout, HB_ENGINES);

} // namespace
