// The titles of Svinje's prints as the program makes them: each names its
// print job and its print preview ("Pregled pre štampe: <title>").

#include "svinje/dictionary/tests/svinjeenginetest.h"
#include "svinje/registry/registryprocedures.h"
#include "svinje_dict/tables/MESTA.h"
#include "svinje_dict/tables/Sluzbe.h"

#include "common/codelists/placesprint.h"
#include "common/letters/letterprint.h"
#include "common/letters/letterqueue.h"

#include "platform/core/clock.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

class SvinjeReportTitles : public svinjetest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        clock = std::make_unique<core::FixedClock>(QDateTime(QDate(2024, 6, 1), QTime(10, 0)));
        clockGuard = std::make_unique<core::ClockOverride>(*clock);
        state = std::make_unique<ui::AppState>();
        state->setProgramName(u"Svinje"_s);
    }

    void TearDown() override
    {
        state.reset();
        clockGuard.reset();
        EngineTest::TearDown();
    }

    std::unique_ptr<core::FixedClock> clock;
    std::unique_ptr<core::ClockOverride> clockGuard;
    std::unique_ptr<ui::AppState> state;
};

TEST_P(SvinjeReportTitles, EachPrintCarriesItsOwnTitle)
{
    data::Session &s = *session;
    const auto shown = [](const std::unique_ptr<report::ViewReport> &print) {
        return print ? print->definition().shownTitle() : u"(no print)"_s;
    };
    const struct
    {
        const char *procedure;
        std::function<QString()> title;
        const char *expected;
    } cases[] = {
        {"IspisRazlogaIzlucenja", [&] { return shown(svinje::cullingReasonsPrint(s)); }, "RIZL Report"},
        {"IspisMesta",
         [&] {
             return common::PlacesPrint<svinje::MESTA, svinje::Sluzbe>(s, u"PO_SIFRI"_s).print.definition().shownTitle();
         },
         "MESTA Report"},
        {"IspisUgovora", [] { return common::LetterPrint(u"IspisUgovora"_s, {}).controller().definition().shownTitle(); },
         "Let_tmp Report"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.procedure);
        EXPECT_EQ(c.title(), QString::fromLatin1(c.expected));
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, SvinjeReportTitles, HB_ENGINES);

} // namespace
