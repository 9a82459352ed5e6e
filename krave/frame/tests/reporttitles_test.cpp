// The titles of Krave's prints as the program makes them: each names its
// print job and its print preview ("Pregled pre štampe: <title>"); a print
// without a title of its own keeps its procedure's name there.

#include "families/cattle/dictionary/tests/kravetestsupport.h"
#include "krave/certificates/certificateforms.h"
#include "krave/herdbook/applications.h"
#include "krave/herdbook/extract.h"
#include "krave/lactations/closedprints.h"
#include "krave/shows/commissionprints.h"

#include "families/cattle/lactationlists/closedlactationprint.h"

#include "common/certificates/certificateform.h"
#include "common/shows/table1.h"
#include "common/shows/table1report.h"

#include "platform/report/reportcontroller.h"
#include "platform/report/viewreport.h"
#include "platform/ui/tests/support/reporttitles.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

class KraveReportTitles : public kravetest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        titled.emplace(u"Krave"_s);
    }

    void TearDown() override
    {
        titled.reset();
        EngineTest::TearDown();
    }

    std::optional<uitest::TitledPrints> titled;
};

TEST_P(KraveReportTitles, EachPrintCarriesItsOwnTitle)
{
    namespace hb = krave::herdbook;
    data::Session &s = *session;
    uitest::expectTitles({
        {"IspisZavrsenihL1", [&] { return krave::officeLactationList(s, true)->controller().definition().title; },
         "ZLaktac Report"},
        // The owners' list of the same print has no title of its own.
        {"IspisLaktacijaVlasnika", [&] { return krave::officeLactationList(s, false)->controller().definition().title; },
         ""},
        {"IspisLaktInsGrlo", [&] { return krave::instituteLactationReview(s, u"X1"_s, {})->definition().title; },
         "ZLaktac Report"},
        {"Ispis1Izvoda2", [&] { return hb::extractReport(s, {}, false, QString(), 0)->definition().title; },
         "GRLA Report"},
        {"IzvodDopuna", [&] { return hb::extractReport(s, {}, true, u"A"_s, 0)->definition().title; }, "GRLA Report"},
        {"IspisPrijaveHF",
         [&] { return hb::applicationReport(s, hb::ApplicationBreed::HF, false, 0)->definition().title; },
         "VLASNICI Report"},
        {"IspisPrijaveBS_P",
         [&] { return hb::applicationReport(s, hb::ApplicationBreed::BS, true, 0)->definition().title; },
         "VLASNICI Report"},
        {"MListOst", [] { return common::certificateDefinition(krave::otherBreedsForm()).title; }, "GRLA Report"},
        {"MListOst2pdf", [] { return common::certificateDefinition(krave::otherBreedsForm(u"MListOst2pdf"_s)).title; },
         "GRLA Report"},
        {"IspisRadnogKZ", [&] { return krave::workingRecord(s, u"PO ID4"_s, QString())->definition().title; },
         "GRLA Report"},
        {"IspisTabele1OOO",
         [] {
             return common::shows::table1Definition(u"IspisTabele1OOO"_s, common::shows::cattleTable1(), {}, {}).title;
         },
         "GRLA Report"},
    });
}

INSTANTIATE_TEST_SUITE_P(Engines, KraveReportTitles, HB_ENGINES);

} // namespace
