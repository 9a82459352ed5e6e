/*
 * Prints the two sampling lists of the place in the session's MESTA buffer. The schedule is first
 * counted into a work table under a process window and then printed from it; the record of
 * delivered samples is printed without such a table. Both take the organisation and the report day
 * from the application state when they are called, and both stop as cancelled when there is no
 * session.
 */
#include "samplinglists.h"
#include "milkrecordingprofile.h"

#include "common/milkrecording/samplinglists.h"
#include "goveda_dict/dictionary.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/QSpisak.h"
#include "goveda_dict/tables/VLASNICI.h"
#include "platform/data/session.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/scopedworktable.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/reportui/reportrunner.h"

using namespace Qt::StringLiterals;

namespace goveda::Internal {

namespace {

common::SamplingFirm organisation()
{
    const ui::AppState &state = ui::AppState::instance();
    return {state.setting(u"NAZIVFIRME"_s).trimmed(), state.setting(u"ADRESA"_s).trimmed(),
            state.setting(u"MESTO"_s).trimmed()};
}

// The period's report date wins; 0 means that none is set, and today's date is taken instead.
qint32 reportDay()
{
    const ui::AppState &state = ui::AppState::instance();
    return state.period().reportDate ? state.period().reportDate : state.today();
}

ui::ResponseCode printSchedule(const ui::ProcedureCall &call)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    data::Session &s = *call.session;
    // The name has to be set before the work table object and the fill use QSpisak on this
    // session.
    s.setName(names::QspisakName, u"#zzz_spis_uzor"_s);
    // Dropped when the print ends, also when its output is not chosen.
    ui::ScopedWorkTable table(s, QSpisak::def());
    // The process window offers no cancel, so the fill is not broken off halfway by the user.
    const ui::ProcessDeclaration look{.procedure = u"IspisSpiskaUzorkovanja"_s, .title = u"OBRADA U TOKU ..."_s,
                                      .look = ui::ProcessWindow::Look::ExecutingQuery, .cancellable = false,
                                      .doneText = QString(), .cancelledText = QString(),
                                      .failedMessage = [](const data::Result &r) {
                                          // A failure with code 90 and the text "timeout" shows as
                                          // "90#A timeout".
                                          return QString::number(r.code()) + u"#A "_s + r.text();
                                      },
                                      .failedIcon = ui::MessageIcon::Exclamation};
    // A copy of the code, so the fill does not depend on the MESTA buffer staying on this row.
    const QString place = s.record<MESTA>().SH_MESTA;
    ui::runProcess(look, [&](ui::ProcessRun &) {
        return common::fillSamplingSchedule(s, milkRecordingProfile(), place);
    }, call.caller);
    // Fill and print share one profile, so they agree on the work table's columns. `print` is
    // declared after `table` and is therefore destroyed first, which keeps the work table in place
    // as long as the report exists.
    auto print = common::samplingSchedule(s, milkRecordingProfile(), organisation(), reportDay());
    return reportui::runReport(print->controller(), print->request(), call.caller);
}

ui::ResponseCode printDelivered(const ui::ProcedureCall &call)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    // Only the code and the name of the place are needed, and both come from the buffer, so the
    // caller must have the place's row loaded.
    const MESTA &place = call.session->record<MESTA>();
    auto print = common::deliveredSamples(*call.session, milkRecordingProfile(), organisation(), place.SH_MESTA,
                                          place.NAZIV, reportDay());
    return reportui::runReport(print->controller(), print->request(), call.caller);
}

} // namespace

void registerSamplingLists(ui::ProcedureRegistry &registry)
{
    // The names are the keys under which callers start the lists, so they must match the callers'
    // spelling exactly.
    registry.add({u"IspisSpiskaUzorkovanja"_s, ui::ProcedureKind::Report, ui::SessionUse::CallersSession, &printSchedule});
    registry.add({u"EvPredatihUz"_s, ui::ProcedureKind::Report, ui::SessionUse::CallersSession, &printDelivered});
}

} // namespace goveda::Internal
