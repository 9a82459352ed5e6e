#include "extractprints.h"
#include "kozeextractprofile.h"
#include "kozeorders.h"

#include "koze/dictionary/kozetables.h"

using namespace Qt::StringLiterals;

namespace koze::extracts {

const flock::extracts::FlockPrintProfile &printProfile()
{
    // The file of a sent extract's identifiers keeps the sheep's word of its name.
    static const flock::extracts::FlockPrintProfile profile = flock::extracts::flockPrintProfile<KozeOrders>(
        flockTables(), {.herdBookAnimals = u"коза"_s,
                        .youngOnes = u"јаради"_s,
                        .births = u"јарења"_s,
                        .countedAnimals = u"ГРЛА КОЗА"_s,
                        .internalSupplementMark = u"САМО ЗА ИНТЕРНУ УПОТРЕБУ"_s,
                        .extractProgress = u"Report GRLA"_s,
                        .idFileSuffix = u" OVCE.txt"_s,
                        .idFileByOwnerCode = true,
                        .idFolder = u"c:\\tolvenk\\"_s,
                        .scanCopyWholeOrder = true,
                        .showOrganisation = true,
                        .extractAsksWithExclamation = true,
                        .runningNumberPicture = u"@n5"_s,
                        .supplementSendsCurrentShow = true});
    return profile;
}

const flock::extracts::FlockSummaryProfile &summaryProfile()
{
    static const flock::extracts::FlockSummaryProfile profile = flock::extracts::flockSummaryProfile<KozeOrders>(
        printProfile(), {.animals = u"koze"_s,
                         .ownerCodeNumbers = true,
                         .officePagesFromOne = true,
                         .scanCopy = true,
                         .xmlFile = u"c:\\tolvenk\\xml\\specifikacijaODG.XML"_s});
    return profile;
}

void registerExtractPrints(ui::ProcedureRegistry &registry)
{
    flock::extracts::registerFlockExtractPrints(registry, printProfile());
    flock::extracts::registerFlockSummaries(registry, summaryProfile());
}

} // namespace koze::extracts
