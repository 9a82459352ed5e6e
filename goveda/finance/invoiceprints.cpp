#include "invoiceprints.h"

#include "govedafinance.h"

#include "goveda_dict/tables/Fakture.h"

#include "common/finance/invoiceprint.h"
#include "platform/data/session.h"
#include "platform/ui/procedure.h"
#include "platform/ui/reportui/reportrunner.h"

namespace goveda {

ui::ResponseCode ispisFakture(const ui::ProcedureCall &call)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    common::InvoicePrint invoice(*call.session, financeProfile(), financeOrganisation(),
                                 call.session->record<Fakture>().BROJ);
    return reportui::runReport(invoice.print().controller(), invoice.print().request(), call.caller);
}

} // namespace goveda
