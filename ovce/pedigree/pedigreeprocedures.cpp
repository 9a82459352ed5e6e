// Ovce's pedigree, declared to the flock family's shared code: the registry's
// ancestors (PreuzmiPorekloIzGOO, PreuzmiPorekloIzGOOPoMarkici), the linking,
// the registry keys of the sheep that have none (PreuzmiKljuceve), the kinship
// checks of a ram by ID (SrodstvoOvceID, TetovirSrodstvoID) and by tattoo
// (SrodstvoOvce, TetovirSrodstvo) with the ram picker IzaberiOvcuSrodstvo and
// the print IspisSrodstvaO over the third buffer AOVCE, and the central
// pedigree table POREKLO_O: the list SveOvcePoreklo with the send and the
// deletion of the organisation's rows, the form VidiPOREKLO_O, and the
// take-overs PreuzimanjeID_O and PreuzimanjeOst_O with their logs.

#include "pedigreeprocedures.h"

#include "pedigreelinks.h"

#include "families/flock/ereports/flockregistrykeys.h"
#include "families/flock/registry/flockkinship.h"
#include "families/flock/registry/flockpedigree.h"
#include "ovce/dictionary/ovcetables.h"

#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace ovce {

const common::RegistryAncestry &sheepRegistryAncestry()
{
    return flock::flockRegistryAncestry<OVCEGOO, Ovce, OvceAlias>();
}

const common::PedigreeLinkDeclaration &sheepPedigreeLinks()
{
    return flock::flockPedigreeLinks<Ovce, PJAG>();
}

const flock::KinshipCheckDeclaration &sheepKinshipChecks()
{
    static const flock::KinshipCheckDeclaration declaration =
        flock::sharedFlockKinshipChecks<Ovce, AOVCE, VLASNICI, MESTA, Sluzbe>(
            {.missingMale = u"Ovan nije unet!"_s,
             .listTitle = u"SRODSTVO (OVCE)"_s,
             .pickerTitle = u"IZABERI OVNA"_s,
             .maleById = u"ID OVNA:"_s,
             .maleByTattoo = u"TETOVIR OVNA:"_s,
             .birthsButton = u"&JAGNJENJA"_s,
             .printTitle = u"PROVERA SRODSTVA (OVCE)"_s,
             .ownButtonsShown = false});
    return declaration;
}

const flock::CentralPedigreeDeclaration &sheepCentralPedigree()
{
    // The central row's weight is sent as 0.
    static const flock::CentralPedigreeDeclaration declaration =
        flock::sharedFlockCentralPedigree(POREKLO_O::def(), Ovce::def(), VLASNICI::def(), QString());
    return declaration;
}

void registerPedigreeProcedures(ui::ProcedureRegistry &registry)
{
    flock::registerFlockRegistryFills(registry, &sheepRegistryAncestry);
    // The linking asks first; the parents' IDs by tattoo have a run of their own.
    flock::registerFlockPedigreeLinks(registry, &sheepPedigreeLinks,
                                              {.askBeforeLinking = true, .parentIds = true});
    registry.add(
        common::registryKeysProcedure(u"PreuzmiKljuceve"_s, flock::ereports::flockRegistryKeys<Ovce, OVCEGOO>()));
    flock::registerKinshipChecks(registry, sheepKinshipChecks());
    // The windows are kept for the program's life: the procedures hold them.
    // The central list shows its own buttons and Close; the tabs' texts filter it.
    static const flock::CentralPedigreeWindows centralWindows = [] {
        flock::CentralPedigreeWindows w =
            flock::sharedFlockCentralWindows<POREKLO_O, OOO, pkpo>(u"OVCE - poreklo"_s);
        w.hiddenButtons = {u"view"_s, u"insert"_s, u"change"_s, u"delete"_s, u"help"_s};
        return w;
    }();
    flock::registerCentralPedigree(registry, sheepCentralPedigree(), centralWindows);
}

} // namespace ovce
