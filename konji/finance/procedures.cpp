#include "procedures.h"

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
    ui::registerPicker(Usluge::def(), u"BrowseUsluge"_s);
    r.add(u"BrowseUsluge"_s, K::ListWindow, S::CallersSession,
          [](const ui::ProcedureCall &call) { return ui::ListWindow::run(call, common::servicesDeclaration<RudivFinance>()); });
    r.add(ui::FormWindow::procedure<common::ServiceForm<RudivFinance>>(u"UpdateUsluge"_s));
    // The services' print is reserved, not written: it says so.
    r.add(u"IspisUsluga"_s, K::Report, S::CallersSession,
          [](const ui::ProcedureCall &) { return ui::ProcedureRegistry::notDefined(u"IspisUsluga"_s); });
    // The menu's name of the ledger cards' owners ("BrowseFstanja" is the balances' name, letter case aside).
    r.add(u"IzborVlasnika"_s, K::ListWindow, S::OwnSession, &ui::ListWindow::run<common::LedgerCardOwners<RudivFinance>>);
    // The finance windows' period is the shell's (OdDoDatuma).
    r.add(u"OdrediPeriod"_s, K::Form, S::CallersSession, [](const ui::ProcedureCall &call) {
        ui::ProcedureRegistry &procedures = call.frame ? call.frame->procedures() : ui::ProcedureRegistry::program();
        return procedures.call(u"OdDoDatuma"_s, ui::RequestCode::None, call, call.caller);
    });
}

} // namespace rudiv
