#include "procedures.h"

#include "ereports.h"
#include "inseminationchecks.h"

#include "common/herdcounts/culledlist.h"
#include "common/herdcounts/healthwindow.h"
#include "common/herdcounts/holdingwindow.h"
#include "common/herdcounts/officewindow.h"
#include "common/reproductionreviews/fertilitywindows.h"
#include "common/reproductionreviews/openingnumbers.h"
#include "common/reproductionreviews/quarterlylists.h"
#include "common/reproductionreviews/reproductionwindows.h"

#include "platform/ui/procedureregistry.h"

namespace goveda {

common::herdcounts::HerdCountProfile herdCountProfile()
{
    common::herdcounts::HerdCountProfile p;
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

common::reviews::QuarterlyListProfile quarterlyListProfile()
{
    common::reviews::QuarterlyListProfile p;
    p.dayEnding = QStringLiteral("CL");
    p.organisationIdSetting = QStringLiteral("MATICNIBROJ");
    p.yearSetting = QStringLiteral("GODINA");
    p.matings = true;
    p.numberRows = true;
    return p;
}

void registerReviewProcedures(ui::ProcedureRegistry &registry)
{
    using ui::ProcedureKind;
    using ui::SessionUse;
    registry.add(QStringLiteral("EIRegistri"), ProcedureKind::ListWindow, SessionUse::OwnSession,
                 [](const ui::ProcedureCall &call) { return common::ereports::runReportWindow(call, ereports::registerWindow()); });
    // An empty working year is the current one.
    const common::reviews::WorkingYear year{QStringLiteral("GODINA"), true};
    // The culled animals' window sets the shared period to the working year's
    // production year (1 October before it to 30 September) as it opens.
    registry.add(QStringLiteral("EIIzlucena"), ProcedureKind::ListWindow, SessionUse::OwnSession,
                 [year](const ui::ProcedureCall &call) {
                     common::reviews::presetFertilityYear(year);
                     return common::ereports::runReportWindow(call, ereports::culledWindow());
                 });
    reviews::registerInseminationChecks(registry);
    // The breed is its name: the form takes all of it.
    common::reviews::registerOpeningNumbers(registry, QStringLiteral("GODINA"), QStringLiteral("@s20"));
    common::reviews::registerFertilityReview(registry, year);
    common::reviews::registerReproductionReview(registry, year);
    common::herdcounts::registerHoldingCount(registry, {.profile = herdCountProfile()});
    common::herdcounts::registerOfficeCount(registry, {.profile = herdCountProfile()});
    common::herdcounts::registerHealthReview(registry);
    common::reviews::registerQuarterlyLists(registry, quarterlyListProfile());
    common::herdcounts::CulledListProfile culled;
    culled.selection = ereports::culledSelection();
    common::herdcounts::registerCulledList(registry, culled);
}

} // namespace goveda
