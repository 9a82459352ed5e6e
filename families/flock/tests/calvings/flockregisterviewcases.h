#pragma once
// The register of a breed in both flock programs' tests: its three prints
// compared whole with the program's renderings, and the layout each office
// and period start chooses (FLOCK_REGISTER_LAYOUT_CASES).

#include "families/flock/calvingregister/flockregister.h"
#include "platform/data/session.h"
#include "platform/report/tests/support/reportgolden.h"
#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"

#include <QtCore/QString>

#include <gtest/gtest.h>

#include <memory>

namespace flockbirthtest {

// The selection's register in the Latin (one copy), Cyrillic and newer (three
// copies asked, three made) layouts, each as its program's rendering of
// IspisRegistraJagnjenja*.txt (HERDBOOK_TEST_DATA of the including test).
template<class Records>
void expectRegisterPrints(data::Session &session, const common::FlockRegisterSelection &selection)
{
    struct Case
    {
        common::FlockRegisterLayout layout;
        const char *golden;
        int copies;
    } cases[] = {{common::FlockRegisterLayout::Latin, "IspisRegistraJagnjenja.txt", 1},
                 {common::FlockRegisterLayout::Cyrillic, "IspisRegistraJagnjenjaBG.txt", 3},
                 {common::FlockRegisterLayout::Newer, "IspisRegistraJagnjenjaNov.txt", 3}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.golden);
        std::unique_ptr<report::ViewReport> print = common::flockRegisterPrint<Records>(session, c.layout, selection, 3);
        EXPECT_EQ(print->request().copies, c.copies);
        report::TextRenderer text;
        EXPECT_EQ(print->runTo(text, print->request()), report::ReportOutcome::Completed);
        report::testing::expectMatchesGolden(text.text(), QStringLiteral(HERDBOOK_TEST_DATA "/") + QLatin1String(c.golden));
    }
}

} // namespace flockbirthtest

#define FLOCK_REGISTER_LAYOUT_CASES(Suite)                                                                              \
    TEST_P(Suite, ThePrintChosenByOfficeAndPeriodStart)                                                                 \
    {                                                                                                                   \
        struct Case { const char *office; qint32 from; common::FlockRegisterLayout layout; } cases[] = {                 \
            {"NS", flockbirthtest::day(2016, 9, 30), common::FlockRegisterLayout::Latin},                               \
            {"NS", flockbirthtest::day(2016, 10, 1), common::FlockRegisterLayout::Newer},                               \
            {"BG", flockbirthtest::day(2016, 9, 30), common::FlockRegisterLayout::Cyrillic},                            \
            {"BG", flockbirthtest::day(2024, 1, 1), common::FlockRegisterLayout::Cyrillic},                             \
        };                                                                                                              \
        for (const Case &c : cases)                                                                                     \
            EXPECT_EQ(common::flockRegisterLayout(QString::fromLatin1(c.office), c.from), c.layout) << c.office << c.from; \
    }
