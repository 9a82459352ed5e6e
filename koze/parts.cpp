#include "parts.h"

#include "koze/frame/kozeprocedures.h"

#include "platform/ui/procedureregistry.h"

namespace koze {

void registerParts(ui::ProcedureRegistry &registry)
{
    registerProcedures(registry);
}

} // namespace koze
