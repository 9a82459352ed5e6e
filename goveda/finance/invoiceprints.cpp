#include "invoiceprints.h"

#include "govedafinance.h"

#include "goveda_dict/tables/Fakture.h"
#include "goveda_dict/tables/VLASNICI.h"

#include "common/finance/invoiceprint.h"
#include "common/finance/invoicerangedialog.h"
#include "platform/ui/appstate.h"
#include "platform/ui/procedureregistry.h"
#include "platform/data/session.h"
#include "platform/ui/procedure.h"
#include "platform/ui/reportui/reportrunner.h"

using namespace Qt::StringLiterals;

namespace goveda {

ui::ResponseCode ispisFakture(const ui::ProcedureCall &call)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    const qint32 number = call.session->record<Fakture>().BROJ;
    if (common::refuseInvoiceWithoutLines(*call.session, financeProfile(), number, call.caller))
        return ui::ResponseCode::Cancelled;
    common::InvoicePrint invoice(*call.session, financeProfile(), financeOrganisation(), number);
    return reportui::runReport(invoice.print().controller(), invoice.print().request(), call.caller);
}

namespace {

// The period asked first; false when the user gave it up.
bool askPeriod(const ui::ProcedureCall &call)
{
    return ui::ProcedureRegistry::program().call(QStringLiteral("OdrediPeriod"), ui::RequestCode::None, call, call.caller)
           == ui::ResponseCode::Completed;
}

ui::ResponseCode invoiceList(const ui::ProcedureCall &call, const QString &owner, const QString &query)
{
    const ui::Period period = ui::AppState::instance().period();
    common::InvoiceListPrint list(*call.session, financeProfile(), financeOrganisation().name, owner, period.from, period.to);
    report::ReportRequest request{.pendingFilter = query};
    return reportui::runReport(list.print().controller(), request, call.caller);
}

} // namespace

ui::ResponseCode setFakture(const ui::ProcedureCall &call)
{
    common::InvoiceRangeDialog dialog(call.caller);
    return dialog.exec() == QDialog::Accepted ? ui::ResponseCode::Completed : ui::ResponseCode::Cancelled;
}

ui::ResponseCode ispisFaktura(const ui::ProcedureCall &call)
{
    if (!call.session
        || ui::ProcedureRegistry::program().call(QStringLiteral("SetFakture"), ui::RequestCode::None, call, call.caller)
               != ui::ResponseCode::Completed)
        return ui::ResponseCode::Cancelled;
    const ui::Period period = ui::AppState::instance().period();
    common::InvoicePrint invoices(*call.session, financeProfile(), financeOrganisation(), common::invoiceRange().from,
                                  common::invoiceRange().to, period.from, period.to);
    return reportui::runReport(invoices.print().controller(), invoices.print().request(), call.caller);
}

ui::ResponseCode spisakVFaktura(const ui::ProcedureCall &call)
{
    if (!call.session || !askPeriod(call))
        return ui::ResponseCode::Cancelled;
    return invoiceList(call, call.session->record<VLASNICI>().SH_VLASNIKA.trimmed(), QString());
}

ui::ResponseCode ispisSpiskaFaktura(const ui::ProcedureCall &call)
{
    const QString query = call.handed.query;
    if (!call.session || !askPeriod(call))
        return ui::ResponseCode::Cancelled;
    return invoiceList(call, QString(), query);
}

} // namespace goveda
