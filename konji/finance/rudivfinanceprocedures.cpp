#include "rudivfinanceprocedures.h"

#include "rudivfinance.h"

#include "common/finance/financeprocedures.h"
#include "common/finance/invoicewindows.h"
#include "common/frame/perioddialogs.h"

#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace rudiv {

namespace {

// The finance windows' period dialog "ODREDI PERIOD ZA PREGLED": the period
// with a calendar beside each date and the report date, today at every
// opening, which the balance letters are dated with. It is the shared dialog
// of that name alone: Rudiv has none of the others of its family, and its own
// period dialog (OdDoDatuma) asks no report date.
void registerFinancePeriodDialog(ui::ProcedureRegistry &r)
{
    ui::ProcedureRegistry family;
    // The same lookups as Rudiv's own period dialogs: none, the period has no breed.
    common::registerPeriodDialogs(family, [](const std::shared_ptr<data::Session> &) { return common::PeriodLookups{}; },
                                  QString());
    if (const ui::ProcedureInfo *period = family.find(u"OdrediPeriod"_s))
        r.add(*period);
}

} // namespace

void registerFinanceProcedures(ui::ProcedureRegistry &r)
{
    common::registerFinanceWindows<RudivFinance>(r);
    // The services' print is reserved, not written: it says so.
    common::registerServiceWindows<RudivFinance>(r);
    // The menu's name of the ledger cards' owners ("BrowseFstanja" is the balances' name, letter case aside).
    r.add(u"IzborVlasnika"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::OwnSession,
          &ui::ListWindow::run<common::LedgerCardOwners<RudivFinance>>);
    registerFinancePeriodDialog(r);
}

} // namespace rudiv
