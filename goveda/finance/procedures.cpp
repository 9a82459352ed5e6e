#include "procedures.h"

#include "entryorders.h"

namespace goveda {

void registerFinanceProcedures(ui::ProcedureRegistry &registry)
{
    registerEntryOrders(registry);
}

} // namespace goveda
