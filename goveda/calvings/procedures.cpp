/*
 * Enters the calving lists and forms in the procedure registry under the names they are called by,
 * then has the books and the calving register add theirs.
 */
#include "procedures.h"

#include "calvingregister.h"
#include "calvings.h"

#include "platform/ui/procedureregistry.h"

namespace goveda {

namespace {

// The variant is a template argument because the registry takes a plain function with only the
// call as parameter; each instantiation is such a function with its own Of fixed.
template<CalvingsList::Of Whose>
ui::ResponseCode runCalvings(const ui::ProcedureCall &call)
{
    return (new CalvingsList(call, Whose))->execute();
}

} // namespace

void registerCalvingProcedures(ui::ProcedureRegistry &r)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    using Of = CalvingsList::Of;
    r.add(QStringLiteral("Telenja"), K::ListWindow, S::CallersSession, &runCalvings<Of::Cow>);
    r.add(QStringLiteral("TelenjaMajke"), K::ListWindow, S::CallersSession, &runCalvings<Of::Dam>);
    r.add(QStringLiteral("TelenjaBik"), K::ListWindow, S::CallersSession, &runCalvings<Of::Bull>);
    r.add(QStringLiteral("VidiTelenja"), K::ListWindow, S::CallersSession, &runCalvings<Of::Inseminated>);
    r.add(ui::FormWindow::procedure<UpdateTelenja>(QStringLiteral("UpdateTelenja")));
    r.add(ui::FormWindow::procedure<IzborTelenja>(QStringLiteral("IzborTelenja")));
    registerBookProcedures(r);
    registerCalvingRegisterProcedures(r);
}

} // namespace goveda
