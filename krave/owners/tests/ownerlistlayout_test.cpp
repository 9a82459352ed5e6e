// The owner list by name (IspisVlasnikaIme) with every column as long as its
// field allows: no text runs into another or off the sheet, and the whole
// rendering is the expected one.

#include "ownersfixture.h"

#include "families/cattle/tests/owners/longowners.h"

#include "krave/owners/ownerprints.h"
#include "krave_dict/tables/HIDOVI.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/VLASNICI.h"
#include "platform/core/daynumber.h"
#include "platform/report/reportcontroller.h"
#include "platform/ui/appstate.h"
#include "checkedpages.h"
#include "reportgolden.h"

#include <gtest/gtest.h>

namespace {

using namespace krave;
using namespace Qt::StringLiterals;

using OwnerListLayout = ownerstest::OwnersTest;

TEST_P(OwnerListLayout, ColumnsKeepApartAndTheirTextsWhole)
{
    ASSERT_NO_FATAL_FAILURE((cattletest::addLongOwners<MESTA, VLASNICI, HIDOVI>(*session, *state)));

    OwnerRegisterPrint print(*windows, OwnerRegisterPrint::Kind::OwnersByName, QString(), QString(), today());
    report::testing::CheckedPages pages;
    print.controller().setFixedOutput(&pages);
    ASSERT_EQ(print.controller().run(print.request()), report::ReportOutcome::Completed);
    EXPECT_TRUE(pages.faults.isEmpty()) << pages.faults.join(u'\n').toStdString();
    report::testing::expectMatchesGolden(pages.text(), QStringLiteral(HERDBOOK_TEST_DATA "/owners_by_name.txt"));
}

INSTANTIATE_TEST_SUITE_P(Engines, OwnerListLayout, OWNERS_ENGINES);

} // namespace
