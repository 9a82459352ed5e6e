/*
 * Each function builds a shared print object from Krave's profile and organisation, runs it on the
 * caller's session and sends the pages to the caller's sink. The object lives for the one call, so
 * no print state is carried over to the next. Any outcome other than Completed comes back as
 * false.
 */
#include "invoiceprints.h"

#include "kravefinance.h"

#include "platform/data/session.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/viewreport.h"
namespace krave {

bool printInvoices(data::Session &session, const InvoiceRange &range, qint32 fromDay, qint32 toDay,
                   report::PageSink &output)
{
    common::InvoicePrint invoices(session, financeProfile(), financeOrganisation(), range.from, range.to, fromDay, toDay);
    return invoices.print().runTo(output) == report::ReportOutcome::Completed;
}

bool printInvoiceList(data::Session &session, const QString &owner, qint32 from, qint32 to, const QString &query,
                      report::PageSink &output)
{
    common::InvoiceListPrint list(session, financeProfile(), financeOrganisation().name, owner, from, to);
    // The list's query travels in the request as a pending filter, apart from the owner and days
    // given to the print itself.
    report::ReportRequest request{.pendingFilter = query};
    return list.print().runTo(output, request) == report::ReportOutcome::Completed;
}

bool printInvoice(data::Session &session, qint32 number, report::PageSink &output)
{
    common::InvoicePrint invoice(session, financeProfile(), financeOrganisation(), number);
    return invoice.print().runTo(output) == report::ReportOutcome::Completed;
}

} // namespace krave
