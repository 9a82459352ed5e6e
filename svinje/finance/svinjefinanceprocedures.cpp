#include "svinjefinanceprocedures.h"

#include "svinjefinance.h"

#include "common/finance/financeprocedures.h"

namespace svinje {

void registerFinanceProcedures(ui::ProcedureRegistry &registry)
{
    common::registerServiceWindows<SvinjeFinance>(registry);
    common::registerInvoiceWindows<SvinjeFinance>(registry);
}

} // namespace svinje
