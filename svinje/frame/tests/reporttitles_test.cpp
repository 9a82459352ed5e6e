// The titles of Svinje's prints as the program makes them: each names its
// print job and its print preview ("Pregled pre štampe: <title>").

#include "svinje/dictionary/tests/svinjeenginetest.h"
#include "svinje/registry/registryprocedures.h"
#include "svinje_dict/tables/MESTA.h"
#include "svinje_dict/tables/Sluzbe.h"

#include "common/codelists/placesprint.h"
#include "common/letters/letterprint.h"
#include "common/letters/letterqueue.h"

#include "platform/report/reportcontroller.h"
#include "platform/report/viewreport.h"
#include "platform/ui/tests/support/reporttitles.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Holds the title helper only while an engine test is really running: it is made after the base
// set-up and dropped before the base tear-down.
class SvinjeReportTitles : public svinjetest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // A skip or fatal failure in the base set-up returns only from that function, so it has to
        // be asked for here.
        if (IsSkipped() || HasFatalFailure())
            return;
        titled.emplace(u"Svinje"_s);
    }

    void TearDown() override
    {
        // Runs after a skipped set-up too, where resetting the empty optional does nothing.
        titled.reset();
        EngineTest::TearDown();
    }

    std::optional<uitest::TitledPrints> titled;
};

TEST_P(SvinjeReportTitles, EachPrintCarriesItsOwnTitle)
{
    data::Session &s = *session;
    const auto shown = [](const std::unique_ptr<report::ViewReport> &print) {
        // A null print yields a text that differs from the expected title, so the comparison fails
        // instead of the test crashing.
        return print ? print->definition().shownTitle() : u"(no print)"_s;
    };
    uitest::expectTitles({
        {"IspisRazlogaIzlucenja", [&] { return shown(svinje::cullingReasonsPrint(s)); }, "RIZL Report"},
        {"IspisMesta",
         [&] {
             // The temporary print lives until the end of this expression, long enough for its
             // title to be read.
             return common::PlacesPrint<svinje::MESTA, svinje::Sluzbe>(s, u"PO_SIFRI"_s).print.definition().shownTitle();
         },
         "MESTA Report"},
        {"IspisUgovora", [] { return common::LetterPrint(u"IspisUgovora"_s, {}).controller().definition().shownTitle(); },
         "Let_tmp Report"},
    });
}

INSTANTIATE_TEST_SUITE_P(Engines, SvinjeReportTitles, HB_ENGINES);

} // namespace
