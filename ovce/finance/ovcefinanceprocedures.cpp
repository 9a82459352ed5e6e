/*
 * Instantiates the shared finance registration with OvceFinance, filling the registry the caller
 * passes in.
 */
#include "ovcefinanceprocedures.h"

#include "ovcefinance.h"

#include "common/finance/financeprocedures.h"

namespace ovce {

void registerFinanceProcedures(ui::ProcedureRegistry &registry)
{
    common::registerFinanceWindows<OvceFinance>(registry);
}

} // namespace ovce
