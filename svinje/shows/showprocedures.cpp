/*
 * Registers the shows' procedures by passing one registry to the registering function of each part
 * in turn. A new part's procedures become callable by name once its function is added to this
 * list.
 */
#include "showprocedures.h"

#include "commissionrecords.h"
#include "commissionxml.h"
#include "firstfarrowingrecord.h"
#include "grades.h"
#include "nevershown.h"
#include "periodrecords.h"
#include "rooselection.h"
#include "windows.h"

namespace svinje {

void registerShowsProcedures(ui::ProcedureRegistry &registry)
{
    registerOrders(registry);
    registerLines(registry);
    registerLineForms(registry);
    registerPigPicker(registry);
    registerCommissionRecords(registry);
    registerGrades(registry);
    registerRooSelection(registry);
    registerPeriodRecords(registry);
    registerNeverShown(registry);
    registerFirstFarrowingRecord(registry);
    registerCommissionXml(registry);
}

} // namespace svinje
