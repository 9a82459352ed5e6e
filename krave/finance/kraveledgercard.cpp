/*
 * Prints one owner's ledger card for the days `from` to `to` by running the shared card print,
 * filled with Krave's profile and organisation, into the caller's page sink; true means that it
 * completed.
 */
#include "kraveledgercard.h"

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

} // namespace krave
