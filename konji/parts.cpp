#include "parts.h"

#include "konji/codelists/procedures.h"
#include "konji/finance/procedures.h"
#include "konji/frame/rudivprocedures.h"
#include "konji/herdbook/procedures.h"
#include "konji/owners/procedures.h"
#include "konji/origin/procedures.h"
#include "konji/registers/procedures.h"
#include "konji/registry/procedures.h"
#include "konji/shows/procedures.h"

#include "platform/ui/procedureregistry.h"

namespace rudiv {

void registerParts(ui::ProcedureRegistry &registry)
{
    registerProcedures(registry);
    registerCodeListProcedures(registry);
    registerOwnerProcedures(registry);
    registerRegistryProcedures(registry);
    registerOriginProcedures(registry);
    registerHerdBookProcedures(registry);
    registerRegisterProcedures(registry);
    registerShowProcedures(registry);
    registerFinanceProcedures(registry);
    // Last: it wraps the lists the parts above registered.
    keepSingleInstanceLists(registry);
}

} // namespace rudiv
