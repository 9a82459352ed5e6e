#include "procedures.h"

#include "showwindows.h"

namespace rudiv {

void registerShowProcedures(ui::ProcedureRegistry &registry)
{
    registerShowWindows(registry);
}

} // namespace rudiv
