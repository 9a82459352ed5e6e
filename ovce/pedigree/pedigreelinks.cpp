#include "pedigreelinks.h"

#include "families/flock/registry/flockpedigree.h"
#include "ovce/dictionary/ovcetables.h"

using namespace Qt::StringLiterals;

namespace ovce {

const common::PedigreeLinkDeclaration &sheepPedigreeLinks()
{
    static const common::PedigreeLinkDeclaration declaration =
        common::flock::sharedFlockPedigreeLinks(Ovce::def(), PJAG::def());
    return declaration;
}

void registerPedigreeLinkProcedures(ui::ProcedureRegistry &registry)
{
    // The linking asks first; the parents' IDs by tattoo have a run of their own.
    common::flock::registerFlockPedigreeLinks(registry, &sheepPedigreeLinks,
                                              {.askBeforeLinking = true, .parentIds = true});
}

} // namespace ovce
