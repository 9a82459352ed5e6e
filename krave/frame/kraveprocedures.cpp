#include "kraveprocedures.h"

#include "platform/ui/procedureregistry.h"

namespace krave {

void registerProcedures(ui::ProcedureRegistry &registry)
{
    Q_UNUSED(registry);
}

} // namespace krave
