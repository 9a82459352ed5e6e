/*
 * Registers the entry orders' procedure through its own function and then the IspisFakture report,
 * which runs on the caller's session.
 */
#include "procedures.h"

#include "entryorders.h"
#include "invoiceprints.h"

#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace goveda {

void registerFinanceProcedures(ui::ProcedureRegistry &registry)
{
    registerEntryOrders(registry);
    registry.add(u"IspisFakture"_s, ui::ProcedureKind::Report, ui::SessionUse::CallersSession, &ispisFakture);
}

} // namespace goveda
