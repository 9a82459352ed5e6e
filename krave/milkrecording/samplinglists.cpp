// The two lists of a place for a milk-recording visit, from the places'
// list: the sampling schedule "RASPORED UZORKOVANJA MLEKA"
// (IspisSpiskaUzorkovanja) and the record of delivered samples "EVIDENCIJA
// PREDATIH UZORAKA" (EvPredatihUz).

#include "milkrecording_p.h"
#include "milkrecordingprofile.h"
#include "samplinglists.h"

#include "common/milkrecording/samplinglists.h"

#include "krave_dict/dictionary.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/QSpisak.h"
#include "krave_dict/tables/VLASNICI.h"
#include "platform/data/condition.h"
#include "platform/data/exec.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/report/columnreport.h"
#include "platform/report/reportengine.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/scopedworktable.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/reportui/reportrunner.h"

using namespace Qt::StringLiterals;

namespace krave {

namespace {

// Read anew for each print, so a changed setting shows on the next one. The values fill
// SamplingFirm by position: name, address, town.
common::SamplingFirm samplingFirm()
{
    const ui::AppState &state = ui::AppState::instance();
    // The name has lost only its trailing blanks in recordingFirm(); address and town are trimmed
    // at both ends.
    return {Internal::recordingFirm(), state.setting(u"Adresa"_s).trimmed(), state.setting(u"Mesto"_s).trimmed()};
}

} // namespace

data::Result fillSamplingSchedule(data::Session &session, const QString &place)
{
    return common::fillSamplingSchedule(session, milkRecordingProfile(), place);
}

// Takes no place: fillSamplingSchedule picks it, so that has to run first on the same session,
// while the work table still exists.
std::unique_ptr<report::ViewReport> samplingSchedule(data::Session &session, qint32 day)
{
    return common::samplingSchedule(session, milkRecordingProfile(), samplingFirm(), day);
}

std::unique_ptr<report::ViewReport> deliveredSamples(data::Session &session, const QString &place, const QString &placeName,
                                                     qint32 day)
{
    return common::deliveredSamples(session, milkRecordingProfile(), samplingFirm(), place, placeName, day);
}

namespace Internal {

namespace {

ui::ResponseCode printSchedule(const ui::ProcedureCall &call)
{
    // Both prints take their place from the session's current MESTA record, so without a session
    // there is nothing to print for.
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    data::Session &s = *call.session;
    // The name is set before the table, which is made under the name the session holds for it.
    s.setName(names::QspisakName, u"#zzz_spis_uzor"_s);
    // Dropped when the print ends, also when its output is not chosen.
    ui::ScopedWorkTable table(s, QSpisak::def());
    const ui::ProcessDeclaration look{.procedure = u"IspisSpiskaUzorkovanja"_s, .title = u"OBRADA U TOKU ..."_s,
                                      .look = ui::ProcessWindow::Look::ExecutingQuery, .cancellable = false,
                                      .doneText = QString(), .cancelledText = QString(),
                                      .failedMessage = [](const data::Result &r) {
                                          // Code 12 with the text "locked" reads "12#A locked".
                                          return QString::number(r.code()) + u"#A "_s + r.text();
                                      },
                                      .failedIcon = ui::MessageIcon::Exclamation};
    // A copy, so the fill works with the same place even if the MESTA record changes meanwhile.
    const QString place = s.record<MESTA>().SH_MESTA;
    ui::runProcess(look, [&](ui::ProcessRun &) { return fillSamplingSchedule(s, place); }, call.caller);
    // Declared after the work table and so destroyed before it: the table is still there while the
    // print runs and is taken down.
    std::unique_ptr<report::ViewReport> print = samplingSchedule(s, ui::AppState::instance().period().reportDate);
    return reportui::runReport(print->controller(), print->request(), call.caller);
}

// Sets up no work table and no process window: the place's code and name and the report date go
// straight to deliveredSamples.
ui::ResponseCode printDelivered(const ui::ProcedureCall &call)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    const MESTA &place = call.session->record<MESTA>();
    std::unique_ptr<report::ViewReport> print =
        deliveredSamples(*call.session, place.SH_MESTA, place.NAZIV, ui::AppState::instance().period().reportDate);
    return reportui::runReport(print->controller(), print->request(), call.caller);
}

} // namespace

// The handlers are local to this file, so the registry is the one way to them. CallersSession
// matters because the chosen place is the current MESTA record of the caller's own session.
void registerSamplingLists(ui::ProcedureRegistry &registry)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    registry.add({u"IspisSpiskaUzorkovanja"_s, K::Report, S::CallersSession, &printSchedule});
    registry.add({u"EvPredatihUz"_s, K::Report, S::CallersSession, &printDelivered});
}

} // namespace Internal

} // namespace krave
