#include "parts.h"

#include "svinje/frame/svinjeprocedures.h"

#include "platform/ui/procedureregistry.h"

namespace svinje {

void registerParts(ui::ProcedureRegistry &registry)
{
    registerProcedures(registry);
}

} // namespace svinje
