/*
 * Asks for an invoice range and prints the invoices that fall in it. ispisFaktura reaches the
 * dialog through the registry under the name SetFakture, then reads the chosen range and the
 * period from shared program state, so the dialog must have been accepted before the print is
 * built.
 */
#include "invoiceprints.h"

#include "govedafinance.h"

#include "common/finance/invoiceprint.h"
#include "common/finance/invoicerangedialog.h"
#include "platform/ui/appstate.h"
#include "platform/ui/procedureregistry.h"
#include "platform/data/session.h"
#include "platform/ui/procedure.h"
#include "platform/ui/reportui/reportrunner.h"

using namespace Qt::StringLiterals;

namespace goveda {

ui::ResponseCode setFakture(const ui::ProcedureCall &call)
{
    common::InvoiceRangeDialog dialog(call.caller);
    return dialog.exec() == QDialog::Accepted ? ui::ResponseCode::Completed : ui::ResponseCode::Cancelled;
}

ui::ResponseCode ispisFaktura(const ui::ProcedureCall &call)
{
    // The session is tested first, so without one the dialog does not even open. Any answer other
    // than Completed stops the print.
    if (!call.session
        || ui::ProcedureRegistry::program().call(QStringLiteral("SetFakture"), ui::RequestCode::None, call, call.caller)
               != ui::ResponseCode::Completed)
        return ui::ResponseCode::Cancelled;
    const ui::Period period = ui::AppState::instance().period();
    // The report uses this object's controller and request, so it must live until runReport
    // returns.
    common::InvoicePrint invoices(*call.session, financeProfile(), financeOrganisation(), common::invoiceRange().from,
                                  common::invoiceRange().to, period.from, period.to);
    return reportui::runReport(invoices.print().controller(), invoices.print().request(), call.caller);
}

} // namespace goveda
