/*
 * Enters the cows' lactation procedures in the registry, one registering function for each group,
 * and holds the procedure that closes a lactation by name. That procedure passes the session's
 * current records to closeLactation and turns the outcome into a response code, so the caller must
 * have both records filled beforehand.
 */
#include "lactationprocedures.h"

#include "closing.h"
#include "lactationprocedures_p.h"
#include "testdayform.h"

#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/Promene.h"
#include "platform/data/session.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace krave {

namespace Internal {

namespace {

// The closing by name: the test day and its cow in the session's records.
ui::ResponseCode zakljuciLaktaciju(const ui::ProcedureCall &call)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    const ClosingResult r =
        closeLactation(*call.session, call.session->record<Promene>(), call.session->record<GRLA>());
    // Only a failure is told to the user. An outcome that is neither a failure nor a change ends
    // without a message.
    if (r.failed())
        ui::MessageBox::show(failureMessage(r, u"Sačuvajte kontrolu ponovo da bi se laktacija zaključila."_s),
                             QString(), ui::MessageIcon::Exclamation);
    // Reopening counts as completed just like closing; every other outcome, failures included, is
    // reported as cancelled.
    return r.outcome == ClosingOutcome::Closed || r.outcome == ClosingOutcome::Reopened ? ui::ResponseCode::Completed
                                                                                        : ui::ResponseCode::Cancelled;
}

} // namespace

void registerTestDayForm(ui::ProcedureRegistry &registry)
{
    registry.add(ui::FormWindow::procedure<UpdateLaktacija>(u"UpdateLaktacija"_s));
    // Runs in the caller's session, where the records to work on are held, and is declared as
    // writing data.
    registry.add({u"ZakljuciLaktaciju"_s, ui::ProcedureKind::Process, ui::SessionUse::CallersSession,
                  &zakljuciLaktaciju, ui::DataUse::Writes});
}

} // namespace Internal

void registerLactationProcedures(ui::ProcedureRegistry &registry)
{
    Internal::registerFactorTables(registry);
    Internal::registerTestDayForm(registry);
    Internal::registerTestDayLists(registry);
    Internal::registerClosedBatches(registry);
    Internal::registerInProgress(registry);
    Internal::registerEntryOrders(registry);
    Internal::registerClosedLists(registry);
    Internal::registerClosedForms(registry);
    Internal::registerClosedPrints(registry);
    Internal::registerMilkYield(registry);
    Internal::registerBreeders(registry);
    Internal::registerTextExport(registry);
    Internal::registerProductionSheet(registry);
    Internal::registerSheetPdfRun(registry);
    Internal::registerRecordCard(registry);
    Internal::registerReviewParameters(registry);
}

} // namespace krave
