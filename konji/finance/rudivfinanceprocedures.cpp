#include "rudivfinanceprocedures.h"

#include "rudivfinance.h"

#include "common/finance/financeprocedures.h"
#include "common/finance/invoicewindows.h"

#include "platform/ui/frame.h"
#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace rudiv {

void registerFinanceProcedures(ui::ProcedureRegistry &r)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    common::registerFinanceWindows<RudivFinance>(r);
    // The services' print is reserved, not written: it says so.
    common::registerServiceWindows<RudivFinance>(r);
    // The menu's name of the ledger cards' owners ("BrowseFstanja" is the balances' name, letter case aside).
    r.add(u"IzborVlasnika"_s, K::ListWindow, S::OwnSession, &ui::ListWindow::run<common::LedgerCardOwners<RudivFinance>>);
    // The finance windows' period is the shell's (OdDoDatuma).
    r.add(u"OdrediPeriod"_s, K::Form, S::CallersSession, [](const ui::ProcedureCall &call) {
        ui::ProcedureRegistry &procedures = ui::ProcedureRegistry::forCall(call);
        return procedures.call(u"OdDoDatuma"_s, ui::RequestCode::None, call, call.caller);
    });
}

} // namespace rudiv
