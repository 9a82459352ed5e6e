#include "extractprint.h"
#include "ovceorders.h"

#include "ovce/dictionary/ovcetables.h"

using namespace Qt::StringLiterals;

namespace ovce::extracts {

const flock::extracts::FlockExtractTables &flockTables()
{
    static const flock::extracts::FlockExtractTables tables{
        .animals = u"Ovce"_s, .births = u"PJAG"_s, .owners = u"VLASNICI"_s, .places = u"MESTA"_s, .offices = u"Sluzbe"_s,
        .holdings = u"HIDOVI"_s, .breeds = u"Rase"_s, .orderLines = u"IZVSTAV"_s, .sent = u"EIZVODO"_s,
        .certified = u"IZVODI_OVERENI"_s, .male = u"M"_s};
    return tables;
}

const flock::extracts::FlockPrintProfile &printProfile()
{
    static const flock::extracts::FlockPrintProfile profile = flock::extracts::flockPrintProfile<OvceOrders>(
        flockTables(), {.herdBookAnimals = u"оваца"_s,
                        .youngOnes = u"јагњади"_s,
                        .births = u"јагњења"_s,
                        .countedAnimals = u"ГРЛА ОВАЦА"_s,
                        .internalSupplementMark = u"SAMO ZA INTERNU UPOTREBU"_s,
                        .extractProgress = u"Report Ovce"_s,
                        .idFileSuffix = u" OVCE.txt"_s,
                        .idFolder = u"c:\\tolvenk\\"_s,
                        .scanCopyWholeOrder = true,
                        .showOrganisation = true});
    return profile;
}

void registerExtractPrints(ui::ProcedureRegistry &registry)
{
    flock::extracts::registerFlockExtractPrints(registry, printProfile());
}

} // namespace ovce::extracts
