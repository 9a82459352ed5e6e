// PreuzmiKljuceve: the registry keys of the sheep that have none, from the
// main organisation's registry, declared as the flock family declares it.

#include "pedigreelinks.h"

#include "families/flock/ereports/flockregistrykeys.h"
#include "ovce/dictionary/ovcetables.h"

#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace ovce {

const common::RegistryKeysDeclaration &sheepRegistryKeys()
{
    return common::ereports::flockRegistryKeys<Ovce, OVCEGOO>();
}

void registerRegistryKeyProcedures(ui::ProcedureRegistry &registry)
{
    registry.add(common::registryKeysProcedure(u"PreuzmiKljuceve"_s, sheepRegistryKeys()));
}

} // namespace ovce
