#pragma once
// The batch print of invoices over a program's finance traits R (its
// `profile()` and `organisation()`): `SetFakture`, the range dialog, and
// `IspisFaktura`, the invoices of the range and the period the dialog asked,
// a page group each. Both answer Cancelled when the user gives up; the print
// answers Cancelled without a session too.

#include "invoiceprint.h"
#include "invoicerangedialog.h"

#include "platform/data/session.h"
#include "platform/report/reportcontroller.h"
#include "platform/ui/appstate.h"
#include "platform/ui/procedure.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/reportrunner.h"

namespace common {

// `SetFakture`: Completed when the range was accepted.
inline ui::ResponseCode askInvoiceRange(const ui::ProcedureCall &call)
{
    InvoiceRangeDialog dialog(call.caller);
    return dialog.exec() == QDialog::Accepted ? ui::ResponseCode::Completed : ui::ResponseCode::Cancelled;
}

// `SetFakture` of a program whose "Do fakture" opens otherwise than at 999999
// (its profile's `invoiceRangeFirstTo`).
template<class R>
ui::ResponseCode askInvoiceRangeOf(const ui::ProcedureCall &call)
{
    InvoiceRangeDialog dialog(call.caller, R::profile().invoiceRangeFirstTo);
    return dialog.exec() == QDialog::Accepted ? ui::ResponseCode::Completed : ui::ResponseCode::Cancelled;
}

// `IspisFaktura`: the range and period are asked through the program's
// `SetFakture`, so a program (or a test) may put its own dialog there.
template<class R>
ui::ResponseCode printInvoiceRange(const ui::ProcedureCall &call)
{
    if (!call.session
        || ui::ProcedureRegistry::program().call(QStringLiteral("SetFakture"), ui::RequestCode::None, call, call.caller)
               != ui::ResponseCode::Completed)
        return ui::ResponseCode::Cancelled;
    const ui::Period period = ui::AppState::instance().period();
    const InvoiceRange range = invoiceRange(R::profile().invoiceRangeFirstTo);
    InvoicePrint invoices(*call.session, R::profile(), R::organisation(), range.from, range.to, period.from, period.to);
    return reportui::runReport(invoices.print().controller(), invoices.print().request(), call.caller);
}

} // namespace common
