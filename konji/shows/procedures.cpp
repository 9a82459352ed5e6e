#include "procedures.h"

#include "commissionrecord.h"
#include "showwindows.h"

namespace rudiv {

void registerShowProcedures(ui::ProcedureRegistry &registry)
{
    registerShowWindows(registry);
    registerCommissionRecord(registry);
}

} // namespace rudiv
