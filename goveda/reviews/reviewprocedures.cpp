#include "reviewprocedures.h"

#include "ereports.h"
#include "govedainseminationchecks.h"

#include "families/cattle/reproductionreviews/reproductionreviewfills.h"
#include "families/cattle/reviews/herdcountfills.h"
#include "families/cattle/herdcounts/culledlist.h"
#include "families/cattle/herdcounts/healthwindow.h"
#include "families/cattle/herdcounts/holdingwindow.h"
#include "families/cattle/herdcounts/officewindow.h"
#include "families/cattle/reproductionreviews/fertilitywindows.h"
#include "families/cattle/reproductionreviews/openingnumbers.h"
#include "families/cattle/reproductionreviews/quarterlylists.h"
#include "families/cattle/reproductionreviews/reproductionwindows.h"

#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace goveda {

cattle::herdcounts::HerdCountProfile herdCountProfile()
{
    cattle::herdcounts::HerdCountProfile p = cattle::herdCountProfile();
    p.officeTable = QStringLiteral("#zzztmp_godobr1");
    p.turnoverTable = QStringLiteral("#zzztmp_godobr2");
    p.holdingTable = QStringLiteral("#tmp_godobr1");
    p.holdingMarkOut = QStringLiteral("P");
    // A calf born on the reference day is already counted, bulls apart from
    // the cows; the working year's days are added to the calendar before the
    // count per holding.
    p.holdingCountsCalfOfTheDay = true;
    p.holdingCountsBulls = true;
    p.officeCountsGrownApart = true;
    p.holdingFillsCalendar = true;
    return p;
}

cattle::herdcounts::CountNames countNames()
{
    cattle::herdcounts::CountNames n = cattle::countNames();
    n.look = {.breedWidth = 25, .blankZeros = true, .openHeifersFirst = true, .officeOnTheRight = true,
              .holdingHeadingWidth = 40};
    return n;
}

cattle::herdcounts::HoldingCountOptions holdingCountOptions()
{
    return {.profile = herdCountProfile(),
            .names = countNames(),
            .dayDialog = QStringLiteral("IzaberiDan"),
            .yearSetting = QStringLiteral("GODINA")};
}

cattle::herdcounts::OfficeCountOptions officeCountOptions()
{
    return {.profile = herdCountProfile(), .names = countNames(), .yearSetting = QStringLiteral("GODINA")};
}

cattle::herdcounts::HealthTables healthTables()
{
    cattle::herdcounts::HealthTables t = cattle::healthTables();
    t.herdBookUnderIdentifier = true;
    t.identifierPicture = QStringLiteral("@s14");
    return t;
}

namespace {

// The cattle layout's tables with Goveda's matings.
common::reviews::ReviewTables cattleTables()
{
    common::reviews::ReviewTables t = cattle::reviewTables();
    t.fertility.cowsAfterTheirSum = true;
    // The reproduction review opens on the breed the period dialog offers
    // first when none was chosen (a beef herd's, not the dairy cows' HF).
    t.defaultBreed = u"ANGUS"_s;
    t.matings = {.table = u"PRIPUST"_s, .animal = u"ID_KRAVE"_s, .bullId = u"IDG"_s, .from = u"ODDANA"_s,
                 .to = u"DODANA"_s, .checkDay = u"DATUMK"_s, .finding = u"NALAZ"_s, .expectedAfter = 290};
    return t;
}

} // namespace

const common::reviews::ReviewTables &reviewTables()
{
    static const common::reviews::ReviewTables tables = cattleTables();
    return tables;
}

cattle::reviews::ReproductionReviewLook reproductionReviewLook()
{
    return {.identifierPicture = QStringLiteral("@s14"), .headerSorting = true, .cullingReasonQuery = true};
}

cattle::reviews::QuarterlyListProfile quarterlyListProfile()
{
    cattle::reviews::QuarterlyListProfile p;
    p.tables = reviewTables();
    p.dayEnding = QStringLiteral("CL");
    p.organisationIdSetting = QStringLiteral("MATICNIBROJ");
    p.identifierCaption = QStringLiteral("IDG");
    p.identifierPicture = QStringLiteral("@s14");
    p.matings = true;
    p.numberRows = true;
    p.rowNumberHeading = QStringLiteral("ред.\nброј");
    p.serviceNumberHeading = QStringLiteral("бр.\nВО");
    return p;
}

void registerReviewProcedures(ui::ProcedureRegistry &registry)
{
    using ui::ProcedureKind;
    using ui::SessionUse;
    registry.add(QStringLiteral("EIRegistri"), ProcedureKind::ListWindow, SessionUse::OwnSession,
                 [](const ui::ProcedureCall &call) { return common::ereports::runReportWindow(call, ereports::registerWindow()); });
    // A working year left empty is the current one.
    const cattle::reviews::WorkingYear year{.currentWhenEmpty = true};
    // The culled animals' window sets the shared period to the working year's
    // production year (1 October before it to 30 September) as it opens.
    registry.add(QStringLiteral("EIIzlucena"), ProcedureKind::ListWindow, SessionUse::OwnSession,
                 [year](const ui::ProcedureCall &call) {
                     cattle::reviews::presetFertilityYear(year, call.caller);
                     return common::ereports::runReportWindow(call, ereports::culledWindow());
                 });
    reviews::registerInseminationChecks(registry);
    // The breed is its name: the form takes all of it.
    cattle::reviews::registerOpeningNumbers(registry, reviewTables(), QStringLiteral("@s20"));
    // Its list sorts by a click on a column's heading.
    cattle::reviews::registerFertilityReview(registry, year, reviewTables(), {.headerSorting = true});
    cattle::reviews::registerReproductionReview(registry, year, reviewTables(), reproductionReviewLook());
    cattle::herdcounts::registerHoldingCount(registry, holdingCountOptions());
    cattle::herdcounts::registerOfficeCount(registry, officeCountOptions());
    cattle::herdcounts::registerHealthReview(registry, healthTables());
    cattle::reviews::registerQuarterlyLists(registry, quarterlyListProfile());
    cattle::herdcounts::registerCulledList(registry, ereports::culledListProfile());
}

} // namespace goveda
