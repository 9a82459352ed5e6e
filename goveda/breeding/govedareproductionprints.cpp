/*
 * Sets goveda's choices for the shared cattle reproduction prints and registers those prints under
 * goveda's procedure names, leaving the printing itself to the shared code.
 */
#include "govedareproductionprints.h"

#include "families/cattle/reproduction/reproductionfills.h"
#include "goveda_dict/dictionary.h"

#include "families/cattle/reproduction/reproductionprocedures.h"

using namespace Qt::StringLiterals;

namespace goveda {

const cattle::reproduction::PrintProfile &reproductionPrintProfile()
{
    // Built once, on the first call, from the dictionary's tables; later calls return the same
    // object.
    static const cattle::reproduction::PrintProfile profile{
        .tables = cattle::reproductionPrintTables(dictionary()),
        .allInPeriod = false, .allOwnerFirst = true, .allIdPicture = u"@s14"_s, .holdingIdPicture = u"@s14"_s, .calfIdWidth = 14,
        .holdingHeaderSorting = true, .calvingBullWidth = 15, .treatmentsWithoutRows = true,
        .ownerCardsPdfCreator = u"Grla"_s, .calvingBookFirst = true,
        .animalBullAfterFinding = true, .animalFirmChars = 50, .cardTableProgress = u"Report GRLA"_s, .cardHeaderChars = 40};
    return profile;
}

void registerReproductionPrints(ui::ProcedureRegistry &r)
{
    // The names carry no labels, so their order alone shows which print each one belongs to.
    // Insert or reorder them only together with the shared registration.
    cattle::reproduction::registerPrintProcedures(
        r, {.profile = reproductionPrintProfile(),
            .names = {u"IspisOsemenjavanja"_s, u"KartonOsemen"_s, u"KartonOsemenV"_s, u"KartonOsemenT"_s,
                      u"KartonOsemenTV"_s, u"IzaberiKartonO"_s, u"OsemenGazdinstvo"_s, u"IspisOsemenGazd"_s,
                      u"IspisSvihOsemen"_s, u"IspisLecenja"_s},
            .takesHandedQuery = true});
}

} // namespace goveda
