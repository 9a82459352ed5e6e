/*
 * Prints the posting lines of one financial order into the caller's page sink through the shared
 * print; false stands for every outcome other than Completed.
 */
#include "postings.h"

#include "common/finance/postingprints.h"

#include "platform/data/session.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/viewreport.h"
#include "platform/ui/reportui/reportrunner.h"

namespace krave {

bool printOrderLines(data::Session &session, const QString &order, report::PageSink &output)
{
    common::OrderLinesPrint lines(session, financeProfile(), financeOrganisation(), order);
    return lines.print().runTo(output) == report::ReportOutcome::Completed;
}

} // namespace krave
