#include "ownerprints.h"

#include "platform/ui/procedureregistry.h"

namespace krave {

void registerOwnerPrints(ui::ProcedureRegistry &registry)
{
    Q_UNUSED(registry);
}

} // namespace krave
