// The titles of Goveda's prints as the program makes them: each names its
// print job and its print preview ("Pregled pre štampe: <title>"); a print
// without a title of its own keeps its procedure's name there.

#include "goveda/breeders/worksheets.h"
#include "goveda/certificates/femalesheet.h"
#include "goveda/dictionary/tests/govedaenginetest.h"
#include "goveda/owners/ownerprints.h"
#include "goveda/registry/govedaregistryprints.h"
#include "goveda/shows/commissionrecords.h"
#include "goveda/shows/govedashowprints.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/Sluzbe.h"

#include "common/certificates/certificateform.h"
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

// Checks the title that the report definition of each listed print carries, on the engines the
// suite is instantiated with. The fixture adds a TitledPrints object to the engine test; it is
// created after the base set-up and destroyed before the base tear-down. The test pairs procedure
// names with lambdas that build a print and return its definition's title, and hands the table to
// expectTitles. The commission records have no row in that table: a loop over their variants
// compares them directly.
class GovedaReportTitles : public govedatest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // A skip or fatal failure in the base leaves only the base's function, so control comes
        // back here. Without this check the titles object would be built for a test whose body
        // will not run.
        if (IsSkipped() || HasFatalFailure())
            return;
        titled.emplace(u"Goveda"_s);
    }

    void TearDown() override
    {
        // Reverse order of SetUp. GoogleTest calls TearDown after a skipped set-up too; resetting
        // an optional that was never filled does nothing.
        titled.reset();
        EngineTest::TearDown();
    }

    std::optional<uitest::TitledPrints> titled;
};

TEST_P(GovedaReportTitles, EachPrintCarriesItsOwnTitle)
{
    using goveda::OwnerPrint;
    data::Session &s = *session;
    // The deduced return type is a value, so the title is copied out before the temporary
    // OwnerPrint is destroyed.
    auto ownerPrint = [&s](OwnerPrint::Kind kind) {
        return OwnerPrint(s, kind, QString(), u"0001"_s).controller().definition().title;
    };
    uitest::expectTitles({
        {"IspisGrla",
         [&] {
             // The print needs an order to be built, and the first one offered serves; the Animals
             // kind must therefore offer at least one.
             return goveda::RegistryPrint(s, goveda::RegistryPrint::Kind::Animals,
                                          goveda::RegistryPrint::orders(goveda::RegistryPrint::Kind::Animals).first())
                 .controller()
                 .definition()
                 .title;
         },
         u"GRLA Report"_s},
        {"MlistKrava", [] { return common::certificateDefinition(goveda::femaleSheetForm()).title; }, u"GRLA Report"_s},
        {"MlistKrava2pdf",
         [] { return common::certificateDefinition(goveda::femaleSheetForm(u"MlistKrava2pdf"_s)).title; },
         u"GRLA Report"_s},
        {"RadniListVlasnik", [&] { return goveda::workSheets(s, {.owner = u"0001"_s})->definition().title; },
         u"GRLA Report"_s},
        {"RadniListVlasnikM", [&] { return goveda::workSheets(s, {.place = u"00001"_s})->definition().title; },
         u"GRLA Report"_s},
        {"IspisVlasnikaSifra", [&] { return ownerPrint(OwnerPrint::Kind::OwnersByCode); }, u"VLASNICI Report"_s},
        {"IspisVlasnikaMesto", [&] { return ownerPrint(OwnerPrint::Kind::OwnersOfPlace); }, u"VLASNICI Report"_s},
        {"IspisPodatakaV", [&] { return ownerPrint(OwnerPrint::Kind::OwnerData); }, u"VLASNICI Report"_s},
        // The list by name has no title of its own: not the one of the lists beside it.
        {"IspisVlasnikaIme", [&] { return ownerPrint(OwnerPrint::Kind::OwnersByName); }, QString()},
        {"IspisMesta",
         [&] { return common::PlacesPrint<goveda::MESTA, goveda::Sluzbe>(s, u"PO_SIFRI"_s).print.definition().title; },
         u"MESTA Report"_s},
        {"IspisNalogaSmotre", [&] { return goveda::showOrdersReport(s)->definition().title; }, u"SMOTRAN Report"_s},
        {"IspisPisma", [] { return common::LetterPrint(u"IspisPisma"_s, {}).controller().definition().title; },
         u"Let_tmp Report"_s},
        {"IspisUgovora", [] { return common::LetterPrint(u"IspisUgovora"_s, {}).controller().definition().title; },
         u"Let_tmp Report"_s},
    });
    // The commission records of every kind are titled as the show's other prints.
    for (const cattle::shows::CommissionVariant &v : goveda::commissionVariants()) {
        // The variants share one expected title, so a failure message alone would not tell which
        // list it came from.
        SCOPED_TRACE(v.list.toStdString());
        EXPECT_EQ(goveda::commissionPass(s, v, {}, QString(), QString(), nullptr)->definition().title, u"GRLA Report"_s);
    }
}

// HB_ENGINES supplies the parameters, and the test runs once for each of them.
INSTANTIATE_TEST_SUITE_P(Engines, GovedaReportTitles, HB_ENGINES);

} // namespace
