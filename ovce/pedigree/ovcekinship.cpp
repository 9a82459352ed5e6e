// Ovce's kinship checks of a ram (families/flock/registry/flockkinship.h): by
// ID (SrodstvoOvceID, TetovirSrodstvoID) and by tattoo (SrodstvoOvce,
// TetovirSrodstvo), the ram picker IzaberiOvcuSrodstvo and the print
// IspisSrodstvaO, over the sheep register and its third buffer AOVCE.

#include "pedigreelinks.h"

#include "families/flock/registry/flockkinship.h"
#include "ovce/dictionary/ovcetables.h"

#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace ovce {

const common::KinshipCheckDeclaration &sheepKinshipChecks()
{
    static const common::KinshipCheckDeclaration declaration =
        common::flock::sharedFlockKinshipChecks<Ovce, AOVCE, VLASNICI, MESTA, Sluzbe>(
            {.missingMale = u"Ovan nije unet!"_s,
             .listTitle = u"SRODSTVO (OVCE)"_s,
             .pickerTitle = u"IZABERI OVNA"_s,
             .maleById = u"ID OVNA:"_s,
             .maleByTattoo = u"TETOVIR OVNA:"_s,
             .birthsButton = u"&JAGNJENJA"_s,
             .printTitle = u"PROVERA SRODSTVA (OVCE)"_s});
    return declaration;
}

void registerKinshipProcedures(ui::ProcedureRegistry &registry)
{
    common::registerKinshipChecks(registry, sheepKinshipChecks());
}

} // namespace ovce
