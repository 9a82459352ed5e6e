/*
 * Gathers the registration of the show windows, commission records and prints, their dialog, the
 * working list and table 1 into one call.
 */
#include "procedures.h"

#include "commissionprints.h"
#include "commissionrecord.h"
#include "recorddialog.h"
#include "showwindows.h"
#include "table1print.h"
#include "workinglist.h"

namespace rudiv {

void registerShowProcedures(ui::ProcedureRegistry &registry)
{
    registerShowWindows(registry);
    registerCommissionRecord(registry);
    registerCommissionPrints(registry);
    registerCommissionDialog(registry);
    registerWorkingList(registry);
    registerTable1(registry);
}

} // namespace rudiv
