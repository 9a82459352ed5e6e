#include "parts.h"

#include "ovce/frame/ovceprocedures.h"

#include "platform/ui/procedureregistry.h"

namespace ovce {

void registerParts(ui::ProcedureRegistry &registry)
{
    registerProcedures(registry);
}

} // namespace ovce
