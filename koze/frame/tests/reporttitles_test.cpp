// The titles of Koze's prints as the program makes them: each names its print
// job and its print preview ("Pregled pre štampe: <title>").

#include "koze/dictionary/tests/kozeenginetest.h"
#include "koze/extracts/extractprints.h"
#include "koze/mating-plans/matingplanprocedures.h"
#include "koze/milk/milk_p.h"
#include "koze/owners/kozeowners.h"
#include "koze/pedigree-sheets/sheetlayouts.h"
#include "koze/requests/goatrequests.h"
#include "koze_dict/tables/Asist.h"
#include "koze_dict/tables/MESTA.h"
#include "koze_dict/tables/Sluzbe.h"

#include "families/flock/extracts/flockextractsummaries.h"
#include "families/flock/extracts/flockpedigree.h"
#include "families/flock/matingplans/planprints.h"
#include "families/flock/milkrecording/seasonsamples.h"
#include "families/flock/owners/flockownerprints.h"
#include "families/flock/requests/flockletter.h"
#include "families/flock/requests/flockprint.h"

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

// Collects the title from the definition of the program's prints and pairs it with the text
// expected for it, once for each engine the suite is instantiated with. The base fixture supplies
// the session most prints are built on, and the titled-prints helper is alive only between the end
// of the base set-up and the start of the base tear-down. The test body hands over a table of
// functions, each of which builds its print and reads the title. Prints that need no data are
// built without the session.
class KozeReportTitles : public kozetest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // A skip or fatal failure in the base set-up only returns from that function, so it has to
        // be asked for here. Without this check the helper would be built on a fixture that was
        // never completed.
        if (IsSkipped() || HasFatalFailure())
            return;
        titled.emplace(u"Koze"_s);
    }

    void TearDown() override
    {
        // Reverse order of SetUp: the helper goes while what the base set up still stands.
        // GoogleTest calls TearDown after a skipped or failed SetUp too; the optional is then
        // empty and reset does nothing.
        titled.reset();
        EngineTest::TearDown();
    }

    // Optional because the fixture's constructor runs before SetUp; a plain member would be built
    // before the base is ready.
    std::optional<uitest::TitledPrints> titled;
};

TEST_P(KozeReportTitles, EachPrintCarriesItsOwnTitle)
{
    namespace mp = flock::matingplans;
    using Owners = flock::FlockOwnerList;
    using Prints = flock::requests::FlockPrints<koze::requests::GoatRequests>;
    using Letters = flock::requests::FlockLetters<koze::requests::GoatRequests>;
    using Milk = koze::Internal::MilkTables;
    data::Session &s = *session;
    const mp::PrintOwner owner{.code = u"0001"_s, .name = u"Petrović"_s, .place = u"Mesto"_s};
    // The three owner lists differ only in their kind and expect one title. The return type is a
    // plain auto, so the title is copied out before the temporary report goes.
    auto ownerList = [&s](Owners kind) {
        return flock::flockOwnerListReport<koze::OwnerTables>(s, kind, u"00001"_s, QString())->definition().title;
    };
    // Each row holds the print's name, a function that gives its title, and the expected title.
    // Several prints share a title, such as the three with "SPARS Report", so the name is what
    // tells rows apart. Letter case differs between expected texts: MListJarac has "Ovce Report",
    // MListKoza "OVCE Report". The functions capture locals by reference, which is sound because
    // those outlive this call.
    uitest::expectTitles({
        {"IspisSparenih",
         [&] { return mp::yearPrint(s, koze::matingPlanProfile(), 2024, 1, owner, false)->definition().title; },
         "SPARS Report"},
        {"IspisSvihSparenih",
         [&] { return mp::yearPrint(s, koze::matingPlanProfile(), 2024, 1, {}, true)->definition().title; },
         "SPARS Report"},
        {"SpisakSparenih_po_ovcama",
         [&] {
             return mp::femalePrint(s, koze::matingPlanProfile(), u"X1"_s, u"0001"_s, u"T1"_s, u"Petrović"_s, QString())
                 ->definition()
                 .title;
         },
         "SPARS Report"},
        {"IspisQSpisakUzo", [&] { return flock::seasonSamplesPrint<Milk>(s, QString())->definition().title; },
         "QSpisak Report"},
        {"IspisSvihKontVL",
         [&] { return flock::seasonOwnerSamplesPrint<Milk>(s, u"0001"_s, QString())->definition().title; },
         "UPARENO Report"},
        {"SpecifikacijaIzvod",
         [] {
             // Built from the profile alone, so nothing is captured; the definition is a data
             // member here, not a call.
             return flock::extracts::FlockSummaryReport(koze::extracts::summaryProfile(), QString()).definition.title;
         },
         "QIZVOD Report"},
        {"SpecifikacijaIzvodAP",
         [&] {
             // The result wraps its report in a view member, so the title is read one level deeper
             // than in the rows above.
             const auto print = flock::extracts::flockSubsidyPrint(s, koze::extracts::summaryProfile(), false);
             return print->view->definition().title;
         },
         "QIZVOD Report"},
        {"SpecifikacijaIzvodROO",
         [&] {
             const auto print = flock::extracts::flockOfficesPrint(s, koze::extracts::summaryProfile(), false);
             return print->view->definition().title;
         },
         "QIZVOD Report"},
        {"ZahtevZaHB", [&] { return Letters::letter(s, u"0001"_s)->definition().title; }, "Ovce Report"},
        {"ZahtevHBOvceGr", [&] { return Letters::letter(s, QString())->definition().title; }, "Ovce Report"},
        {"IspisZahtevaHBV", [&] { return Prints::requestLetter(s, true)->definition().title; }, "Ovce Report"},
        {"IspisSpecifikacijeHB", [&] { return Prints::requestOwnerSummary(s)->definition().title; }, "ZAHTEVHBV Report"},
        {"IspisPEDONS", [] { return flock::extracts::flockpedigree::requestDefinition({}, {}).title; }, "PEDO Report"},
        {"MListJarac", [] { return koze::buckSheetDefinition(u"MListJarac"_s).title; }, "Ovce Report"},
        {"MListKoza", [] { return koze::doeSheetDefinition(u"MListKoza"_s).title; }, "OVCE Report"},
        {"IspisAsist", [&] { return common::assistantsPrint<koze::Asist>(s)->definition().title; }, "Asist Report"},
        {"IspisMesta",
         [&] { return common::PlacesPrint<koze::MESTA, koze::Sluzbe>(s, u"PO_SIFRI"_s).print.definition().title; },
         "MESTA Report"},
        {"IspisVlasnikaIme", [&] { return ownerList(Owners::ByName); }, "VLASNICI Report"},
        {"IspisVlasnikaSifra", [&] { return ownerList(Owners::ByCode); }, "VLASNICI Report"},
        {"IspisVlasnikaMesto", [&] { return ownerList(Owners::OfPlace); }, "VLASNICI Report"},
        {"IspisUgovora", [] { return common::LetterPrint(u"IspisUgovora"_s, {}).controller().definition().title; },
         "Let_tmp Report"},
    });
}

// A TEST_P body runs only through an instantiation. Each value in HB_ENGINES gives one run with a
// fixture object of its own, so no helper carries over from one engine to the next.
INSTANTIATE_TEST_SUITE_P(Engines, KozeReportTitles, HB_ENGINES);

} // namespace
