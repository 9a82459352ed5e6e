/*
 * Hands one registry to each part's registration function in turn, then lets
 * keepSingleInstanceLists work on what they put there. A new part's call belongs above that final
 * step, since a list registered after it would not be among those it finds to wrap.
 */
#include "parts.h"

#include "konji/codelists/codelistprocedures.h"
#include "konji/finance/rudivfinanceprocedures.h"
#include "konji/frame/rudivprocedures.h"
#include "konji/herdbook/herdbookprocedures.h"
#include "konji/owners/ownerprocedures.h"
#include "konji/origin/originprocedures.h"
#include "konji/registers/registerprocedures.h"
#include "konji/registry/registryprocedures.h"
#include "konji/shows/showprocedures.h"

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
