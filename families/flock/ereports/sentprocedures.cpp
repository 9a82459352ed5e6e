/*
 * Runs the prints and summaries of a period's sent rows as procedures of the user interface. Each
 * gives Cancelled without a session, takes the period from the view's choice in the call, builds
 * its print for this one run and returns the response of the report run. The three prints read the
 * sent rows directly and pass on the caller's query. The two summaries first fill a work table,
 * print from it and then drop it, in that order.
 */
#include "sentprocedures.h"

#include "itemview.h"
#include "sentprints.h"
#include "sentsummaries.h"

#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/reportui/orderdialog.h"
#include "platform/ui/reportui/reportrunner.h"

using namespace Qt::StringLiterals;

namespace flock::ereports {
using namespace ::common;
using namespace ::common::ereports;

namespace {

// The query has to be in the request before the run starts. The caller's unique_ptr owns the print
// and keeps it alive until the run returns.
ui::ResponseCode runQueried(const ui::ProcedureCall &call, report::ViewReport &print)
{
    print.request().pendingFilter = call.handed.query;
    return reportui::runReport(print.controller(), print.request(), call.caller);
}

QString organisationName()
{
    return ui::AppState::instance().setting(u"NAZIVFIRME"_s).trimmed();
}

// One message for each failure, one after another; an empty list shows nothing. The procedure is
// not stopped by them.
void tell(const QStringList &failures, QWidget *parent)
{
    for (const QString &failure : failures)
        ui::MessageBox::show(failure, QString(), ui::MessageIcon::Exclamation, u"&OK"_s, 1, false, parent);
}

} // namespace

ui::ResponseCode runProductivityPrint(const ui::ProcedureCall &call, const data::TableDef &table, const PrintTextsSource &texts)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    // The texts come from a call, so they are fetched anew for each run.
    const auto print = productivityPrint(*call.session, table, viewChoiceOf(call).period, texts());
    return runQueried(call, *print);
}

ui::ResponseCode runRegisterPrint(const ui::ProcedureCall &call, const data::TableDef &table, const PrintTextsSource &texts)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    const auto print = registerPrint(*call.session, table, viewChoiceOf(call).period, texts());
    return runQueried(call, *print);
}

ui::ResponseCode runCulledPrint(const ui::ProcedureCall &call, const data::TableDef &table, const PrintTextsSource &texts)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    // Asked before the print is built; a dialog left without a choice ends the procedure here.
    const std::optional<QString> order = reportui::chooseOrder(culledPrintOrders(), call.caller);
    if (!order)
        return ui::ResponseCode::Cancelled;
    const auto print = culledPrint(*call.session, table, viewChoiceOf(call).period, *order, texts());
    return runQueried(call, *print);
}

ui::ResponseCode runOwnerSummary(const ui::ProcedureCall &call, const OwnerSummary &summary)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    const ViewChoice view = viewChoiceOf(call);
    // Asked before the work table is filled, so that cancelling leaves no table behind to drop.
    const std::optional<QString> order = reportui::chooseOrder(ownerSummaryOrders(), call.caller);
    if (!order)
        return ui::ResponseCode::Cancelled;
    // Failures are reported and the print still follows, with the rows that could be filled.
    tell(fillOwnerSummary(*call.session, summary, view.period, view.choice), call.caller);
    ui::ResponseCode response;
    {
        // The inner block destroys the print before the work table it reads is dropped.
        const auto print = ownerSummaryPrint(*call.session, summary, view.period, view.choice, *order, organisationName());
        response = summary.asksOutput ? reportui::runReport(print->controller(), print->request(), call.caller)
                                      : reportui::runReportPreview(print->controller(), print->request(), call.caller);
    }
    // Reached whatever the response was, a cancelled run included.
    dropSummaryTable(*call.session, *summary.work);
    return response;
}

ui::ResponseCode runBreedSummary(const ui::ProcedureCall &call, const BreedSummary &summary)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    const ViewChoice view = viewChoiceOf(call);
    tell(fillBreedSummary(*call.session, summary, view.period, view.choice), call.caller);
    ui::ResponseCode response;
    {
        // As above, the print must be gone before the table is dropped.
        const auto print = breedSummaryPrint(*call.session, summary, view.period, organisationName());
        response = reportui::runReport(print->controller(), print->request(), call.caller);
    }
    dropSummaryTable(*call.session, *summary.work);
    return response;
}

} // namespace flock::ereports
