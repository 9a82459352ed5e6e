// The titles of Ovce's prints as the program makes them: each names its print
// job and its print preview ("Pregled pre štampe: <title>").

#include "ovce/dictionary/tests/ovceenginetest.h"
#include "ovce/extracts/retagged.h"
#include "ovce/pedigree-sheets/sheetlayouts.h"

#include "families/flock/lactationlists/seasonsheets.h"
#include "families/flock/registry/retaglog.h"

#include "common/letters/letterprint.h"
#include "common/letters/letterqueue.h"

#include "platform/report/reportcontroller.h"
#include "platform/report/viewreport.h"
#include "platform/ui/tests/support/reporttitles.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Adds the print-title helper to the engine fixture, so that it exists just while the base
// fixture's session is up.
class OvceReportTitles : public ovcetest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // A skip or a fatal failure in the base only returns from the base's own SetUp, so it has
        // to be asked for here; otherwise the helper would be made for an engine that is not
        // there.
        if (IsSkipped() || HasFatalFailure())
            return;
        titled.emplace(u"Ovce"_s);
    }

    void TearDown() override
    {
        // Reset before the base takes its parts down, the reverse of SetUp. After a skipped start
        // it is empty and the reset does nothing.
        titled.reset();
        EngineTest::TearDown();
    }

    std::optional<uitest::TitledPrints> titled;
};

TEST_P(OvceReportTitles, EachPrintCarriesItsOwnTitle)
{
    data::Session &s = *session;
    // Each row gives a print's name, a function that fetches its title and the title wanted. The
    // four sheet rows read a definition alone; the other three build the print itself, from empty
    // input where no session is needed.
    uitest::expectTitles({
        {"MListOvca", [] { return ovce::eweSheetDefinition(u"MListOvca"_s, ovce::EweHead::First).title; }, "Ovce Report"},
        {"MlistOvca2PDF", [] { return ovce::eweSheetDefinition(u"MlistOvca2PDF"_s, ovce::EweHead::FirstPdf).title; },
         "Ovce Report"},
        {"MListOvcaBG", [] { return ovce::eweSheetDefinition(u"MListOvcaBG"_s, ovce::EweHead::Second).title; },
         "Ovce Report"},
        {"MListOvna", [] { return ovce::ramSheetDefinition(u"MListOvna"_s).title; }, "Ovce Report"},
        {"IspisMlekaKoze",
         [] {
             return flock::lactation::seasonLactationsReport({}, QString(), QString(), {})->controller().definition().title;
         },
         "KPROIZ Report"},
        {"IspisRemarkiraniGrla",
         [&] { return flock::flockRetagLogPrint(s, ovce::extracts::retagLog(), u"1)PO DATUMU"_s, 0, 0)->definition().title; },
         "REMARK Report"},
        {"IspisUgovora", [] { return common::LetterPrint(u"IspisUgovora"_s, {}).controller().definition().title; },
         "Let_tmp Report"},
    });
}

INSTANTIATE_TEST_SUITE_P(Engines, OvceReportTitles, HB_ENGINES);

} // namespace
