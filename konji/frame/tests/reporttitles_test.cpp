// The titles of Rudiv's prints as the program makes them: each names its
// print job and its print preview ("Pregled pre štampe: <title>"); a print
// without a title of its own keeps its procedure's name there.

#include "konji/codelists/codelistprocedures.h"
#include "konji/dictionary/tests/rudivenginetest.h"
#include "konji/herdbook/herdbooksheet.h"
#include "konji/herdbook/pedigreeletters.h"
#include "konji/herdbook/scoringsheet.h"
#include "konji/owners/ownerprints.h"
#include "konji/owners/rudivofficialforms.h"
#include "konji/shows/commissionprints.h"
#include "rudiv_dict/tables/Asist.h"
#include "rudiv_dict/tables/MESTA.h"
#include "rudiv_dict/tables/Sluzbe.h"

#include "common/codelists/assistantsprint.h"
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

// Runs on a database session of each engine, which the print builders need to make their
// definitions.
class RudivReportTitles : public rudivtest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // A skip or a fatal failure in the base SetUp returns only from that function, so it is
        // checked again here before anything is built on it.
        if (IsSkipped() || HasFatalFailure())
            return;
        titled.emplace(u"Rudiv"_s);
    }

    void TearDown() override
    {
        // Undone in reverse order, before the engine's own teardown. Resetting an empty optional
        // does nothing, so this also holds after a skipped SetUp.
        titled.reset();
        EngineTest::TearDown();
    }

    // Optional, so that it is made only once the engine is ready and not together with the
    // fixture.
    std::optional<uitest::TitledPrints> titled;
};

TEST_P(RudivReportTitles, EachPrintCarriesItsOwnTitle)
{
    data::Session &s = *session;
    // Each row holds a procedure's name, a function that builds its print and reads the title, and
    // the title expected. The functions return the title by value, so it outlives the temporary
    // print it came from. Those without a capture need no session.
    uitest::expectTitles({
        {"IspisRIZL", [&] { return rudiv::reasonsPrint(s)->definition().title; }, "RIZL Report"},
        {"IspisAsist", [&] { return common::assistantsPrint<rudiv::Asist>(s)->definition().title; }, "Asist Report"},
        {"IspisMesta",
         [&] {
             // This one is an object holding its print as a member, where most of the others hand
             // back a pointer.
             return common::PlacesPrint<rudiv::MESTA, rudiv::Sluzbe, rudiv::MESTA::Key::PO_SLUZBI, true>(s, u"PO_SIFRI"_s)
                 .print.definition()
                 .title;
         },
         "MESTA Report"},
        {"IspisMLista", [] { return rudiv::herdBookSheetDefinition().title; }, "KONJI Report"},
        {"IspisOcenjivackogLista", [] { return rudiv::scoringSheetDefinition().title; }, "KONJI Report"},
        {"IspisPedigrea",
         [&] { return rudiv::pedigreeLetterPrint(s, rudiv::PedigreeLetter::Pedigrees, 1)->definition().title; },
         "PEDS Report"},
        // The owner-change letter beside it has no title of its own.
        {"IspisPromenaVlasnika",
         [&] { return rudiv::pedigreeLetterPrint(s, rudiv::PedigreeLetter::OwnerChange, 1)->definition().title; }, ""},
        {"Ispis_KZ_LIP",
         [&] {
             // This record and the one below differ in both form and scope, yet share one title:
             // it does not tell the variants apart.
             return rudiv::commissionRecordPrint(s, rudiv::ShowForm::Lipizzaner, rudiv::RecordScope::Organisation, {})
                 ->definition()
                 .title;
         },
         "SMOTRAS Report"},
        {"Ispis_KZ_BM_V",
         [&] {
             return rudiv::commissionRecordPrint(s, rudiv::ShowForm::Donkey, rudiv::RecordScope::Holding, {})
                 ->definition()
                 .title;
         },
         "SMOTRAS Report"},
        {"IspisPrijaveF",
         [&] {
             // The natural person's and the legal Lipizzaner form likewise carry the same title.
             return rudiv::applicationPrint(s, rudiv::ApplicationForm::Natural, u"0001"_s, QString(), 0)->definition().title;
         },
         "VLASNICI Report"},
        {"IspisPrijavePL",
         [&] {
             return rudiv::applicationPrint(s, rudiv::ApplicationForm::LegalLipizzaner, u"0001"_s, QString(), 0)
                 ->definition()
                 .title;
         },
         "VLASNICI Report"},
        {"IspisZahtevZem",
         [&] { return rudiv::landRequestPrint(s, u"0001"_s, u"KONJI"_s)->definition().title; }, "VLASNICI Report"},
        {"IspisNeaktivnihO", [&] { return rudiv::inactiveBreedersPrint(s, QString())->definition().title; },
         "VLASNICI Report"},
        {"IspisUgovora", [] { return common::LetterPrint(u"IspisUgovora"_s, {}).controller().definition().title; },
         "Let_tmp Report"},
    });
}

// Runs the test above once for each engine in HB_ENGINES; a TEST_P without an instantiation would
// not run at all.
INSTANTIATE_TEST_SUITE_P(Engines, RudivReportTitles, HB_ENGINES);

} // namespace
