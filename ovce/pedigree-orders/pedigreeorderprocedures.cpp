/*
 * Passes registration on to SheepOrders, then adds the order sheets' procedure to the same
 * registry.
 */
#include "pedigreeorderprocedures.h"

#include "ordersheets.h"
#include "sheeppedigree.h"

#include "platform/ui/procedureregistry.h"

namespace ovce {

void registerPedigreeOrderProcedures(ui::ProcedureRegistry &registry)
{
    SheepOrders::registerProcedures(registry);
    registerOrderSheetProcedures(registry);
}

} // namespace ovce
