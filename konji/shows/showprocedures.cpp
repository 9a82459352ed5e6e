/*
 * Gathers the registrations of the show windows, records, lists and prints into one call, so that
 * they can be opened by name.
 */
#include "showprocedures.h"

#include "commissionprints.h"
#include "commissionrecord.h"
#include "recorddialog.h"
#include "rudivshowwindows.h"
#include "table1print.h"
#include "workinglist.h"

#include "platform/ui/procedureregistry.h"

namespace rudiv {

// The two reserved names are registered with an answer of their own. Their handlers keep only the
// char pointer, which stays valid because it points to string literals.
void registerShowProcedures(ui::ProcedureRegistry &registry)
{
    registerShowWindows(registry);
    registerCommissionRecord(registry);
    registerCommissionPrints(registry);
    registerCommissionDialog(registry);
    registerWorkingList(registry);
    registerTable1(registry);
    // Reserved, not written: they say so.
    for (const char *name : {"SetKomisijskiZapisnikVL", "IspisTabela1M"})
        registry.add(QString::fromLatin1(name), ui::ProcedureKind::PlainWindow, ui::SessionUse::CallersSession,
                     [name](const ui::ProcedureCall &) { return ui::ProcedureRegistry::notDefined(QString::fromLatin1(name)); });
}

} // namespace rudiv
