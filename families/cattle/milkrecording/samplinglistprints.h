#pragma once
// The two lists of a place for a milk-recording visit, as the cattle programs
// start them from the places' list: the sampling schedule
// (IspisSpiskaUzorkovanja), filled into the session's work table behind
// "OBRADA U TOKU ..." and dropped when the print ends, and the record of
// delivered samples (EvPredatihUz), each of the place in the MESTA buffer.
// The program gives its milk-recording profile, the organisation at the head
// of both lists and the day they are printed for.

#include "families/cattle/milkrecording/samplinglists.h"

#include "platform/data/session.h"
#include "platform/data/tabledef.h"
#include "platform/report/viewreport.h"
#include "platform/ui/list/scopedworktable.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/reportui/reportrunner.h"

namespace cattle {

struct SamplingListsLook
{
    const common::MilkRecordingProfile &(*profile)();
    cattle::SamplingFirm (*firm)();
    qint32 (*reportDay)();
    data::NameVar scheduleTable;   // the name the schedule's work table takes
    cattle::DeliveredSamplesLook delivered{};
};

namespace Internal {

template<class QSpisak, class MESTA>
ui::ResponseCode printSamplingSchedule(const ui::ProcedureCall &call, const SamplingListsLook &look)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    data::Session &s = *call.session;
    s.setName(look.scheduleTable, QStringLiteral("#zzz_spis_uzor"));
    // Dropped when the print ends, also when its output is not chosen.
    ui::ScopedWorkTable table(s, QSpisak::def());
    const ui::ProcessDeclaration process{.procedure = QStringLiteral("IspisSpiskaUzorkovanja"),
                                         .title = QStringLiteral("OBRADA U TOKU ..."),
                                         .look = ui::ProcessWindow::Look::ExecutingQuery, .cancellable = false,
                                         .doneText = QString(), .cancelledText = QString(),
                                         .failedMessage = [](const data::Result &r) {
                                             return QString::number(r.code()) + QStringLiteral("#A ") + r.text();
                                         },
                                         .failedIcon = ui::MessageIcon::Exclamation};
    const QString place = s.record<MESTA>().SH_MESTA;
    ui::runProcess(process, [&](ui::ProcessRun &) {
        return cattle::fillSamplingSchedule(s, look.profile(), place);
    }, call.caller);
    auto print = cattle::samplingSchedule(s, look.profile(), look.firm(), look.reportDay());
    return reportui::runReport(print->controller(), print->request(), call.caller);
}

template<class MESTA>
ui::ResponseCode printDeliveredSamples(const ui::ProcedureCall &call, const SamplingListsLook &look)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    const MESTA &place = call.session->record<MESTA>();
    auto print = cattle::deliveredSamples(*call.session, look.profile(), look.firm(), place.SH_MESTA, place.NAZIV,
                                          look.reportDay(), look.delivered);
    return reportui::runReport(print->controller(), print->request(), call.caller);
}

} // namespace Internal

template<class QSpisak, class MESTA>
void registerSamplingLists(ui::ProcedureRegistry &registry, const SamplingListsLook &look)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    registry.add({QStringLiteral("IspisSpiskaUzorkovanja"), K::Report, S::CallersSession,
                  [look](const ui::ProcedureCall &call) {
                      return Internal::printSamplingSchedule<QSpisak, MESTA>(call, look);
                  }});
    registry.add({QStringLiteral("EvPredatihUz"), K::Report, S::CallersSession, [look](const ui::ProcedureCall &call) {
                      return Internal::printDeliveredSamples<MESTA>(call, look);
                  }});
}

} // namespace cattle
