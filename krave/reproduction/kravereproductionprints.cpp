// Krave's reproduction prints and their procedures: the insemination lists
// (IspisOsemenjavanja, IspisSvihOsemen, OsemenGazdinstvo with IspisOsemenGazd)
// and the insemination cards with their chooser (IzaberiKartonO), over
// common/reproduction.

#include "kravereproductionprints.h"
#include "reproductionprocedures_p.h"

#include "families/cattle/reproduction/reproductionfills.h"
#include "krave_dict/dictionary.h"
#include "families/cattle/reproduction/reproductionprocedures.h"
#include "platform/report/viewreport.h"

namespace krave::reproduction {

const cattle::reproduction::PrintProfile &printProfile()
{
    // The animal's insemination and treatment lists show 50 characters of
    // the organisation's name in their heads.
    static const cattle::reproduction::PrintProfile profile{.tables = cattle::reproductionPrintTables(dictionary()),
                                                            .animalFirmChars = 50,
                                                            .treatmentsFirmChars = 50};
    return profile;
}

std::unique_ptr<report::ViewReport> makePrint(data::Session &session, Print print, const PrintOptions &options)
{
    return cattle::reproduction::makePrint(session, printProfile(), print, options);
}

void registerInseminationPrints(ui::ProcedureRegistry &r)
{
    cattle::reproduction::registerPrintProcedures(
        r, {.profile = printProfile(),
            .names = {QStringLiteral("IspisOsemenjavanja"), QStringLiteral("IspisSvihOsemen"),
                      QStringLiteral("IspisOsemenGazd"), QStringLiteral("OsemenGazdinstvo")}});
}

void registerCards(ui::ProcedureRegistry &r)
{
    cattle::reproduction::registerPrintProcedures(
        r, {.profile = printProfile(),
            .names = {QStringLiteral("BlankoKartonO"), QStringLiteral("BlankoKartonOV"), QStringLiteral("KartonOsemen"),
                      QStringLiteral("KartonOsemenV"), QStringLiteral("KartonOsemenT"), QStringLiteral("KartonOsemenTV"),
                      QStringLiteral("IzaberiKartonO")}});
}

} // namespace krave::reproduction
