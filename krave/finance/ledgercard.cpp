/*
 * Produces an owner's ledger card in two ways: into a given page sink for given days, or as a
 * procedure that takes the owner from the session's current VLASNICI record and the days from the
 * program's period.
 */
#include "ledgercard.h"

#include "kravefinance.h"

#include "common/finance/postingprints.h"

#include "platform/data/session.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/reportui/reportrunner.h"

namespace krave {

bool printLedgerCard(data::Session &session, const QString &owner, qint32 from, qint32 to, report::PageSink &output)
{
    common::LedgerCardPrint card(session, financeProfile(), financeOrganisation(), owner, from, to);
    return card.print().runTo(output) == report::ReportOutcome::Completed;
}

ui::ResponseCode ispisFKarice(const ui::ProcedureCall &call)
{
    // Without a session there is no owner record to read, so the call ends as cancelled before a
    // card is built.
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    const ui::Period period = ui::AppState::instance().period();
    common::LedgerCardPrint card(*call.session, financeProfile(), financeOrganisation(),
                                 call.session->record<VLASNICI>().SH_VLASNIKA.trimmed(), period.from, period.to);
    return reportui::runReport(card.print().controller(), card.print().request(), call.caller);
}

} // namespace krave
