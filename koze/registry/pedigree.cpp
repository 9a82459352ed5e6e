#include "pedigree.h"

#include "families/flock/owners/organisationlink.h"
#include "families/flock/registry/flockpedigree.h"
#include "koze/dictionary/kozetables.h"

#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace koze {

const common::PedigreeLinkDeclaration &goatPedigreeLinks()
{
    return flock::flockPedigreeLinks<Ovce, PJAG>();
}

const common::RegistryAncestry &goatRegistryAncestry()
{
    return flock::flockRegistryAncestry<OVCEGOO, Ovce, OvceAlias>();
}

const flock::CentralPedigreeDeclaration &goatCentralPedigree()
{
    // The central row carries the goat's own weight.
    static const flock::CentralPedigreeDeclaration declaration =
        flock::sharedFlockCentralPedigree(POREKLO_O::def(), Ovce::def(), VLASNICI::def(), u"MASA"_s);
    return declaration;
}

void registerPedigreeProcedures(ui::ProcedureRegistry &registry)
{
    // Both linking runs start at once, without a question.
    flock::registerFlockPedigreeLinks(registry, &goatPedigreeLinks, {.askBeforeLinking = false});
    flock::registerFlockRegistryFills(registry, &goatRegistryAncestry);
    // The central list's questions ask with the question icon; a value typed
    // into a tab moves to the first row at or after it; "&VIDI GRLO" is its view.
    static const flock::CentralPedigreeWindows windows = [] {
        flock::CentralPedigreeWindows w = flock::sharedFlockCentralWindows<POREKLO_O, OOO, pkpo>(
            u"KOZE - poreklo"_s, ui::LocatorKind::Incremental);
        w.hiddenButtons = {u"view"_s};
        w.questionIcon = ui::MessageIcon::Question;
        return w;
    }();
    flock::registerCentralPedigree(registry, goatCentralPedigree(), windows);
    flock::registerHoldingsInRegistration<pkpoIN>(registry);
}

} // namespace koze
