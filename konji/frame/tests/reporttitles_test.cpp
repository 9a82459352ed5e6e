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

#include "platform/core/clock.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

class RudivReportTitles : public rudivtest::EngineTest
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
        state->setProgramName(u"Rudiv"_s);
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

TEST_P(RudivReportTitles, EachPrintCarriesItsOwnTitle)
{
    data::Session &s = *session;
    const struct
    {
        const char *procedure;
        std::function<QString()> title;
        const char *expected;
    } cases[] = {
        {"IspisRIZL", [&] { return rudiv::reasonsPrint(s)->definition().title; }, "RIZL Report"},
        {"IspisAsist", [&] { return common::assistantsPrint<rudiv::Asist>(s)->definition().title; }, "Asist Report"},
        {"IspisMesta",
         [&] {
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
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.procedure);
        EXPECT_EQ(c.title(), QString::fromLatin1(c.expected));
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, RudivReportTitles, HB_ENGINES);

} // namespace
